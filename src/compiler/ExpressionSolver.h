// Turns the token list of one statement (destination, "=", expression) into
// an ordered list of quads, one operation each ("d = a op b", "d = NOT a",
// "d = a"). Two operator-precedence solvers: the arithmetic one keeps every
// intermediate result in a 32-bit register LONGREGk; the general one handles
// logic operators, comparisons and bits with the word and bit temporaries
// WREGk and BREGk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assembler/SymbolCollection.h"
#include "compiler/Tokenizer.h"

namespace qmx {

class ExpressionSolver {
 public:
  // Result codes (the statement compiler maps them to messages).
  static constexpr int16_t kOk = 0;
  static constexpr int16_t kSyntaxError = 1;
  static constexpr int16_t kUndefined = 3;
  static constexpr int16_t kInvalidNumber = 4;
  static constexpr int16_t kReexamine = 6;

  // LONGREG15 is the code generator's scratch register, so at most this many
  // registers may hold live intermediate results of one expression.
  static constexpr int16_t kUsableLongRegisters = 15;

  explicit ExpressionSolver(const SymbolCollection& symbols) : symbols_(symbols) {}

  // Solves tokens (consumed from the front) into quads. Arithmetic-only
  // statements go to Solve_Arithmetic. On failure quads holds "Error".
  int16_t Solve_Expression(TokenList& tokens, std::vector<std::string>& quads);
  int16_t Solve_Arithmetic(TokenList& tokens, std::vector<std::string>& quads);
  bool Is_Arithmetic_Only(const TokenList& tokens) const;

  // Whether the solvers read token as an operator (XOR, OR, AND, NOT, a
  // comparison or an arithmetic sign) rather than as an operand.
  static bool IsOperatorWord(const std::string& token);

  // The temporaries counters after the last solve.
  int16_t WordCounter() const { return wordCounter_; }
  int16_t BitCounter() const { return bitCounter_; }

 private:
  struct Failure {};
  const std::string& W(std::size_t i) const;
  void RemoveFromStack(std::size_t i);
  const std::string& NextToken() const;
  bool TokensEmpty() const { return head_ >= tokens_->size(); }
  void ApplyBracketRules();
  bool Shift();
  void GiveBack(const std::string& operand);
  bool BothKindsZero(const std::string& text) const;
  int16_t ReduceLogic();
  int16_t ReduceArithmetic();

  const SymbolCollection& symbols_;
  TokenList* tokens_ = nullptr;
  std::size_t head_ = 0;
  std::vector<std::string> stack_;  // the work stack, top at the back
  std::vector<std::string>* quads_ = nullptr;
  int16_t wordCounter_ = 0;
  int16_t bitCounter_ = 0;
};

}  // namespace qmx
