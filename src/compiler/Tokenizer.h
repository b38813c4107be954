// Cuts one line of logic code into upper-case tokens: the compiler's only
// lexical analysis. Comments are dropped, operators stand apart and the
// two-character comparisons stay together (WordSplit.h tells how), and an
// implicit "*" is put in front of an opening bracket that follows an
// operand. One pass over the line's characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qmx {

using TokenList = std::vector<std::string>;

// Clears tokens and fills them from line. An empty, blank or comment-only
// line gives exactly one empty token.
void Tokenize_Line(TokenList& tokens, std::string_view line);

// Whether the first token Tokenize_Line would give for line is token (an
// upper-case word token such as "#INCLUDE"), without tokenizing the line.
bool FirstTokenIs(std::string_view line, std::string_view token);

// The token at index i, or "" when there is none (callers look ahead freely).
inline const std::string& TokenAt(const TokenList& tokens, long i) {
  static const std::string empty;
  return (i >= 0 && static_cast<std::size_t>(i) < tokens.size()) ? tokens[static_cast<std::size_t>(i)]
                                                                  : empty;
}

}  // namespace qmx
