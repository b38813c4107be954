#include "project/HeaderDeclarers.h"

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
  auto lineAt = [&header](std::size_t begin) {
    const std::size_t end = header.find("\r\n", begin);
    return std::string_view(header).substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  };
  auto originOf = [this](std::size_t line) {
    return line < lines_.size() ? lines_[line] : Origin{static_cast<int>(declarers_.size()) - 1};
  };

  // Every declaration of the header: its line's number and its symbol, kept
  // in one block of text (a large header declares hundreds of thousands of
  // symbols: no string or map node of its own for each).
  struct Declaration {
    std::uint32_t Symbol;  // the offset of its symbol in symbols
    std::uint32_t Length;
    std::uint32_t Line;
  };
  std::vector<Declaration> found;
  found.reserve(lines_.size());
  std::string symbols;
  TokenList tokens;
  std::size_t begin = 0;
  for (std::size_t n = 0; begin < header.size(); ++n) {
    const std::string_view line = lineAt(begin);
    begin += line.size() + 2;
    // Every declaration begins "UNSIGNED", "#BIT" or "#DEFINE": no other
    // line needs the tokenizer.
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || (line[first] != '#' && TextConv::UpperChar(line[first]) != 'U')) continue;
    // The compiler's own reading of the line.
    Tokenize_Line(tokens, line);
    const std::string& symbol = StatementCompiler::DeclaredSymbol(tokens);
    if (symbol.empty()) continue;
    found.push_back({static_cast<std::uint32_t>(symbols.size()), static_cast<std::uint32_t>(symbol.size()),
                     static_cast<std::uint32_t>(n)});
    symbols += symbol;
  }
  auto symbolOf = [&](const Declaration& d) { return std::string_view(symbols).substr(d.Symbol, d.Length); };

  // The declarations in header order, each looked up in an open-addressed
  // index of the first declaration of every symbol (its number plus one and
  // the high bits of its hash, compared before the symbols).
  struct Slot {
    std::uint32_t First = 0;
    std::uint32_t Hash = 0;
  };
  std::size_t size = 16;
  while (size < 2 * found.size()) size <<= 1;
  std::vector<Slot> index(size);
  const Declaration* once = nullptr;
  const Declaration* again = nullptr;
  for (std::size_t n = 0; n < found.size() && !again; ++n) {
    const Declaration& d = found[n];
    const auto full = static_cast<std::uint64_t>(std::hash<std::string_view>()(symbolOf(d)));
    const auto hash = static_cast<std::uint32_t>(full >> 32);
    std::size_t at = full & (size - 1);
    while (index[at].First != 0 &&
           (index[at].Hash != hash || symbolOf(found[index[at].First - 1]) != symbolOf(d)))
      at = (at + 1) & (size - 1);
    if (index[at].First == 0) {
      index[at] = {static_cast<std::uint32_t>(n + 1), hash};
      continue;
    }
    const Declaration& head = found[index[at].First - 1];
    const Origin earlier = originOf(head.Line), later = originOf(d.Line);
    // The logic code's declarations among themselves, and a DIM of a name
    // the registry holds, are the compiler's to refuse.
    if (declarers_[static_cast<std::size_t>(earlier.Declarer)].Logic &&
        declarers_[static_cast<std::size_t>(later.Declarer)].Logic)
      continue;
    if (later.Dim && Is_Dupe_Var(std::string(symbolOf(d)))) continue;
    once = &head;
    again = &d;
  }
  if (!again) return "";

  // The two lines, found again by their numbers.
  auto lineNumbered = [&](std::uint32_t number) {
    std::size_t from = 0;
    for (std::uint32_t k = 0; k < number; ++k) from = header.find("\r\n", from) + 2;
    return std::string(lineAt(from));
  };
  const std::string symbol(symbolOf(*again));
  const Origin first = originOf(once->Line), second = originOf(again->Line);
  const Declarer& earlier = declarers_[static_cast<std::size_t>(first.Declarer)];
  const Declarer& later = declarers_[static_cast<std::size_t>(second.Declarer)];
  const std::string onceText = spelling(lineNumbered(once->Line), symbol);
  const std::string againText = spelling(lineNumbered(again->Line), symbol);
  const std::string rule = " A symbol can be declared only once: rename one of them and make again.";
  if (first.Declarer == second.Declarer)
    return capitalised(earlier.Name) + " declares " + quoted(againText) + " twice." + rule;
  if (againText == onceText)
    return capitalised(earlier.Name) + " and " + later.Name + " both declare " + quoted(againText) + "." + rule;
  return "The names " + quoted(onceText) + " of " + earlier.Name + " and " + quoted(againText) + " of " + later.Name +
         " are one symbol to the compiler, letter case aside." + rule;
}

}  // namespace qmx
