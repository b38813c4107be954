// The graphical screen record: its saved block with the 24 variable groups,
// reading it back, its compiled bytes (descriptors, compressed script,
// terminator), its data sheet text, the type list, and the values a block
// may not hold.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Qmx64TestSupport.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"
#include "modules/graphicdisplays/clsQMX64.h"

namespace qmx::test {
namespace {

TEST(Qmx64Record, NewRecordSavesDefaults) {
  clsQMX64 r;
  r.MyName = "Screen1";
  EXPECT_EQ(r.Data_Save(), Qmx64Fixture("new_screen.txt"));
  for (int i = 0; i < 24; ++i) {
    EXPECT_EQ(r.BtnValue(i), 0);
    EXPECT_EQ(r.Value(i), 100);
  }
}

TEST(Qmx64Record, NewRecordCompilesTo98Bytes) {
  clsQMX64 r;
  std::string expected;
  for (int i = 0; i < 24; ++i) expected += std::string("aA\0\0", 4);
  expected += std::string("\x01\0", 2);
  EXPECT_EQ(r.Static_Mem(), expected);
}

TEST(Qmx64Record, SavedBlockAndReadBack) {
  clsQMX64 r;
  MakeSpeed(r);
  const std::string block = r.Data_Save();
  EXPECT_EQ(block, Qmx64Fixture("speed_screen.txt"));

  clsQMX64 back;
  LoadBlock(back, block);
  EXPECT_EQ(back.MyName, "Speed");
  EXPECT_EQ(back.Top, 1822.5f);
  EXPECT_EQ(back.Left, 1440.0f);
  EXPECT_EQ(back.Message, r.Message);
  EXPECT_EQ(back.VarType(0), 2);
  EXPECT_EQ(back.x(0), 3);
  EXPECT_EQ(back.y(0), 3);
  EXPECT_EQ(back.Data_Save(), block);
}

TEST(Qmx64Record, CompiledBytesOfTheWorkedExample) {
  clsQMX64 r;
  MakeSpeed(r);
  const std::string bytes = r.Static_Mem();
  EXPECT_EQ(Hex(bytes), Hex(FromHex(Qmx64Fixture("speed_screen.hex"))));
  EXPECT_EQ(bytes.size(), 120u);
  // The rows were lowered for the compression only.
  EXPECT_EQ(r.y(0), 3);
  EXPECT_EQ(r.Data_Save(), Qmx64Fixture("speed_screen.txt"));
}

TEST(Qmx64Record, TerminatorPadsToEvenLength) {
  clsQMX64 r;
  r.Message = "1-Text,a/5/";  // "T,5": three bytes
  EXPECT_EQ(r.Static_Mem().substr(96), std::string("T,5\x01\0\0", 6));
  r.Message = "1-Text,a/56/";  // "T,56": four bytes
  EXPECT_EQ(r.Static_Mem().substr(96), std::string("T,56\x01\0", 6));
}

TEST(Qmx64Record, SimplifymsgLowersTheRecordsRows) {
  clsQMX64 r;
  r.y(2) = 3;
  EXPECT_EQ(r.Simplifymsg("1-Text,a/1/\r\n2-\r\n3-Text,b/2/"), "T,1\rT,2");
  EXPECT_EQ(r.y(2), 2);
  EXPECT_EQ(r.y(0), 1);
}

struct LoadCase {
  std::string lines;    // block lines, LF separated
  std::string message;  // the script read
};

TEST(Qmx64Record, ScriptLinesReadBack) {
  const std::vector<LoadCase> cases{
      {"         .Line1  = A\n         .Line2  = \n         .Line3  = B", "A\r\n\r\nB"},
      // An empty first line is not restored.
      {"         .Line1  = \n         .Line2  = B", "B"},
      // The text after "= " is kept untrimmed.
      {"         .Line1  =  two blanks  ", " two blanks  "},
      {"         .Line1  = a = b", "a = b"},
  };
  for (const auto& c : cases) {
    clsQMX64 r;
    std::istringstream in(c.lines);
    for (std::string l; std::getline(in, l);) Feed(r, l);
    EXPECT_EQ(r.Message, c.message) << c.lines;
  }
  // A script ending with CR LF comes back without it.
  clsQMX64 r;
  r.Message = "1-A\r\n2-B\r\n";
  clsQMX64 back;
  LoadBlock(back, r.Data_Save());
  EXPECT_EQ(back.Message, "1-A\r\n2-B");
  // Three lines with an empty one in the middle come back whole.
  r.Message = "A\r\n\r\nB";
  clsQMX64 back2;
  LoadBlock(back2, r.Data_Save());
  EXPECT_EQ(back2.Message, "A\r\n\r\nB");
}

TEST(Qmx64Record, VariableSelection) {
  clsQMX64 r;
  Feed(r, "         .Type   = 7");  // before any .Variable line: variable 1
  Feed(r, "      .Variable10");
  Feed(r, "         .X      = 4");
  Feed(r, "      .Variable25");  // no such variable: variable 10 stays selected
  Feed(r, "         .Y      = 6");
  Feed(r, "      .Variable0");
  Feed(r, "         .Type   = 3");
  Feed(r, "      .Index = 12");  // not a record line: ignored
  EXPECT_EQ(r.VarType(0), 7);
  EXPECT_EQ(r.x(9), 4);
  EXPECT_EQ(r.y(9), 6);
  EXPECT_EQ(r.VarType(9), 3);
  EXPECT_EQ(r.x(0), 1);
  EXPECT_THROW(r.x(24), std::out_of_range);
  EXPECT_THROW(r.VarType(-1), std::out_of_range);
}

TEST(Qmx64Record, ValuesABlockCannotHoldAreReported) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"      .Top       = abc", "\".Top\" needs a number of the single-precision range, not \"abc\""},
      {"      .Left      = 1e60", "\".Left\" needs a number of the single-precision range, not \"1e60\""},
      {"         .Type   = x", "\".Type\" needs a whole number from -32768 to 32767, not \"x\""},
      {"         .X      = 70000", "\".X\" needs a whole number from -32768 to 32767, not \"70000\""},
      {"         .Y      = ", "\".Y\" needs a whole number from -32768 to 32767, not \"\""},
  };
  for (const auto& [line, message] : cases) {
    clsQMX64 r;
    try {
      Feed(r, line);
      ADD_FAILURE() << "accepted: " << line;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
  }
}

TEST(Qmx64Record, DescriptorBytesOutOfRangeAreAFault) {
  clsQMX64 r;
  r.MyName = "Main";
  EXPECT_EQ(r.DescriptorFault(), "");
  r.x(4) = 191;  // "A" + 190 = 255
  r.y(4) = 159;  // "a" + 158 = 255
  EXPECT_EQ(r.DescriptorFault(), "");
  EXPECT_EQ(static_cast<unsigned char>(r.Static_Mem()[16]), 255);
  EXPECT_EQ(static_cast<unsigned char>(r.Static_Mem()[17]), 255);
  r.x(4) = 192;
  EXPECT_EQ(r.DescriptorFault(),
            "The screen \"Main\" of the graphical display has its variable V5 on field 192. Its field must lie "
            "between -64 and 191: change it, then make the project again.");
  r.x(4) = 1;
  r.y(4) = 160;
  EXPECT_NE(r.DescriptorFault().find("variable V5 on line 160"), std::string::npos);
  // A row lowered past dropped lines fits again.
  r.Message = "1-\r\n2-A,x/1/";
  EXPECT_EQ(r.DescriptorFault(), "");
}

TEST(Qmx64Record, TypeList) {
  const int codes[] = {0, 1, 5, 6, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  for (int16_t i = 0; i < 18; ++i) EXPECT_EQ(clsQMX64::CaseChange(i), codes[i]) << i;
  EXPECT_EQ(clsQMX64::CasePrint(2), "4 Digit Uint");
  EXPECT_EQ(clsQMX64::CasePrint(4), "T , F");
  EXPECT_EQ(clsQMX64::CasePrint(8), "FWD, REV");
  EXPECT_EQ(clsQMX64::CasePrint(13), "Decimal 0.1");
  EXPECT_EQ(clsQMX64::TypeListText(2), "5 Digit Uint");
  EXPECT_EQ(clsQMX64::TypeListText(17), "String");
  EXPECT_EQ(clsQMX64::CaseChange(18), 0);
  EXPECT_EQ(clsQMX64::CasePrint(18), "");
  EXPECT_EQ(clsQMX64::CaseChange(-1), 0);
}

TEST(Qmx64Record, DataSheetText) {
  clsQMX64 r;
  MakeSpeed(r);
  EXPECT_EQ(r.Data_Print(), Qmx64Fixture("speed_screen_print.txt"));
  // At most four lines, each exactly 20 characters between the quotes.
  r.Message = "1-A\r\n2-B\r\n3-C\r\n4-D\r\n5-E";
  const std::string sheet = r.Data_Print();
  EXPECT_NE(sheet.find("     \"4-D                 \"\r\n\r\n"), std::string::npos);
  EXPECT_EQ(sheet.find("5-E"), std::string::npos);
}

}  // namespace
}  // namespace qmx::test
