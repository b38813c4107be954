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

// A line that has lost its line end ends in the line it swallowed, read by
// its words; a line that is that line alone, or ends in it only by a word's
// tail, swallowed nothing.
TEST(FileLine, ALineEndsInTheLineItSwallowed) {
  const auto npos = std::string::npos;
  const struct {
    std::string line;
    std::string target;
    std::size_t at;
  } cases[] = {
      {"         .Line   = Count = Count + 1      End Entry Code", "End Entry Code", 42},
      {".Line   = Count + 1End Entry Code", "End Entry Code", 19},
      {"   .PgmCS = 0End\tSignature", "End Signature", 13},
      {"   .Project   = 101    Begin  Digital Input  ", "Begin Digital Input", 23},
      {"      End Entry Code", "End Entry Code", npos},
      {"   .Caption = End Entry Codes", "End Entry Code", npos},
      {"   .Caption = End Screen", "End Entry Code", npos},
      {"", "End Screen", npos},
  };
  for (const auto& c : cases) EXPECT_EQ(FileLine::FindTrailingLine(c.line, c.target), c.at) << c.line;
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
