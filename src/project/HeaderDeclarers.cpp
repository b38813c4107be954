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
    std::string Spelling;
    int Declarer;
  };
  std::unordered_map<std::string, First> declared;
  TokenList tokens;
  std::size_t begin = 0;
  for (std::size_t n = 0; begin < header.size(); ++n) {
    std::size_t end = header.find("\r\n", begin);
    if (end == std::string::npos) end = header.size();
    const std::string line = header.substr(begin, end - begin);
    begin = end + 2;
    // The compiler's own reading of the line.
    Tokenize_Line(tokens, line);
    const std::string& symbol = StatementCompiler::DeclaredSymbol(tokens);
    if (symbol.empty()) continue;
    const Origin origin = n < lines_.size() ? lines_[n] : Origin{static_cast<int>(declarers_.size()) - 1};
    const auto [it, added] = declared.try_emplace(symbol, First{spelling(line, symbol), origin.Declarer});
    if (added) continue;
    const Declarer& first = declarers_[static_cast<std::size_t>(it->second.Declarer)];
    const Declarer& second = declarers_[static_cast<std::size_t>(origin.Declarer)];
    // The logic code's declarations among themselves, and a DIM of a name the
    // registry holds, are the compiler's to refuse.
    if (first.Logic && second.Logic) continue;
    if (origin.Dim && Is_Dupe_Var(symbol)) continue;
    const std::string again = spelling(line, symbol);
    const std::string rule = " A symbol can be declared only once: rename one of them and make again.";
    if (it->second.Declarer == origin.Declarer)
      return capitalised(first.Name) + " declares " + quoted(again) + " twice." + rule;
    if (again == it->second.Spelling)
      return capitalised(first.Name) + " and " + second.Name + " both declare " + quoted(again) + "." + rule;
    return "The names " + quoted(it->second.Spelling) + " of " + first.Name + " and " + quoted(again) + " of " +
           second.Name + " are one symbol to the compiler, letter case aside." + rule;
  }
  return "";
}

}  // namespace qmx
