// The statement compiler's driver and block statements: label numbering,
// the line counter, progress reports, output flushing and line ends.
#include <gtest/gtest.h>

#include "CompilerTestSupport.h"
#include "FakePlatform.h"
#include "compiler/StatementCompiler.h"
#include "base/text/mDupeNameCheck.h"

namespace qmx {
namespace {

class CompilerDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { Init_Dupe_Check(); }
  test::FakePlatform platform;
  SymbolCollection symbols;
  StatementCompiler compiler{symbols};

  // Compiles lines one by one (after the built-in symbols) and returns the
  // output of the lines only; stops at the first error, giving its code.
  std::string CompileLines(const std::vector<std::string>& lines, int& code) {
    test::AddBuiltins(symbols);
    symbols.Add("A", "UWord", "");
    std::string out;
    code = 0;
    for (std::string line : lines) {
      code = compiler.Compile_Line(line, out);
      if (code > 0) break;
    }
    return test::Lines(out);
  }
};

TEST_F(CompilerDriverTest, NestedBlocksNumberTheirLabels) {
  int code = 0;
  std::string out = CompileLines({"IF (1) THEN", "IF (0) THEN", "END IF", "ELSE", "END IF"}, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out,
            "; IF (1) THEN;     BSET IFTEST;     BTST IFTEST;     JEQ  IfElse1; "
            "; IF (0) THEN;     BCLR IFTEST;     BTST IFTEST;     JEQ  IfElse3; "
            "; END IF; IfElse3:; IfEnd2:; "
            "; ELSE;     JMP  IfEnd0; IfElse1:; "
            "; END IF; IfEnd0:");
  EXPECT_TRUE(compiler.IfLabelStack.empty());
}

TEST_F(CompilerDriverTest, ElseIfChainsItsLabels) {
  int code = 0;
  std::string out = CompileLines({"IF (1) THEN", "ELSEIF (0) THEN", "END IF"}, code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out,
            "; IF (1) THEN;     BSET IFTEST;     BTST IFTEST;     JEQ  IfElse1; "
            "; ELSEIF (0) THEN;     JMP  IfEnd0; IfElse1:;     BCLR IFTEST;     BTST IFTEST;     JEQ  IfElse2; "
            "; END IF; IfElse2:; IfEnd0:");
}

TEST_F(CompilerDriverTest, LabelsOfConditionsAndBlocksShareTheCounter) {
  int code = 0;
  std::string out = CompileLines({"IF (A > 1) THEN", "END IF"}, code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.find("JGT  LABEL0"), std::string::npos);
  EXPECT_NE(out.find("JEQ  IfElse3"), std::string::npos);
  EXPECT_EQ(compiler.LabelCounter, 4);
}

TEST_F(CompilerDriverTest, BlockStatements) {
  int code = 0;
  EXPECT_EQ(CompileLines({"Begin Seq2_Key5", "TRANSITION (Seq2_Key1)", "CALL BIQUAD(A)", "End"}, code),
            "SEQ2_KEY5:; ; TRANSITION (Seq2_Key1);     TRAN SEQ2_KEY1; ; CALL BIQUAD(A);     BIQD A;     END; ");
  EXPECT_EQ(code, 0);
}

TEST_F(CompilerDriverTest, EndWithOpenBlocksCountsThem) {
  int code = 0;
  CompileLines({"IF (1) THEN", "IF (1) THEN", "End"}, code);
  EXPECT_EQ(code, StatementCompiler::kNotEnoughEndIfs);
  EXPECT_EQ(compiler.OpenIfCount, 2);
  EXPECT_EQ(compiler.MessageFor(code), "Not Enough End Ifs (2)");
}

TEST_F(CompilerDriverTest, LineCounterStartsAtEachBlock) {
  std::string source =
      "Begin AlwaysCode\r\n'?BUBBLE ALWAYS\r\n    A = 1\r\nEnd\r\n\r\n"
      "Begin Seq1_Key0\r\n'?BUBBLE Seq1_Key0\r\n\r\n    If (1) Then\r\n        A = 1\r\n        X.CurrentBubble = 1\r\n"
      "        A = 2\r\n";
  std::string assembly;
  // Compile_Source starts with no symbols: the source declares what it uses.
  source = "Unsigned Int A @0100\r\nUnsigned Int X.CurrentBubble @0101\r\nUnsigned Int M @0102\r\n"
           "#BIT IFTEST M.1\r\n" + source;
  EXPECT_EQ(compiler.Compile_Source(source, assembly), 0);
  // The last line, the first of the entry code, counts 1; the current-bubble
  // line counts as none.
  EXPECT_EQ(compiler.BubbleLineCounter, 1);
}

TEST_F(CompilerDriverTest, ProgressIsReportedEveryFiftyOneLines) {
  std::vector<double> reports;
  compiler.Hooks.Progress = [&](double p) { reports.push_back(p); };
  std::string source;
  for (int i = 0; i < 102; ++i) source += "' line\r\n";
  std::string assembly;
  EXPECT_EQ(compiler.Compile_Source(source, assembly), 0);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_DOUBLE_EQ(reports[0], 50.0 * 50 * 8 / source.size());
  EXPECT_DOUBLE_EQ(reports[1], 50.0 * 101 * 8 / source.size());
  // The clock of the fake platform stands still: no event processing per line.
  EXPECT_EQ(platform.DoEventsCalls, 0);
}

TEST_F(CompilerDriverTest, LastLineWithoutLineEndIsCompiled) {
  std::string source = "Unsigned Int A @0100";
  std::string assembly;
  EXPECT_EQ(compiler.Compile_Source(source, assembly), 0);
  EXPECT_EQ(source, "Unsigned Int A @0100\r\n");
  EXPECT_EQ(assembly, "#WORD A @0100\r\n");
}

TEST_F(CompilerDriverTest, AnErrorDropsTheUnflushedOutput) {
  std::string source;
  for (int i = 0; i < 60; ++i) source += "Unsigned Int W" + std::to_string(i) + " @01" + (i < 10 ? "0" : "") + std::to_string(i) + "\r\n";
  source += "FOO\r\n";
  std::string assembly;
  EXPECT_EQ(compiler.Compile_Source(source, assembly), 1);
  // Flushed when the walk reached line 51: the 50 lines before it.
  EXPECT_EQ(std::count(assembly.begin(), assembly.end(), '\n'), 50);
}

// A constant met again with its value passes, as the copy of a #DEFINE of
// the logic code does; another value is a second declaration.
TEST_F(CompilerDriverTest, DefineLineIsRewrittenAndOnlyItsOwnValuePassesAgain) {
  std::string out;
  std::string line = "#define   Speed_Max   1000  ' top speed";
  EXPECT_EQ(compiler.Compile_Line(line, out), 0);
  EXPECT_EQ(line, "#DEFINE SPEED_MAX 1000");
  std::string same = "#Define speed_max 0X03E8";
  EXPECT_EQ(compiler.Compile_Line(same, out), 0);
  std::string other = "#DEFINE SPEED_MAX 5";
  EXPECT_EQ(compiler.Compile_Line(other, out), StatementCompiler::kDuplicateName);
  EXPECT_EQ(out, "#DEFINE SPEED_MAX 1000\r\n");
  EXPECT_EQ(symbols.Find("speed_max")->VarValue, "1000");
}

TEST_F(CompilerDriverTest, TimeConstantWarningIsShownOnce) {
  std::string out;
  std::string line = "#DEFINE T 125MS";
  EXPECT_EQ(compiler.Compile_Line(line, out), 0);
  EXPECT_EQ(symbols.Find("T")->VarValue, "12");
  ASSERT_EQ(platform.Messages.size(), 1u);
  EXPECT_EQ(platform.Messages[0].Text, "Warning: Time Specification 125ms will be changed to 120ms");
}

}  // namespace
}  // namespace qmx

namespace qmx {
namespace {

// A clock that moves on by one millisecond every time it is read.
class TickingPlatform : public test::FakePlatform {
 public:
  int64_t Milliseconds() override { return ++Clock; }
};

TEST(CompilerYieldTest, EventsRunAtMostEveryThirtyMilliseconds) {
  TickingPlatform platform;
  SymbolCollection symbols;
  StatementCompiler compiler(symbols);
  std::string source;
  for (int i = 0; i < 600; ++i) source += "' line\r\n";
  std::string assembly;
  EXPECT_EQ(compiler.Compile_Source(source, assembly), 0);
  // One clock reading per line: about one event run per 30 lines, never one per line.
  EXPECT_GE(platform.DoEventsCalls, 600 / 31);
  EXPECT_LE(platform.DoEventsCalls, 600 / 30 + 1);
}

}  // namespace
}  // namespace qmx
