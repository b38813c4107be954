/*
 * Turns one quad (destination, left operand, operator, right operand) into assembler text,
 * appending CRLF-terminated lines to out. Generate_Quad picks a path by operator: bit logic,
 * comparison, arithmetic or word logic, a plain copy, or NOT. Each path first converts operands
 * whose kind does not fit, through temporaries such as BITTEMP, LEFTBIT, RIGHTBIT, MathTemp and
 * register 15. Every branch reads labelCounter_ before emitting and advances it by the labels it
 * used, so labels stay unique across calls; operand kinds come from symbols_.
 */
#include "compiler/CodeGenerator.h"

#include "compiler/CompilerOperands.h"

namespace qmx {

namespace {

// Both "<>" and "!=" count as comparisons; JumpFor maps either to JNE.
bool IsComparison(const std::string& t) {
  return t == "=" || t == ">" || t == "<" || t == ">=" || t == "<=" || t == "<>" || t == "!=";
}

// Gives the operator that holds once the operands swap sides, e.g. 5 < X becomes X > 5; = and the
// not-equal forms stay as they are.
std::string Mirror(const std::string& op) {
  if (op == ">") return "<";
  if (op == "<") return ">";
  if (op == ">=") return "<=";
  if (op == "<=") return ">=";
  return op;
}

const char* JumpFor(const std::string& op) {
  if (op == "=") return "JEQ";
  if (op == ">") return "JGT";
  if (op == "<") return "JLT";
  if (op == ">=") return "JGE";
  if (op == "<=") return "JLE";
  return "JNE";
}

}  // namespace

bool CodeGenerator::IsReg(const std::string& t) const { return Is_Long_Register(t); }
bool CodeGenerator::IsNum(const std::string& t) const { return CompilerIsNumber(t); }
bool CodeGenerator::IsConst(const std::string& t, int32_t& value) const {
  return Constant_Value(symbols_, t, value);
}
bool CodeGenerator::IsConst(const std::string& t) const {
  int32_t v;
  return Constant_Value(symbols_, t, v);
}
bool CodeGenerator::IsBit(const std::string& t) const { return Bit_Kind(symbols_, t) > 0; }
bool CodeGenerator::IsWord(const std::string& t) const { return Word_Or_Number(symbols_, t) > 0; }

void CodeGenerator::Emit(std::string& out, std::string_view text) {
  out.append(text);
  out.append("\r\n");
}

void CodeGenerator::Ins(std::string& out, std::string_view mnemonic, std::string_view operands) {
  out.append("    ");
  out.append(mnemonic);
  // Pads the mnemonic to five characters so operands line up; e.g. "JEQ" gets two spaces before
  // its label.
  for (std::size_t n = mnemonic.size(); n < 5; ++n) out.push_back(' ');
  out.append(operands);
  out.append("\r\n");
}

void CodeGenerator::Label(std::string& out, int n) { Emit(out, LabelName(n) + ":"); }

// word = 65535 when the bit is set, 0 when it is clear.
void CodeGenerator::BitToWord(std::string& out, const std::string& bit, const std::string& word) {
  const int k = labelCounter_;
  Ins(out, "BTST", bit);
  Ins(out, "JEQ", LabelName(k));
  Ins(out, "MOVI", word + ",#65535");
  Ins(out, "JMP", LabelName(k + 1));
  Label(out, k);
  Ins(out, "CLR", word);
  Label(out, k + 1);
  labelCounter_ += 2;
}

// word = 65535 when x is not 0. A number or constant is tested through MathTemp.
void CodeGenerator::TruthToWord(std::string& out, const std::string& x, const std::string& word) {
  const int k = labelCounter_;
  // For a number or constant, x is pasted after # as the immediate loaded into MathTemp, and
  // MathTemp is compared with 0.
  if (IsNum(x) || IsConst(x)) {
    Emit(out, "    MOVI MathTemp,#" + x);
    Emit(out, "    CMPI MathTemp,#0");
  } else {
    Ins(out, "CMPI", x + ",#0");
  }
  Ins(out, "JEQ", LabelName(k));
  Ins(out, "MOVI", word + ",#65535");
  Ins(out, "JMP", LabelName(k + 1));
  Label(out, k);
  Ins(out, "CLR", word);
  Label(out, k + 1);
  labelCounter_ += 2;
}

// bit set when the word x is not 0.
void CodeGenerator::TruthToBit(std::string& out, const std::string& x, const std::string& bit) {
  // CMPI sets the condition CopyBit's JEQ reads: a word equal to 0 leaves the bit clear.
  Ins(out, "CMPI", x + ",#0");
  CopyBit(out, bit);
}

// The tail shared by the bit copies: after a test whose JEQ means "false",
// set dest or clear it.
void CodeGenerator::CopyBit(std::string& out, const std::string& dest) {
  // JEQ reaches label k, which clears dest; otherwise dest is set and control jumps past to k+1.
  const int k = labelCounter_;
  Ins(out, "JEQ", LabelName(k));
  Ins(out, "BSET", dest);
  Ins(out, "JMP", LabelName(k + 1));
  Label(out, k);
  Ins(out, "BCLR", dest);
  Label(out, k + 1);
  labelCounter_ += 2;
}

void CodeGenerator::BitOperation(std::string& out, const std::string& dest, std::string& left,
                                 const std::string& op, std::string& right) {
  // A word operand becomes the truth bit BITTEMP. A #DEFINE constant counts
  // as a number here: its value decides, as it would for a literal.
  for (std::string* operand : {&left, &right}) {
    int32_t value = 0;
    // Bits pass through untouched; an operand that is neither bit, number, constant nor word stays
    // as written.
    if (IsBit(*operand)) continue;
    if (IsNum(*operand) || IsConst(*operand, value)) {
      if (IsNum(*operand)) value = CompilerLiteralValue(*operand);
      // Only a value above 0 sets BITTEMP; e.g. literal 3 emits BSET BITTEMP, literal 0 emits BCLR
      // BITTEMP.
      Emit(out, value > 0 ? "    BSET BITTEMP" : "    BCLR BITTEMP");
      *operand = "BITTEMP";
    } else if (IsWord(*operand)) {
      TruthToBit(out, *operand, "BITTEMP");
      *operand = "BITTEMP";
    }
  }
  // BOR and BAND use two labels from k, BXOR three.
  const int k = labelCounter_;
  // BOR: either set bit jumps to k, which sets dest; falling through both tests clears it.
  if (op == "BOR") {
    Ins(out, "BTST", left);
    Ins(out, "JNE", LabelName(k));
    Ins(out, "BTST", right);
    Ins(out, "JNE", LabelName(k));
    Ins(out, "BCLR", dest);
    Ins(out, "JMP", LabelName(k + 1));
    Label(out, k);
    Ins(out, "BSET", dest);
    Label(out, k + 1);
    labelCounter_ += 2;
  } else if (op == "BAND") {
    // BAND: either clear bit jumps to k, which clears dest; only two set bits reach BSET.
    Ins(out, "BTST", left);
    Ins(out, "JEQ", LabelName(k));
    Ins(out, "BTST", right);
    Ins(out, "JEQ", LabelName(k));
    Ins(out, "BSET", dest);
    Ins(out, "JMP", LabelName(k + 1));
    Label(out, k);
    Ins(out, "BCLR", dest);
    Label(out, k + 1);
    labelCounter_ += 2;
  } else {  // BXOR
    // BXOR branches on left first: with left set, a set right goes to k+1 and clears dest; with
    // left clear (k), a set right sets dest; equal bits end at k+1.
    Ins(out, "BTST", left);
    Ins(out, "JEQ", LabelName(k));
    Ins(out, "BTST", right);
    Ins(out, "JNE", LabelName(k + 1));
    Ins(out, "BSET", dest);
    Ins(out, "JMP", LabelName(k + 2));
    Label(out, k);
    Ins(out, "BTST", right);
    Ins(out, "JEQ", LabelName(k + 1));
    Ins(out, "BSET", dest);
    Ins(out, "JMP", LabelName(k + 2));
    Label(out, k + 1);
    Ins(out, "BCLR", dest);
    Label(out, k + 2);
    labelCounter_ += 3;
  }
}

void CodeGenerator::Comparison(std::string& out, const std::string& dest, std::string& left, std::string op,
                               std::string& right) {
  // A bit compared with anything compares truth values, 0 or 65535.
  if (IsBit(left)) {
    // When only the right side is a bit, the left word is turned into its truth value, so both
    // sides compare as 0 or 65535; e.g. X = B1 with X = 7 compares 65535 with B1's word.
    BitToWord(out, left, "LEFTBIT");
    left = "LEFTBIT";
  } else if (IsBit(right)) {
    TruthToWord(out, left, "LEFTBIT");
    left = "LEFTBIT";
  }
  if (IsBit(right)) {
    BitToWord(out, right, "RIGHTBIT");
    right = "RIGHTBIT";
  } else if (left == "LEFTBIT") {
    TruthToWord(out, right, "RIGHTBIT");
    right = "RIGHTBIT";
  }
  // A number (or #DEFINE constant) on the left moves to the right, where
  // the immediate form takes it; the operator is mirrored.
  if (IsNum(left) || IsConst(left)) {
    std::swap(left, right);
    op = Mirror(op);
    // When the new left is a number or constant too, it is loaded into MathTemp so only the right
    // stays immediate.
    if (IsNum(left) || IsConst(left)) {
      Emit(out, "    MOVI MathTemp,#" + left);
      left = "MathTemp";
    }
  }
  int32_t value = 0;
  if (IsNum(right)) {
    Ins(out, "CMPI", left + ",#" + right);
  } else if (IsConst(right, value)) {
    // A constant is emitted by its value, a literal as written.
    Ins(out, "CMPI", left + ",#" + std::to_string(value));
  } else {
    Ins(out, "CMP", left + "," + right);
  }
  const int k = labelCounter_;
  // The jump reaches k, which sets dest, when the comparison holds; otherwise dest is cleared.
  Ins(out, JumpFor(op), LabelName(k));
  Emit(out, "    BCLR  " + dest);
  Ins(out, "JMP", LabelName(k + 1));
  Label(out, k);
  Ins(out, "BSET", dest);
  Label(out, k + 1);
  labelCounter_ += 2;
}

// Returns false for the two short cases that end the quad early.
bool CodeGenerator::Arithmetic(std::string& out, const std::string& dest, std::string& left, const std::string& op,
                               std::string& right) {
  if (IsBit(left)) {
    BitToWord(out, left, "LEFTBIT");
    left = "LEFTBIT";
  }
  if (IsBit(right)) {
    BitToWord(out, right, "RIGHTBIT");
    right = "RIGHTBIT";
  }
  // X = X - X and X = X / X need no arithmetic: they become 0 and 1 directly, and Generate_Quad
  // then returns kOk without the dest checks.
  if (op == "-" && left == dest && right == dest) {
    Emit(out, "    CLR " + dest);
    return false;
  }
  if (op == "/" && left == dest && right == dest) {
    Ins(out, "MOVI", dest + ",#1");
    return false;
  }
  int32_t value = 0;
  // For + * and the word logic, Y = X + Y is swapped to Y = Y + X so dest is already the left
  // operand; - and / are left in order.
  if (left != dest && right == dest && op != "-" && op != "/") {
    std::swap(left, right);
  } else if (IsReg(right) && !IsReg(left)) {
    if (IsNum(left)) {
      Emit(out, "    MVRI #15,#" + left);
    } else if (IsConst(left, value)) {
      Emit(out, "    MVRI #15,#" + std::to_string(value));
    } else {
      Emit(out, "    MVRW #15," + left);
    }
    left = "LONGREG15";
  } else if (left != dest && right == dest) {
    Emit(out, "    MOV  MathTemp," + right);
    right = "MathTemp";
  }
  // Unless a register is involved, dest first receives the left value, so the two-operand
  // instruction below works in place on dest.
  if (left != dest && !IsReg(left) && !IsReg(right)) {
    if (IsNum(left)) {
      Emit(out, "    MOVI  " + dest + ",#" + left);
    } else if (IsConst(left, value)) {
      Ins(out, "MOVI", dest + ",#" + std::to_string(value));
    } else {
      Ins(out, "MOV", dest + "," + left);
    }
  }
  // Looked up once; value then holds the constant for whichever form below uses it.
  const bool constRight = IsConst(right, value);
  if (IsReg(dest)) {
    std::string base;
    if (op == "+") base = "AD";
    else if (op == "-") base = "SB";
    else if (op == "*") base = "ML";
    else if (op == "/") base = "DV";
    else return true;  // word logic has no register form
    // Register forms append RI, RR or RW to the base for an immediate, register or word right
    // operand; e.g. + with a register dest and literal 4 emits ADRI.
    const std::string d = Register_Operand(dest);
    if (IsNum(right)) {
      Ins(out, base + "RI", d + ",#" + right);
    } else if (constRight) {
      Ins(out, base + "RI", d + ",#" + std::to_string(value));
    } else if (IsReg(right)) {
      // With both operands in registers other than dest, the operation runs into the left register
      // and the result is then moved to dest.
      if (left != dest && IsReg(left)) {
        Ins(out, base + "RR", Register_Operand(left) + "," + Register_Operand(right));
        Ins(out, "MVRR", d + "," + Register_Operand(left));
      } else {
        Ins(out, base + "RR", d + "," + Register_Operand(right));
      }
    } else {
      Ins(out, base + "RW", d + "," + right);
    }
    return true;
  }
  std::string mn;
  if (op == "+") mn = "ADD";
  else if (op == "-") mn = "SUB";
  else if (op == "*") mn = "MUL";
  else if (op == "/") mn = "DIV";
  else mn = op;  // XOR, AND, OR
  if (IsNum(right)) {
    Ins(out, mn + "I", dest + ",#" + right);
  } else if (constRight) {
    if (op == "OR") {
      Emit(out, "    ORI " + dest + ",#" + std::to_string(value));
    } else {
      Ins(out, mn + "I", dest + ",#" + std::to_string(value));
    }
  } else {
    Ins(out, mn, dest + "," + right);
  }
  return true;
}

void CodeGenerator::Copy(std::string& out, const std::string& dest, const std::string& left) {
  // Copying a name onto itself emits nothing.
  if (left == dest) return;
  int32_t value = 0;
  // A register dest is filled by MVRI, MVRR or MVRW according to the source kind.
  if (IsReg(dest)) {
    const std::string d = Register_Operand(dest);
    if (IsNum(left)) Ins(out, "MVRI", d + ",#" + left);
    else if (IsConst(left, value)) Ins(out, "MVRI", d + ",#" + std::to_string(value));
    else if (IsReg(left)) Ins(out, "MVRR", d + "," + Register_Operand(left));
    else Ins(out, "MVRW", d + "," + left);
    return;
  }
  // A word dest takes a bit source as 0 or 65535 through BitToWord.
  if (IsWord(dest)) {
    if (IsReg(left)) Ins(out, "MVWR", dest + "," + Register_Operand(left));
    else if (IsNum(left)) Ins(out, "MOVI", dest + ",#" + left);
    else if (IsConst(left, value)) Ins(out, "MOVI", dest + ",#" + std::to_string(value));
    else if (IsBit(left)) BitToWord(out, left, dest);
    else Ins(out, "MOV", dest + "," + left);
    return;
  }
  // Otherwise dest is taken as a bit: literal 0 clears it and any other literal sets it; e.g. B1 =
  // 2 emits BSET B1.
  if (IsNum(left)) {
    Ins(out, left == "0" ? "BCLR" : "BSET", dest);
  } else if (IsBit(left)) {
    Ins(out, "BTST", left);
    CopyBit(out, dest);
  } else if (IsConst(left, value)) {
    // A constant is loaded into a temporary and compared with 0, so CopyBit sets dest when it is
    // nonzero.
    Emit(out, "    MOVI Mathtemp,#" + std::to_string(value));
    Emit(out, "    CMPI Mathtemp,#0");
    CopyBit(out, dest);
  } else {
    // Any remaining source is read as a word, and dest is set when it is not 0.
    TruthToBit(out, left, dest);
  }
}

void CodeGenerator::Not(std::string& out, const std::string& dest, const std::string& x) {
  // A bit is inverted by branching; a word gets the bitwise NOT, after x is copied into dest
  // unless x already is dest.
  if (IsBit(x)) {
    const int k = labelCounter_;
    Ins(out, "BTST", x);
    Ins(out, "JEQ", LabelName(k));
    Ins(out, "BCLR", dest);
    Ins(out, "JMP", LabelName(k + 1));
    Label(out, k);
    Emit(out, "    BSET  " + dest);
    Label(out, k + 1);
    labelCounter_ += 2;
  } else if (IsNum(x)) {
    Ins(out, "MOVI", dest + ",#" + x);
    Ins(out, "NOT", dest);
  } else if (x != dest) {
    Ins(out, "MOV", dest + "," + x);
    Ins(out, "NOT", dest);
  } else {
    Ins(out, "NOT", dest);
  }
}

int16_t CodeGenerator::Generate_Quad(std::string dest, std::string left, std::string op, std::string right,
                                     std::string& out) {
  // Word logic with a bit on either side becomes the bit form, e.g. B1 AND X becomes BAND, with X
  // reduced to its truth bit.
  if ((IsBit(left) || IsBit(right)) && (op == "XOR" || op == "OR" || op == "AND")) op = "B" + op;
  if (op == "BAND" || op == "BOR" || op == "BXOR") {
    BitOperation(out, dest, left, op, right);
  } else if (IsComparison(op)) {
    Comparison(out, dest, left, op, right);
  } else if (op == "+" || op == "-" || op == "*" || op == "/" || op == "XOR" || op == "OR" || op == "AND") {
    // A false Arithmetic result skips the checks below.
    if (!Arithmetic(out, dest, left, op, right)) return kOk;
  } else if (op.empty()) {
    Copy(out, dest, left);
  } else if (left == "NOT") {
    Not(out, dest, op);
    // The value of a NOT is its operand's: IF (NOT B1) THEN tests B1.
    left = op;
  }
  // After the code is emitted, a dest that is neither word nor bit reports kUndefined; an IFTEST
  // dest also needs a word or bit in left, which is why a NOT's left became its operand.
  if (!IsWord(dest) && !IsBit(dest)) return kUndefined;
  if (dest == "IFTEST" && !IsWord(left) && !IsBit(left)) return kUndefined;
  return kOk;
}

}  // namespace qmx
