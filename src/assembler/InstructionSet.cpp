/*
 * Holds the instruction and layout tables as constant arrays checked at compile time, and encodes
 * from them. FindInstruction maps a mnemonic to its entry through a hash table built on the first
 * call. InstructionSize and AppendEncoding then read the entry's layout, whose byte sources say
 * which opcode or operand byte goes in each position. Each opcode equals its entry's index and
 * each layout sits at its enum value, so lookup by number is plain indexing.
 */
#include "assembler/InstructionSet.h"


namespace qmx {

namespace {

using K = OperandKind;
using L = Layout;
using B = ByteSource;

// M, N and A stand for the word, number and program-address kinds, and X stands for none; they
// keep the instruction rows short.
constexpr K M = K::Word;
constexpr K N = K::Number;
constexpr K A = K::Address;
constexpr K X = K::None;

// Each row's Size says how many of its byte sources are used: 5, 4, 3, 3, 4 and 1 in enum order.
// Only the address layout carries operand bit 16, which is folded into the opcode byte.
constexpr std::array<LayoutInfo, 6> kLayouts{{
    {L::TwoWords, "two words", 5, {B::Opcode, B::Op1High, B::Op1Low, B::Op2High, B::Op2Low}},
    {L::WordByte, "word and byte", 4, {B::Opcode, B::Op1High, B::Op1Low, B::Op2Low}},
    {L::Address, "address", 3, {B::OpcodeAddressBit16, B::Op1High, B::Op1Low}},
    {L::TwoRegisters, "two registers", 3, {B::Opcode, B::Op1Low, B::Op2Low}},
    {L::RegisterWord, "register and word", 4, {B::Opcode, B::Op1Low, B::Op2High, B::Op2Low}},
    {L::OpcodeOnly, "opcode only", 1, {B::Opcode}},
}};

constexpr std::array<Instruction, 58> kInstructions{{
    {"ADD", 0, M, M, L::TwoWords},
    {"ADDI", 1, M, N, L::TwoWords},
    {"SUB", 2, M, M, L::TwoWords},
    {"SUBI", 3, M, N, L::TwoWords},
    {"MUL", 4, M, M, L::TwoWords},
    {"MULI", 5, M, N, L::TwoWords},
    {"DIV", 6, M, M, L::TwoWords},
    {"DIVI", 7, M, N, L::TwoWords},
    {"DEC", 8, M, X, L::Address},
    {"INC", 9, M, X, L::Address},
    {"AND", 10, M, M, L::TwoWords},
    {"ANDI", 11, M, N, L::TwoWords},
    {"OR", 12, M, M, L::TwoWords},
    {"ORI", 13, M, N, L::TwoWords},
    {"NOT", 14, M, X, L::Address},
    {"XOR", 15, M, M, L::TwoWords},
    {"XORI", 16, M, N, L::TwoWords},
    {"RLL", 17, M, N, L::WordByte},
    {"RLR", 18, M, N, L::WordByte},
    {"SLL", 19, M, N, L::WordByte},
    {"SLR", 20, M, N, L::WordByte},
    {"BCLR", 21, M, N, L::WordByte, true},
    {"BSET", 22, M, N, L::WordByte, true},
    {"CLR", 23, M, X, L::Address},
    {"MOV", 24, M, M, L::TwoWords},
    {"MOVI", 25, M, N, L::TwoWords},
    {"BTST", 26, M, N, L::WordByte, true},
    {"CMP", 27, M, M, L::TwoWords},
    {"CMPI", 28, M, N, L::TwoWords},
    {"CALL", 29, A, X, L::Address},
    {"RET", 30, X, X, L::OpcodeOnly},
    {"JMP", 31, A, X, L::Address},
    {"JNE", 32, A, X, L::Address},
    {"JEQ", 33, A, X, L::Address},
    {"JGT", 34, A, X, L::Address},
    {"JGE", 35, A, X, L::Address},
    {"JLT", 36, A, X, L::Address},
    {"JLE", 37, A, X, L::Address},
    {"END", 38, X, X, L::OpcodeOnly},
    {"TRAN", 39, A, X, L::Address},
    {"MVRW", 40, N, M, L::RegisterWord},
    {"MVRI", 41, N, N, L::RegisterWord},
    {"MVWR", 42, M, N, L::WordByte},
    {"ADRW", 43, N, M, L::RegisterWord},
    {"ADRI", 44, N, N, L::RegisterWord},
    {"ADRR", 45, N, N, L::TwoRegisters},
    {"SBRW", 46, N, M, L::RegisterWord},
    {"SBRI", 47, N, N, L::RegisterWord},
    {"SBRR", 48, N, N, L::TwoRegisters},
    {"MLRW", 49, N, M, L::RegisterWord},
    {"MLRI", 50, N, N, L::RegisterWord},
    {"MLRR", 51, N, N, L::TwoRegisters},
    {"DVRW", 52, N, M, L::RegisterWord},
    {"DVRI", 53, N, N, L::RegisterWord},
    {"DVRR", 54, N, N, L::TwoRegisters},
    {"MVRR", 55, N, N, L::TwoRegisters},
    {"NOP", 56, X, X, L::OpcodeOnly},
    {"BIQD", 57, M, X, L::Address},
}};

constexpr bool TablesInOrder() {
  for (std::size_t i = 0; i < kLayouts.size(); ++i)
    if (static_cast<std::size_t>(kLayouts[i].Form) != i) return false;
  for (std::size_t i = 0; i < kInstructions.size(); ++i)
    if (kInstructions[i].Opcode != i || kInstructions[i].Opcode >= 128) return false;
  return true;
}
// This check keeps the indexing in LayoutOf correct, and keeping opcodes below 128 leaves bit 7 of
// the opcode byte free for OpcodeAddressBit16.
static_assert(TablesInOrder(), "layouts follow their enum, opcodes run 0 to 57 below 128");

}  // namespace

std::span<const Instruction> Instructions() { return kInstructions; }

namespace {

// Mnemonics have at most four characters: a mnemonic's characters and its
// length packed into one number are its key, looked up in a small
// open-addressed table.
constexpr std::size_t kMaxMnemonic = 4;

constexpr bool MnemonicsFitKeys() {
  for (const Instruction& ins : kInstructions)
    if (ins.Mnemonic.empty() || ins.Mnemonic.size() > kMaxMnemonic) return false;
  return true;
}
static_assert(MnemonicsFitKeys(), "every mnemonic has one to four characters");

// The length goes in first, then each character as 8 bits, so "ADD" becomes 0x03414444. Four
// characters and the length use 40 bits, and the leading length keeps every key nonzero.
uint64_t PackMnemonic(std::string_view mnemonic) {
  uint64_t key = mnemonic.size();
  for (char c : mnemonic) key = (key << 8) | static_cast<unsigned char>(c);
  return key;
}

constexpr std::size_t kSlots = 256;  // a power of two, well above the 58 mnemonics

// The top 8 bits of the 64-bit product select one of the 256 slots.
std::size_t SlotOf(uint64_t key) { return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 56); }

struct MnemonicTable {
  std::array<uint64_t, kSlots> Keys{};  // 0 marks an empty slot (no key is 0: the length leads it)
  std::array<const Instruction*, kSlots> Entries{};
  MnemonicTable() {
    for (const Instruction& ins : kInstructions) {
      const uint64_t key = PackMnemonic(ins.Mnemonic);
      std::size_t i = SlotOf(key);
      while (Keys[i] != 0) i = (i + 1) % kSlots;
      Keys[i] = key;
      Entries[i] = &ins;
    }
  }
};

}  // namespace

const Instruction* FindInstruction(std::string_view mnemonic) {
  // The table is built on the first call; a function-local static is initialised once, even when
  // threads race.
  static const MnemonicTable table;
  // Empty texts and texts longer than four characters can match no mnemonic and would not fit the
  // packing, so they return nullptr at once.
  if (mnemonic.empty() || mnemonic.size() > kMaxMnemonic) return nullptr;
  const uint64_t key = PackMnemonic(mnemonic);
  // The probe stops at the first empty slot, and one always exists because the table is never
  // full.
  for (std::size_t i = SlotOf(key); table.Keys[i] != 0; i = (i + 1) % kSlots)
    if (table.Keys[i] == key) return table.Entries[i];
  return nullptr;
}

const LayoutInfo& LayoutOf(Layout form) { return kLayouts[static_cast<std::size_t>(form)]; }

void AppendEncoding(const Instruction& ins, int32_t operand1, int32_t operand2, std::string& out) {
  const LayoutInfo& layout = LayoutOf(ins.Form);
  // The bytes are gathered first and appended at once.
  char bytes[5];
  for (std::size_t i = 0; i < layout.Size; ++i) {
    int byte = 0;
    switch (layout.Bytes[i]) {
      case B::Opcode: byte = ins.Opcode; break;
      // Bit 16 of a program address adds 128 to the opcode: JMP to 0x12345 gives the bytes 159,
      // 0x23, 0x45.
      case B::OpcodeAddressBit16: byte = ins.Opcode + ((operand1 >> 16) & 1 ? 128 : 0); break;
      case B::Op1High: byte = operand1 >> 8; break;
      case B::Op1Low: byte = operand1; break;
      case B::Op2High: byte = operand2 >> 8; break;
      case B::Op2Low: byte = operand2; break;
    }
    // Masking keeps the low 8 bits, so Op1High of 0x12345 yields 0x23.
    bytes[i] = static_cast<char>(byte & 0xFF);
  }
  out.append(bytes, layout.Size);
}

}  // namespace qmx
