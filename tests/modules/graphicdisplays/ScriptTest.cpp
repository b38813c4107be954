// The screen script: the field checker's verdicts, the compressed text the
// display reads (with the rows of the bound variables lowered past dropped
// lines), the editor's line numbering, template lines and variable markers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/graphicdisplays/ScreenScript.h"

namespace qmx::test {
namespace {

const std::string OK = "No Script Errors";
std::string Err(int line) { return "Script Field error in line " + std::to_string(line); }

struct CheckCase {
  std::string script;
  std::string verdict;
};

TEST(ScriptCheck, Verdicts) {
  const std::vector<CheckCase> cases{
      {"", OK},
      {"1-Text,a/1/\r", OK},
      {"1-Text,a/1/ x\r", Err(1)},
      // The worked example, and with a stray x after its last field: the
      // empty line 2 is not counted, so the error is reported for line 2.
      {"1-Label,x/5/,y/5/,txt/Speed/\r\n2-\r\n3-Numeric,x/5/,y/30/,val/0/\r", OK},
      {"1-Label,x/5/,y/5/,txt/Speed/\r\n2-\r\n3-Numeric,x/5/,y/30/,val/0/ x\r", Err(2)},
      // Blanks may follow a field; anything else may not.
      {"1-Text,a/5/  ,b/6/\r", OK},
      {"1-Text,a/5/x,b/6/\r", Err(1)},
      // A comment needs its CR to be finished.
      {"1-'comment", Err(1)},
      {"1-'comment\r", OK},
      {"1-Text,a/1/\r\n2-'last line is a comment\r", OK},
      {"4-'note\r\n5-Text,a/9/\r", OK},
      // A field left open reads on past the line end.
      {"1-Text,a/1\r\n2-Text,b/2/\r", Err(1)},
      {"1-Text,a/5\r", Err(1)},
      {"1-Text,a\r", Err(1)},
      // A line without fields is never checked, nor a keyword.
      {"1-Ellipse\r", OK},
      {"1-Whatever,q/1/\r", OK},
      {"1-A,x/1/\r\n2-\r\n3-B,x/1/\r\n4-C,x/1/ y\r", Err(3)},
      // LF is an ordinary character after a field.
      {"1-Text,a/1/\n", Err(1)},
  };
  for (const auto& c : cases) EXPECT_EQ(ScreenScript::Check(c.script), c.verdict) << c.script;
}

struct CompressCase {
  std::string script;
  std::string compressed;
};

TEST(ScriptCompress, CompressedText) {
  const std::vector<CompressCase> cases{
      {"", ""},
      // Keywords in their test order: the longest keyword wins.
      {"TextNumericText,a/1/", "TNT,1"},
      {"TextNumeric,a/1/", "TN,1"},
      {"Text,a/1/", "T,1"},
      {"Label,a/1/", "TL,1"},
      {"Numeric,a/1/", "N,1"},
      {"Image,a/1/", "I,1"},
      {"FixedButtons,a/1/", "FB,1"},
      {"ButtonArray,a/1/", "BA,1"},
      {"ButtonNumeric,k/2/", "BN,2"},
      {"Button,a/1/", "B,1"},
      {"BitmapButton,k/2/", "BM,2"},
      {"GaugeMultiValue,a/1/", "GM,1"},
      {"Gauge,a/1/", "G,1"},
      {"GroupBox,a/1/", "GB,1"},
      {"Thermometer,a/1/", "TH,1"},
      {"Scale,a/1/", "SS,1"},
      {"Slider,a/1/", "S,1"},
      {"Line,a/1/", "L,1"},
      {"Log,a/1/", "LOG,1"},
      {"Rectangle,a/1/", "R,1"},
      {"Tachometer,a/1/", "TA,1"},
      {"VerticalText,a/1/", "VT,1"},
      {"TrendChart,a/1/", "CH,1"},
      {"ListBox,a/1/", "LB,1"},
      {"CheckBox,a/1/", "CB,1"},
      {"QMX61,a/1/", "61,1"},
      {"QMX62,a/1/", "62,1"},
      {"VirtualDisplay,a/1/", "VD,1"},
      // No keyword: the first character; keywords are case-sensitive.
      {"Ellipse,x/1/,y/1/", "E,1,1"},
      {"text,a/1/", "t,1"},
      // Values are kept character for character.
      {"1-Text,a/b,c/", "T,b,c"},
      {"1-Text,t/ a b /", "T, a b "},
      {"1-Label,t/Don't/", "TL,Don't"},
      // A missing "/": the rest is appended unchanged.
      {"1-Text,a/5", "T,5"},
      {"1-Text,a", "T,a"},
      {"1-Text,a/1\r\n2-Text,b/2/", "T,1\r\n2-Text,b"},
      // A line number of any length goes: "100-" as "42-" and "7-".
      {"100-Text,a/1/", "T,1"},
      {"1234-Text,a/1/", "T,1"},
      {"42-Text,a/1/", "T,1"},
      {"7-Text,a/1/", "T,1"},
      // A "-" later than the first three characters and after no number
      // stays: the line's first character is its code.
      {"ab1-Text,a/1/", "a,1"},
      // Blanks before a keyword are not skipped: an indented line's code
      // is its first blank, and a number behind the indent is no number.
      {"1- Text,a/1/", " ,1"},
      {"1-Text,x/1/\r\n2-    2-Button,key/1/,x/1/", "T,1\r ,1,1"},
      // Text between a value and the next "," is ignored.
      {"1-Text,a/5/  ,b/6/", "T,5,6"},
      {"1-Text,a/5/x,b/6/", "T,5,6"},
      // Lines joined by one CR; empty lines dropped; never a CR at the end.
      {"1-Label,x/5/,y/5/,txt/Speed/\r\n2-\r\n3-Numeric,x/5/,y/30/,val/0/", "TL,5,5,Speed\rN,5,30,0"},
      {"1-Text,a/1/\r\n", "T,1"},
      {"1-Text,a/1/\r\n2-\r\n3-", "T,1"},
      {"1-", ""},
      {"\r\n\r\n1-Text,a/1/", "T,1"},
      // Comment lines are dropped like empty lines and take no fields.
      {"4-'note\r\n5-Text,a/9/", "T,9"},
      {"1-Text,a/1/\r\n2-'final", "T,1"},
      {"1-Text 'aside,a/1/\r\n2-Line,x/2/", "L,2"},
      {"1-'c,x/1/\r\n2-Line,x/2/", "L,2"},
      // A line without fields gives its code alone.
      {"1-Ellipse\r\n2-Text,a/1/", "E\rT,1"},
      {"1-Text,a/1/\r\n2-Ellipse", "T,1\rE"},
      {"1-Text,a/1/\r\n2-Ellipse\r\n3-'c\r\n4-Line,x/1/,y/2/", "T,1\rE\rL,1,2"},
  };
  for (const auto& c : cases) {
    ScreenScript::Rows rows{};
    rows.fill(1);
    EXPECT_EQ(ScreenScript::Compress(c.script, rows), c.compressed) << c.script;
  }
}

struct RowCase {
  std::string script;
  int row;       // the variable's line
  int lowered;   // its row as compiled
  int unbound;   // the unbound variables' row 1 as compiled
};

TEST(ScriptCompress, RowsLoweredByTheDroppedLinesAtOrBeforeThem) {
  const std::vector<RowCase> cases{
      {"1-Label,x/5/,y/5/,txt/Speed/\r\n2-\r\n3-Numeric,x/5/,y/30/,val/0/", 3, 2, 1},
      {"1-A,x/1/\r\n2-\r\n3-\r\n4-B,x/1/", 4, 2, 1},
      // Three empty lines before line 4 lower it by three; the dropped first
      // line lowers the unbound variables' row 1 as well.
      {"1-\r\n2-\r\n3-\r\n4-B,x/1/", 4, 1, 0},
      {"\r\n\r\n\r\nB,x/1/", 4, 1, 0},
      {"1-A,x/1/\r\n2-\r\n3-C,x/1/\r\n4-\r\n5-B,x/1/", 5, 3, 1},
      // Comment lines count as dropped.
      {"1-'c\r\n2-T,x/1/", 2, 1, 0},
      {"1-A,x/1/\r\n2-'c\r\n3-\r\n4-B,x/1/,y/2/", 4, 2, 1},
      // A variable on a dropped line itself is lowered too.
      {"1-A,x/1/\r\n2-\r\n3-B,x/1/", 2, 1, 1},
      {"1-\r\n2-A,x/1/", 1, 0, 0},
      {"1-A,x/1/\r\n2-\r\n3-\r\n4-B,x/1/", 3, 1, 1},
      // Lines after the variable's own line do not count.
      {"1-A,x/1/\r\n2-B,x/1/\r\n3-\r\n4-C,x/1/", 2, 2, 1},
      {"1-A,x/1/\r\n2-\r\n3-\r\n4-B,x/1/", 10, 8, 1},
      // Lines without fields are kept and count.
      {"1-Ellipse\r\n2-\r\n3-B,x/1/", 3, 2, 1},
  };
  for (const auto& c : cases) {
    ScreenScript::Rows rows{};
    rows.fill(1);
    rows[5] = static_cast<int16_t>(c.row);
    ScreenScript::Compress(c.script, rows);
    EXPECT_EQ(rows[5], c.lowered) << c.script;
    EXPECT_EQ(rows[0], c.unbound) << c.script;
    EXPECT_EQ(rows[23], c.unbound) << c.script;
  }
}

TEST(ScriptCompress, LinesFromOneHundredOnCompressLikeTheFirst) {
  // A 105-line script as the editor numbers it, an empty line 50 and
  // variables bound on lines 99, 100 and 105.
  std::string numbered, plain, expected;
  for (int i = 1; i <= 105; ++i) {
    const std::string n = std::to_string(i);
    const std::string body = i == 50 ? "" : "Text,a/" + n + "/,b/x" + n + "/";
    numbered += (i > 1 ? "\r\n" : "") + n + "-" + body;
    plain += (i > 1 ? "\r\n" : "") + body;
    if (i != 50) expected += (expected.empty() ? "" : "\r") + std::string("T,") + n + ",x" + n;
  }
  EXPECT_EQ(ScreenScript::Renumber(plain), numbered);
  for (const std::string& script : {numbered, plain}) {
    ScreenScript::Rows rows{};
    rows.fill(1);
    rows[0] = 99;
    rows[1] = 100;
    rows[2] = 105;
    EXPECT_EQ(ScreenScript::Compress(script, rows), expected);
    EXPECT_EQ(rows[0], 98);
    EXPECT_EQ(rows[1], 99);
    EXPECT_EQ(rows[2], 104);
    EXPECT_EQ(rows[3], 1);
    EXPECT_EQ(ScreenScript::Check(script + "\r"), OK);
  }
}

TEST(ScriptNumbers, Renumber) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", ""},
      {"Button,key/1/", "1-Button,key/1/"},
      {"5-A\r\n7-B", "1-A\r\n2-B"},
      {"12-A", "1-A"},
      {"1-A\r\n2-B\r\n3-C", "1-A\r\n2-B\r\n3-C"},
      {"x-y", "1-y"},
      {"1-A\r\n\r\n3-B", "1-A\r\n2-\r\n3-B"},
      {"\r\n", "1-"},
      {"1-A\r\n", "1-A"},
      {"\r\n1-A", "1-A"},
      {"1-A\r\nB", "1-A\r\n2-B"},
      {"1-A\r\n2-", "1-A\r\n2-"},
      // Longer numbers go too, so that numbering stays stable.
      {"100-A\r\n101-B", "1-A\r\n2-B"},
      // A number never reaches over a line break.
      {"1-A\r\n\r\n-B", "1-A\r\n2-\r\n3--B"},
      // Only a "-" in a line's 2nd or 3rd place ends a number: a line
      // indented in front of its number keeps it as text, behind the new
      // one; one blank and a digit are taken for a number.
      {"1-A\r\n    2-B", "1-A\r\n2-    2-B"},
      {"    1-A\r\n\t2-B", "1-    1-A\r\n2-B"},
      {"1-A\r\n 2-B", "1-A\r\n2-B"},
  };
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(ScreenScript::Renumber(in), out) << in;
    EXPECT_EQ(ScreenScript::Renumber(out), out) << "stable: " << out;
  }
  // A script of 120 lines numbers stably.
  std::string big;
  for (int i = 0; i < 120; ++i) big += (i ? "\r\n" : "") + std::string("Text,a/1/");
  const std::string numbered = ScreenScript::Renumber(big);
  EXPECT_EQ(ScreenScript::Renumber(numbered), numbered);
  EXPECT_NE(numbered.find("\r\n120-Text,a/1/"), std::string::npos);
}

TEST(ScriptNumbers, NextLineAndAppend) {
  EXPECT_EQ(ScreenScript::NextLineNumber(""), "1-");
  EXPECT_EQ(ScreenScript::NextLineNumber("1-A"), "2-");
  EXPECT_EQ(ScreenScript::NextLineNumber("1-A\r\n2-B\r\n3-C"), "4-");
  EXPECT_EQ(ScreenScript::AppendLine("", "Line,x1/1/"), "1-Line,x1/1/");
  EXPECT_EQ(ScreenScript::AppendLine("1-A\r\n2-B\r\n3-C", "Text,t/x/"), "1-A\r\n2-B\r\n3-C\r\n4-Text,t/x/");
  EXPECT_EQ(ScreenScript::AppendLine("1-A\r\n", "T,a/1/"), "1-A\r\n2-T,a/1/");
}

struct MarkCase {
  std::string display;
  int number, field, line;
  std::string marked;
};

TEST(ScriptMarkers, MarkVariable) {
  const std::string two = "1-Text,x/1/\r\n2-Button,key/1/,x/1/";
  const std::vector<MarkCase> cases{
      {two, 3, 1, 2, "1-Text,x/1/\r\n2-Button,key/*V3*/,x/1/"},
      {two, 3, 2, 2, "1-Text,x/1/\r\n2-Button,key/1/,x/*V3*/"},
      {two, 1, 1, 1, "1-Text,x/*V1*/\r\n2-Button,key/1/,x/1/"},
      {two, 1, 1, 0, "1-Text,x/*V1*/\r\n2-Button,key/1/,x/1/"},
      // No such field or line, or a field without its two "/".
      {two, 1, 3, 2, two},
      {two, 1, 1, 5, two},
      {"1-Text,x/1\r\n2-B,k/1/", 1, 1, 1, "1-Text,x/1\r\n2-B,k/1/"},
      {two, 1, -1, 1, two},
      // A text without a line break gets one first.
      {"1-Text,x/1/,y/2/", 2, 2, 1, "1-Text,x/1/,y/*V2*/\r\n"},
      {"1-Text,x/1/,y/2/", 2, 3, 1, "1-Text,x/1/,y/2/\r\n"},
      // Comment lines that begin with "'" are passed over.
      {"'c\r\nText,x/1/\r\nB,k/1/", 1, 1, 2, "'c\r\nText,x/1/\r\nB,k/*V1*/"},
      // An empty first line stops the search.
      {"\r\n1-T,x/1/", 1, 1, 2, "\r\n1-T,x/1/"},
  };
  for (const auto& c : cases) {
    std::string d = c.display;
    ScreenScript::MarkVariable(d, c.number, c.field, c.line);
    EXPECT_EQ(d, c.marked) << c.display << " V" << c.number << " " << c.field << "," << c.line;
  }
}

TEST(ScriptTemplates, OfferedByDisplayType) {
  const auto& all = ScreenScript::Templates();
  ASSERT_EQ(all.size(), 26u);
  int pendant = 0, graphical = 0;
  for (const auto& t : all) {
    pendant += ScreenScript::Offered(t, 0);
    graphical += ScreenScript::Offered(t, 1);
  }
  EXPECT_EQ(pendant, 10);    // "Log" and the nine of both
  EXPECT_EQ(graphical, 25);  // every item but "Log"
  for (const auto& t : all) {
    // Every template is a well-formed object line.
    EXPECT_EQ(ScreenScript::Check(std::string("1-") + t.Text + "\r"), "No Script Errors") << t.Item;
    EXPECT_EQ(ScreenScript::Offered(t, 5), ScreenScript::Offered(t, 1)) << t.Item;
  }
}

}  // namespace
}  // namespace qmx::test
