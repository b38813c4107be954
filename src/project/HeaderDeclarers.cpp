#include "project/HeaderDeclarers.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>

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

std::string quoted(const std::string& text) {
  std::string q = "\"";
  q += TextConv::Shown(text);
  q += '"';
  return q;
}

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
  // Every declaration of the header, its symbol kept in one block of text:
  // a large header declares hundreds of thousands of symbols, and sorting
  // these small records finds the repeated ones faster than a map of
  // strings would.
  struct Declaration {
    std::size_t Hash;
    std::size_t Symbol;  // the offset of its symbol in symbols
    std::size_t Length;
    std::size_t Line;  // the offset of its line in header
    Origin From;
  };
  std::vector<Declaration> found;
  std::string symbols;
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
    found.push_back({std::hash<std::string_view>()(symbol), symbols.size(), symbol.size(), at, origin});
    symbols += symbol;
  }
  auto symbolOf = [&](const Declaration& d) { return std::string_view(symbols).substr(d.Symbol, d.Length); };

  // The declarations grouped by symbol, each group in header order.
  std::vector<std::uint32_t> order(found.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
    if (found[a].Hash != found[b].Hash) return found[a].Hash < found[b].Hash;
    const int c = symbolOf(found[a]).compare(symbolOf(found[b]));
    return c != 0 ? c < 0 : a < b;
  });

  // The earliest declaration that repeats its group's first one, the
  // compiler's own cases aside.
  std::size_t once = 0, again = found.size();
  for (std::size_t g = 0; g < order.size();) {
    const Declaration& head = found[order[g]];
    std::size_t end = g + 1;
    while (end < order.size() && found[order[end]].Hash == head.Hash &&
           symbolOf(found[order[end]]) == symbolOf(head))
      ++end;
    for (std::size_t k = g + 1; k < end && order[k] < again; ++k) {
      const Declaration& later = found[order[k]];
      // The logic code's declarations among themselves, and a DIM of a name
      // the registry holds, are the compiler's to refuse.
      if (declarers_[static_cast<std::size_t>(head.From.Declarer)].Logic &&
          declarers_[static_cast<std::size_t>(later.From.Declarer)].Logic)
        continue;
      if (later.From.Dim && Is_Dupe_Var(std::string(symbolOf(later)))) continue;
      once = order[g];
      again = order[k];
      break;
    }
    g = end;
  }
  if (again == found.size()) return "";

  const Declaration& first = found[once];
  const Declaration& second = found[again];
  const std::string symbol(symbolOf(second));
  const Declarer& earlier = declarers_[static_cast<std::size_t>(first.From.Declarer)];
  const Declarer& later = declarers_[static_cast<std::size_t>(second.From.Declarer)];
  const std::string onceText = spelling(std::string(lineAt(first.Line)), symbol);
  const std::string againText = spelling(std::string(lineAt(second.Line)), symbol);
  const std::string rule = " A symbol can be declared only once: rename one of them and make again.";
  if (first.From.Declarer == second.From.Declarer)
    return capitalised(earlier.Name) + " declares " + quoted(againText) + " twice." + rule;
  if (againText == onceText)
    return capitalised(earlier.Name) + " and " + later.Name + " both declare " + quoted(againText) + "." + rule;
  return "The names " + quoted(onceText) + " of " + earlier.Name + " and " + quoted(againText) + " of " + later.Name +
         " are one symbol to the compiler, letter case aside." + rule;
}

}  // namespace qmx
