/*
 * Checks pass 2, which encodes each statement with the symbols from pass 1. Encode_Statement
 * returns 0 when it succeeds, 3 for an operand it cannot accept and 4 for a number above 65535.
 * Encode_Program builds the whole image in memory, and Assemble_Pass2 writes it to a file. AsmRun
 * runs pass 1 and then Encode_Program on the same text and symbols, recording the Text, Hint and
 * Progress hooks. ProgramFileTest gives each file test its own empty temporary directory, and the
 * last test checks the ProgramImage checksum and how it is placed in the preamble.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AssemblerTestSupport.h"
#include "FakePlatform.h"
#include "FileText.h"
#include "assembler/AssemblerPass2.h"
#include "assembler/ProgramImage.h"

namespace qmx {
namespace {

using asmtest::EncodeLine;
using asmtest::HexBytes;

// Result is the return code of EncodeLine, and Bytes is the expected output as hex pairs, empty
// when nothing is emitted.
struct StatementCase {
  const char* Statement;
  int Result;
  const char* Bytes;
};

TEST(AssemblerPass2, EncodesOrRefusesStatements) {
  test::FakePlatform fake;
  SymbolCollection s = asmtest::StandardSymbols();
  s.Add("IFTEST", "Bit", "M0456,#1");
  // 300 is 0x12C, so BSET keeps only 2C. Lower-case input works because EncodeLine upper-cases it.
  // Directives and blank lines return 0 and emit nothing, except a #DEFINE over 65535, which still
  // returns 4.
  const StatementCase cases[] = {
      {"MOV X,X", 0, "18 01 23 01 23"},
      {"BSET B", 0, "16 01 23 03"},
      {"BTST IFTEST", 0, "1A 04 56 01"},
      {"BSET X,#300", 0, "16 01 23 2C"},  // only the low byte of 300
      {"mvri #15,#100", 0, "29 0F 00 64"},
      {"#WORD Z @0001", 0, ""},
      {"#BIT F X.1", 0, ""},
      {"#DEFINE Q 5", 0, ""},
      {"#DS BUF 16 @0200", 0, ""},
      {"", 0, ""},
      {"BTST X", 3, ""},     // a word has no bit number
      {"BTST NOPE", 3, ""},
      {"INC X,Y", 3, ""},    // an operand where none is allowed
      {"RET X", 3, ""},
      {"NOP X", 3, ""},
      {"MOVI X,5", 3, ""},   // no "#"
      {"ADD X,#5", 3, ""},   // a number where a word is expected
      {"JMP NOWHERE", 3, ""},
      {"MOV M00123,X", 3, ""},  // more than four hex digits
      {"MOVI X,#70000", 4, ""},
      {"MOVI X,#1000S", 4, ""},
      {"#DEFINE BIG 70000", 4, ""},  // too large even in a directive
  };
  for (const StatementCase& c : cases) {
    SCOPED_TRACE(c.Statement);
    std::string bytes;
    // EncodeLine clears bytes first, so a refused statement must leave it empty.
    EXPECT_EQ(EncodeLine(c.Statement, s, bytes), c.Result);
    EXPECT_EQ(HexBytes(bytes), c.Bytes);
  }
}

// Runs pass 1 and pass 2 in memory, recording what reached the hooks.
struct AsmRun {
  std::vector<std::string> Shown, Hints;
  std::vector<double> Progress;
  SymbolCollection Symbols;
  std::string Image;
  AsmResult Pass1, Pass2;
  AssemblerHooks Hooks;
  // The project type decides the image preamble: Qmx710 begins with "&&" and Qmx707 has none.
  ProjectType Type = ProjectType::Qmx710;

  AsmRun() {
    Hooks.Text = [this](const std::string& m) { Shown.push_back(m); };
    Hooks.Hint = [this](const std::string& h) { Hints.push_back(h); };
    Hooks.Progress = [this](double p) { Progress.push_back(p); };
  }
  // If pass 1 fails, the ASSERT returns from this method only, so Pass2 keeps its default value.
  void Assemble(std::string text) {
    Pass1 = Assemble_Pass1(text, Symbols, Hooks);
    ASSERT_EQ(Pass1.Code, 0) << Pass1.Message;
    Pass2 = Encode_Program(text, Symbols, Type, Image, Hooks);
  }
};

struct ErrorWithHint {
  const char* Text;
  const char* Message;
  const char* Hint;
};

TEST(AssemblerPass2, ShowsTheErrorAndItsDetail) {
  test::FakePlatform fake;
  // Each failing case must send exactly one message to Text and one detail to Hint. The hint texts
  // are compared exactly as pass 2 forms them.
  const ErrorWithHint cases[] = {
      {"MOV FOO,BAR\r\n", "Syntax Error", "Illegal variable reference FOO,BAR"},
      {"#WORD X @0123\r\nMOVI X,5\r\n", "Syntax Error", "Illegal variable reference X,5"},
      {"RET X\r\n", "Syntax Error", "Illegal variable reference X"},
      {"#WORD X @0123\r\nMOVI X,#70000\r\n", "Integer in excess of 65535",
       "Illegal integer value 70000"},
      {"#DEFINE BIG 70000\r\n", "Integer in excess of 65535", "Illegal integer value 0000"},
      {"#WORD X @0123\r\nMOVI X,#1000S\r\n", "Integer in excess of 65535",
       "Illegal integer value 1000S"},
      {"MOV 70000,ABC\r\n", "Integer in excess of 65535", "Illegal integer value BC"},
      {"DEC 70000\r\n", "Integer in excess of 65535", "Illegal integer value "},
  };
  for (const ErrorWithHint& c : cases) {
    SCOPED_TRACE(c.Text);
    AsmRun run;
    run.Assemble(c.Text);
    EXPECT_EQ(run.Pass2.Code, 1);
    EXPECT_EQ(run.Shown, std::vector<std::string>{c.Message});
    EXPECT_EQ(run.Hints, std::vector<std::string>{c.Hint});
  }
}

TEST(AssemblerPass2, AnEmptyProgramIsThePreambleAlone) {
  {
    AsmRun run;
    run.Assemble("");
    EXPECT_EQ(run.Pass2.Code, 0);
    // The 13-byte Qmx710 preamble is "&&", ten blanks and a NUL; an empty program adds nothing
    // after it.
    EXPECT_EQ(run.Image, std::string("&&          \0", 13));
  }
  {
    AsmRun run;
    run.Type = ProjectType::Qmx707;
    run.Assemble("; nothing\r\n");
    EXPECT_EQ(run.Pass2.Code, 0);
    EXPECT_EQ(run.Image, "");
  }
}

using test::ReadFile;

// The directory name joins the random seed and the test name, so separate tests and runs get
// separate directories. It is removed first, so files from an earlier run cannot change a result.
class ProgramFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("qmx_asm_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// The Progress hook reads the file when 100 arrives, which proves the image is on disk before the
// end is reported. No ".tmp" file may remain.
TEST_F(ProgramFileTest, WritesTheImageBeforeReportingTheEnd) {
  test::FakePlatform fake;
  const std::string file = (dir / "P.PGM").string();
  std::string text = "RET\r\nEND\r\n";
  AsmRun run;
  ASSERT_EQ(Assemble_Pass1(text, run.Symbols, run.Hooks).Code, 0);
  std::string atEnd;
  run.Hooks.Progress = [&](double p) {
    if (p == 100) atEnd = ReadFile(file);
  };
  AsmResult r = Assemble_Pass2(text, run.Symbols, run.Type, file, run.Hooks);
  EXPECT_EQ(r.Code, 0);
  // Preamble, then RET (1E) and END (26).
  EXPECT_EQ(HexBytes(atEnd), "26 26 20 20 20 20 20 20 20 20 20 20 00 1E 26");
  EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

// 1000 lines with one report every 251 lines make 3 reports, plus the final 100, for 4. Qmx707 has
// no preamble, so the file is exactly 1000 NOP bytes of 0x38.
TEST_F(ProgramFileTest, ReportsProgressFrom75To100) {
  test::FakePlatform fake;
  const std::string file = (dir / "P.PGM").string();
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "    NOP\r\n";
  AsmRun run;
  run.Type = ProjectType::Qmx707;
  ASSERT_EQ(Assemble_Pass1(text, run.Symbols, run.Hooks).Code, 0);
  run.Progress.clear();
  ASSERT_EQ(Assemble_Pass2(text, run.Symbols, run.Type, file, run.Hooks).Code, 0);
  ASSERT_EQ(run.Progress.size(), 1000u / 251u + 1);
  EXPECT_GT(run.Progress.front(), 75);
  EXPECT_TRUE(std::is_sorted(run.Progress.begin(), run.Progress.end()));
  EXPECT_EQ(run.Progress.back(), 100);
  EXPECT_EQ(ReadFile(file), std::string(1000, '\x38'));
}

TEST_F(ProgramFileTest, AFailedPassLeavesTheEarlierImageWhole) {
  test::FakePlatform fake;
  const std::string file = (dir / "P.PGM").string();
  ASSERT_TRUE(ProgramImage::WriteFile(file, "earlier image"));
  std::string text = "NOP\r\nJMP NOWHERE\r\n";
  AsmRun run;
  ASSERT_EQ(Assemble_Pass1(text, run.Symbols, run.Hooks).Code, 0);
  AsmResult r = Assemble_Pass2(text, run.Symbols, run.Type, file, run.Hooks);
  EXPECT_EQ(r.Code, 1);
  EXPECT_EQ(r.Line, 2);
  EXPECT_EQ(ReadFile(file), "earlier image");
  EXPECT_TRUE(run.Progress.empty());  // no 100 %: the image is not finished
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

// The "missing" subdirectory is never created, so the write fails. The full path appears in the
// message, and no progress is reported.
TEST_F(ProgramFileTest, AnUnwritableFileIsReported) {
  test::FakePlatform fake;
  const std::string file = (dir / "missing" / "P.PGM").string();
  std::string text = "NOP\r\n";
  AsmRun run;
  ASSERT_EQ(Assemble_Pass1(text, run.Symbols, run.Hooks).Code, 0);
  run.Progress.clear();
  AsmResult r = Assemble_Pass2(text, run.Symbols, run.Type, file, run.Hooks);
  EXPECT_EQ(r.Code, 1);
  EXPECT_EQ(run.Shown, std::vector<std::string>{"Unable to write " + file});
  EXPECT_TRUE(run.Progress.empty());
}

// The checksum adds bytes at even positions as low bytes and bytes at odd positions as high bytes.
// With the two code bytes, 0x1E + 0x26 × 256 = 9758.
TEST(ProgramImage, ChecksumCountsTheOddPreambleByteAsALowByte) {
  std::string image = ProgramImage::PgmPreamble() + "\x1E\x26";
  // "&&": 0x26 + 0x2600; blanks: 5 x 0x20 + 5 x 0x2000; NUL low; 0x1E high; 0x26 low.
  const int32_t sum = 0x26 + 0x2600 + 5 * 0x20 + 5 * 0x2000 + 0 + 0x1E00 + 0x26;
  EXPECT_EQ(ProgramImage::Checksum(image), sum);
  EXPECT_EQ(ProgramImage::Checksum("\x1E\x26"), 9758);
  // The sum here is 58604. Its five digits plus five blanks fill the ten-character field after
  // "&&", and "\r\n" is added at the end.
  std::string finished = ProgramImage::WithChecksum(image, sum);
  EXPECT_EQ(finished, std::string("&&") + std::to_string(sum) + "     " + std::string("\0\x1E\x26\r\n", 5));
}

}  // namespace
}  // namespace qmx
