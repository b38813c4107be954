/*
 * Tests the shared helpers: removing blanks from names, clipboard text under a tag, two-byte
 * little-endian packing, hex text, cleaning code text and finding an error's position, a lap timer
 * driven by the fake platform's clock, scroll bar layout, and printing a form's controls. Form
 * geometry is in twips, 15 per pixel.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "base/forms/Form.h"
#include "base/forms/RecordingPrinter.h"
#include "base/text/mPublicFunctions.h"
#include "base/text/mTimer.h"

using namespace qmx;

namespace {

const std::string kSpaceMessage = "Space(s) are not allowed in names! I am removing them.";

// Only a call that removes blanks shows the message, once per call; a tab is not removed and
// raises no message.
TEST(RemoveSpaces, RemovesBlanksWithOneMessage) {
  test::FakePlatform fake;
  EXPECT_EQ(Remove_Spaces("Tank Level 1"), "TankLevel1");
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text, kSpaceMessage);
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::OK);
  EXPECT_EQ(fake.Messages[0].Title, "");
  EXPECT_EQ(Remove_Spaces("Pump_1"), "Pump_1");
  EXPECT_EQ(Remove_Spaces("Tab\tKept"), "Tab\tKept");
  EXPECT_EQ(fake.Messages.size(), 1u);
}

// Put writes the tag, "\r\n" and then the block. Get returns everything after the tag, only when
// the clipboard starts with the exact tag and holds more than the tag alone.
TEST(Clipboard, TagIsComparedExactly) {
  test::FakePlatform fake;
  const std::string block = "Begin Logic\r\n.Name = Main\r\nEnd Logic\r\n";
  Put_Clipboard_Data("LogicClipboard", block);
  EXPECT_EQ(fake.GetClipboardText(), "LogicClipboard\r\n" + block);
  EXPECT_EQ(Get_Clipboard_Data("LogicClipboard"), "\r\n" + block);
  EXPECT_EQ(Get_Clipboard_Data("logicclipboard"), "");
  EXPECT_EQ(Get_Clipboard_Data("BubbleClipboard"), "");
  fake.SetClipboardText("Logic");
  EXPECT_EQ(Get_Clipboard_Data("LogicClipboard"), "");
  fake.SetClipboardText("LogicClipboard");
  EXPECT_EQ(Get_Clipboard_Data("LogicClipboard"), "");
}

// The caller's value is reduced modulo 65536 in place, so 65536+258 becomes 258 and -1 becomes
// 65535. The low byte comes first: 258 is 0x0102, giving bytes 2 and 1.
TEST(Encodings, WordToCharsReducesTheCallersValue) {
  struct Case {
    int32_t in, left;
    unsigned char lo, hi;
  } cases[] = {{258, 258, 2, 1}, {65536 + 258, 258, 2, 1}, {-1, 65535, 255, 255}, {0, 0, 0, 0}};
  for (auto c : cases) {
    int32_t v = c.in;
    std::string s = Word_To_Chars(v);
    EXPECT_EQ(v, c.left);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(s[0]), c.lo);
    EXPECT_EQ(static_cast<unsigned char>(s[1]), c.hi);
  }
}

// The position is 1-based, with the low byte first: position 2 reads 0x12 then 0xFF, giving
// 0xFF12. Position 3 has no second byte and 0 is before the start, so both throw.
TEST(Encodings, CharsToWordReadsLittleEndian) {
  std::string t = "\x34\x12\xFF";
  EXPECT_EQ(Chars_To_Word(1, t), 0x1234);
  EXPECT_EQ(Chars_To_Word(2, t), 0xFF12);
  EXPECT_THROW(Chars_To_Word(3, t), std::out_of_range);
  EXPECT_THROW(Chars_To_Word(0, t), std::out_of_range);
}

// Add_Bit adds 2 to the power of bit without checking whether that bit is already set, so adding
// bit 0 twice gives 2.
TEST(Encodings, AddBitAdds) {
  int32_t v = 0;
  Add_Bit(v, 0);
  Add_Bit(v, 3);
  EXPECT_EQ(v, 9);
  int32_t w = 0;
  Add_Bit(w, 0);
  Add_Bit(w, 0);
  EXPECT_EQ(w, 2);
  int32_t x = 0;
  Add_Bit(x, 15);
  EXPECT_EQ(x, 32768);
}

// Pad_String trims the caller's text in place before padding it with blanks or cutting it to the
// width.
TEST(Encodings, PadStringTrimsTheCallersText) {
  std::string t = "  AB ";
  EXPECT_EQ(Pad_String(t, 4), "AB  ");
  EXPECT_EQ(t, "AB");
  EXPECT_EQ(Pad_String(t, 40), "AB" + std::string(32, ' '));
  std::string u = "ABCDEFGH";
  EXPECT_EQ(Pad_String(u, 4), "ABCD");
  EXPECT_EQ(u, "ABCDEFGH");
  EXPECT_EQ(Pad_String(u, 0), "");
}

// The result is upper-case with at least four digits and covers values up to 0xFFFFF; 1048576 and
// negative values give "".
TEST(Encodings, ToHex4) {
  struct Case {
    int32_t value;
    const char* text;
  } cases[] = {{0, "0000"},      {255, "00FF"},     {4096, "1000"}, {65535, "FFFF"},
               {65536, "10000"}, {1048575, "FFFFF"}, {1048576, ""},  {-1, ""}};
  for (auto c : cases) EXPECT_EQ(To_Hex4(c.value), c.text) << c.value;
}

// A flag of -1 turns a step on, and the result is also written back to the caller's text. With
// only the third step on, the trailing blank goes but the tab and the inner blanks stay.
TEST(CodeText, CleanTextAppliesTheStepsThatAreOn) {
  std::string t = "\t a  b    c ";
  EXPECT_EQ(Clean_Text(t, -1, -1, -1, -1), "A B  C");
  EXPECT_EQ(t, "A B  C");
  std::string u = "\tx  y ";
  EXPECT_EQ(Clean_Text(u, 1, 0, -1, 0), "\tx  y");
}

// Positions are 1-based, and 8 is the first character after "X = 1\r\n". Each call appends "\r\n"
// to the caller's code.
TEST(CodeText, FindErrorPosition) {
  struct Case {
    std::string code;
    std::string bad;
    int line;
    int32_t pos;
  } cases[] = {
      {"X = 1\r\nY = 2", "Y = 2", 0, 1},
      {"X = 1\r\nY = 2", "Y = 2", 2, 8},
      {"X = 1\r\nY = 2", "Y = 2", 5, 0},
      {"X = 1\r\nY = 2", "Y = 2", 1, 8},
          {"X = 1\r\n  y=2", "Y = 2", 2, 8},
      {"Y = 2\r\nY  =  2", "Y = 2", 2, 8},
      {"A = 1\r\nb = 2 + c", "B = 2 + C", 1, 1},
      // Not found after the line: the line's start.
      {"X = 1\r\nY = 2", "Z = 3", 2, 8},
      // Line counts running past the code.
      {"A\r\nB", "B", 4, 7},
      {"A\r\nB", "B", 5, 0},
  };
  for (auto c : cases) {
    std::string code = c.code;
    EXPECT_EQ(Find_Error_Position(code, c.bad, c.line), c.pos) << c.code << " / " << c.line;
    EXPECT_EQ(code, c.code + "\r\n");
  }
}

// The line is found in the upper-case copy and returned from the original text; Find_Line_End
// gives the 1-based position of the line's "\r", or the length plus one when there is no break.
TEST(CodeText, LineAtAndLineEnd) {
  const std::string text = "ab\r\ncd\r\n";
  const std::string upper = "AB\r\nCD\r\n";
  EXPECT_EQ(Get_Line_At(5, upper, text), "cd");
  EXPECT_EQ(Get_Line_At(6, upper, text), "cd");
  EXPECT_EQ(Get_Line_At(1, upper, text), "ab");
  EXPECT_EQ(Find_Line_End(5, text), 7);
  EXPECT_EQ(Find_Line_End(2, "abc"), 4);
  EXPECT_EQ(Find_Line_End(9, text), 9);
}

// The characters just outside the letter ranges, such as '[', '`', '@' and '{', count as
// non-letters, as do digits and the underscore.
TEST(CodeText, NotALetter) {
  for (int c : {'_', '0', '[', '@', '`', '{', ' '}) EXPECT_TRUE(Not_A_Letter(c)) << c;
  for (int c : {'a', 'Z', 'A', 'z'}) EXPECT_FALSE(Not_A_Letter(c)) << c;
}

// Each lap is the time since the previous call, followed by a tab and the total since Start_Timer.
TEST(Stopwatch, LapsAndTotal) {
  test::FakePlatform fake;
  fake.Clock = 1000;
  Start_Timer();
  fake.Clock = 1250;
  EXPECT_EQ(Get_Lap_Time(), "250\t250");
  fake.Clock = 1300;
  EXPECT_EQ(Get_Lap_Time(), "50\t300");
}

// Set_Scroll_Bars finds these controls by name.
class ScrollForm : public Form {
 public:
  ScrollForm() : Form("frmScroll") {
    Add(ControlKind::PictureBox, "BorderPic");
    Add(ControlKind::PictureBox, "WorkArea");
    Add(ControlKind::ScrollBar, "VScroll");
    Add(ControlKind::ScrollBar, "HScroll");
  }
  void setWork(int w, int h) {
    Ctl("WorkArea").Width = w * 15;
    Ctl("WorkArea").Height = h * 15;
  }
  // Pixels of a control's geometry: left, top, width, height.
  std::vector<int> px(const char* name) {
    Control& c = Ctl(name);
    return {c.Left / 15, c.Top / 15, c.Width / 15, c.Height / 15};
  }
};

// Within a 300 by 200 area the bar is 17 pixels high at top 183 (200 - 17). Max is the work size
// minus the border size: 500 - 301 = 199.
TEST(ScrollBars, OnlyTheHorizontalBar) {
  ScrollForm f;
  f.setWork(500, 100);
  Set_Scroll_Bars(f, 300, 200);
  EXPECT_TRUE(f.Ctl("HScroll").Visible);
  EXPECT_FALSE(f.Ctl("VScroll").Visible);
  EXPECT_EQ(f.px("HScroll"), (std::vector<int>{0, 183, 300, 17}));
  EXPECT_EQ(f.px("BorderPic"), (std::vector<int>{0, 0, 301, 182}));
  EXPECT_EQ(f.Ctl("HScroll").Max, 500 - 301);
  EXPECT_EQ(f.Ctl("VScroll").Max, 100 - 182);
}

// The vertical bar sits at 283 (300 - 17), and the horizontal bar stops short of it, leaving a
// corner.
TEST(ScrollBars, BothBarsLeaveACorner) {
  ScrollForm f;
  f.setWork(500, 400);
  Set_Scroll_Bars(f, 300, 200);
  EXPECT_TRUE(f.Ctl("HScroll").Visible);
  EXPECT_TRUE(f.Ctl("VScroll").Visible);
  EXPECT_EQ(f.px("BorderPic"), (std::vector<int>{0, 0, 282, 182}));
  EXPECT_EQ(f.px("HScroll"), (std::vector<int>{0, 183, 283, 17}));
  EXPECT_EQ(f.px("VScroll"), (std::vector<int>{283, 0, 17, 183}));
  // A vertical bar alone; the work area fits across.
  ScrollForm g;
  g.setWork(250, 400);
  Set_Scroll_Bars(g, 300, 200);
  EXPECT_FALSE(g.Ctl("HScroll").Visible);
  EXPECT_EQ(g.px("BorderPic"), (std::vector<int>{0, 0, 282, 201}));
  EXPECT_EQ(g.px("VScroll"), (std::vector<int>{283, 0, 17, 200}));
  // The vertical bar makes the horizontal one needed too.
  ScrollForm k;
  // A work width of 285 fits within 301 pixels but not within the 282 left once the vertical bar
  // takes its room.
  k.setWork(285, 400);
  Set_Scroll_Bars(k, 300, 200);
  EXPECT_TRUE(k.Ctl("HScroll").Visible);
  // Neither bar.
  ScrollForm n;
  n.setWork(100, 100);
  Set_Scroll_Bars(n, 300, 200);
  EXPECT_FALSE(n.Ctl("HScroll").Visible);
  EXPECT_FALSE(n.Ctl("VScroll").Visible);
  EXPECT_EQ(n.px("BorderPic"), (std::vector<int>{0, 0, 301, 201}));
}

// The work area moves by the bar's value in pixels, times 15 twips: 20 gives -300 and 7 gives
// -105.
TEST(ScrollBars, WorkAreaFollowsTheBars) {
  ScrollForm f;
  f.Ctl("VScroll").SetValue(20);
  f.Ctl("HScroll").SetValue(7);
  VScroll_Work_Area(f);
  HScroll_Work_Area(f);
  EXPECT_EQ(f.Ctl("WorkArea").Top, -300);
  EXPECT_EQ(f.Ctl("WorkArea").Left, -105);
}

// The printer scale is 6120 across, on a 12240-wide page, a factor of 2, so the label's font size
// 8 prints at 16.
TEST(PrintFormControls, DrawsVisibleLinesShapesAndLabels) {
  Form sheet("frmPinout");
  Control& line = sheet.Add(ControlKind::LineShape, "Line1");
  line.X1 = 100; line.Y1 = 200; line.X2 = 300; line.Y2 = 200; line.BorderWidth = 2;
  Control& box = sheet.Add(ControlKind::Shape, "Shape1");
  box.ShapeKind = 0; box.Left = 10; box.Top = 20; box.Width = 30; box.Height = 40;
  Control& circle = sheet.Add(ControlKind::Shape, "Shape2");
  circle.ShapeKind = 3; circle.Left = 100; circle.Top = 100; circle.Width = 50; circle.Height = 50;
  Control& oval = sheet.Add(ControlKind::Shape, "Shape3");
  oval.ShapeKind = 2;
  Control& hidden = sheet.Add(ControlKind::Label, "Hidden");
  hidden.Visible = false;
  Control& label = sheet.Add(ControlKind::Label, "Label1");
  label.Caption = "IN 1"; label.Left = 500; label.Top = 600; label.FontSize = 8;
  sheet.Add(ControlKind::CommandButton, "cmdPrint");

  RecordingPrinter p;
  Print_Form_Controls(sheet, p, 6120, 12240);
  EXPECT_EQ(p.ScaleWidth(), 6120);
  EXPECT_DOUBLE_EQ(p.ScaleHeight(), 6120 / p.PageAspect());
  EXPECT_EQ(p.Texts, (std::vector<std::string>{"", "IN 1"}));
  EXPECT_DOUBLE_EQ(p.FontSize, 16);
  EXPECT_TRUE(p.Ended);
  int lines = 0, circles = 0;
  for (const auto& c : p.Calls) {
    if (c.rfind("Line", 0) == 0) ++lines;
    if (c.rfind("Circle", 0) == 0) ++circles;
  }
  EXPECT_EQ(lines, 5);
  EXPECT_EQ(circles, 1);
  EXPECT_EQ(p.DrawWidth, 6);  // 3 x border 1 x 12240 / 6120, from the last shape
}

}  // namespace
