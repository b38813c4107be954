// How a project file's line is read: what kind of line it is, where a text
// runs on into another line of the file, how a run of blanks is matched.
// Its key, value and text are tested with clsLine's parse.
#include <gtest/gtest.h>

#include <string>

#include "base/text/FileLine.h"
#include "base/text/TextConv.h"

using namespace qmx;
using FileLine::Kind;

TEST(FileLine, AKindIsReadFromTheFirstWord) {
  const struct {
    const char* line;
    Kind kind;
  } cases[] = {
      {"", Kind::Empty},
      {" \t ", Kind::Empty},
      {"Begin Bubble", Kind::Begin},
      {"\t\tBegin\tScreen", Kind::Begin},
      {"End", Kind::End},
      {"   End Entry Code", Kind::End},
      {"End If", Kind::End},  // the framing closes a block on any "End" line
      {"END IF", Kind::Other},
      {"Beginning", Kind::Other},
      {"\t.Line2  = Pump", Kind::Key},
      {".Variable1", Kind::Key},
      {".5 volts", Kind::Other},
      {". x", Kind::Other},
      {"Counter = 2", Kind::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(FileLine::KindOf(c.line), c.kind) << TextConv::Shown(c.line);
}

// A text's own line end is followed by more text; one that was a line end
// of the file is followed by a key, block or section line.
TEST(FileLine, ATextRunsOnWhereALineOfTheFileFollowsItsLineEnd) {
  const auto npos = std::string::npos;
  const struct {
    std::string text;
    std::size_t at;
  } cases[] = {
      {"Hello World", npos},
      {"Hello\nWorld", npos},
      {"Counter = 1\rCounter = 2", npos},
      {"Hello\n", npos},
      {"Hello   World  \n         .Line2  = Pump", 15},
      {"x = 1\r\tEnd Entry Code", 5},
      {"a\nb\n   .Variable1", 3},
      {"a\r\n.Name = b", 1},
      {"Wait\nBegin Bubble", 4},
      {"Wait\nBegin Bubble (1)", 4},
      {"x\n.NET", 1},
      // What reads as no line of the file: an "End" or "Begin" of no block
      // or section of it, a "." word that is no key.
      {"If x > 1 Then\rEnd If", npos},
      {"See the\n.NET docs", npos},
      {"Hello\rEnd to stop", npos},
      {"a\nBegin Gadget", npos},
  };
  for (const auto& c : cases) EXPECT_EQ(FileLine::FindSwallowedLine(c.text), c.at) << TextConv::Shown(c.text);
}

// A value that is no text holds no other line of the file: a key and its
// "=", or a whole block or section line at its end.
TEST(FileLine, AValueRunsOnWhereAKeyOrABlockLineStandsInIt) {
  const auto npos = std::string::npos;
  const struct {
    std::string value;
    std::size_t at;
  } cases[] = {
      {"1   .Name = Dig_2", 4},
      {".Index    = 1", 0},
      {"Seq1.LOS = 1", npos},
      {"Pump.RealRPM > 100 AND Pump.MinF = 0", npos},
      {"Start_Btn        .Toggle   = 0", 17},
      {"101    Begin Digital Input", 7},
      {"0End QMX-710", 1},
      {"Start_Btn = 1", npos},
      {"1.5", npos},
      {"2.5E+3", npos},
      {"Dig_1.Toggle", npos},
      {"Pump End Screen data", npos},
      {"Begin Gadget", npos},
  };
  for (const auto& c : cases) EXPECT_EQ(FileLine::FindJoinedLine(c.value), c.at) << c.value;
}

// A value that is no text (a name, a number, a flag) holds no key and "="
// wherever the key's dot stands, nor a key alone after a blank: in a file
// without indentation a name runs on into the next key line with no blank
// between them. A text keeps a dot inside a word as its own.
TEST(FileLine, AValueThatIsNoTextRunsOnWhereverAKeyAndItsEqualsStand) {
  const auto npos = std::string::npos;
  const struct {
    std::string value;
    std::size_t asValue;
    std::size_t asText;
  } cases[] = {
      {"J1939.Node = 9", 5, npos},
      {"Cycle.Group = 0", 5, npos},
      {"Seq1.LOS = 1", 4, npos},
      {"100      .Variable3", 9, npos},
      {".Message", 0, npos},
      {"True.Caption     = Wait", 4, npos},
      {"1   .Name = Dig_2", 4, 4},
      {"0End QMX-710", 1, 1},
      {"Dig_1.Toggle", npos, npos},
      {"Pump .Speed Fast", npos, npos},
      {"A=B", npos, npos},
      {"2.5E+3", npos, npos},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileLine::FindJoinedLine(c.value, FileLine::Reading::Value), c.asValue) << c.value;
    EXPECT_EQ(FileLine::FindJoinedLine(c.value, FileLine::Reading::Text), c.asText) << c.value;
  }
}

// A key line's key runs on into the next line where a second key, or a
// Begin or End line, follows its first word; the older keys that begin
// with a block's word are one key.
TEST(FileLine, AKeyRunsOnWhereAnotherKeyOrABlockLineFollowsIt) {
  const auto npos = std::string::npos;
  const struct {
    std::string line;
    std::size_t at;
  } cases[] = {
      {"      .Variable1         .Type   = 2", 25},
      {"      .Message         .Line1  =  Hello", 23},
      {".Message.Line1  =  Hello", 8},
      {"      .Variable12      End Screen", 23},
      {"   .Variable2End Screen", 13},
      {"      .Name     = Dig_1", npos},
      {"      .Line   = X .Y = 1", npos},
      {"      .Begin Description", npos},
      {"      .End Always Code", npos},
      {"      .Variable1", npos},
      {"   Begin Bubble", npos},
      {"Hello .Name = x", npos},
  };
  for (const auto& c : cases) EXPECT_EQ(FileLine::FindJoinedKey(c.line), c.at) << c.line;
}

TEST(FileLine, ARunWithATabStandsForAnyBlanks) {
  EXPECT_TRUE(FileLine::SpacedAs("   ", 3));
  EXPECT_FALSE(FileLine::SpacedAs(" ", 3));
  EXPECT_TRUE(FileLine::SpacedAs("\t", 3));
  EXPECT_TRUE(FileLine::SpacedAs(" \t ", 1));
  EXPECT_FALSE(FileLine::SpacedAs("", 1));
  EXPECT_FALSE(FileLine::SpacedAs(" x ", 3));
}

TEST(FileLine, DamageIsEveryControlCharacterButTheTab) {
  EXPECT_EQ(FileLine::FindDamage("\t.Name\t= Pump"), std::string::npos);
  EXPECT_EQ(FileLine::FindDamage(std::string(".Na\0me", 6)), 3u);
  EXPECT_EQ(FileLine::FindDamage(".Name = a\x7F", 0, 8), std::string::npos);
  EXPECT_EQ(FileLine::FindDamage(".Name = a\x7F", 8), 9u);
  EXPECT_FALSE(FileLine::HoldsControl("a\tb\r\nc\n"));
  EXPECT_TRUE(FileLine::HoldsControl("a\x1A"));
}

TEST(FileLine, AnExcerptShowsTheCharacterItNames) {
  const std::string longLine = "\t  .Line = " + std::string(150, 'x') + "\n.Next" + std::string(100, 'y');
  EXPECT_EQ(FileLine::Excerpt(" \t.Name = a\t", 4), ".Name = a");
  const std::string shown = FileLine::Excerpt(longLine, longLine.find('\n'));
  EXPECT_NE(shown.find("x\n."), std::string::npos);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_EQ(FileLine::Excerpt(longLine, 3), longLine.substr(3, 100) + "...");
}
