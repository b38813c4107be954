/*
 * Turns a token list "dest = expression" into quads, text lines such as "BREG0 = A AND B", by
 * operator-precedence shift and reduce. Tokens from head_ onward are shifted onto stack_. Whenever
 * the operator under the top operand binds at least as tightly as the next token, the top entries
 * are reduced to one quad, and its result temporary is pushed back. Solve_Expression handles
 * logic, comparisons and bits, and hands a list with no logic to Solve_Arithmetic, which computes
 * into LONGREGn registers. Temporaries consumed as operands are given back through the counters so
 * their numbers are reused. Any Failure thrown on the way leaves the single quad "Error".
 */
#include "compiler/ExpressionSolver.h"

#include "compiler/CompilerOperands.h"

namespace qmx {

namespace {

bool StartsWith(const std::string& text, std::string_view prefix) {
  return std::string_view(text).substr(0, prefix.size()) == prefix;
}

bool IsComparison(const std::string& t) {
  return t == "=" || t == ">" || t == "<" || t == ">=" || t == "<=" || t == "<>" || t == "!=";
}

// Precedence of an operator of the general solver, -1 for anything else.
int LogicPrecedence(const std::string& t) {
  // XOR binds loosest and * / tightest: in A OR B AND C, B AND C is reduced first.
  if (t == "XOR") return 1;
  if (t == "OR") return 2;
  if (t == "AND") return 3;
  if (t == "NOT") return 4;
  if (IsComparison(t)) return 5;
  if (t == "+" || t == "-") return 6;
  if (t == "*" || t == "/") return 7;
  return -1;
}

// Precedence of an operator of the arithmetic solver, -1 for anything else.
int ArithmeticPrecedence(const std::string& t) {
  if (t == "+" || t == "-") return 6;
  if (t == "*" || t == "/") return 7;
  return -1;
}

bool IsTemporary(const std::string& t) { return IsTemporaryName(t); }

bool BeginsWithDigit(const std::string& t) { return !t.empty() && t[0] >= '0' && t[0] <= '9'; }

}  // namespace

bool ExpressionSolver::IsOperatorWord(const std::string& token) { return LogicPrecedence(token) > 0; }

// W(0) is the top of the stack and W(1) the entry below it. Peeking past the bottom gives the
// empty string, so the rules can look without checking depth.
const std::string& ExpressionSolver::W(std::size_t i) const {
  static const std::string empty;
  return i < stack_.size() ? stack_[stack_.size() - 1 - i] : empty;
}

// The index counts from the top, and an index past the bottom throws Failure, which the solvers
// turn into a syntax error.
void ExpressionSolver::RemoveFromStack(std::size_t i) {
  if (stack_.empty()) return;  // an empty list stays empty
  if (i >= stack_.size()) throw Failure{};
  stack_.erase(stack_.end() - 1 - static_cast<std::ptrdiff_t>(i));
}

const std::string& ExpressionSolver::NextToken() const { return TokenAt(*tokens_, static_cast<long>(head_)); }

// Repeats until no rule applies. "( x" before ")" leaves x, "(" before ")" vanishes, and "( * ("
// on the stack loses its "*".
void ExpressionSolver::ApplyBracketRules() {
  bool applied = true;
  while (applied) {
    applied = false;
    if (W(1) == "(" && NextToken() == ")") {
      RemoveFromStack(1);
      ++head_;
      applied = true;
    }
    if (W(0) == "(" && NextToken() == ")") {
      RemoveFromStack(0);
      ++head_;
      applied = true;
    }
    if (W(2) == "(" && W(1) == "*" && W(0) == "(") {
      RemoveFromStack(1);
      applied = true;
    }
  }
  // The "*" that the tokenizer puts between two opening brackets is dropped
  // before it can meet a stacked "*" or "/" of the same precedence, so that
  // A * ((B)) means what it says.
  if (W(0) == "(" && NextToken() == "*" && TokenAt(*tokens_, static_cast<long>(head_) + 1) == "(") ++head_;
}

// Returns false, pushing nothing, when no token is left. A "0X" literal of more than four digits
// throws Failure.
bool ExpressionSolver::Shift() {
  if (TokensEmpty()) return false;
  std::optional<std::string> converted = Hex_Literal_To_Decimal(NextToken());
  if (!converted) throw Failure{};
  stack_.push_back(std::move(*converted));
  ++head_;
  return true;
}

// Lowering the counter lets the next result take the number just freed. NOT BREG0 becomes "BREG0 =
// NOT BREG0".
void ExpressionSolver::GiveBack(const std::string& operand) {
  if (StartsWith(operand, "BREG")) {
    --bitCounter_;
  } else if (StartsWith(operand, "WREG") || StartsWith(operand, "LONGREG")) {
    --wordCounter_;
  }
}

bool ExpressionSolver::BothKindsZero(const std::string& text) const {
  return Bit_Kind(symbols_, text) == 0 && Word_Kind(symbols_, text) == 0;
}

// The first "=" is the assignment; a second one is a comparison ("X = A = B") and sends the list
// to the general solver.
bool ExpressionSolver::Is_Arithmetic_Only(const TokenList& tokens) const {
  int equals = 0;
  for (const std::string& t : tokens) {
    if (t == "=" && ++equals >= 2) return false;
    if (t == "<" || t == ">" || t == "XOR" || t == "OR" || t == "AND" || t == "NOT") return false;
    if (Bit_Kind(symbols_, t) != 0) return false;
  }
  return true;
}

// The stack holds left, op and right as W(2), W(1) and W(0); NOT uses only W(1) and W(0).
int16_t ExpressionSolver::ReduceLogic() {
  const std::string op = W(1);
  const std::string right = W(0);
  if (op == "NOT") {
    const bool bit = Bit_Kind(symbols_, right) > 0;
    if (IsTemporary(right)) GiveBack(right);
    int16_t& counter = bit ? bitCounter_ : wordCounter_;
    std::string result = (bit ? "BREG" : "WREG") + std::to_string(counter);
    quads_->push_back(result + " = NOT " + right);
    stack_.push_back(result);
    ++counter;
    // The result now sits on top, so removing index 1 twice drops the operand and then the NOT
    // beneath it.
    RemoveFromStack(1);
    RemoveFromStack(1);
    // The quad and the stack change stand even when the result is kUndefined.
    return BothKindsZero(right) ? kUndefined : kOk;
  }
  const std::string left = W(2);
  bool bit;
  // A comparison always yields a bit. XOR, OR and AND yield a bit when either side is one,
  // otherwise a word; + - * / yield a word.
  if (IsComparison(op)) {
    bit = true;
  } else if (op == "XOR" || op == "OR" || op == "AND") {
    bit = Bit_Kind(symbols_, left) > 0 || Bit_Kind(symbols_, right) > 0;
  } else {
    bit = false;
  }
  // The operands are given back before the result's number is taken: with wordCounter_ at 2,
  // "WREG0 + WREG1" yields WREG0 and leaves the counter at 1.
  if (IsTemporary(left)) GiveBack(left);
  if (IsTemporary(right)) GiveBack(right);
  int16_t& counter = bit ? bitCounter_ : wordCounter_;
  std::string result = (bit ? "BREG" : "WREG") + std::to_string(counter);
  quads_->push_back(result + " = " + left + " " + op + " " + right);
  stack_.push_back(result);
  ++counter;
  RemoveFromStack(1);
  RemoveFromStack(1);
  RemoveFromStack(1);
  if (BothKindsZero(right) || BothKindsZero(left)) return kUndefined;
  return kOk;
}

int16_t ExpressionSolver::Solve_Expression(TokenList& tokens, std::vector<std::string>& quads) {
  if (Is_Arithmetic_Only(tokens)) return Solve_Arithmetic(tokens, quads);
  tokens_ = &tokens;
  quads_ = &quads;
  wordCounter_ = 0;
  bitCounter_ = 0;
  // Three steps per token bound the loop; running out throws Failure.
  long budget = 3 * static_cast<long>(tokens.size());
  try {
    const std::string dest = TokenAt(tokens, 0);
    // Parsing starts after dest and the "=" that follows it.
    head_ = tokens.size() < 2 ? tokens.size() : 2;
    quads.clear();
    stack_.clear();
    if (TokensEmpty()) throw Failure{};
    while (true) {
      if (TokensEmpty() && stack_.size() <= 1) break;
      if (--budget <= 0) throw Failure{};
      ApplyBracketRules();
      if (TokensEmpty() && stack_.size() <= 1) break;
      const std::string& next = NextToken();
      int incoming;
      // The end of the tokens and ")" rank 0, forcing every stacked operator down to the nearest
      // bracket to reduce.
      if (next.empty() || next == ")") {
        incoming = 0;
      } else {
        incoming = LogicPrecedence(next);
      }
      // With stack "A + B", an incoming "*" (7 against 6) is shifted, but an incoming "-" (6
      // against 6) reduces A + B first, so equal ranks group left to right. A "(" or no operator
      // below the top, or an incoming operand, forces a shift.
      int stacked = LogicPrecedence(W(1));
      if (stacked < 0) stacked = -2;
      if (incoming == -1) stacked = -2;
      if (stacked < incoming) {
        if (!Shift()) {
          if (Word_Or_Number(symbols_, W(0)) == 0 && Bit_Kind(symbols_, W(0)) == 0) {
            quads.assign(1, "Error");
            return kSyntaxError;
          }
        }
        continue;
      }
      int16_t r = ReduceLogic();
      if (r != kOk) return r;
      // The result of a bracketed part loses its "(" and consumes the ")".
      if (W(1) == "(" && NextToken() == ")") {
        RemoveFromStack(1);
        ++head_;
      }
    }
    // The value of the whole expression goes to the destination.
    const std::string value = W(0);
    if (BothKindsZero(dest) || BothKindsZero(value)) return kUndefined;
    const bool destBit = Bit_Kind(symbols_, dest) > 0;
    const bool valueBit = Bit_Kind(symbols_, value) > 0;
    // A bit/word mismatch gets a converting copy, and "X = A" alone gets one copy. Otherwise the
    // last quad's result is renamed, so "BREG0 = A AND B" becomes "X = A AND B".
    if (destBit != valueBit) {
      quads.push_back(dest + " = " + value);
    } else if (quads.empty()) {
      quads.push_back(dest + " = " + value);
    } else {
      std::string& last = quads.back();
      std::size_t eq = last.find(" =");
      last = dest + (eq == std::string::npos ? std::string() : last.substr(eq));
    }
    return kOk;
  } catch (const Failure&) {
    quads.assign(1, "Error");
    return kSyntaxError;
  }
}

int16_t ExpressionSolver::ReduceArithmetic() {
  const std::string left = W(2);
  const std::string op = W(1);
  const std::string right = W(0);
  // Word_Kind gives 2 for both WREG and LONGREG texts, and each register operand frees one number
  // before k is chosen.
  const bool regLeft = Word_Kind(symbols_, left) == 2;
  const bool regRight = Word_Kind(symbols_, right) == 2;
  if (regLeft && regRight) {
    wordCounter_ -= 2;
  } else if (regLeft || regRight) {
    wordCounter_ -= 1;
  }
  const int16_t k = wordCounter_;
  // An expression that needs more live registers than there are besides the
  // scratch register cannot be computed correctly: refuse it.
  if (k < 0 || k >= kUsableLongRegisters) return kReexamine;
  const std::string reg = "LONGREG" + std::to_string(k);
  // With k 0, "A + B" gives "LONGREG0 = A" and then "LONGREG0 = LONGREG0 + B". "LONGREG0 * C"
  // writes "LONGREG0 = LONGREG0 * C" directly.
  if (regLeft || regRight) {
    quads_->push_back(reg + " = " + left + " " + op + " " + right);
  } else {
    quads_->push_back(reg + " = " + left);
    quads_->push_back(reg + " = " + reg + " " + op + " " + right);
  }
  stack_.push_back(reg);
  ++wordCounter_;
  RemoveFromStack(1);
  RemoveFromStack(1);
  RemoveFromStack(1);
  // An unknown operand that begins with a digit, or a pair of operands that both begin with ".",
  // reports kInvalidNumber rather than kUndefined.
  if (Word_Kind(symbols_, left) == 0 || Word_Kind(symbols_, right) == 0) {
    bool bothDots = !left.empty() && left[0] == '.' && !right.empty() && right[0] == '.';
    if (BeginsWithDigit(left) || BeginsWithDigit(right) || bothDots) return kInvalidNumber;
    return kUndefined;
  }
  return kOk;
}

int16_t ExpressionSolver::Solve_Arithmetic(TokenList& tokens, std::vector<std::string>& quads) {
  tokens_ = &tokens;
  quads_ = &quads;
  quads.clear();
  stack_.clear();
  wordCounter_ = 0;
  bitCounter_ = 0;
  try {
    const std::string dest = TokenAt(tokens, 0);
    head_ = tokens.size() < 2 ? tokens.size() : 2;
    if (TokensEmpty()) throw Failure{};
    int cycles = 0;
    while (true) {
      if (TokensEmpty() && stack_.size() <= 1) break;
      // Past 1000 cycles the solve returns kReexamine rather than a syntax error.
      if (++cycles > 1000) return kReexamine;
      ApplyBracketRules();
      if (TokensEmpty() && stack_.size() <= 1) break;
      const std::string& next = NextToken();
      int incoming = (next.empty() || next == ")") ? 0 : ArithmeticPrecedence(next);
      int stacked = ArithmeticPrecedence(W(1));
      if (stacked < 0 || incoming == -1) stacked = -2;
      if (stacked < incoming) {
        if (!Shift() && Word_Or_Number(symbols_, W(0)) == 0) {
          quads.assign(1, "Error");
          return kSyntaxError;
        }
        continue;
      }
      int16_t r = ReduceArithmetic();
      if (r != kOk) return r;
      if (W(1) == "(" && NextToken() == ")") {
        RemoveFromStack(1);
        ++head_;
      }
    }
    if (Word_Kind(symbols_, dest) == 0 || Word_Kind(symbols_, W(0)) == 0) return kUndefined;
    // The final register is always copied into dest: "X = A + B" ends with "X = LONGREG0".
    quads.push_back(dest + " = " + W(0));
    return kOk;
  } catch (const Failure&) {
    quads.assign(1, "Error");
    return kSyntaxError;
  }
}

}  // namespace qmx
