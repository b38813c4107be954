/*
 * Checks Tokenize_Line, which cuts one source line into an upper-cased TokenList, against fixed
 * cases and against the step-by-step replacements of ReferenceTokens over fixture and generated
 * lines. It also checks that FirstTokenIs and TokenAt agree with it. Tokens joins a line's tokens
 * so each case reads as one string. Several tests pass lists that already hold tokens, to show
 * that Tokenize_Line replaces the contents rather than appending.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CompilerTestSupport.h"
#include "ReferenceText.h"
#include "compiler/Tokenizer.h"

namespace qmx {
namespace {

struct TokenCase {
  const char* line;
  const char* tokens;  // joined with " · "
};

// Fills a fresh list and joins it; since a blank line gives one empty token, such a line comes
// back as the empty string.
std::string Tokens(const std::string& line) {
  TokenList t;
  Tokenize_Line(t, line);
  std::string out;
  for (std::size_t i = 0; i < t.size(); ++i) out += (i ? " · " : "") + t[i];
  return out;
}

// One blank between two operator characters still joins them ("A> =B"), but two blanks keep them
// apart; "!=" splits off only when a blank comes before it. A "*" goes in before "(" after a name,
// a number, ")" or at the line start, but not after "=", "(", NOT, AND, IF or TRANSITION. Commas,
// semicolons and colons split nothing, and an apostrophe ends the line.
TEST(TokenizerTest, CutsLinesAsSpecified) {
  const TokenCase cases[] = {
      {"A>=B", "A · >= · B"},
      {"A >= B", "A · >= · B"},
      {"A> =B", "A · >= · B"},
      {"A>  =B", "A · > · = · B"},
      {"A<>B", "A · <> · B"},
      {"A < > B", "A · <> · B"},
      {"A<=B", "A · <= · B"},
      {"A=<B", "A · = · < · B"},
      {"A != B", "A · != · B"},
      {"A!=B", "A!= · B"},
      {"X=Y(Z)", "X · = · Y · * · ( · Z · )"},
      {"IF(A<>B)THEN", "IF · ( · A · <> · B · ) · THEN"},
      {"CALL BIQUAD(W)", "CALL · BIQUAD · * · ( · W · )"},
      {"X = ((A))", "X · = · ( · * · ( · A · ) · )"},
      {"(A)", "* · ( · A · )"},
      {"x = 1 ' set x", "X · = · 1"},
      {"X\t=\tA", "X · = · A"},
      {"\"Hi (x)\"", "\" · HI · * · ( · X · ) · \""},
      {"0X1F+1", "0X1F · + · 1"},
      {"a,b;c:d%", "A,B;C:D%"},
      {"2(A+B)", "2 · * · ( · A · + · B · )"},
      {"(A)(B)", "* · ( · A · ) · * · ( · B · )"},
      {"X = NOT(A) AND(B)", "X · = · NOT · ( · A · ) · AND · ( · B · )"},
      {"transition (seq1_key2)", "TRANSITION · ( · SEQ1_KEY2 · )"},
      {"  leading   and   trailing  ", "LEADING · AND · TRAILING"},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(Tokens(c.line), c.tokens) << c.line;
}

TEST(TokenizerTest, EmptyBlankAndCommentLinesGiveOneEmptyToken) {
  for (const char* line : {"", "    ", "\t", "' only a comment", "   ' indented comment"}) {
    // The list starts with a token so the test also shows that old contents are dropped, not kept
    // beside the empty token.
    TokenList t{"stale"};
    Tokenize_Line(t, line);
    ASSERT_EQ(t.size(), 1u) << line;
    EXPECT_EQ(t[0], "") << line;
  }
}

TEST(TokenizerTest, ApostropheInsideQuotesStillStartsTheComment) {
  // Quotes give no shelter: the line ends at the apostrophe, leaving the opening quote and the
  // word before it as tokens.
  EXPECT_EQ(Tokens("S = \"it's\""), "S · = · \" · IT");
}

// The one-pass tokenizer gives exactly the tokens of the replacements made
// one after the other, on every line of the fixtures and on generated lines
// full of operators, blanks, tabs, quotes and comments.
TEST(TokenizerTest, SameTokensAsTheReplacementsInTurn) {
  const std::vector<std::string> fixtures = test::FixtureLines();
  // Looks for one known line so the loop cannot pass on an empty or unread fixture list.
  ASSERT_NE(std::find(fixtures.begin(), fixtures.end(), "IF (Speed >= Half) THEN"), fixtures.end());
  // One list is reused for every line, so a token left over from an earlier, longer line would
  // make the comparison fail.
  TokenList tokens{"stale", "tokens", "left", "over", "from", "before"};
  for (const auto& lines : {fixtures, test::GeneratedLines()}) {
    for (const std::string& line : lines) {
      Tokenize_Line(tokens, line);
      ASSERT_EQ(tokens, test::ReferenceTokens(line)) << "line: [" << line << "]";
    }
  }
}

TEST(TokenizerTest, OddOperatorRunsAsTheRulesGiveThem) {
  const TokenCase cases[] = {
      {"A<>=B", "A · <>= · B"},        // both pairs rejoin into one token
      {"A< >=B", "A · <>= · B"},
      {"A>>=B", "A · > · >= · B"},
      {"A=>=B", "A · = · >= · B"},
      {"A!==B", "A!= · = · B"},
      {"A >\t= B", "A · > · = · B"},  // a tab keeps them apart
      {"A ! = B", "A · ! · = · B"},
      {"X = Y(", "X · = · Y · ("},     // the last token gets no "*"
      {"((", "* · ( · ("},
      {"#include\"f.txt\"", "#INCLUDE · \" · F.TXT · \""},
  };
  for (const TokenCase& c : cases) EXPECT_EQ(Tokens(c.line), c.tokens) << c.line;
}

TEST(TokenizerTest, FirstTokenWithoutTokenizing) {
  for (const auto& lines : {test::FixtureLines(), test::GeneratedLines()}) {
    for (std::string line : lines) {
      // The prefixes are glued straight onto the line, so FirstTokenIs must match only when
      // Tokenize_Line would really cut the token there and not join it to the line's first word or
      // operator.
      for (const std::string& candidate : {line, "\t#include" + line, " #Asm" + line, "<>" + line}) {
        TokenList t;
        Tokenize_Line(t, candidate);
        // Word tokens, and one of operators that takes the general way.
        for (const char* token : {"#INCLUDE", "#ASM", "<>"})
          ASSERT_EQ(FirstTokenIs(candidate, token), t.front() == token) << token << " [" << candidate << "]";
      }
    }
  }
}

// Index 2 is one past the end and -1 is before the start; both give empty text.
TEST(TokenizerTest, TokenAtGivesEmptyTextPastTheEnd) {
  TokenList t{"A", "B"};
  EXPECT_EQ(TokenAt(t, 1), "B");
  EXPECT_EQ(TokenAt(t, 2), "");
  EXPECT_EQ(TokenAt(t, -1), "");
}

}  // namespace
}  // namespace qmx
