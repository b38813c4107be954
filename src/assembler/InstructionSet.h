// The controller's instruction set, defined once: every instruction's
// mnemonic, opcode, operand kinds and byte layout. Pass 1 takes the sizes
// from here, pass 2 the encoding; nothing else lists the instructions.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qmx {

// What an operand slot takes, named by the first character of the operand's
// resolved form: a word address "M", a number "#", a program address "$",
// or nothing.
enum class OperandKind : char { None = 0, Word = 'M', Number = '#', Address = '$' };

// Where each byte of an encoded instruction comes from. Operand words are
// stored high byte first.
enum class ByteSource : uint8_t {
  Opcode,             // the opcode
  OpcodeAddressBit16, // the opcode plus 128 when operand 1 is at 0x10000 or above
  Op1High,
  Op1Low,
  Op2High,
  Op2Low,
};

enum class Layout : uint8_t { TwoWords, WordByte, Address, TwoRegisters, RegisterWord, OpcodeOnly };

struct LayoutInfo {
  Layout Form;
  std::string_view Name;
  uint8_t Size;
  std::array<ByteSource, 5> Bytes;  // the first Size entries are used
};

struct Instruction {
  std::string_view Mnemonic;
  uint8_t Opcode;
  OperandKind Operand1;
  OperandKind Operand2;
  Layout Form;
  // The word and bit operands may be given as one bit symbol name
  // (BCLR, BSET, BTST).
  bool TakesBitSymbol = false;
};

// All 58 instructions in opcode order.
std::span<const Instruction> Instructions();

// The instruction of a mnemonic (exact, upper case), or nullptr.
const Instruction* FindInstruction(std::string_view mnemonic);

const LayoutInfo& LayoutOf(Layout form);

// Size in bytes of an encoded instruction.
inline int InstructionSize(const Instruction& ins) { return LayoutOf(ins.Form).Size; }

// Appends the bytes of ins with the numeric values of its resolved operands
// (operand 1 up to 0x1FFFF for a program address, otherwise up to 0xFFFF).
void AppendEncoding(const Instruction& ins, int32_t operand1, int32_t operand2, std::string& out);

}  // namespace qmx
