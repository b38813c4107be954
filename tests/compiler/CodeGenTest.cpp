/*
 * Checks the code generator by feeding it quad strings and comparing the text it emits with
 * expected assembly lines. Generate splits a case on "; ", tokenizes each quad, and passes the
 * pieces to Generate_Quad, which appends to one output string. Expected builds the matching text
 * from the same "; " form. The label counter starts at 0 for each case, so every case's labels
 * begin at LABEL0. The return value of the last quad is compared as well.
 */
#include <gtest/gtest.h>

#include "CompilerTestSupport.h"
#include "compiler/CodeGenerator.h"
#include "compiler/Tokenizer.h"

namespace qmx {
namespace {

// The expected lines are written as the worked examples write them: labels
// from the first column, instruction lines without their four leading
// blanks but with the exact spacing after the mnemonic.
std::string Expected(const std::string& items) {
  // Empty input gives an empty string, which is how a case such as "X = X" expects no output at
  // all.
  std::string out;
  if (items.empty()) return out;
  std::size_t pos = 0;
  // The loop stops after the last item: there end is items.size(), so pos becomes size + 2 and the
  // condition fails.
  while (pos <= items.size()) {
    std::size_t end = items.find("; ", pos);
    if (end == std::string::npos) end = items.size();
    std::string item = items.substr(pos, end - pos);
    // An item ending in ':' is a label and stays in the first column; every other item gets four
    // leading blanks. Each line ends in CR LF, so "CLR X; LABEL0:" becomes "    CLR
    // X\r\nLABEL0:\r\n".
    out += (item.back() == ':' ? item : "    " + item) + "\r\n";
    pos = end + 2;
  }
  return out;
}

// Describes one generator case: the quads to run, the expected return of the last quad, and the
// expected lines.
struct GenCase {
  const char* quads;  // "; "-separated
  // The cases expect 3 where the destination is a register or an undefined name, and 0 otherwise.
  int result;
  const char* lines;  // "; "-separated, as Expected() reads them
};

class CodeGenTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each TEST_F, so each test starts from its own copy of the test
  // symbols.
  SymbolCollection symbols = test::TestSymbols();

  // Runs the quads through the generator with the label counter at 0 and
  // gives the output; result receives the last quad's result.
  std::string Generate(const std::string& quads, int& result, int& labels) {
    // The counter is reset here rather than by the caller, so the label numbers in the expected
    // text always start from LABEL0.
    labels = 0;
    // The counter is handed to the generator and read back by the caller afterwards; the label
    // test relies on the generator advancing it.
    CodeGenerator gen(symbols, labels);
    std::string out;
    std::size_t pos = 0;
    // One token list is reused for every quad of the case.
    TokenList t;
    while (pos <= quads.size()) {
      std::size_t end = quads.find("; ", pos);
      if (end == std::string::npos) end = quads.size();
      Tokenize_Line(t, quads.substr(pos, end - pos));
      // Token 1 is the "=" and is skipped, so "X = A - X" passes X, A, -, X. Result is overwritten
      // on each pass, so only the last quad's value reaches the caller.
      result = gen.Generate_Quad(TokenAt(t, 0), TokenAt(t, 2), TokenAt(t, 3), TokenAt(t, 4), out);
      pos = end + 2;
    }
    return out;
  }

  // Runs every case in the array, including those after a failure, because EXPECT_EQ does not stop
  // the test.
  void Check(const GenCase* cases, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      int result = -1, labels = 0;
      // The quad text is streamed into the failure message, so a failing case can be found in the
      // table.
      EXPECT_EQ(Generate(cases[i].quads, result, labels), Expected(cases[i].lines)) << cases[i].quads;
      EXPECT_EQ(result, cases[i].result) << cases[i].quads;
    }
  }
};

TEST_F(CodeGenTest, WorkedExamples) {
  const GenCase cases[] = {
      {"LONGREG0 = B; LONGREG0 = LONGREG0 + C; LONGREG0 = A - LONGREG0; X = LONGREG0", 0,
       "MVRW #0,B; ADRW #0,C; MVRW #15,A; SBRR #15,#0; MVRR #0,#15; MVWR X,#0"},
      {"LONGREG0 = B; LONGREG0 = LONGREG0 + C; LONGREG0 = A * LONGREG0; X = LONGREG0", 0,
       "MVRW #0,B; ADRW #0,C; MLRW #0,A; MVWR X,#0"},
      {"WREG0 = A + B; X = WREG0 AND C", 0, "MOV  WREG0,A; ADD  WREG0,B; MOV  X,WREG0; AND  X,C"},
      {"IFTEST = 5 < A", 0, "CMPI A,#5; JGT  LABEL0; BCLR  IFTEST; JMP  LABEL1; LABEL0:; BSET IFTEST; LABEL1:"},
      {"IFTEST = A = K", 0, "CMPI A,#100; JEQ  LABEL0; BCLR  IFTEST; JMP  LABEL1; LABEL0:; BSET IFTEST; LABEL1:"},
      {"IFTEST = B1 OR B2", 0,
       "BTST B1; JNE  LABEL0; BTST B2; JNE  LABEL0; BCLR IFTEST; JMP  LABEL1; LABEL0:; BSET IFTEST; LABEL1:"},
      {"BREG0 = B1 OR 5; X = BREG0", 0,
       "BSET BITTEMP; BTST B1; JNE  LABEL0; BTST BITTEMP; JNE  LABEL0; BCLR BREG0; JMP  LABEL1; LABEL0:; "
       "BSET BREG0; LABEL1:; BTST BREG0; JEQ  LABEL2; MOVI X,#65535; JMP  LABEL3; LABEL2:; CLR  X; LABEL3:"},
      {"B1 = K", 0, "MOVI Mathtemp,#100; CMPI Mathtemp,#0; JEQ  LABEL0; BSET B1; JMP  LABEL1; LABEL0:; BCLR B1; LABEL1:"},
      {"X = NOT 5", 0, "MOVI X,#5; NOT  X"},
  };
  // std::size takes the count from the array itself, so adding a case needs no other change.
  Check(cases, std::size(cases));
}

TEST_F(CodeGenTest, WordArithmeticAndCopies) {
  // Covers word arithmetic, long-register arithmetic, constant loads, bit copies and NOT, each as
  // a single quad.
  const GenCase cases[] = {
      {"X = X - X", 0, "CLR X"},
      {"X = X / X", 0, "MOVI X,#1"},
      {"X = X + X", 0, "ADD  X,X"},
      {"X = 5 + A", 0, "MOVI  X,#5; ADD  X,A"},
      {"X = K + A", 0, "MOVI X,#100; ADD  X,A"},
      {"X = A - X", 0, "MOV  MathTemp,X; MOV  X,A; SUB  X,MathTemp"},
      {"X = A + X", 0, "ADD  X,A"},
      {"X = A OR 3", 0, "MOV  X,A; ORI  X,#3"},
      {"X = A OR K", 0, "MOV  X,A; ORI X,#100"},
      {"X = A XOR K", 0, "MOV  X,A; XORI X,#100"},
      {"X = A * B1", 0,
       "BTST B1; JEQ  LABEL0; MOVI RIGHTBIT,#65535; JMP  LABEL1; LABEL0:; CLR  RIGHTBIT; LABEL1:; MOV  X,A; "
       "MUL  X,RIGHTBIT"},
      // A register destination counts as undefined; only the last quad of a
      // statement, whose destination is never a register, decides.
      {"LONGREG0 = 5", 3, "MVRI #0,#5"},
      {"LONGREG0 = K", 3, "MVRI #0,#100"},
      {"LONGREG1 = LONGREG0", 3, "MVRR #1,#0"},
      {"LONGREG0 = LONGREG0 / 16", 3, "DVRI #0,#16"},
      {"LONGREG0 = LONGREG0 - K", 3, "SBRI #0,#100"},
      {"LONGREG0 = LONGREG0 * LONGREG1", 3, "MLRR #0,#1"},
      {"LONGREG0 = 7 - LONGREG0", 3, "MVRI #15,#7; SBRR #15,#0; MVRR #0,#15"},
      {"X = 7", 0, "MOVI X,#7"},
      {"X = K", 0, "MOVI X,#100"},
      {"X = X", 0, ""},
      {"B1 = 0", 0, "BCLR B1"},
      {"B1 = 00", 0, "BSET B1"},
      {"B1 = 3", 0, "BSET B1"},
      {"B1 = B2", 0, "BTST B2; JEQ  LABEL0; BSET B1; JMP  LABEL1; LABEL0:; BCLR B1; LABEL1:"},
      {"B1 = A", 0, "CMPI A,#0; JEQ  LABEL0; BSET B1; JMP  LABEL1; LABEL0:; BCLR B1; LABEL1:"},
      {"X = B1", 0, "BTST B1; JEQ  LABEL0; MOVI X,#65535; JMP  LABEL1; LABEL0:; CLR  X; LABEL1:"},
      {"X = NOT A", 0, "MOV  X,A; NOT  X"},
      {"X = NOT X", 0, "NOT  X"},
      {"B1 = NOT B2", 0, "BTST B2; JEQ  LABEL0; BCLR B1; JMP  LABEL1; LABEL0:; BSET  B1; LABEL1:"},
  };
  Check(cases, std::size(cases));
}

TEST_F(CodeGenTest, ComparisonsAndBitOperations) {
  // Each comparison writes a bit to IFTEST through a pair of labels. A bit operand is first
  // widened into LEFTBIT or RIGHTBIT.
  const GenCase cases[] = {
      {"IFTEST = B1 = A", 0,
       "BTST B1; JEQ  LABEL0; MOVI LEFTBIT,#65535; JMP  LABEL1; LABEL0:; CLR  LEFTBIT; LABEL1:; "
       "CMPI A,#0; JEQ  LABEL2; MOVI RIGHTBIT,#65535; JMP  LABEL3; LABEL2:; CLR  RIGHTBIT; LABEL3:; "
       "CMP  LEFTBIT,RIGHTBIT; JEQ  LABEL4; BCLR  IFTEST; JMP  LABEL5; LABEL4:; BSET IFTEST; LABEL5:"},
      {"IFTEST = 1 = B1", 0,
       "MOVI MathTemp,#1; CMPI MathTemp,#0; JEQ  LABEL0; MOVI LEFTBIT,#65535; JMP  LABEL1; LABEL0:; "
       "CLR  LEFTBIT; LABEL1:; BTST B1; JEQ  LABEL2; MOVI RIGHTBIT,#65535; JMP  LABEL3; LABEL2:; "
       "CLR  RIGHTBIT; LABEL3:; CMP  LEFTBIT,RIGHTBIT; JEQ  LABEL4; BCLR  IFTEST; JMP  LABEL5; LABEL4:; "
       "BSET IFTEST; LABEL5:"},
      {"IFTEST = 5 >= 3", 0,
       "MOVI MathTemp,#3; CMPI MathTemp,#5; JLE  LABEL0; BCLR  IFTEST; JMP  LABEL1; LABEL0:; BSET IFTEST; LABEL1:"},
      {"IFTEST = A <> B", 0, "CMP  A,B; JNE  LABEL0; BCLR  IFTEST; JMP  LABEL1; LABEL0:; BSET IFTEST; LABEL1:"},
      {"IFTEST = A != B", 0, "CMP  A,B; JNE  LABEL0; BCLR  IFTEST; JMP  LABEL1; LABEL0:; BSET IFTEST; LABEL1:"},
      // A constant on the left is moved to the immediate side like a number.
      {"IFTEST = K < A", 0, "CMPI A,#100; JGT  LABEL0; BCLR  IFTEST; JMP  LABEL1; LABEL0:; BSET IFTEST; LABEL1:"},
      {"B1 = B2 XOR A", 0,
       "CMPI A,#0; JEQ  LABEL0; BSET BITTEMP; JMP  LABEL1; LABEL0:; BCLR BITTEMP; LABEL1:; "
       "BTST B2; JEQ  LABEL2; BTST BITTEMP; JNE  LABEL3; BSET B1; JMP  LABEL4; LABEL2:; BTST BITTEMP; "
       "JEQ  LABEL3; BSET B1; JMP  LABEL4; LABEL3:; BCLR B1; LABEL4:"},
      {"B1 = 0 AND B2", 0,
       "BCLR BITTEMP; BTST BITTEMP; JEQ  LABEL0; BTST B2; JEQ  LABEL0; BSET B1; JMP  LABEL1; LABEL0:; "
       "BCLR B1; LABEL1:"},
      // A constant as the word side of a bit operation counts by its value.
      {"B1 = B2 AND K", 0,
       "BSET BITTEMP; BTST B2; JEQ  LABEL0; BTST BITTEMP; JEQ  LABEL0; BSET B1; JMP  LABEL1; LABEL0:; "
       "BCLR B1; LABEL1:"},
  };
  Check(cases, std::size(cases));
}

TEST_F(CodeGenTest, UndefinedDestinationsAndTests) {
  // These destinations or operands fall outside the word and bit cases, and the generator returns
  // 3 for them.
  const GenCase cases[] = {
      {"Q = A", 3, "CMPI A,#0; JEQ  LABEL0; BSET Q; JMP  LABEL1; LABEL0:; BCLR Q; LABEL1:"},
      {"LONGREG0 = A", 3, "MVRW #0,A"},
      {"IFTEST = K", 3, "MOVI Mathtemp,#100; CMPI Mathtemp,#0; JEQ  LABEL0; BSET IFTEST; JMP  LABEL1; LABEL0:; "
                        "BCLR IFTEST; LABEL1:"},
      {"IFTEST = Q", 3, "CMPI Q,#0; JEQ  LABEL0; BSET IFTEST; JMP  LABEL1; LABEL0:; BCLR IFTEST; LABEL1:"},
      // IF (NOT B1) THEN tests B1: the operand of the NOT is its value.
      {"IFTEST = NOT B1", 0, "BTST B1; JEQ  LABEL0; BCLR IFTEST; JMP  LABEL1; LABEL0:; BSET  IFTEST; LABEL1:"},
  };
  Check(cases, std::size(cases));
}

// The counter is not reset between quads of one Generate call, so later quads continue the
// numbering. Each comparison uses two labels (0 to 3), and the BXOR uses three more (4 to 6).
TEST_F(CodeGenTest, LabelsNumberOnFromTheCounter) {
  int result = 0, labels = 0;
  std::string out = Generate("BREG0 = A > B; BREG1 = C < D; IFTEST = BREG0 BXOR BREG1", result, labels);
  EXPECT_NE(out.find("LABEL0:"), std::string::npos);
  EXPECT_NE(out.find("LABEL3:"), std::string::npos);
  EXPECT_NE(out.find("LABEL6:"), std::string::npos);
  // Seven labels, LABEL0 through LABEL6, leave the counter at 7.
  EXPECT_EQ(labels, 7);
}

}  // namespace
}  // namespace qmx
