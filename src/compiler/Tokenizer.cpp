#include "compiler/Tokenizer.h"

#include <array>

#include "base/text/TextConv.h"
#include "base/text/WordSplit.h"

namespace qmx {

namespace {

// Tokens after which an opening bracket stands as written; after any other
// token an implicit multiplication is put in front of it.
bool KeepsBracket(std::string_view last) {
  static constexpr std::array<std::string_view, 19> words = {
      "XOR", "OR", "AND", "NOT", "=", ">", "<", ">=", "<=", "<>", "!=",
      "-",   "+",  "*",   "/",   "IF", "\"", "ELSEIF", "TRANSITION"};
  for (std::string_view w : words)
    if (last == w) return true;
  return false;
}

// The line up to its comment: everything from the first apostrophe on goes,
// inside double quotes too.
std::string_view WithoutComment(std::string_view line) {
  const std::size_t quote = line.find('\'');
  return quote == std::string_view::npos ? line : line.substr(0, quote);
}

// Whether word is made of ordinary characters only (no blank, operator or
// apostrophe) and does not end with "!", which an "=" right after it joins.
bool IsPlainWord(std::string_view word) {
  for (char c : word)
    if (c == '\'' || WordSplit::detail::KindOf(c) != WordSplit::detail::Ordinary) return false;
  return !word.empty() && word.back() != '!';
}

}  // namespace

void Tokenize_Line(TokenList& tokens, std::string_view line) {
  // Tokens are written over the list's earlier ones, keeping their memory.
  std::size_t count = 0;
  auto next = [&tokens, &count]() -> std::string& {
    if (count == tokens.size()) tokens.emplace_back();
    return tokens[count++];
  };
  // Where an implicit "*" was put before a "(": it goes again should that
  // "(" be the line's last token, which is added as it stands.
  std::size_t starAt = std::string::npos;
  WordSplit::ForEach(WithoutComment(line), WordSplit::Mode::Operators, [&](std::string_view word) {
    starAt = std::string::npos;
    if (word == "(" && !KeepsBracket(count == 0 ? std::string_view() : std::string_view(tokens[count - 1]))) {
      starAt = count;
      next() = "*";
    }
    std::string& token = next();
    token.resize(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) token[i] = TextConv::UpperChar(word[i]);
    return true;
  });
  if (starAt != std::string::npos) {
    tokens[starAt].swap(tokens[starAt + 1]);
    --count;
  }
  // A line without any token gives one empty token.
  if (count == 0) next().clear();
  tokens.resize(count);
}

bool FirstTokenIs(std::string_view line, std::string_view token) {
  // A token begins with the line's first character that is no blank; a
  // comment there leaves the line without tokens.
  std::size_t first = 0;
  while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
  const bool none = first == line.size() || line[first] == '\'';
  if (none || token.empty()) return none && token.empty();
  if (TextConv::UpperChar(line[first]) != token[0]) return false;
  if (IsPlainWord(token)) {
    // The first word is token when token's characters stand there and no
    // ordinary character follows them: neither a blank nor an operator
    // after such a word joins anything to it, and a comment ends it.
    if (line.size() - first < token.size()) return false;
    for (std::size_t k = 1; k < token.size(); ++k)
      if (TextConv::UpperChar(line[first + k]) != token[k]) return false;
    const std::size_t after = first + token.size();
    return after == line.size() || line[after] == '\'' ||
           WordSplit::detail::KindOf(line[after]) != WordSplit::detail::Ordinary;
  }
  bool same = false;
  WordSplit::ForEach(WithoutComment(line), WordSplit::Mode::Operators, [&](std::string_view word) {
    same = word.size() == token.size();
    for (std::size_t k = 0; same && k < word.size(); ++k) same = TextConv::UpperChar(word[k]) == token[k];
    return false;
  });
  return same;
}

}  // namespace qmx
