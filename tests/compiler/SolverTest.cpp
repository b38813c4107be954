/*
 * Checks the expression solver on tokenized statements against the fixed symbols of
 * CompilerTestSupport (words A to D and X, bits B1 and B2, constant K = 100). Each case compares
 * the result code and the emitted lines, joined with "; ". The expected lines show arithmetic
 * built in LONGREG registers, and comparisons and logic in WREG and BREG registers, with the
 * target assigned last. Further tests check the live-register limit, which statements
 * Is_Arithmetic_Only accepts, and the operand helpers of CompilerOperands.
 */
#include <gtest/gtest.h>

#include "CompilerTestSupport.h"
#include "compiler/CompilerOperands.h"
#include "compiler/ExpressionSolver.h"
#include "compiler/Tokenizer.h"

namespace qmx {
namespace {

using test::Join;

// One statement with its expected result code and emitted lines.
struct SolveCase {
  const char* statement;
  int result;
  const char* quads;  // joined with "; "; nullptr when not checked
};

class SolverTest : public ::testing::Test {
 protected:
  SymbolCollection symbols = test::TestSymbols();

  // A fresh solver is made per call, so every expected list numbers its registers from 0.
  int Solve(const std::string& statement, std::string& quads) {
    TokenList tokens;
    Tokenize_Line(tokens, statement);
    std::vector<std::string> out;
    ExpressionSolver solver(symbols);
    int r = solver.Solve_Expression(tokens, out);
    quads = Join(out);
    return r;
  }
};

TEST_F(SolverTest, WorkedExamples) {
  // In X = A + B * C, B * C is built first in LONGREG0, then A is added and X assigned, so * binds
  // tighter than +; in A - B - C the subtractions run left to right.
  const SolveCase cases[] = {
      {"X = A", 0, "X = A"},
      {"X = A + B * C", 0, "LONGREG0 = B; LONGREG0 = LONGREG0 * C; LONGREG0 = A + LONGREG0; X = LONGREG0"},
      {"X = A - B - C", 0, "LONGREG0 = A; LONGREG0 = LONGREG0 - B; LONGREG0 = LONGREG0 - C; X = LONGREG0"},
      {"X = ( A + B ) * ( C + D )", 0,
       "LONGREG0 = A; LONGREG0 = LONGREG0 + B; LONGREG1 = C; LONGREG1 = LONGREG1 + D; "
       "LONGREG0 = LONGREG0 * LONGREG1; X = LONGREG0"},
      {"X = A / 0X10", 0, "LONGREG0 = A; LONGREG0 = LONGREG0 / 16; X = LONGREG0"},
      {"IFTEST = ( A + B > C + D )", 0, "WREG0 = A + B; WREG1 = C + D; IFTEST = WREG0 > WREG1"},
      {"X = A AND B AND C XOR D", 0, "WREG0 = A AND B; WREG0 = WREG0 AND C; X = WREG0 XOR D"},
      {"X = B1 AND B2", 0, "BREG0 = B1 AND B2; X = BREG0"},
      {"B1 = NOT B2", 0, "B1 = NOT B2"},
      {"IFTEST = ( NOT A = B )", 0, "BREG0 = A = B; IFTEST = NOT BREG0"},
      {"IFTEST = ( B1 AND A > 3 OR NOT B2 )", 0,
       "BREG0 = A > 3; BREG0 = B1 AND BREG0; BREG1 = NOT B2; IFTEST = BREG0 OR BREG1"},
      {"IFTEST = ( ( A + B > C + D ) AND ( A + C > B + D ) )", 0,
       "WREG0 = A + B; WREG1 = C + D; BREG0 = WREG0 > WREG1; WREG0 = A + C; WREG1 = B + D; "
       "BREG1 = WREG0 > WREG1; IFTEST = BREG0 AND BREG1"},
  };
  for (const SolveCase& c : cases) {
    std::string quads;
    EXPECT_EQ(Solve(c.statement, quads), c.result) << c.statement;
    EXPECT_EQ(quads, c.quads) << c.statement;
  }
}

TEST_F(SolverTest, BracketsAndLiterals) {
  // Brackets around a single operand vanish, hex literals are written in decimal (0X1F gives 31),
  // and a bracket right after a name multiplies, so A(B) gives A * B.
  const SolveCase cases[] = {
      {"X = (A)", 0, "X = A"},
      {"X = ((A))", 0, "X = A"},
      {"X = ((A + B))", 0, "LONGREG0 = A; LONGREG0 = LONGREG0 + B; X = LONGREG0"},
      {"X = (K)", 0, "X = K"},
      {"X = A + ((B))", 0, "LONGREG0 = A; LONGREG0 = LONGREG0 + B; X = LONGREG0"},
      // The "*" between two opening brackets is dropped after "*" too.
      {"X = A * ((B))", 0, "LONGREG0 = A; LONGREG0 = LONGREG0 * B; X = LONGREG0"},
      {"X = 0X1F", 0, "X = 31"},
      {"X = 0XFFFF", 0, "X = 65535"},
      {"X = A(B)", 0, "LONGREG0 = A; LONGREG0 = LONGREG0 * B; X = LONGREG0"},
      {"B1 = A > 3", 0, "B1 = A > 3"},
      {"X = B1", 0, "X = B1"},
      {"B1 = A", 0, "B1 = A"},
      {"B1 = NOT A", 0, "WREG0 = NOT A; B1 = WREG0"},
  };
  for (const SolveCase& c : cases) {
    std::string quads;
    EXPECT_EQ(Solve(c.statement, quads), c.result) << c.statement;
    EXPECT_EQ(quads, c.quads) << c.statement;
  }
}

TEST_F(SolverTest, FailureCodes) {
  // Cases with code 1 leave the single line Error. A name missing from the table gives 3 after an
  // operator or on either side of =, but gives 1 right after a word. 5X and .A give 4. X = A B
  // gives 6, while X = A AND B B gives 1.
  const SolveCase cases[] = {
      {"X = -A", 1, "Error"},
      {"IFTEST = ( - A > B )", 3, nullptr},
      {"X = A B", 6, nullptr},
      {"X = A Q", 1, "Error"},
      {"X = A + Q", 3, nullptr},
      {"X = 5X + A", 4, nullptr},
      {"X = .5 + .A", 4, nullptr},
      {"X = .5 + A", 3, nullptr},
      {"X = (A + B", 1, "Error"},
      {"X = A + B)", 1, "Error"},
      {"X = A + 0X12345", 1, "Error"},
      {"X =", 1, "Error"},
      {"Q = A", 3, nullptr},
      {"X = Q", 3, nullptr},
      {"X = B1 AND Q", 3, nullptr},
      {"X = A AND B B", 1, "Error"},
  };
  for (const SolveCase& c : cases) {
    std::string quads;
    EXPECT_EQ(Solve(c.statement, quads), c.result) << c.statement;
    // With nullptr, only the result code is compared.
    if (c.quads) {
      EXPECT_EQ(quads, c.quads) << c.statement;
    }
  }
}

// Fifteen registers besides the scratch register LONGREG15 are all an
// expression may hold at once; one more is refused instead of colliding
// with the scratch register.
TEST_F(SolverTest, TooManyLiveRegistersIsAnError) {
  // (A + A) * ((A + A) * (...)): every level keeps its left product live.
  auto nested = [](int depth) {
    // nested(1) is X = (A + A) * ((A + A)). Each level adds one (A + A) that stays live, so depth
    // 14 holds 15 at once in LONGREG0 to LONGREG14, and depth 15 would need a sixteenth.
    std::string e = "X = ";
    for (int i = 0; i < depth; ++i) e += "(A + A) * (";
    e += "(A + A)";
    for (int i = 0; i < depth; ++i) e += ")";
    return e;
  };
  std::string quads;
  EXPECT_EQ(Solve(nested(14), quads), 0);
  EXPECT_NE(quads.find("LONGREG14"), std::string::npos);
  EXPECT_EQ(quads.find("LONGREG15"), std::string::npos);
  // Every depth past 14 returns kReexamine; 40 levels show this holds well beyond the limit.
  EXPECT_EQ(Solve(nested(15), quads), ExpressionSolver::kReexamine);
  EXPECT_EQ(Solve(nested(40), quads), ExpressionSolver::kReexamine);
}

TEST_F(SolverTest, RoutingBetweenTheSolvers) {
  // Is_Arithmetic_Only works from the tokens alone: it is false for AND, a bit operand, an IFTEST
  // target and =, and true for >=.
  ExpressionSolver solver(symbols);
  auto arithmetic = [&](const std::string& s) {
    TokenList t;
    Tokenize_Line(t, s);
    return solver.Is_Arithmetic_Only(t);
  };
  EXPECT_TRUE(arithmetic("X = A + B * (C - D) / 2"));
  EXPECT_FALSE(arithmetic("X = A AND B"));
  EXPECT_FALSE(arithmetic("X = B1"));
  EXPECT_FALSE(arithmetic("IFTEST = (A)"));
  EXPECT_FALSE(arithmetic("X = A = B"));
  EXPECT_TRUE(arithmetic("X = A >= B"));  // the compiler rejects it earlier
}

TEST(CompilerOperandsTest, KindsAndHelpers) {
  SymbolCollection s = test::TestSymbols();
  // Bit_Kind gives 2 for a BREG register, 1 for a declared bit (found regardless of letter case)
  // and 0 for a word.
  EXPECT_EQ(Bit_Kind(s, "BREG3"), 2);
  EXPECT_EQ(Bit_Kind(s, "b1"), 1);
  EXPECT_EQ(Bit_Kind(s, "A"), 0);
  // Word_Kind gives 2 for both register families and 0 for a bit; it gives 1 for a constant and
  // also for text the table lacks, such as 12MS or the empty string.
  EXPECT_EQ(Word_Kind(s, "LONGREG4"), 2);
  EXPECT_EQ(Word_Kind(s, "WREG4"), 2);
  EXPECT_EQ(Word_Kind(s, "K"), 1);
  EXPECT_EQ(Word_Kind(s, "12MS"), 1);
  EXPECT_EQ(Word_Kind(s, ""), 1);
  EXPECT_EQ(Word_Kind(s, "B1"), 0);
  // Word_Or_Number gives 2 only for a WREG register, 1 for a word or a number, and 0 for a
  // constant's name or a LONGREG register.
  EXPECT_EQ(Word_Or_Number(s, "WREG1"), 2);
  EXPECT_EQ(Word_Or_Number(s, "a"), 1);
  EXPECT_EQ(Word_Or_Number(s, "7"), 1);
  EXPECT_EQ(Word_Or_Number(s, "K"), 0);
  EXPECT_EQ(Word_Or_Number(s, "LONGREG0"), 0);
  int32_t v = 0;
  EXPECT_TRUE(Constant_Value(s, "k", v));
  EXPECT_EQ(v, 100);
  EXPECT_FALSE(Constant_Value(s, "A", v));
  // Register_Operand keeps the register's number after #.
  EXPECT_EQ(Register_Operand("LONGREG12"), "#12");
  EXPECT_TRUE(Is_Long_Register("LONGREG0"));
  EXPECT_FALSE(Is_Long_Register("LONG"));
  // Hex_Literal_To_Decimal converts 0X literals and gives 0 for a bare 0X. It returns any other
  // text unchanged, and returns no value past 0XFFFF, as with 0X10000.
  EXPECT_EQ(*Hex_Literal_To_Decimal("0X1F"), "31");
  EXPECT_EQ(*Hex_Literal_To_Decimal("0X"), "0");
  EXPECT_EQ(*Hex_Literal_To_Decimal("0XG1"), "0XG1");
  EXPECT_EQ(*Hex_Literal_To_Decimal("ABC"), "ABC");
  EXPECT_FALSE(Hex_Literal_To_Decimal("0X10000").has_value());
}

}  // namespace
}  // namespace qmx
