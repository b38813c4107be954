// Turns one quad into lines of the controller's assembly language. The
// instruction forms follow the kinds of the operands (register, number,
// #DEFINE constant, bit, word); bits and words are converted where a quad
// mixes them, and comparisons and bit operations are built from tests,
// conditional jumps and generated labels LABELk drawn from the shared label
// counter.
#pragma once

#include <cstdint>
#include <string>

#include "assembler/SymbolCollection.h"

namespace qmx {

class CodeGenerator {
 public:
  static constexpr int16_t kOk = 0;
  static constexpr int16_t kUndefined = 3;

  CodeGenerator(const SymbolCollection& symbols, int& labelCounter)
      : symbols_(symbols), labelCounter_(labelCounter) {}

  // d = a op b arrives as (d, a, op, b); d = NOT a as (d, "NOT", a, "");
  // d = a as (d, a, "", ""). Lines are appended to out, each with CR LF.
  // Returns 3 when the destination (or, for IFTEST, the value tested) is
  // neither a word nor a bit, else 0; the lines are written either way.
  int16_t Generate_Quad(std::string dest, std::string left, std::string op, std::string right,
                        std::string& out);

 private:
  bool IsReg(const std::string& t) const;
  bool IsNum(const std::string& t) const;
  bool IsConst(const std::string& t, int32_t& value) const;
  bool IsConst(const std::string& t) const;
  bool IsBit(const std::string& t) const;
  bool IsWord(const std::string& t) const;

  void Emit(std::string& out, std::string_view text);
  void Ins(std::string& out, std::string_view mnemonic, std::string_view operands);
  void Label(std::string& out, int n);
  std::string LabelName(int n) const { return "LABEL" + std::to_string(n); }

  void BitToWord(std::string& out, const std::string& bit, const std::string& word);
  void TruthToWord(std::string& out, const std::string& x, const std::string& word);
  void TruthToBit(std::string& out, const std::string& x, const std::string& bit);
  void CopyBit(std::string& out, const std::string& dest);  // after a test: set dest when it jumps not

  // The sections rewrite left and right as they convert them.
  void BitOperation(std::string& out, const std::string& dest, std::string& left, const std::string& op,
                    std::string& right);
  void Comparison(std::string& out, const std::string& dest, std::string& left, std::string op,
                  std::string& right);
  bool Arithmetic(std::string& out, const std::string& dest, std::string& left, const std::string& op,
                  std::string& right);
  void Copy(std::string& out, const std::string& dest, const std::string& left);
  void Not(std::string& out, const std::string& dest, const std::string& x);

  const SymbolCollection& symbols_;
  int& labelCounter_;
};

}  // namespace qmx
