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
  const std::string_view text = WithoutComment(line);
  // A token begins with the line's first character that is no blank.
  std::size_t first = 0;
  while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) ++first;
  if (first == text.size() || token.empty()) return first == text.size() && token.empty();
  if (TextConv::UpperChar(text[first]) != token[0]) return false;
  bool same = false;
  WordSplit::ForEach(text, WordSplit::Mode::Operators, [&](std::string_view word) {
    same = word.size() == token.size();
    for (std::size_t k = 0; same && k < word.size(); ++k) same = TextConv::UpperChar(word[k]) == token[k];
    return false;
  });
  return same;
}

}  // namespace qmx
