// Sections and blocks of logic sequences written and read back.
#include <gtest/gtest.h>

#include "LogicTestSupport.h"
#include "base/text/SectionValue.h"
#include "logic/LogicLoadError.h"
#include "logic/clsBubbleLogicSeq.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "base/forms/RecordingPrinter.h"
#include "project/Project.h"

namespace qmx {
namespace {

using test::FeedSection;
using test::ReadFixture;


TEST(LogicSection, NewSequenceIsWrittenExactly) {
  frmObjLogicSeq w;
  w.SetIndex(5);
  w.MyTag = "L5";
  w.Init();
  w.MyName = "Logic5";
  w.MyTop = 1500;
  w.MyLeft = 2437.5f;
  EXPECT_EQ(w.Data_Save(), ReadFixture("new_sequence.section"));
}

TEST(LogicSection, TransitionBlockIsWrittenExactlyAndReadBack) {
  clsBubbleLogicSeq seq;
  auto b2 = std::make_shared<clsBubble>();
  b2->Key = "Key2";
  seq.BubbleList.Add("Key2", b2);
  clsBubbleTransition t;
  t.Key = "Key3";
  t.X1 = 87.5f;
  t.X2 = 300;
  t.Y1 = -12;
  t.Y2 = 45.25f;
  t.ShowDesc = 1;
  t.TranDesc = "Fill done\r\n  second line";
  t.ShowBCond = 1;
  t.TranBCond = "Level > 90";
  t.SetBSide(b2.get());
  const std::string expected = ReadFixture("transition.block");
  EXPECT_EQ(t.Data_Save(), expected);

  clsBubbleTransition back;
  back.BubbleList = &seq.BubbleList;
  clsFile f;
  f.SetFile(expected);
  for (int i = 1; i < f.linecount() - 1; ++i) back.Data_Load(f.Line(i));
  EXPECT_EQ(back.TranDesc, "Fill done\r\n  second line\r\n");
  EXPECT_FALSE(back.IsASideSet);
  EXPECT_EQ(back.ASide(), nullptr);
  EXPECT_TRUE(back.IsBSideSet);
  EXPECT_EQ(back.BSide(), b2.get());
  EXPECT_TRUE(b2->TranList.Contains("Key3"));
  // Written again, the description is stable after its first save.
  EXPECT_EQ(back.Data_Save(), expected);
}

TEST(LogicSection, ProjectOfSeveralSequencesLoadsAndSavesUnchanged) {
  const std::string text = ReadFixture("project.logic");
  std::string saved;
  for (const std::string& section : test::SplitSections(text)) {
    if (section.rfind("Begin Always", 0) == 0) {
      frmObjAlwaysBubble always;
      always.Init();
      FeedSection(always, section);
      const std::string out = always.Data_Save();
      saved += out.substr(out.find("Begin Always\r\n")) + "\r\n";
    } else {
      saved += test::LoadedSequence(section)->Data_Save() + "\r\n";
    }
  }
  EXPECT_EQ(saved, text);
}

TEST(LogicSection, BubbleCodeKeepsIndentationAndEmptyEntryCodeReadsAsLineBreak) {
  frmObjLogicSeq w;
  w.Init();
  w.ClassPointer->BubbleList.At(0)->BubbleEntryCode = "a\r\n  b";
  auto back = test::LoadedSequence(w.Data_Save());
  ASSERT_EQ(back->ClassPointer->BubbleList.Count(), 1);
  const auto& b = back->ClassPointer->BubbleList.At(0);
  EXPECT_EQ(b->BubbleEntryCode, "a\r\n  b");
  EXPECT_EQ(b->BubbleAlwaysCode, "");
  EXPECT_EQ(b->BubbleDesc, "");

  // A block without any .Line in its entry code reads back as CR LF.
  auto empty = test::LoadedSequence("Begin LogicSeq\r\n   Begin Bubble\r\n      .Key = Key0\r\n"
                      "      Begin Entry Code\r\n      End Entry Code\r\n   End Bubble\r\n"
                      "End LogicSeq\r\n");
  EXPECT_EQ(empty->ClassPointer->BubbleList.At(0)->BubbleEntryCode, "\r\n");
  // So does a bubble block with no entry code block at all, as its save
  // writes the empty block that reads back so: the block makes what its
  // saved file makes (the entry code gives the bubble its entry block).
  // Before, it read as no entry code, and its save opened as another.
  auto none = test::LoadedSequence("Begin LogicSeq\r\n   Begin Bubble\r\n      .Key = Key0\r\n   End Bubble\r\n"
                     "End LogicSeq\r\n");
  EXPECT_EQ(none->ClassPointer->BubbleList.At(0)->BubbleEntryCode, "\r\n");
  EXPECT_EQ(test::LoadedSequence(none->Data_Save())->Data_Save(), none->Data_Save());
}

TEST(LogicSection, ReaderRules) {
  // A later Key0 block keeps the bubbles read before it; older keys fill
  // the repeat code and a transition's description; .ASide before
  // .IsASideSet gives the side but not the flag.
  auto w = test::LoadedSequence(
      "Begin LogicSeq\r\n"
      "   Begin Bubble\r\n      .Key = Key4\r\n   End Bubble\r\n"
      "   Begin Bubble\r\n      .Key = Key0\r\n      .Begin Always Code\r\n"
      "         .Line   =   x = 1\r\n      .End Always Code\r\n   End Bubble\r\n"
      "   Begin Transition\r\n      .Key = Key0\r\n      .ASide = Key0\r\n"
      "      .Description\r\n         .Line      = old\r\n      .End Description\r\n"
      "   End Transition\r\n"
      "End LogicSeq\r\n");
  const auto& seq = *w->ClassPointer;
  ASSERT_EQ(seq.BubbleList.Count(), 2);
  EXPECT_EQ(seq.BubbleList.At(0)->Key, "Key4");
  EXPECT_EQ(seq.BubbleList.At(1)->Key, "Key0");
  EXPECT_EQ(seq.BubbleList.At(1)->BubbleAlwaysCode, "  x = 1");
  const auto& t = *seq.TranList.At(0);
  EXPECT_EQ(t.TranDesc, "old");
  EXPECT_EQ(t.ASide(), seq.BubbleList.At(1).get());
  EXPECT_FALSE(t.IsASideSet);
  // The counter stays above the highest key read, whatever .LastBubble said.
  EXPECT_EQ(seq.LastBubbleMade, 5);
  EXPECT_EQ(seq.LastTranMade, 1);
}

TEST(LogicSection, KeyCountersRiseAboveTheHighestKeyRead) {
  auto w = test::LoadedSequence(
      "Begin LogicSeq\r\n   .LastBubble     = 1\r\n   .LastTransition = 0\r\n"
      "   Begin Bubble\r\n      .Key = Key0\r\n   End Bubble\r\n"
      "   Begin Bubble\r\n      .Key = Key7\r\n   End Bubble\r\n"
      "   Begin Transition\r\n      .Key = Key2\r\n   End Transition\r\n"
      "End LogicSeq\r\n");
  EXPECT_EQ(w->ClassPointer->LastBubbleMade, 8);
  EXPECT_EQ(w->ClassPointer->LastTranMade, 3);
  // A higher counter read from the file stays.
  auto high = test::LoadedSequence("Begin LogicSeq\r\n   .LastBubble     = 40\r\n"
                     "   Begin Bubble\r\n      .Key = Key0\r\n   End Bubble\r\nEnd LogicSeq\r\n");
  EXPECT_EQ(high->ClassPointer->LastBubbleMade, 40);
}

TEST(LogicSection, BadLinesAreReportedWithWhatWasWrong) {
  const std::string bubble = "   Begin Bubble\r\n      .Key = Key0\r\n   End Bubble\r\n";
  struct Case {
    std::string lines;
    std::string message;
  } cases[] = {
      {"   .Group          = 10\r\n", "\".Group\" needs a whole number from 0 to 9, not \"10\""},
      {"   .Group          = -1\r\n", "\".Group\" needs a whole number from 0 to 9, not \"-1\""},
      {"   .Top            = 12x\r\n", "\".Top\" needs a number of the single-precision range, not \"12x\""},
      {"   .Top            = 1e39\r\n", "\".Top\" needs a number of the single-precision range, not \"1e39\""},
      {"   .LastBubble     = many\r\n",
       "\".LastBubble\" needs a whole number from -2147483648 to 2147483647, not \"many\""},
      {"   .CurrentBubbleStringLength = 99999\r\n",
       "\".CurrentBubbleStringLength\" needs a whole number from -32768 to 32767, not \"99999\""},
      {bubble + "   Begin Bubble\r\n      .Key = Key1\r\n      .Left = ?\r\n   End Bubble\r\n",
       "\".Left\" needs a number of the single-precision range, not \"?\""},
      {bubble + "   Begin Bubble\r\n      .Key = Key1\r\n      .Top = -3.5e38\r\n   End Bubble\r\n",
       "\".Top\" needs a number of the single-precision range, not \"-3.5e38\""},
      {bubble + "   Begin Bubble\r\n      .Key = Key1\r\n      .Start = maybe\r\n   End Bubble\r\n",
       "\".Start\" needs True, False or a number, not \"maybe\""},
      {bubble + "   Begin Bubble\r\n      .Key = key0\r\n   End Bubble\r\n",
       "The bubble key \"key0\" is not \"Key\" followed by a number from 0 to 32766"},
      {bubble + "   Begin Bubble\r\n      .Key = Key3\r\n   End Bubble\r\n"
                "   Begin Bubble\r\n      .Key = Key3\r\n   End Bubble\r\n",
       "The bubble key \"Key3\" is used twice"},
      {bubble + "   Begin Transition\r\n      .Key = Key1\r\n      .ASide = Key9\r\n",
       "The transition side .ASide names the bubble \"Key9\", which the sequence does not hold"},
      {bubble + "   Begin Transition\r\n      .Key = Key1\r\n   End Transition\r\n"
                "   Begin Transition\r\n      .Key = Key1\r\n   End Transition\r\n",
       "The transition key \"Key1\" is used twice"},
      {bubble + "   Begin Transition\r\n      .Key = Key1\r\n      .X1 = 1,5\r\n",
       "\".X1\" needs a number of the single-precision range, not \"1,5\""},
      {bubble + "   Begin Transition\r\n      .Key = Key1\r\n      .Y2 = 1e39\r\n",
       "\".Y2\" needs a number of the single-precision range, not \"1e39\""},
      {"   Begin Bubble\r\n      .Key = Key0\r\n         .Line   = x\r\n",
       "A .Line line outside a text block of a bubble"},
      {"   Begin Bubble\r\n      .Key = Key0\r\n", "The sequence ends inside a bubble block"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    try {
      test::LoadedSequence("Begin LogicSeq\r\n" + c.lines + "End LogicSeq\r\n");
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      // A logic reader's own failure or a value the section reader refused.
      EXPECT_TRUE(dynamic_cast<const LogicLoadError*>(&e) || dynamic_cast<const SectionValueError*>(&e));
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

TEST(AlwaysSection, SignatureAndCodeAreWrittenExactlyAndReadBack) {
  frmObjAlwaysBubble w;
  MakeRecord& last = w.Doc().LastMake;
  last.compiletimestamp = "12/11/2026 10:15:00 AM";
  last.memchecksum = 40321;
  last.pgmchecksum = 7;
  w.Init();
  w.AlwaysCode = "DIM Count AS UINT\r\n\tCount = Count + 1 ' tab, = inside\r\n\r\n  IF (Count = 10) THEN";
  const std::string expected = ReadFixture("always.section");
  EXPECT_EQ(w.Data_Save(), expected);

  frmObjAlwaysBubble back;
  back.Init();
  FeedSection(back, expected.substr(expected.find("Begin Always\r\n")));
  EXPECT_EQ(back.AlwaysCode, w.AlwaysCode);
  EXPECT_EQ(back.MyTop, 120);
  EXPECT_EQ(back.MyLeft, 1200);
}

TEST(AlwaysSection, ReaderEdgeCases) {
  frmObjAlwaysBubble w;
  w.Init();
  // An empty code writes no .Line lines and reads back empty.
  const std::string empty = w.Data_Save();
  EXPECT_NE(empty.find("   Begin Always Code\r\n   End Always Code\r\n"), std::string::npos);
  FeedSection(w, empty.substr(empty.find("Begin Always\r\n")));
  EXPECT_EQ(w.AlwaysCode, "");

  // Two final line breaks come back as one; one is lost.
  w.AlwaysCode = "a\r\n\r\n";
  std::string text = w.Data_Save();
  w.Init();
  FeedSection(w, text.substr(text.find("Begin Always\r\n")));
  EXPECT_EQ(w.AlwaysCode, "a\r\n");

  // A repeated code opening keeps only the lines after it; a .top line in
  // other letter case is not the icon's place.
  w.Init();
  FeedSection(w, "Begin Always\r\n   .top  = 5\r\n   Begin Always Code\r\n      .Line  = x\r\n"
                 "   Begin Always Code\r\n      .Line  = y\r\n   End Always Code\r\nEnd Always\r\n");
  EXPECT_EQ(w.AlwaysCode, "y");
  EXPECT_EQ(w.MyTop, 120);
  EXPECT_FALSE(w.DupeNameCheck());
  EXPECT_EQ(w.MyType(), "Always");
  EXPECT_EQ(w.PrintName(), "Always Bubble: Program");
  EXPECT_EQ(w.DiagramName(), "");
}

// The code grows line by line as the section is read; a reading that
// starts the code again, or code changed between lines, still gives the
// lines read since the code was last opened.
TEST(AlwaysSection, CodeIsGatheredLineByLine) {
  std::string section = "Begin Always\r\n   Begin Always Code\r\n";
  std::string expected;
  for (int i = 0; i < 3000; ++i) {
    const std::string line = (i % 7 ? "  X" : "\tY = ") + std::to_string(i) + (i % 5 ? "" : " = z");
    section += "      .Line  = " + line + "\r\n";
    expected += (i ? "\r\n" : "") + line;
  }
  frmObjAlwaysBubble w;
  w.Init();
  FeedSection(w, section + "   End Always Code\r\nEnd Always\r\n");
  EXPECT_EQ(w.AlwaysCode, expected);

  // The older ".Code" opening, a line before any opening, and code set by
  // hand between two lines.
  w.Init();
  FeedSection(w, "Begin Always\r\n      .Line  = early\r\n   .Code\r\n      .Line  = a\r\n");
  EXPECT_EQ(w.AlwaysCode, "a");
  w.AlwaysCode = "typed";
  FeedSection(w, "Begin Always\r\n      .Line  = b\r\n");
  EXPECT_EQ(w.AlwaysCode, "a\r\nb");
  FeedSection(w, "Begin Always\r\n   Begin Always Code\r\n");
  EXPECT_EQ(w.AlwaysCode, "a\r\nb");  // an opening without lines keeps the code
}

TEST(AlwaysSection, CodeListing) {
  frmObjAlwaysBubble w;
  w.Init();
  RecordingPrinter empty;
  w.PrintListing(empty, "Crane");
  EXPECT_EQ(empty.Texts, (std::vector<std::string>{"", "Program Name: Crane          Always Bubble: ", " ",
                                                   "Begin Always Code", "     ", "End Always Code"}));
  w.AlwaysCode = "A = 1\r\n\tB = 2";
  RecordingPrinter two;
  w.PrintListing(two, "Crane");
  EXPECT_EQ(std::vector<std::string>(two.Texts.begin() + 3, two.Texts.end()),
            (std::vector<std::string>{"Begin Always Code", "     A = 1", "     \tB = 2", "     ",
                                      "End Always Code"}));
  EXPECT_EQ(two.FontName, "Courier New");
  EXPECT_EQ(two.FontSize, 10);
}

}  // namespace
}  // namespace qmx
