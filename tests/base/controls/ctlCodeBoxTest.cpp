#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "CodeBoxHarness.h"
#include "FakePlatform.h"

using namespace qmx;
using qmx::test::CodeBoxHarness;

namespace {

TEST(ctlCodeBox, LineMeasures) {
  CodeBoxHarness h;
  h.box.SetText("AB\r\nCD\r\n\r\nE");
  struct Case {
    int caret, start, end;
  } cases[] = {{0, 0, 3}, {1, 0, 3}, {2, 0, 3}, {4, 4, 7}, {6, 4, 7}, {8, 8, 9}, {10, 10, 11}, {11, 10, 12}};
  for (auto c : cases) {
    EXPECT_EQ(h.box.LineStartOf(c.caret), c.start) << c.caret;
    EXPECT_EQ(h.box.LineEndMarkOf(c.caret), c.end) << c.caret;
  }
}

TEST(ctlCodeBox, TextIsShownPlainAndColorizeColoursIt) {
  CodeBoxHarness h;
  h.box.SetText("IF A THEN\r\nX = 1 ' set\r\nEND IF");
  EXPECT_EQ(h.colours(), ".........|/...........|/......");
  // The history starts afresh: undo offers itself but has nothing to put back.
  EXPECT_TRUE(h.box.canundo());
  EXPECT_FALSE(h.box.canredo());
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "IF A THEN\r\nX = 1 ' set\r\nEND IF");
  h.box.colorize();
  EXPECT_EQ(h.colours(), "KK...KKKK|/......CCCCC|/KKK.KK");
  EXPECT_EQ(h.box.last_line_start, -1);
  EXPECT_EQ(h.box.last_line_end, -1);
}

TEST(ctlCodeBox, AnEditedLineGoesPlainAndIsRecolouredWhenTheCaretLeaves) {
  CodeBoxHarness h;
  h.box.SetText("IF A THEN\r\nB");
  h.box.colorize();
  h.area().SetSelStart(9);
  h.type(" ");
  EXPECT_EQ(h.colours(), "..........|/.");  // painted plain at its first change of length
  h.type("X");
  EXPECT_EQ(h.colours(), "...........|/.");
  h.moveTo(13);  // arrow down onto the next line
  EXPECT_EQ(h.colours(), "KK...KKKK..|/.");
  EXPECT_EQ(h.box.Text(), "IF A THEN X\r\nB");

  // Clicking elsewhere recolours too.
  h.area().SetSelStart(0);
  h.type("DIM ");
  EXPECT_EQ(h.colours(), "...............|/.");
  h.click(16);
  EXPECT_EQ(h.colours(), "KKK.KK...KKKK..|/.");

  // So does leaving the control.
  h.click(18);
  h.type(" then");
  EXPECT_EQ(h.colours(), "KKK.KK...KKKK..|/......");
  h.box.rtb_lostfocus();
  EXPECT_EQ(h.colours(), "KKK.KK...KKKK..|/..KKKK");
}

// The text revision tells a host that keeps a copy of the code whether a
// change notification changed the text: a line coloured again does not.
TEST(ctlCodeBox, TextRevisionChangesWithTheTextAndNotWithItsColours) {
  CodeBoxHarness h;
  h.box.SetText("IF A THEN\r\nB");
  h.box.colorize();
  h.area().SetSelStart(9);
  uint64_t before = h.box.TextRevision();
  h.type(" X");
  EXPECT_NE(h.box.TextRevision(), before);
  before = h.box.TextRevision();
  const std::size_t changes = h.events.size();
  h.moveTo(13);  // the line is coloured again: a change of the edit area
  EXPECT_EQ(h.colours(), "KK...KKKK..|/.");
  ASSERT_NE(std::count(h.events.begin() + static_cast<long>(changes), h.events.end(), "change"), 0);
  EXPECT_EQ(h.box.TextRevision(), before);
  h.box.SetSelText("Y");
  EXPECT_NE(h.box.TextRevision(), before);
  // A text given to a widget and taken back is the same text.
  before = h.box.TextRevision();
  MemoryEditArea other;
  h.box.AttachEditArea(other);
  h.box.DetachEditArea();
  EXPECT_EQ(h.box.Text(), "IF A THEN X\r\nYB");
  h.box.undo();
  EXPECT_NE(h.box.TextRevision(), before);
}

TEST(ctlCodeBox, EnterRecoloursTheLineItEnds) {
  CodeBoxHarness h;
  h.box.SetText("");
  h.type("if x then");
  EXPECT_EQ(h.colours(), ".........");
  h.type("\r");
  EXPECT_EQ(h.box.Text(), "if x then\r\n");
  EXPECT_EQ(h.colours(), "KK...KKKK|/");
  h.type("end if");
  h.type("\r");
  EXPECT_EQ(h.colours(), "KK...KKKK|/KKK.KK|/");
}

TEST(ctlCodeBox, PastingThreeLinesColoursAllThree) {
  test::FakePlatform fake;
  CodeBoxHarness h;
  h.box.SetText("X\r\n");
  h.area().SetSelStart(3);
  const std::string pasted = "IF A THEN\r\nB = 1\r\nEND IF\r\n";
  fake.SetClipboardText(pasted);
  int16_t k = 86, s = 2;
  h.box.rtb_KeyDown(k, s);
  h.area().SetSelText(pasted);  // the edit area pastes on the key
  int16_t a = 22;
  h.box.RTB_KeyPress(a);
  k = 86;
  s = 2;
  h.box.rtb_KeyUp(k, s);
  EXPECT_EQ(h.colours(), ".|/KK...KKKK|/.....|/KKK.KK|/");
  EXPECT_EQ(h.area().SelStart(), 3 + static_cast<int>(pasted.size()));
}

TEST(ctlCodeBox, SelTextRecoloursEveryLineItTouches) {
  CodeBoxHarness h;
  h.box.SetText("A\r\nB");
  h.area().SetSelStart(1);
  h.box.SetSelText(" OR\r\nNOT");
  EXPECT_EQ(h.box.Text(), "A OR\r\nNOT\r\nB");
  EXPECT_EQ(h.colours(), "..KK|/KKK|/.");
}

// The lines of a paste are recoloured at once when no host listens to the
// key-downs, one line after the other (with a key-down each) when one does:
// both ways end in the same colours, caret, tracked line and history, with
// one change for the paste and one for each line coloured again.
struct PasteCase {
  const char* name;
  const char* text;
  bool coloured;  // colorize before the paste
  int selStart, selLength;
  const char* pasted;
  bool byKey;  // Ctrl+V (the edit area pastes); otherwise SelText is set
  const char* colours;
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

// What the editor shows and tracks.
struct Shown {
  RichText rich;
  int selStart = 0;
  int32_t lastLineStart = 0, lastLineEnd = 0;
  bool lastLineEdited = false, clearCurrentLine = false;
  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << ::testing::PrintToString(s.rich.text) << " coloured " << test::ColourLetters(s.rich) << ", caret "
      << s.selStart << ", tracked line " << s.lastLineStart << " to " << s.lastLineEnd
      << (s.lastLineEdited ? ", edited" : "") << (s.clearCurrentLine ? ", cleared" : "");
}

Shown shownBy(CodeBoxHarness& h) {
  return {h.area().GetRichText(), h.area().SelStart(), h.box.last_line_start, h.box.last_line_end,
          h.box.last_line_edited, h.box.clear_current_line};
}

struct PasteOutcome {
  std::string colours;
  RichText rich;
  int selStart = 0, selLength = 0;
  int32_t lastLineStart = 0, lastLineEnd = 0;
  bool lastLineEdited = false, clearCurrentLine = false;
  int16_t lastShift = 0;
  long changes = 0;
  bool canUndo = false, canRedo = false;
  std::string undone;
  Shown pasted, redone;  // after the paste, and after an undo and a redo
  long keyDowns = 0;
};

PasteOutcome paste(const PasteCase& c, bool listenToKeyDown) {
  test::FakePlatform fake;
  CodeBoxHarness h;
  if (!listenToKeyDown) h.box.KeyDown = nullptr;
  h.box.SetText(c.text);
  if (c.coloured) h.box.colorize();
  h.box.queue()->qndex = h.box.queue()->qhead;  // the text before the paste can be returned to
  h.box.add();
  h.area().Select(c.selStart, c.selLength);
  // Leave the tracked line as a key would, so that the paste starts with no
  // line to colour.
  int16_t k = 0, sh = 0;
  h.box.rtb_KeyDown(k, sh);
  h.events.clear();
  if (c.byKey) {
    fake.SetClipboardText(c.pasted);
    k = 86;
    sh = 2;
    h.box.rtb_KeyDown(k, sh);
    h.area().SetSelText(c.pasted);  // the edit area pastes on the key
    int16_t a = 22;
    h.box.RTB_KeyPress(a);
    k = 86;
    sh = 2;
    h.box.rtb_KeyUp(k, sh);
  } else {
    h.box.SetSelText(c.pasted);
  }
  PasteOutcome o;
  o.colours = h.colours();
  o.rich = h.area().GetRichText();
  o.selStart = h.area().SelStart();
  o.selLength = h.area().SelLength();
  o.lastLineStart = h.box.last_line_start;
  o.lastLineEnd = h.box.last_line_end;
  o.lastLineEdited = h.box.last_line_edited;
  o.clearCurrentLine = h.box.clear_current_line;
  o.lastShift = h.box.last_shift;
  o.changes = std::count(h.events.begin(), h.events.end(), "change");
  o.keyDowns = std::count(h.events.begin(), h.events.end(), "KeyDown 0,0");
  o.canUndo = h.box.canundo();
  o.canRedo = h.box.canredo();
  o.pasted = shownBy(h);
  h.box.undo();
  o.undone = h.box.Text();
  h.box.redo();
  o.redone = shownBy(h);
  return o;
}

class PasteLines : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteLines, AtOnceAsLineByLine) {
  const PasteCase& c = GetParam();
  const PasteOutcome stepwise = paste(c, true);
  const PasteOutcome atOnce = paste(c, false);
  EXPECT_EQ(atOnce.colours, c.colours);
  EXPECT_EQ(stepwise.colours, c.colours);
  EXPECT_EQ(atOnce.rich, stepwise.rich);
  EXPECT_EQ(atOnce.selStart, stepwise.selStart);
  EXPECT_EQ(atOnce.selLength, stepwise.selLength);
  EXPECT_EQ(atOnce.lastLineStart, stepwise.lastLineStart);
  EXPECT_EQ(atOnce.lastLineEnd, stepwise.lastLineEnd);
  EXPECT_EQ(atOnce.lastLineEdited, stepwise.lastLineEdited);
  EXPECT_EQ(atOnce.clearCurrentLine, stepwise.clearCurrentLine);
  EXPECT_EQ(atOnce.lastShift, stepwise.lastShift);
  // One change for the paste, one for every line coloured again.
  EXPECT_EQ(atOnce.changes, stepwise.changes);
  EXPECT_GE(stepwise.keyDowns, stepwise.changes - 1);
  // One undo step takes the paste back.
  EXPECT_EQ(atOnce.canUndo, stepwise.canUndo);
  EXPECT_EQ(atOnce.canRedo, stepwise.canRedo);
  EXPECT_EQ(atOnce.undone, stepwise.undone);
  EXPECT_EQ(atOnce.undone, c.text);
  // Redo puts the paste back as it was shown, its lines coloured.
  EXPECT_EQ(atOnce.redone, atOnce.pasted);
  EXPECT_EQ(stepwise.redone, stepwise.pasted);
}

INSTANTIATE_TEST_SUITE_P(
    ctlCodeBox, PasteLines,
    ::testing::Values(
        PasteCase{"WholeLinesAfterTheLast", "X\r\n", false, 3, 0, "IF A THEN\r\nB = 1\r\nEND IF\r\n", true,
                  ".|/KK...KKKK|/.....|/KKK.KK|/"},
        // The last pasted line joins the rest of the line it went into.
        PasteCase{"IntoTheMiddleOfALine", "Dim A as Uint\r\nB = 2", true, 4, 0, "X\r\nIf Y Then\r\n' c", true,
                  "KKK..|/KK...KKKK|/CCCCCCCCCCCC|/....."},
        // The paste starts with a line break; the text's last line keeps
        // the colour its characters took (the comment's before them) until
        // the caret leaves it.
        PasteCase{"AtTheEndOfTheText", "A = 1 ' x", true, 9, 0, "\r\nIF B THEN\r\nEND IF", true,
                  "......CCC|/KK...KKKK|/CCCCCC"},
        // A string is coloured within its line: up to the line's CR.
        PasteCase{"AnOpenStringStopsAtItsLine", "END IF", true, 0, 0, "Msg = \"open IF\r\nstill\" ' x\r\n", true,
                  "......SSSSSSSS|/.....SSCCC|/KKK.KK"},
        PasteCase{"EmptyLines", "A\r\nB", false, 3, 0, "\r\n\r\nIF\r\n\r\n", true, ".|/|/|/KK|/|/."},
        PasteCase{"OverASelection", "IF A THEN\r\nB = 1\r\nEND IF\r\n", true, 11, 10, "DIM C AS UINT", true,
                  "KK...KKKK|/KKK...KK.KKKK.KK|/"},
        PasteCase{"IntoAnEmptyBox", "", false, 0, 0, "IF X\r\nY", true, "KK..|/."},
        // Pasted characters take the colour before them until coloured.
        PasteCase{"AfterAComment", "' note\r\nA", true, 6, 0, " more\r\nIF Z THEN", true,
                  "CCCCCCCCCCC|/KK...KKKK|/."},
        PasteCase{"SelTextOfLines", "A\r\nB", false, 1, 0, " OR\r\nNOT", false, "..KK|/KKK|/."},
        // Cut: the selection set to nothing colours the line it leaves.
        PasteCase{"SelTextRemovingLines", "IF A\r\nX\r\n THEN\r\nB", false, 4, 5, "", false, "KK...KKKK|/."}),
    [](const ::testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

struct TabCase {
  const char* text;
  int selStart, selLength;
  int16_t shift;
  const char* result;
  int newStart, newLength;
};

class TabKey : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabKey, IndentsByFourColumns) {
  const TabCase& c = GetParam();
  CodeBoxHarness h;
  h.box.SetText(c.text);
  h.area().Select(c.selStart, c.selLength);
  h.tab(c.shift);
  EXPECT_EQ(h.box.Text(), c.result);
  EXPECT_EQ(h.area().SelStart(), c.newStart);
  EXPECT_EQ(h.area().SelLength(), c.newLength);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabKey,
    ::testing::Values(
        // Single line.
        TabCase{"abc", 0, 0, 0, "    abc", 4, 0},
        TabCase{"ab", 2, 0, 0, "ab  ", 4, 0},
        TabCase{"x\r\nabcde", 8, 0, 0, "x\r\nabcde   ", 11, 0},
        TabCase{"abcdef", 1, 2, 0, "a   def", 4, 0},
        TabCase{"ab\r\ncd", 0, 4, 0, "    \r\ncd", 4, 0},
        // Shift+Tab.
        TabCase{"      x", 6, 0, 1, "    x", 4, 0},
        TabCase{"     x", 5, 0, 1, "  x", 2, 0},
        TabCase{"        x", 8, 0, 1, "    x", 4, 0},
        TabCase{"ab x", 3, 0, 1, "abx", 2, 0},
        TabCase{"abcx", 3, 0, 1, "abcx", 3, 0},
        TabCase{"  x", 0, 0, 1, "  x", 0, 0},
        TabCase{"a\r\n  b", 5, 0, 1, "a\r\nb", 3, 0},
        // Ctrl held: nothing.
        TabCase{"abc", 1, 0, 2, "abc", 1, 0},
        // Blocks.
        TabCase{"L1\r\nL2\r\nL3\r\nL4\r\nL5", 4, 12, 0, "L1\r\n    L2\r\n    L3\r\n    L4\r\nL5", 4, 24},
        TabCase{"ab\r\ncd\r\nef", 1, 4, 0, "    ab\r\n    cd\r\nef", 0, 16},
        TabCase{"ab\r\ncd", 1, 4, 0, "    ab\r\n    cd", 0, 14},
        TabCase{"      A\r\n  B\r\nC\r\nD", 0, 17, 1, "  A\r\nB\r\nC\r\nD", 0, 11},
        TabCase{"   A\r\n B", 2, 5, 1, "A\r\nB", 0, 4}),
    [](const ::testing::TestParamInfo<TabCase>& info) { return "Case" + std::to_string(info.index); });

TEST(ctlCodeBox, BlockIndentTakesOneSnapshotPerLine) {
  CodeBoxHarness h;
  h.box.SetText("a\r\nb\r\nc\r\n");
  h.area().Select(0, 9);
  h.tab();
  EXPECT_EQ(h.box.Text(), "    a\r\n    b\r\n    c\r\n");
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "    a\r\n    b\r\nc\r\n");
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "    a\r\nb\r\nc\r\n");
}

// A whole text given as an edit: coloured at once, one change and one
// step of the history, which undo takes back (colours and all) and redo
// puts again, with the edits before it still in reach.
TEST(ctlCodeBox, ReplaceTextIsOneStepOfTheHistory) {
  CodeBoxHarness h;
  h.box.SetText("IF A THEN");
  h.box.colorize();
  h.area().SetSelStart(9);
  h.type(" B");
  const std::string typed = h.colours();  // the line being typed goes plain
  h.events.clear();
  h.box.ReplaceText("X = 1 ' one\r\nEND IF");
  EXPECT_EQ(h.events, std::vector<std::string>{"change"});
  EXPECT_EQ(h.box.Text(), "X = 1 ' one\r\nEND IF");
  EXPECT_EQ(h.colours(), "......CCCCC|/KKK.KK");
  EXPECT_EQ(h.area().SelStart(), 0);
  EXPECT_EQ(h.box.last_line_start, -1);
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "IF A THEN B");
  EXPECT_EQ(h.colours(), typed);
  h.box.redo();
  EXPECT_EQ(h.box.Text(), "X = 1 ' one\r\nEND IF");
  EXPECT_EQ(h.colours(), "......CCCCC|/KKK.KK");
  h.box.undo();
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "IF A THEN ");
}

TEST(ctlCodeBox, CtrlZAndCtrlYWithCtrlAlone) {
  CodeBoxHarness h;
  h.box.SetText("");
  h.type("ab");
  EXPECT_EQ(h.box.Text(), "ab");
  h.key(90, 3, 26);  // Ctrl+Shift+Z
  h.key(90, 6, 26);  // Ctrl+Alt+Z
  EXPECT_EQ(h.box.Text(), "ab");
  h.ctrl(90);
  EXPECT_EQ(h.box.Text(), "a");
  EXPECT_EQ(h.area().SelStart(), 1);
  h.ctrl(89);
  EXPECT_EQ(h.box.Text(), "ab");
  EXPECT_EQ(h.area().SelStart(), 2);
}

TEST(ctlCodeBox, MouseReleaseIsFollowedByKeyDownZero) {
  CodeBoxHarness h;
  h.box.SetText("A");
  h.events.clear();
  h.click(1);
  EXPECT_EQ(h.events, (std::vector<std::string>{"MouseUp", "KeyDown 0,0"}));
  h.events.clear();
  h.box.rtb_lostfocus();
  EXPECT_EQ(h.events, (std::vector<std::string>{"KeyDown 255,0"}));
}

TEST(ctlCodeBox, EditAreaCanBeSwappedWithoutLosingState) {
  CodeBoxHarness h;
  h.box.SetText("IF X");
  h.box.colorize();
  h.area().Select(1, 2);
  MemoryEditArea widget;
  h.box.AttachEditArea(widget);
  EXPECT_EQ(widget.Text(), "IF X");
  EXPECT_EQ(widget.SelStart(), 1);
  EXPECT_EQ(widget.SelLength(), 2);
  EXPECT_EQ(widget.GetRichText().colors[0], kKeywordColor);
  widget.Select(4, 0);
  widget.SetSelText("!");  // an edit in the widget reaches the editor
  EXPECT_EQ(h.box.queue()->qndex, 1);
  EXPECT_EQ(h.box.queue()->qString(1).text, "IF X!");
  h.box.DetachEditArea();
  EXPECT_EQ(h.box.Text(), "IF X!");
  EXPECT_EQ(h.area().SelStart(), 5);
}

}  // namespace
