/*
 * Tests how clsLine splits a line into a key before the first "=", a trimmed value after it, a
 * free text and a list of words, and compares each part with the FileLine readers that work on the
 * raw text. A privateuse of -1 turns on operator spacing, so operators such as ">=" or "(" become
 * words of their own. The later tests check a line that was never assigned, a second SetLine
 * adding its words to the earlier ones, SetWord rebuilding the line, parts worked out in any
 * order, and copies that keep their own state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReferenceText.h"
#include "base/text/FileLine.h"
#include "base/text/clsLine.h"

using namespace qmx;
using Words = std::vector<std::string>;

namespace {

// One table row: the text given to SetLine, the privateuse to set first, and the expected Line(),
// LeftStr(), RightStr(), RightLine() and Words().
struct ParseCase {
  const char* text;
  // Held as int in the table and narrowed to int16_t when assigned to the line.
  int privateuse;
  const char* line;
  // Text before the first "=", trimmed, with inner runs of blanks and tabs read as one blank; with
  // no "=" it is the whole trimmed text, as in "IF(A<>B)THEN".
  const char* left;
  const char* right;
  // The expected text starts two characters past the first "=", so "A=B=C" gives "=C" and
  // ".Caption =x" gives "".
  const char* rightLine;
  // A blank or empty line still yields one empty word, not an empty list.
  Words words;
};

class LineParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(LineParse, SplitsKeyValueFreeTextAndWords) {
  const ParseCase& c = GetParam();
  clsLine l;
  l.privateuse = static_cast<int16_t>(c.privateuse);
  std::string given = c.text;
  l.SetLine(given);
  EXPECT_EQ(given, c.text);  // the caller's text is not changed
  // Line() keeps the text as given only up to the first "\r\n", so "A\r\nB = 2" keeps "A"; a lone
  // "\r" or "\n" stays in the line.
  EXPECT_EQ(l.Line(), c.line);
  EXPECT_EQ(l.LeftStr(), c.left);
  EXPECT_EQ(l.RightStr(), c.right);
  EXPECT_EQ(l.RightLine(), c.rightLine);
  EXPECT_EQ(l.Words(), c.words);
  EXPECT_EQ(l.WordCount(), static_cast<int>(c.words.size()));
  // The same parts read in place from the line's text.
  std::string scratch;
  EXPECT_EQ(FileLine::Key(l.Line(), scratch), c.left);
  EXPECT_EQ(FileLine::Value(l.Line()), c.right);
  EXPECT_EQ(FileLine::Text(l.Line()), c.rightLine);
  // WordOf is compared only when spacing is off, and k runs one past each end so that out-of-range
  // indices must also agree, both giving "".
  if (c.privateuse != -1) {
    for (int k = -1; k <= static_cast<int>(c.words.size()); ++k)
      EXPECT_EQ(clsLine::WordOf(l.Line(), k), l.word(k)) << "word " << k;
  }
}

// Parameters have no printable names, so each case is named by its index, as "Case0".
INSTANTIATE_TEST_SUITE_P(
    Cases, LineParse,
    ::testing::Values(
        ParseCase{".Caption   = Hello World", 0, ".Caption   = Hello World", ".Caption", "Hello World",
                  "Hello World", {".Caption", "=", "Hello", "World"}},
        ParseCase{".Caption =  Two words", 0, ".Caption =  Two words", ".Caption", "Two words", " Two words",
                  {".Caption", "=", "Two", "words"}},
        ParseCase{".Caption =x", 0, ".Caption =x", ".Caption", "x", "", {".Caption", "=x"}},
        ParseCase{"Begin QMX-60", 0, "Begin QMX-60", "Begin QMX-60", "", "", {"Begin", "QMX-60"}},
        ParseCase{"Name=", 0, "Name=", "Name", "", "", {"Name="}},
        ParseCase{"A=B=C", 0, "A=B=C", "A", "B=C", "=C", {"A=B=C"}},
        // A tab is a blank to the key and the value; the text after "= "
        // keeps it. A key's inner blanks and tabs read as one blank.
        ParseCase{"\tKey = \tV ", 0, "\tKey = \tV ", "Key", "V", "\tV ", {"Key", "=", "V"}},
        ParseCase{"\t.Name\t=\tPump\t", 0, "\t.Name\t=\tPump\t", ".Name", "Pump", "Pump\t",
                  {".Name", "=", "Pump"}},
        ParseCase{" Begin\t \tBubble\t", 0, " Begin\t \tBubble\t", "Begin Bubble", "", "", {"Begin", "Bubble"}},
        ParseCase{"End  Entry   Code", 0, "End  Entry   Code", "End Entry Code", "", "", {"End", "Entry", "Code"}},
        ParseCase{"  \t \t ", 0, "  \t \t ", "", "", "", {""}},
        ParseCase{"", 0, "", "", "", "", {""}},
        ParseCase{"A\r\nB = 2", 0, "A", "A", "", "", {"A"}},
        ParseCase{"A\rB\nC", 0, "A\rB\nC", "A\rB\nC", "", "", {"A\rB\nC"}},
        // Operator spacing of code lines.
        ParseCase{"IF(A>=B)THEN", -1, "IF(A>=B)THEN", "IF(A>", "B)THEN", ")THEN",
                  {"IF", "(", "A", ">=", "B", ")", "THEN"}},
        ParseCase{"X=Y*(Z-1)", -1, "X=Y*(Z-1)", "X", "Y*(Z-1)", "*(Z-1)",
                  {"X", "=", "Y", "*", "(", "Z", "-", "1", ")"}},
        ParseCase{"IF (A > = B) THEN", -1, "IF (A > = B) THEN", "IF (A >", "B) THEN", "B) THEN",
                  {"IF", "(", "A", ">=", "B", ")", "THEN"}},
        ParseCase{"IF(A<>B)THEN", -1, "IF(A<>B)THEN", "IF(A<>B)THEN", "", "",
                  {"IF", "(", "A", "<>", "B", ")", "THEN"}},
        ParseCase{"IF(A<=B/2+C)", -1, "IF(A<=B/2+C)", "IF(A<", "B/2+C)", "/2+C)",
                  {"IF", "(", "A", "<=", "B", "/", "2", "+", "C", ")"}},
        ParseCase{"A!=B", -1, "A!=B", "A!", "B", "", {"A!=", "B"}},
        ParseCase{"A != B", -1, "A != B", "A !", "B", "B", {"A", "!=", "B"}},
        ParseCase{"S=\"a b\"", -1, "S=\"a b\"", "S", "\"a b\"", "a b\"", {"S", "=", "\"", "a", "b", "\""}},
        ParseCase{"X\t=\t1", -1, "X\t=\t1", "X", "1", "1", {"X", "=", "1"}},
        ParseCase{"DIM X AS UINT", -1, "DIM X AS UINT", "DIM X AS UINT", "", "", {"DIM", "X", "AS", "UINT"}},
        ParseCase{"private y as uint", -1, "private y as uint", "private y as uint", "", "",
                  {"private", "y", "as", "uint"}},
        ParseCase{"dim a=b+1", -1, "dim a=b+1", "dim a", "b+1", "+1", {"dim", "a=b+1"}},
        // Any value but -1 leaves spacing off.
        ParseCase{"X=Y*(Z-1)", 1, "X=Y*(Z-1)", "X", "Y*(Z-1)", "*(Z-1)", {"X=Y*(Z-1)"}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return "Case" + std::to_string(info.index); });

// A line that was never assigned has zero words, unlike SetLine(""), which gives one empty word;
// word(0) is still "".
TEST(clsLine, NeverAssignedHasNoWords) {
  clsLine l;
  EXPECT_EQ(l.WordCount(), 0);
  EXPECT_EQ(l.word(0), "");
  EXPECT_EQ(l.Line(), "");
}

// The second SetLine replaces the text and its parts but adds its words after the old ones: "A B"
// then "C" gives three words, with "C" at index 2.
TEST(clsLine, AssigningAgainAppendsTheNewWords) {
  clsLine l;
  l.SetLine("A B");
  l.SetLine("C");
  EXPECT_EQ(l.Line(), "C");
  EXPECT_EQ(l.LeftStr(), "C");
  EXPECT_EQ(l.Words(), (Words{"A", "B", "C"}));
  EXPECT_EQ(l.word(2), "C");
  EXPECT_EQ(l.word(3), "");
  EXPECT_EQ(l.word(-1), "");
}

// SetWord rebuilds the line by putting a blank before each word, which is why the result starts
// with " ". An index past the end changes no word, yet the line is still rebuilt.
TEST(clsLine, SettingAWordRebuildsTheLine) {
  clsLine l;
  l.SetLine("A B C");
  l.SetWord(1, "Z");
  EXPECT_EQ(l.Line(), " A Z C");
  EXPECT_EQ(l.Words(), (Words{"A", "Z", "C"}));

  clsLine m;
  m.SetLine("A B C");
  m.SetWord(5, "Q");
  EXPECT_EQ(m.Line(), " A B C");
  EXPECT_EQ(m.Words(), (Words{"A", "B", "C"}));

  // A value with a blank and "=" changes both splits; the old words do not linger.
  clsLine k;
  k.SetLine("A B");
  k.SetLine("C");
  // The rebuilt line " X =1 B C" is split again, so the words come from it: "X =1" becomes "X" and
  // "=1", and the first "=" at index 3 puts RightLine at index 5, " B C".
  k.SetWord(0, "X =1");
  EXPECT_EQ(k.Line(), " X =1 B C");
  EXPECT_EQ(k.LeftStr(), "X");
  EXPECT_EQ(k.RightStr(), "1 B C");
  EXPECT_EQ(k.RightLine(), " B C");
  EXPECT_EQ(k.Words(), (Words{"X", "=1", "B", "C"}));
}

// The one-pass split gives the words of the replacements made one after the
// other, with operator spacing and without, for lines of the fixtures and
// generated lines; a word asked for alone is the same word.
TEST(clsLine, WordsAsTheReplacementsInTurnGiveThem) {
  // Every fixture line and generated line is checked with spacing off (0) and on (-1);
  // ReferenceWords takes true for spacing on.
  for (const auto& lines : {test::FixtureLines(), test::GeneratedLines()}) {
    for (const std::string& text : lines) {
      for (int16_t privateuse : {int16_t{0}, int16_t{-1}}) {
        // A fresh line is asked for word 1 before any full split, so a single word worked out
        // alone must match the same word of the full split.
        clsLine alone;
        alone.privateuse = privateuse;
        alone.SetLine(text);
        const Words expected = test::ReferenceWords(text, privateuse == -1);
        ASSERT_EQ(alone.word(1), expected.size() > 1 ? expected[1] : "") << "[" << text << "]";
        clsLine l;
        l.privateuse = privateuse;
        l.SetLine(text);
        ASSERT_EQ(l.Words(), expected) << "[" << text << "] privateuse " << privateuse;
      }
    }
  }
}

TEST(clsLine, PartsAreWorkedOutOnlyAsAskedAndCopiesStandAlone) {
  clsLine l;
  l.SetLine("   .Line  = x = y + 1");
  // The free text is asked for before the key, so each part must be worked out on its own without
  // relying on another.
  EXPECT_EQ(l.RightLine(), "x = y + 1");  // the free text first, the key later
  EXPECT_EQ(l.LeftStr(), ".Line");
  EXPECT_EQ(l.word(4), "y");              // one word before the others
  // The copy is taken after some parts were worked out; the original's later SetLine must leave
  // the copy's text and words untouched.
  clsLine copy = l;
  l.SetLine("B");
  EXPECT_EQ(copy.Line(), "   .Line  = x = y + 1");
  EXPECT_EQ(copy.Words(), (Words{".Line", "=", "x", "=", "y", "+", "1"}));
  EXPECT_EQ(l.Words(), (Words{".Line", "=", "x", "=", "y", "+", "1", "B"}));

  // Assigning a line its own text.
  clsLine self;
  self.SetLine("A = 1");
  // The argument refers to the line's own stored text, so SetLine must read it before overwriting
  // that text.
  self.SetLine(self.Line());
  EXPECT_EQ(self.Line(), "A = 1");
  EXPECT_EQ(self.RightStr(), "1");
}

}  // namespace
