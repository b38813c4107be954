#include "project/HeaderDeclarers.h"

#include <unordered_map>

#include "base/text/TextConv.h"
#include "base/text/mDupeNameCheck.h"
#include "compiler/StatementCompiler.h"
#include "compiler/Tokenizer.h"

namespace qmx {

namespace {

// The spelling of symbol (upper case, as the tokenizer gives it) in line.
std::string spelling(const std::string& line, const std::string& symbol) {
  const std::string upper = TextConv::UCase(line);
  // The symbol follows the declaration's first word.
  const std::size_t keyword = upper.find_first_not_of(" \t");
  const std::size_t from = keyword == std::string::npos ? 0 : upper.find_first_of(" \t", keyword);
  const std::size_t at = upper.find(symbol, from == std::string::npos ? 0 : from);
  return at == std::string::npos ? symbol : line.substr(at, symbol.size());
}

std::string capitalised(std::string text) {
  if (!text.empty()) text[0] = TextConv::UpperChar(text[0]);
  return text;
}

std::string quoted(const std::string& text) { return "\"" + TextConv::Shown(text) + "\""; }

}  // namespace

int HeaderDeclarers::Add(std::string name, bool logic) {
  declarers_.push_back({std::move(name), logic});
  return static_cast<int>(declarers_.size()) - 1;
}

void HeaderDeclarers::Line(int declarer, bool dim) { lines_.push_back({declarer, dim}); }

void HeaderDeclarers::Clear() {
  declarers_.clear();
  lines_.clear();
}

std::string HeaderDeclarers::DoubleDeclaration(const std::string& header) const {
  if (declarers_.empty()) return "";
  struct First {
    std::size_t Line;  // the offset of its line in header
    int Declarer;
  };
  std::unordered_map<std::string, First> declared;
  declared.reserve(lines_.size());
  auto lineAt = [&header](std::size_t begin) {
    const std::size_t end = header.find("\r\n", begin);
    return std::string_view(header).substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  };
  TokenList tokens;
  std::size_t begin = 0;
  for (std::size_t n = 0; begin < header.size(); ++n) {
    const std::string_view line = lineAt(begin);
    const std::size_t at = begin;
    begin += line.size() + 2;
    // Every declaration begins "UNSIGNED", "#BIT" or "#DEFINE": no other
    // line needs the tokenizer.
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || (line[first] != '#' && TextConv::UpperChar(line[first]) != 'U')) continue;
    // The compiler's own reading of the line.
    Tokenize_Line(tokens, line);
    const std::string& symbol = StatementCompiler::DeclaredSymbol(tokens);
    if (symbol.empty()) continue;
    const Origin origin = n < lines_.size() ? lines_[n] : Origin{static_cast<int>(declarers_.size()) - 1};
    const auto [it, added] = declared.try_emplace(symbol, First{at, origin.Declarer});
    if (added) continue;
    const Declarer& earlier = declarers_[static_cast<std::size_t>(it->second.Declarer)];
    const Declarer& later = declarers_[static_cast<std::size_t>(origin.Declarer)];
    // The logic code's declarations among themselves, and a DIM of a name the
    // registry holds, are the compiler's to refuse.
    if (earlier.Logic && later.Logic) continue;
    if (origin.Dim && Is_Dupe_Var(symbol)) continue;
    const std::string once = spelling(std::string(lineAt(it->second.Line)), symbol);
    const std::string again = spelling(std::string(line), symbol);
    const std::string rule = " A symbol can be declared only once: rename one of them and make again.";
    if (it->second.Declarer == origin.Declarer)
      return capitalised(earlier.Name) + " declares " + quoted(again) + " twice." + rule;
    if (again == once)
      return capitalised(earlier.Name) + " and " + later.Name + " both declare " + quoted(again) + "." + rule;
    return "The names " + quoted(once) + " of " + earlier.Name + " and " + quoted(again) + " of " + later.Name +
           " are one symbol to the compiler, letter case aside." + rule;
  }
  return "";
}

}  // namespace qmx
