// The live test display: how a screen's message and variables come out on
// the display, the value formats of every type, and how message lines are
// split into display rows.
#include <gtest/gtest.h>

#include <vector>

#include "TextDisplayTestSupport.h"
#include "modules/textdisplays/ScreenTestDisplay.h"
#include "modules/textdisplays/ScreenTypeList.h"
#include "modules/textdisplays/clsQMX60.h"
#include "modules/textdisplays/clsQMX65.h"
#include "modules/textdisplays/clsQMX66.h"

namespace qmx::test {
namespace {

// Copies the text, then cuts or pads it with blanks to exactly width, so Pad("AB", 20) gives AB
// and 18 blanks, and a longer expectation is cut at the display's last column.
std::string Pad(const std::string& s, std::size_t width) {
  std::string t = s;
  t.resize(width, ' ');
  return t;
}

// A variable placed on a screen: list position, column, row, value, state.
struct Var {
  // index is the variable's slot on the screen and type is its position in ScreenTypeList, not the
  // compiled code; x is the column and y the row.
  int index, type, x, y;
  int32_t value = 0;
  int16_t state = 0;
};

// Sets every variable of the screen to type 0 first, which formats as empty text, so only the
// listed variables are drawn. It then builds a test display of the screen's own kind and returns
// its rows.
std::vector<std::string> Render(clsScreen& r, const std::string& message, std::vector<Var> vars) {
  for (int i = 0; i < r.VariableCount(); ++i) r.VarType(i) = 0;
  for (const Var& v : vars) {
    r.VarType(v.index) = static_cast<int16_t>(v.type);
    r.x(v.index) = static_cast<int16_t>(v.x);
    r.y(v.index) = static_cast<int16_t>(v.y);
    r.Value(v.index) = v.value;
    r.BtnValue(v.index) = v.state;
  }
  ScreenTestDisplay d(r.Family().Kind);
  d.Update(message, r);
  return d.Rows();
}

TEST(TestDisplay, FormatsOfEveryType) {
  struct Case {
    int type;  // list position
    int32_t value;
    int16_t state;
    const char* shown;
  } cases[] = {
      {0, 5, -1, ""},
      {1, 7, 0, "  7"},          {1, 100, 0, "100"},        {1, 1234, 0, "234"},
      {2, 42, 0, "   42"},       {2, 65535, 0, "65535"},    {2, 123456, 0, "23456"},
      {3, 24, 0, "24.0"},        {3, 5, 0, " 5.0"},         {3, 100, 0, "00.0"},
      {13, 123, 0, "  12.3"},    {13, 120, 0, "  12.0"},    {13, 5, 0, "   0.5"},
      {13, -5, 0, "  -0.5"},     {13, -1234567, 0, "3456.7"},
      {14, 50, 0, "  0.50"},     {14, 12345, 0, "123.45"},
      {15, 5, 0, " 0.005"},      {15, 65535, 0, "65.535"},
      {16, 65535, 0, "6.5535"},  {16, 7, 0, "0.0007"},
      {4, 0, -1, "T"},           {4, 0, 0, "F"},            {4, 0, 5, "T"},
      {5, 0, -1, "On"},          {5, 0, 0, "Off"},
      {6, 0, -1, "True"},        {6, 0, 0, "False"},
      {7, 0, -1, "Up"},          {7, 0, 0, "Down"},
      {8, 0, -1, "Fwd"},         {8, 0, 0, "Rev"},
      {9, 0, -1, "Left"},        {9, 0, 0, "Right"},
      {10, 0, -1, "Remote"},     {10, 0, 0, "Ground"},
      {11, 0, -1, "Fwd/Rev"},    {11, 0, 0, "Stop"},
      {12, 0, -1, "Yes"},        {12, 0, 0, "No"},
      {17, 0, -1, "String"},     {17, 0, 0, "String"},
  };
  for (const auto& c : cases) {
    // Format_Value takes the code, not the list position, so each case is first mapped through
    // CaseChange.
    const int16_t code = ScreenTypeList::CaseChange(static_cast<int16_t>(c.type));
    EXPECT_EQ(ScreenTestDisplay::Format_Value(code, c.value, c.state), c.shown)
        << ScreenTypeList::At(c.type)->ListText << " " << c.value << " " << c.state;
  }
}

// Each text is written at its column. Text that would pass the last column becomes stars from its
// column to the edge: "  12.3" at column 16 leaves room for 5, giving "*****". Columns below 1
// count as 1. Rows outside 1 to 4 and columns past 20 draw nothing. A later variable overwrites an
// earlier one.
TEST(TestDisplay, VariablesOverTheMessage) {
  struct Case {
    const char* what;
    std::string message;
    std::vector<Var> vars;
    std::vector<std::string> rows;  // of 20 characters, padded here
  } cases[] = {
      {"empty", "", {}, {"", "", "", ""}},
      {"a state at the last column", "AB", {{0, 4, 20, 1, 0, -1}}, {"AB                 T", "", "", ""}},
      {"too long a state turns into stars", "", {{0, 6, 18, 1, 0, -1}}, {"                 ***", "", "", ""}},
      {"too long a number turns into stars", "", {{0, 13, 16, 2, 123}}, {"", "               *****", "", ""}},
      {"a number at its place", "Speed", {{0, 13, 7, 1, 123}}, {"Speed   12.3", "", "", ""}},
      {"a column beyond the display", "Hello", {{0, 5, 21, 1, 0, -1}}, {"Hello", "", "", ""}},
      {"column 0 counts as 1", "Hello", {{0, 5, 0, 1, 0, -1}}, {"Onllo", "", "", ""}},
      {"a negative column counts as 1", "Hello", {{0, 5, -4, 1, 0, 0}}, {"Offlo", "", "", ""}},
      {"row 0 is not shown", "Hello", {{0, 5, 1, 0, 0, -1}}, {"Hello", "", "", ""}},
      {"row 5 is not shown", "Hello", {{0, 5, 1, 5, 0, -1}}, {"Hello", "", "", ""}},
      {"the higher variable wins where they overlap", "",
       {{0, 1, 1, 1, 5}, {1, 4, 2, 1, 0, 0}}, {" F5", "", "", ""}},
      {"the message shows again beside a shorter text", "ABCDEFG", {{0, 5, 1, 1, 0, -1}},
       {"OnCDEFG", "", "", ""}},
      {"variable of the last row", "1\r\n2\r\n3\r\n4", {{11, 12, 3, 4, 0, 0}}, {"1", "2", "3", "4 No"}},
  };
  for (const auto& c : cases) {
    clsQMX60 r;
    std::vector<std::string> want;
    // Rows come back at full width, so expected rows are padded to 20 before comparing.
    for (const auto& row : c.rows) want.push_back(Pad(row, 20));
    EXPECT_EQ(Render(r, c.message, c.vars), want) << c.what;
  }
}

// A line followed by CR LF is cut at the width. Only the last line runs on into further rows.
// Lines past the row count are dropped. The serial display cuts even its last line.
TEST(TestDisplay, MessageLinesBecomeRows) {
  const std::string a25(25, 'a'), b30 = std::string(20, 'b') + std::string(10, 'c');
  const std::string x45 = std::string(20, '1') + std::string(20, '2') + "33333";
  struct Case {
    const char* what;
    DisplayKind kind;
    std::string message;
    std::vector<std::string> rows;
  } cases[] = {
      {"a long line before a line break is cut", DisplayKind::QMX60, a25 + "\r\nsecond",
       {std::string(20, 'a'), "second", "", ""}},
      {"a long text without line breaks continues", DisplayKind::QMX60, x45,
       {std::string(20, '1'), std::string(20, '2'), "33333", ""}},
      {"only the last line continues", DisplayKind::QMX60, a25 + "\r\n" + b30,
       {std::string(20, 'a'), std::string(20, 'b'), std::string(10, 'c'), ""}},
      {"more than four lines", DisplayKind::QMX60, "1\r\n2\r\n3\r\n4\r\n5\r\n6", {"1", "2", "3", "4"}},
      {"a trailing line break", DisplayKind::QMX60, "top\r\n", {"top", "", "", ""}},
      {"the serial display never continues a line", DisplayKind::QMX65, std::string(30, 's'),
       {std::string(24, 's'), ""}},
      {"the serial display breaks at CR LF", DisplayKind::QMX65, "one\r\ntwo\r\nthree", {"one", "two"}},
      {"the virtual display continues in pieces of 40", DisplayKind::QMX66,
       std::string(40, 'v') + std::string(45, 'w'),
       {std::string(40, 'v'), std::string(40, 'w'), "wwwww", "", "", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    clsScreen r(c.kind);
    // The expected width comes from the screen's family: 20, 24 or 40 in these cases.
    const std::size_t width = static_cast<std::size_t>(r.Family().Width);
    std::vector<std::string> want;
    for (const auto& row : c.rows) want.push_back(Pad(row, width));
    EXPECT_EQ(Render(r, c.message, {}), want) << c.what;
  }
}

TEST(TestDisplay, EveryKindHasItsSizeAndStarTest) {
  // The serial display stars what would pass column 24; the virtual display
  // what would pass column 40.
  clsQMX65 s;
  // Fwd/Rev (7 characters) at column 20 of 24 and Yes at column 23 both pass column 24. Their star
  // runs are written long here and cut to 24 by Pad.
  auto rows = Render(s, "", {{0, 11, 20, 2, 0, -1}, {3, 12, 23, 1, 0, -1}});
  EXPECT_EQ(rows, (std::vector<std::string>{Pad("                      ***", 24),
                                            Pad("                   *******", 24)}));
  clsQMX66 v;
  // 24.0 at column 37 ends exactly at column 40 and shows. At column 38 it would end at 41, so
  // columns 38 to 40 become stars.
  rows = Render(v, "", {{19, 3, 37, 10, 24}, {0, 3, 38, 1, 24}});
  EXPECT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[9], Pad("", 36) + "24.0");
  EXPECT_EQ(rows[0], Pad("", 37) + "***");

  ScreenTestDisplay d(DisplayKind::QMX60);
  clsQMX60 r;
  for (int i = 0; i < 12; ++i) r.VarType(i) = 0;
  d.Update("", r);
  // Four rows of 20 characters, each followed by CR LF: 4 × 22 = 88 characters.
  EXPECT_EQ(d.Text().size(), 88u);
  std::string blank;
  for (int k = 0; k < 4; ++k) blank += Pad("", 20) + "\r\n";
  EXPECT_EQ(d.Text(), blank);
  EXPECT_EQ(d.Cell(1, 1), ' ');
}

TEST(TestDisplay, OverlayWritesInPlace) {
  // Text is written from its column over the existing characters. A column of -2 counts as 1.
  EXPECT_EQ(ScreenTestDisplay::Overlay_Text("abcdefgh", "XY", 3, 20), "abXYefgh");
  EXPECT_EQ(ScreenTestDisplay::Overlay_Text("abcdefgh", "XY", -2, 20), "XYcdefgh");
  // With width 7, XYZ at column 6 would end at 8, so stars run from column 6 to the line's end.
  EXPECT_EQ(ScreenTestDisplay::Overlay_Text("abcdefgh", "XYZ", 6, 7), "abcde***");
  // The line never grows.
  EXPECT_EQ(ScreenTestDisplay::Overlay_Text("abc", "XYZ", 2, 20), "aXY");
}

}  // namespace
}  // namespace qmx::test
