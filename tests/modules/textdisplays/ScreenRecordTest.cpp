// The screen record: its block of the project file, its compiled bytes and
// its printed listing, for each of the three displays.
#include <gtest/gtest.h>

#include "TextDisplayTestSupport.h"
#include "modules/textdisplays/clsQMX60.h"
#include "modules/textdisplays/clsQMX65.h"
#include "modules/textdisplays/clsQMX66.h"

namespace qmx::test {
namespace {

// Four descriptor bytes: row code, column code, type code as a word.
std::string Desc(const char* rowCol, int code = 0) { return std::string(rowCol, 2) + Words({code}); }

// The "Main" screen of the fixture qmx60_main.blk, built field by field.
void MakeMain(clsScreen& r) {
  r.MyName = "Main";
  r.Top = 720;
  r.Left = 1200.5f;
  r.Message = "Pump RUN\r\n  Speed";
  r.VarType(0) = 13;
  r.x(0) = 12;
  r.y(0) = 2;
  r.Value(0) = 123;
  r.VarType(1) = 5;
  r.x(1) = 18;
  r.y(1) = 1;
  r.BtnValue(1) = -1;
}

TEST(ScreenRecord, NewScreensCompileToTheirBytes) {
  const std::string zero3(3, '\0');
  clsQMX60 s60;
  std::string d60;
  for (const char* rc : {"0A", "1A", "2A", "3A", "0H", "1H", "2H", "3H", "0P", "1P", "2P", "3P"})
    d60 += Desc(rc);
  const std::string m60 = d60 + "^*^1A^2A^3A" + zero3;
  EXPECT_EQ(s60.Static_Mem(), m60);
  EXPECT_EQ(m60.size(), 62u);

  clsQMX65 s65;
  const std::string m65 = Desc("0J") + Desc("1J") + Desc("0T") + Desc("1T") + "^*^1A" + zero3;
  EXPECT_EQ(s65.Static_Mem(), m65);
  EXPECT_EQ(m65.size(), 24u);

  clsQMX66 s66;
  std::string d66;
  for (char col : {'P', 'd'})
    for (char row = '0'; row <= '9'; ++row) d66 += Desc(std::string{row, col}.c_str());
  const std::string m66 =
      d66 + "^*^1A^2A^3A^4A^5A^6A^7A^8A^9A" + zero3;
  EXPECT_EQ(s66.Static_Mem(), m66);
  EXPECT_EQ(m66.size(), 112u);
}

TEST(ScreenRecord, MessagePartOfTheCompiledScreen) {
  struct Case {
    const char* what;
    std::string message;
    std::string part;  // the bytes after the 48 descriptor bytes of a QMX60 screen
  } cases[] = {
      // One line of five characters: 19 bytes, the odd last zero dropped.
      {"one short line", "Hello", std::string("^*Hello^1A^2A^3A") + std::string(2, '\0')},
      {"a line longer than the display goes in whole", std::string(25, 'x') + "\r\nB",
       "^*" + std::string(25, 'x') + "^1AB^2A^3A" + std::string(3, '\0')},
      {"a fifth line is left out", "1\r\n2\r\n3\r\n4\r\n5",
       std::string("^*1^1A2^2A3^3A4") + std::string(3, '\0')},
      {"backlight on stays as it is", std::string("\x1e\0", 2), std::string("\x1e\0", 2)},
      {"backlight off stays as it is", std::string("\x1f\0", 2), std::string("\x1f\0", 2)},
  };
  for (const auto& c : cases) {
    clsQMX60 r;
    r.Message = c.message;
    const std::string mem = r.Static_Mem();
    ASSERT_GE(mem.size(), 48u) << c.what;
    EXPECT_EQ(Bars(mem.substr(48)), Bars(c.part)) << c.what;
    EXPECT_EQ(mem.size() % 2, 0u) << c.what;
  }
  // On the serial display the same two bytes are an ordinary first line.
  clsQMX65 r65;
  r65.Message = std::string("\x1e\0", 2);
  EXPECT_EQ(Bars(r65.Static_Mem().substr(16)),
            Bars(std::string("^*\x1e\0^1A", 7) + std::string(3, '\0')));
}

TEST(ScreenRecord, DescriptorsFollowPositionsAndTypes) {
  clsQMX60 r;
  MakeMain(r);
  // Position codes follow on past the display; unknown types compile as 0.
  r.x(2) = 21;  // "U"
  r.y(2) = 5;   // "4"
  r.x(3) = 0;   // code 64
  r.y(3) = 0;   // code 47
  r.VarType(4) = 18;
  r.VarType(5) = -1;
  r.VarType(6) = 2;  // "5 Digit Uint": code 5
  const std::string mem = r.Static_Mem();
  EXPECT_EQ(mem.substr(0, 4), Desc("1L", 13));
  EXPECT_EQ(mem.substr(4, 4), Desc("0R", 3));
  EXPECT_EQ(mem.substr(8, 4), Desc("4U"));
  EXPECT_EQ(mem.substr(12, 4), std::string("/@") + Words({0}));
  EXPECT_EQ(mem.substr(16, 4), Desc("0H"));
  EXPECT_EQ(mem.substr(20, 4), Desc("1H"));
  EXPECT_EQ(mem.substr(24, 4), Desc("2H", 5));
  EXPECT_EQ(Bars(mem.substr(48)), Bars("^*Pump RUN^1A  Speed^2A^3A" + std::string(2, '\0')));
  EXPECT_EQ(clsScreen::CasePrint(18), "");
  EXPECT_EQ(clsScreen::CasePrint(-1), "");
  EXPECT_EQ(clsScreen::CasePrint(2), "4 Digit Uint");
}

TEST(ScreenRecord, BlocksAreWrittenByteForByte) {
  clsQMX60 r60;
  MakeMain(r60);
  EXPECT_EQ(Bars(r60.Data_Save()), Bars(Fixture("qmx60_main.blk")));
  clsQMX65 r65;
  r65.MyName = "Serial1";
  EXPECT_EQ(Bars(r65.Data_Save()), Bars(Fixture("qmx65_new.blk")));
  clsQMX66 r66;
  r66.MyName = "Virtual1";
  EXPECT_EQ(Bars(r66.Data_Save()), Bars(Fixture("qmx66_new.blk")));
}

TEST(ScreenRecord, BlocksReadBackToTheSameRecord) {
  const char* files[] = {"qmx60_main.blk", "qmx65_new.blk", "qmx66_new.blk"};
  const DisplayKind kinds[] = {DisplayKind::QMX60, DisplayKind::QMX65, DisplayKind::QMX66};
  for (int k = 0; k < 3; ++k) {
    clsScreen r(kinds[k]);
    LoadBlock(r, Fixture(files[k]));
    EXPECT_EQ(Bars(r.Data_Save()), Bars(Fixture(files[k]))) << files[k];
  }
  clsQMX60 main;
  LoadBlock(main, Fixture("qmx60_main.blk"));
  // The message comes back with as many lines as the block holds.
  EXPECT_EQ(main.Message, "Pump RUN\r\n  Speed\r\n\r\n");
  EXPECT_EQ(main.Left, 1200.5f);
  EXPECT_EQ(main.BtnValue(1), -1);
  clsQMX66 vd;
  LoadBlock(vd, Fixture("qmx66_new.blk"));
  std::string nineBreaks;
  for (int k = 0; k < 9; ++k) nineBreaks += "\r\n";
  EXPECT_EQ(vd.Message, nineBreaks);
}

TEST(ScreenRecord, ReadingRulesOfTheBlock) {
  clsQMX60 r;
  // Lines before any variable header go to variable 1; after a header of a
  // variable the display does not have, to the variable selected last.
  for (const char* line : {"         .Type   = 3", "      .Variable5", "         .X      = 9",
                           "      .Variable13", "         .Y      = 4", "         .Val    = -7",
                           "         .BtnVal = true", "      .Name      =  Spaced Name  ",
                           "         .line1  = ignored", "      .Variable0", "         .Type   = 6"})
    Feed(r, line);
  EXPECT_EQ(r.VarType(0), 3);
  EXPECT_EQ(r.x(4), 9);
  EXPECT_EQ(r.y(4), 4);
  EXPECT_EQ(r.Value(4), -7);
  EXPECT_EQ(r.BtnValue(4), -1);
  EXPECT_EQ(r.VarType(4), 6);
  EXPECT_EQ(r.MyName, "Spaced Name");
  EXPECT_EQ(r.Message, "");

  // Blanks at both ends of a message line survive; a second ".Line1" starts afresh.
  for (const char* line : {"         .Line1  = old", "         .Line1  =  two  ", "         .Line2  = ",
                           "         .Line4  = end "})
    Feed(r, line);
  EXPECT_EQ(r.Message, " two  \r\n\r\nend ");

  // A QMX65 block keeps four lines but compiles only two.
  clsQMX65 s;
  for (const char* line : {"         .Line1  = A", "         .Line2  = B", "         .Line3  = C",
                           "         .Line4  = D"})
    Feed(s, line);
  EXPECT_EQ(s.Message, "A\r\nB\r\nC\r\nD");
  EXPECT_NE(s.Data_Save().find("         .Line4  = D\r\n"), std::string::npos);
  EXPECT_EQ(s.Static_Mem().substr(16), std::string("^*A^1AB") + std::string(3, '\0'));
}

TEST(ScreenRecord, BadValuesFailTheLineAndKeepEarlierFields) {
  struct Case {
    const char* line;
  } cases[] = {{"      .Top       = high"},   {"      .Left      = 1e60"},
               {"         .Type   = 40000"},  {"         .X      = x"},
               {"         .Y      = "},       {"         .BtnVal = maybe"},
               {"         .Val    = 3000000000"}};
  for (const auto& c : cases) {
    clsQMX60 r;
    Feed(r, "      .Name      = Kept");
    clsLine line = Parsed(c.line);
    EXPECT_THROW(r.Data_Load(line), std::runtime_error) << c.line;
    EXPECT_EQ(r.MyName, "Kept") << c.line;
    EXPECT_EQ(r.x(0), 1) << c.line;
    EXPECT_EQ(r.Value(0), 100) << c.line;
  }
  clsQMX60 r;
  EXPECT_THROW(r.x(12), std::out_of_range);
  EXPECT_THROW(r.Value(-1), std::out_of_range);
}

TEST(ScreenRecord, ListingsOfEachDisplay) {
  clsQMX60 r60;
  MakeMain(r60);
  EXPECT_EQ(Bars(r60.Data_Print()), Bars(Fixture("qmx60_main.lst")));
  clsQMX65 r65;
  r65.MyName = "Serial1";
  EXPECT_EQ(Bars(r65.Data_Print()), Bars(Fixture("qmx65_new.lst")));
  clsQMX66 r66;
  r66.MyName = "Virtual1";
  EXPECT_EQ(Bars(r66.Data_Print()), Bars(Fixture("qmx66_new.lst")));
}

TEST(ScreenRecord, PositionsThatDoNotFitAByteAreFound) {
  struct Case {
    int x, y;
    const char* fault;  // "" when the position can be compiled
  } cases[] = {
      {191, 208, ""},
      {-64, -47, ""},
      {1, 209,
       "The screen \"Main\" of the QMX 60 has its variable V3 at row 209. A row must lie between "
       "-47 and 208: change it, then make the project again."},
      {1, -48, "row -48"},
      {192, 1,
       "The screen \"Main\" of the QMX 60 has its variable V3 at column 192. A column must lie "
       "between -64 and 191: change it, then make the project again."},
      {-65, 1, "column -65"},
  };
  for (const auto& c : cases) {
    clsQMX60 r;
    r.MyName = "Main";
    r.x(2) = static_cast<int16_t>(c.x);
    r.y(2) = static_cast<int16_t>(c.y);
    const std::string fault = r.PositionFault("QMX 60");
    if (std::string(c.fault).empty())
      EXPECT_EQ(fault, "") << c.x << "," << c.y;
    else
      EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
  }
}

TEST(ScreenRecord, UnloadFormForgetsTheIcon) {
  clsQMX60 r;
  r.IconIndex = 3;
  r.UnloadForm();  // no editor: nothing else happens
  EXPECT_EQ(r.IconIndex, 0);
}

}  // namespace
}  // namespace qmx::test
