// Every message of the statement compiler, with the statement that raises it.
#include <gtest/gtest.h>

#include "CompilerTestProject.h"
#include "FakePlatform.h"

namespace qmx {
namespace {

using test::CompileProject;
using test::TestProject;

struct MessageCase {
  const char* always;  // Always code (CR LF added per line by the parser)
  const char* message;
};

std::string AlwaysProject(const std::string& code) {
  return "@@HEADER\nUnsigned Int DIGBITS @01F0\n#Bit Start DIGBITS.0\n#DEFINE K 100\n@@ALWAYS\n" + code;
}

TEST(CompilerMessagesTest, EveryErrorCodeHasItsMessage) {
  const MessageCase cases[] = {
      {"X = 1\n", "Undefined Variable"},
      {"DIM X AS UINT\nIF X > 3 THEN\nEND IF\n", "Syntax Error"},
      {"DIM X AS UINT\nDIM A AS UINT\nX = A > 3\n", "Syntax Error"},
      {"FOO BAR\n", "Syntax Error"},
      {"DIM X AS UINT\nX = -X\n", "Syntax Error"},
      {"#BIT Start DIGBITS.1\n", "Duplicate Variable"},
      {"#BIT Flag DIGBITS.1\n", "Duplicate Variable"},  // copied to the header, met twice
      {"CALL BIQUAD(W)\n", "Undefined Variable"},
      {"CONST C = ABC\n", "Invalid Number"},
      {"DIM X AS UINT\nX = 5X + X\n", "Invalid Number"},
      {"DIM KF1 AS UINT\n", "Duplicate Name Declared"},
      {"DIM EEREAD AS UINT\n", "Duplicate Name Declared"},
      {"DIM X AS UINT\nDIM x AS UINT\n", "Duplicate Name Declared"},
      // A second, different declaration of a symbol: another constant, a
      // word at another address, a word of a bit's or a constant's name.
      {"#DEFINE K 5\n", "Duplicate Name Declared"},
      {"CONST k = 7\n", "Duplicate Name Declared"},
      {"UNSIGNED INT DIGBITS @0200\n", "Duplicate Name Declared"},
      {"UNSIGNED INT Start @0200\n", "Duplicate Name Declared"},
      {"UNSIGNED INT K @0200\n", "Duplicate Name Declared"},
      {"DIM K AS UINT\n", "Duplicate Name Declared"},
      {"DIM W AS UINT\n#DEFINE W 3\n", "Duplicate Name Declared"},
      {"STRING S = \"a\"\nSTRING s = \"b\"\n", "Duplicate Name Declared"},
      {"DIM X AS UINT\nDIM A AS UINT\nX = A A\n", "Rexamine your formula"},
      {"END IF\n", "Too Many End Ifs"},
      {"IF (Start) THEN\nIF (Start) THEN\n", "Not Enough End Ifs (2)"},
      {"DIM 1ABC AS UINT\n", "Invalid Variable Name"},
      {"#BIT K DIGBITS.2\n", "Use of Keyword as Variable"},
      {"#BIT DIGBITS DIGBITS.2\n", "Use of Keyword as Variable"},
      {"ELSE\n", "Syntax Error"},
      {"IF (Start) THEN\nELSE\nELSE\nEND IF\n", "Syntax Error"},
      // An ELSEIF after the block's ELSE.
      {"IF (Start) THEN\nELSE\nELSEIF (Start) THEN\nEND IF\n", "Syntax Error"},
      {"DIM Msg AS STRING Hello\n", "Syntax Error"},
      {"TRANSITION (A B)\n", "Syntax Error"},
      {"BEGIN A B\n", "Syntax Error"},
      {"DIM X AS WORD\n", "Syntax Error"},
      {"DIM X IS UINT\n", "Syntax Error"},
      {"STRING Msg = Hello\n", "Syntax Error"},
      {"CONST C 5\n", "Syntax Error"},
      {"#DEFINE C\n", "Syntax Error"},
      {"#BIT F DIGBITS.1 X\n", "Syntax Error"},
  };
  for (const MessageCase& c : cases) {
    test::FakePlatform platform;
    test::CompileRun run = CompileProject(TestProject::Parse(AlwaysProject(c.always)));
    EXPECT_EQ(run.Result, 1) << c.always;
    ASSERT_FALSE(run.ErrorTexts.empty()) << c.always;
    EXPECT_EQ(run.ErrorTexts.back(), c.message) << c.always;
  }
}

TEST(CompilerMessagesTest, EEMEMLimitIs512) {
  std::string code;
  for (int i = 0; i < 512; ++i) code += "DIM E" + std::to_string(i) + " AS EEMEM\n";
  test::FakePlatform platform;
  EXPECT_EQ(CompileProject(TestProject::Parse(AlwaysProject(code))).Result, 0);
  test::CompileRun run = CompileProject(TestProject::Parse(AlwaysProject(code + "DIM E512 AS EEMEM\n")));
  ASSERT_EQ(run.Result, 1);
  EXPECT_EQ(run.ErrorTexts.back(), "Exceeded 512 EEMEM");
}

TEST(CompilerMessagesTest, QuietCasesCompile) {
  const char* good[] = {
      // The same declaration met again: the header's own constant, a word
      // at its own address, a constant of logic code in the header and the
      // code both.
      "#DEFINE K 100\nDIM X AS UINT\nX = K\n",
      "#define k 0X0064\nCONST K = 100\n",
      "UNSIGNED INT DIGBITS @01F0\nunsigned int digbits 01F0\n",
      "#DEFINE Q 5\n#DEFINE Q 5\n",
      "Unsigned Int DIGBITS @01F0\nUnsigned Int DIGBITS @01F0 X Y\n",
      "ATTRIBUTE anything at all\n' a comment\n\n",
      "DIM Msg AS STRING \"Hi there\"\nSTRING Title = \"x\"\n",
      "IF (Start) THEN\nELSEIF (NOT Start) THEN\nELSE\nEND IF\n",
  };
  for (const char* c : good) {
    test::FakePlatform platform;
    test::CompileRun run = CompileProject(TestProject::Parse(AlwaysProject(c)));
    EXPECT_EQ(run.Result, 0) << c << (run.ErrorTexts.empty() ? "" : run.ErrorTexts.back());
  }
}

}  // namespace
}  // namespace qmx
