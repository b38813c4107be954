/*
 * Checks the instruction table: all 58 mnemonics, in table order, with their opcodes 0 to 57,
 * sizes, operand kinds and layouts, compared against kTable. One statement for each instruction is
 * then encoded and compared byte for byte. A final test checks that only program addresses at or
 * above 0x10000 set bit 7 of the opcode, while word addresses and numbers never touch it.
 */
#include <gtest/gtest.h>

#include <set>

#include "AssemblerTestSupport.h"
#include "FakePlatform.h"
#include "assembler/InstructionSet.h"

namespace qmx {
namespace {

using asmtest::EncodeLine;
using asmtest::HexBytes;

// The instruction set as the controller documents it: mnemonic, opcode,
// size, operand kinds ("-" for none) and layout.
struct Row {
  // Exact and case-sensitive, as FindInstruction expects.
  const char* Mnemonic;
  int Opcode;
  // Total bytes: 5 for two words, 4 for a word and a byte or a register and a word, 3 for an
  // address or two registers, 1 for the opcode alone.
  int Size;
  // Two characters: "M" for a word, "#" for a number, "$" for a program address and "-" for none.
  const char* Operands;
  const char* Layout;
};

// Row i must describe Instructions()[i], so the order of this table is tested as well as its
// contents.
const Row kTable[] = {
    {"ADD", 0, 5, "MM", "two words"},         {"ADDI", 1, 5, "M#", "two words"},
    {"SUB", 2, 5, "MM", "two words"},         {"SUBI", 3, 5, "M#", "two words"},
    {"MUL", 4, 5, "MM", "two words"},         {"MULI", 5, 5, "M#", "two words"},
    {"DIV", 6, 5, "MM", "two words"},         {"DIVI", 7, 5, "M#", "two words"},
    {"DEC", 8, 3, "M-", "address"},           {"INC", 9, 3, "M-", "address"},
    {"AND", 10, 5, "MM", "two words"},        {"ANDI", 11, 5, "M#", "two words"},
    {"OR", 12, 5, "MM", "two words"},         {"ORI", 13, 5, "M#", "two words"},
    {"NOT", 14, 3, "M-", "address"},          {"XOR", 15, 5, "MM", "two words"},
    {"XORI", 16, 5, "M#", "two words"},       {"RLL", 17, 4, "M#", "word and byte"},
    {"RLR", 18, 4, "M#", "word and byte"},    {"SLL", 19, 4, "M#", "word and byte"},
    {"SLR", 20, 4, "M#", "word and byte"},    {"BCLR", 21, 4, "M#", "word and byte"},
    {"BSET", 22, 4, "M#", "word and byte"},   {"CLR", 23, 3, "M-", "address"},
    {"MOV", 24, 5, "MM", "two words"},        {"MOVI", 25, 5, "M#", "two words"},
    {"BTST", 26, 4, "M#", "word and byte"},   {"CMP", 27, 5, "MM", "two words"},
    {"CMPI", 28, 5, "M#", "two words"},       {"CALL", 29, 3, "$-", "address"},
    {"RET", 30, 1, "--", "opcode only"},      {"JMP", 31, 3, "$-", "address"},
    {"JNE", 32, 3, "$-", "address"},          {"JEQ", 33, 3, "$-", "address"},
    {"JGT", 34, 3, "$-", "address"},          {"JGE", 35, 3, "$-", "address"},
    {"JLT", 36, 3, "$-", "address"},          {"JLE", 37, 3, "$-", "address"},
    {"END", 38, 1, "--", "opcode only"},      {"TRAN", 39, 3, "$-", "address"},
    {"MVRW", 40, 4, "#M", "register and word"}, {"MVRI", 41, 4, "##", "register and word"},
    {"MVWR", 42, 4, "M#", "word and byte"},   {"ADRW", 43, 4, "#M", "register and word"},
    {"ADRI", 44, 4, "##", "register and word"}, {"ADRR", 45, 3, "##", "two registers"},
    {"SBRW", 46, 4, "#M", "register and word"}, {"SBRI", 47, 4, "##", "register and word"},
    {"SBRR", 48, 3, "##", "two registers"},   {"MLRW", 49, 4, "#M", "register and word"},
    {"MLRI", 50, 4, "##", "register and word"}, {"MLRR", 51, 3, "##", "two registers"},
    {"DVRW", 52, 4, "#M", "register and word"}, {"DVRI", 53, 4, "##", "register and word"},
    {"DVRR", 54, 3, "##", "two registers"},   {"MVRR", 55, 3, "##", "two registers"},
    {"NOP", 56, 1, "--", "opcode only"},      {"BIQD", 57, 3, "M-", "address"},
};

// Any kind other than None is cast straight to char, so the enum values must be the very
// characters used in Operands.
char KindChar(OperandKind k) { return k == OperandKind::None ? '-' : static_cast<char>(k); }

TEST(InstructionSet, TableHoldsTheFiftyEightInstructions) {
  ASSERT_EQ(Instructions().size(), std::size(kTable));
  for (std::size_t i = 0; i < std::size(kTable); ++i) {
    const Row& r = kTable[i];
    SCOPED_TRACE(r.Mnemonic);
    const Instruction* ins = FindInstruction(r.Mnemonic);
    ASSERT_NE(ins, nullptr);
    // FindInstruction must return a pointer into the Instructions() table itself, not a copy.
    EXPECT_EQ(ins, &Instructions()[i]);
    EXPECT_EQ(ins->Opcode, r.Opcode);
    EXPECT_EQ(InstructionSize(*ins), r.Size);
    EXPECT_EQ(std::string() + KindChar(ins->Operand1) + KindChar(ins->Operand2), r.Operands);
    EXPECT_EQ(LayoutOf(ins->Form).Name, r.Layout);
  }
  EXPECT_EQ(FindInstruction("mov"), nullptr);  // mnemonics are upper case
  EXPECT_EQ(FindInstruction("#DS"), nullptr);
  EXPECT_EQ(FindInstruction(""), nullptr);
}

// X word 0123, Y word 0456, B bit 3 of X, L label 12345, N label 0010.
struct Case {
  const char* Statement;
  const char* Bytes;
};

// Worked values: 2S is 200 (C8), 50% is 512 (02 00), 100MS is 10 (0A) and 4660 is 12 34. L at
// $12345 sets bit 7 of the opcode (1F to 9F) and keeps the low 16 bits, 23 45. N at $0010 leaves
// the opcode as it is.
const Case kEncodings[] = {
    {"ADD X,Y", "00 01 23 04 56"},      {"ADDI X,#5", "01 01 23 00 05"},
    {"SUB X,Y", "02 01 23 04 56"},      {"SUBI X,#1000", "03 01 23 03 E8"},
    {"MUL X,Y", "04 01 23 04 56"},      {"MULI X,#2S", "05 01 23 00 C8"},
    {"DIV X,Y", "06 01 23 04 56"},      {"DIVI X,#0X1F00", "07 01 23 1F 00"},
    {"DEC X", "08 01 23"},              {"INC Y", "09 04 56"},
    {"AND X,Y", "0A 01 23 04 56"},      {"ANDI X,#65535", "0B 01 23 FF FF"},
    {"OR X,Y", "0C 01 23 04 56"},       {"ORI X,#1", "0D 01 23 00 01"},
    {"NOT X", "0E 01 23"},              {"XOR X,Y", "0F 01 23 04 56"},
    {"XORI X,#255", "10 01 23 00 FF"},  {"RLL X,#1", "11 01 23 01"},
    {"RLR X,#2", "12 01 23 02"},        {"SLL X,#3", "13 01 23 03"},
    {"SLR X,#300", "14 01 23 2C"},      {"BCLR X,#3", "15 01 23 03"},
    {"BSET B", "16 01 23 03"},          {"CLR X", "17 01 23"},
    {"MOV X,Y", "18 01 23 04 56"},      {"MOVI X,#50%", "19 01 23 02 00"},
    {"BTST B", "1A 01 23 03"},          {"CMP X,Y", "1B 01 23 04 56"},
    {"CMPI X,#100MS", "1C 01 23 00 0A"}, {"CALL N", "1D 00 10"},
    {"RET", "1E"},                      {"JMP L", "9F 23 45"},
    {"JNE N", "20 00 10"},              {"JEQ L", "A1 23 45"},
    {"JGT N", "22 00 10"},              {"JGE L", "A3 23 45"},
    {"JLT N", "24 00 10"},              {"JLE L", "A5 23 45"},
    {"END", "26"},                      {"TRAN L", "A7 23 45"},
    {"MVRW #1,X", "28 01 01 23"},       {"MVRI #15,#100", "29 0F 00 64"},
    {"MVWR X,#2", "2A 01 23 02"},       {"ADRW #2,Y", "2B 02 04 56"},
    {"ADRI #3,#4660", "2C 03 12 34"},   {"ADRR #1,#2", "2D 01 02"},
    {"SBRW #4,X", "2E 04 01 23"},       {"SBRI #5,#1", "2F 05 00 01"},
    {"SBRR #3,#4", "30 03 04"},         {"MLRW #6,X", "31 06 01 23"},
    {"MLRI #7,#2", "32 07 00 02"},      {"MLRR #5,#6", "33 05 06"},
    {"DVRW #8,X", "34 08 01 23"},       {"DVRI #9,#10", "35 09 00 0A"},
    {"DVRR #7,#8", "36 07 08"},         {"MVRR #15,#0", "37 0F 00"},
    {"NOP", "38"},                      {"BIQD X", "39 01 23"},
};

// Each statement's first word goes into covered, so the size check proves that every instruction
// is encoded, and that none shows a message box.
TEST(InstructionSet, EveryInstructionEncodesToItsExactBytes) {
  test::FakePlatform fake;
  SymbolCollection symbols = asmtest::StandardSymbols();
  std::set<std::string> covered;
  for (const Case& c : kEncodings) {
    SCOPED_TRACE(c.Statement);
    std::string bytes;
    ASSERT_EQ(EncodeLine(c.Statement, symbols, bytes), 0);
    EXPECT_EQ(HexBytes(bytes), c.Bytes);
    std::string mnemonic(c.Statement);
    covered.insert(mnemonic.substr(0, mnemonic.find(' ')));
  }
  EXPECT_EQ(covered.size(), Instructions().size());
  EXPECT_TRUE(fake.Messages.empty());
}

// For each address instruction: $10000 gives opcode+128 and 00 00, $1FFFF gives opcode+128 and FF
// FF, and $FFFF gives the plain opcode, so bit 16 of the address moves into bit 7 of the opcode.
TEST(InstructionSet, OnlyProgramAddressesAtOrAbove64KSetTheOpcodeTopBit) {
  SymbolCollection symbols = asmtest::StandardSymbols();
  symbols.Add("HIGH:", "Label", "$10000");
  symbols.Add("TOP:", "Label", "$1FFFF");
  symbols.Add("LOW:", "Label", "$FFFF");
  for (const Instruction& ins : Instructions()) {
    if (ins.Operand1 != OperandKind::Address) continue;
    SCOPED_TRACE(std::string(ins.Mnemonic));
    std::string bytes;
    ASSERT_EQ(EncodeLine(std::string(ins.Mnemonic) + " HIGH", symbols, bytes), 0);
    EXPECT_EQ(bytes, std::string({static_cast<char>(ins.Opcode + 128), 0, 0}));
    ASSERT_EQ(EncodeLine(std::string(ins.Mnemonic) + " TOP", symbols, bytes), 0);
    EXPECT_EQ(HexBytes(bytes.substr(1)), "FF FF");
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), ins.Opcode + 128);
    ASSERT_EQ(EncodeLine(std::string(ins.Mnemonic) + " LOW", symbols, bytes), 0);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), ins.Opcode);
  }
  // The largest word address and number never touch the opcode byte.
  std::string bytes;
  // MFFFF is the largest word address and 65535 the largest number; neither may set bit 7.
  ASSERT_EQ(EncodeLine("DEC MFFFF", symbols, bytes), 0);
  EXPECT_EQ(HexBytes(bytes), "08 FF FF");
  ASSERT_EQ(EncodeLine("MVRI #255,#65535", symbols, bytes), 0);
  EXPECT_EQ(HexBytes(bytes), "29 FF FF FF");
}

}  // namespace
}  // namespace qmx
