/*
 * Checks the operand helpers. Literal_Value turns "%", "MS", "S", "SV" and "0X" forms into stored
 * integers and shows a message box when a time must be rounded. Is_Number decides which forms
 * count as literals. The hex helpers read upper-case digits only, and Decimal_Too_Large checks the
 * leading decimal number. Resolve_Operand rewrites an operand into its "M", "#" or "$" form, and
 * Expand_Bit_Operand splits a bit symbol into its word and bit number. A FakePlatform records
 * every message box and gives its queued answers.
 */
#include <gtest/gtest.h>

#include "AssemblerTestSupport.h"
#include "FakePlatform.h"
#include "assembler/OperandLiteral.h"
#include "assembler/OperandResolver.h"

namespace qmx {
namespace {

struct ValueCase {
  const char* Text;
  int32_t Value;
  const char* Warning;  // "" when no box is shown
};

TEST(LiteralValue, ScalesRoundsAndWarnsAsTheUnitsSay) {
  // Worked values: 50% of 1023 is 511.5, which rounds to even, 512. 25% is 255.75, giving 256.
  // 150% stops at 1023. MS divides by 10, so 125 gives 12.5, which becomes 12 with a warning. S
  // multiplies by 100, and 1000S gives 100000 with no cap here. Hex needs exactly four upper-case
  // digits.
  const ValueCase cases[] = {
      {"50%", 512, ""},  // 511.5 rounds to even
      {"25%", 256, ""},
      {"33.3%", 341, ""},
      {"100%", 1023, ""},
      {"150%", 1023, ""},
      {"0%", 0, ""},
      {"100MS", 10, ""},
      {"125MS", 12, "Warning: Time Specification 125ms will be changed to 120ms"},
      {"135MS", 14, "Warning: Time Specification 135ms will be changed to 140ms"},
      {"5MS", 0, "Warning: Time Specification 5ms will be changed to 0ms"},
      {"100ms", 10, ""},
      {"2S", 200, ""},
      {"1.5S", 150, ""},
      {".5S", 50, ""},
      {"655S", 65500, ""},
      {"1000S", 100000, ""},
      {"5SV", 145, ""},
      {"12SV", 349, ""},
      {"0X1F00", 7936, ""},
      {"0x00ff", 0, ""},  // lower-case hex digits are not read
      {"0X12", 0, ""},    // fewer than four digits
      {"1234", 1234, ""},
      {"12.5", 12, ""},  // halves go to the even neighbour
      {"13.5", 14, ""},
      {"", 0, ""},
      {"ABC", 0, ""},
      {"%", 0, ""},
      {"99999999999", 0, ""},  // beyond 32 bits
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.Text);
    test::FakePlatform fake;
    std::string text = c.Text;
    EXPECT_EQ(Literal_Value(text), c.Value);
    // A non-empty Warning expects exactly one OK/Cancel box with no title; an empty one expects no
    // box.
    if (*c.Warning) {
      ASSERT_EQ(fake.Messages.size(), 1u);
      EXPECT_EQ(fake.Messages[0].Text, c.Warning);
      EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::OKCancel);
      EXPECT_EQ(fake.Messages[0].Title, "");
    } else {
      EXPECT_TRUE(fake.Messages.empty());
    }
  }
}

// Literal_Value also strips the unit or prefix from the caller's string. The Cancel queued in
// Answers is what the box returns.
TEST(LiteralValue, RemovesTheSuffixOrPrefixFromTheCallersText) {
  test::FakePlatform fake;
  std::string t = "125MS";
  fake.Answers.push_back(MsgResult::Cancel);  // Cancel changes nothing
  EXPECT_EQ(Literal_Value(t), 12);
  EXPECT_EQ(t, "125");
  t = "0X1F00";
  Literal_Value(t);
  EXPECT_EQ(t, "1F00");
  t = "33.3%";
  Literal_Value(t);
  EXPECT_EQ(t, "33.3");
}

// An empty string counts as a number. A decimal point is accepted with "S", "SV" and "%" but not
// alone or with "MS". Suffixes and the "0X" prefix ignore case, but hex digits must be upper-case
// and exactly four.
TEST(IsNumber, AcceptsTheLiteralFormsOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"", true},        {"1234", true},     {"12.5", false},   {"-5", false},
      {"12.5S", true},   {".5S", true},      {"5.S", false},    {"1.2.3S", false},
      {"12.5MS", false}, {"125MS", true},    {"125ms", true},   {"MS", true},
      {"5SV", true},     {"1.5SV", true},    {"50%", true},     {"50.%", false},
      {"33.3%", true},   {"0X1F00", true},   {"0x1F00", true},  {"0X12", false},
      {"0X1F000", false}, {"0X1FG0", false}, {"0X1f00", false}, {"ABC", false},
      {"1 2", false},
  };
  for (const auto& [text, expected] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(Is_Number(text), expected);
  }
}

// Lower-case and empty input read as false. Hex_To_Dec needs at least four digits and reads at
// most five, so "123456" gives 0x12345.
TEST(HexHelpers, ReadUpperCaseDigitsOnly) {
  EXPECT_EQ(Hex_Digit("A"), 10);
  EXPECT_EQ(Hex_Digit("9"), 9);
  EXPECT_FALSE(Hex_Digit("a"));
  EXPECT_FALSE(Hex_Digit(""));
  EXPECT_EQ(Hex_To_Dec("0123"), 0x123);
  EXPECT_EQ(Hex_To_Dec("12345"), 0x12345);
  EXPECT_EQ(Hex_To_Dec("123456"), 0x12345);  // characters after the fifth are ignored
  EXPECT_FALSE(Hex_To_Dec("123"));
  EXPECT_FALSE(Hex_To_Dec("12G4"));
  EXPECT_EQ(Hex_Byte("2C"), 0x2C);
  EXPECT_TRUE(Is_Hex(""));
  EXPECT_TRUE(Is_Hex("09AF"));
  EXPECT_FALSE(Is_Hex("09af"));
}

// A leading "#" is skipped and only the leading digits are read, so "#1000S" checks just 1000 and
// passes; text that starts with a letter is never too large.
TEST(DecimalTooLarge, ReadsTheLeadingDecimalNumber) {
  EXPECT_TRUE(Decimal_Too_Large("#70000"));
  EXPECT_TRUE(Decimal_Too_Large("70000 X"));
  EXPECT_TRUE(Decimal_Too_Large("99999999999999999999"));
  EXPECT_FALSE(Decimal_Too_Large("#65535"));
  EXPECT_FALSE(Decimal_Too_Large("#1000S"));
  EXPECT_FALSE(Decimal_Too_Large("M1234"));
  EXPECT_FALSE(Decimal_Too_Large(""));
}

struct ResolveCase {
  const char* Text;
  OperandKind Kind;
  int Result;
  const char* Resolved;  // compared when Result is 0
};

// Word: a name becomes "M" plus its address, and a trailing comma is dropped. Number: the value is
// written as four hex digits, so #K (50%) gives 512, #0200, and #655S gives 65500, #FFDC. Address:
// only a label name is accepted, and a written "$" address is refused. With None, only an empty
// operand passes.
TEST(ResolveOperand, TurnsOperandsIntoTheirEncodableForm) {
  test::FakePlatform fake;
  SymbolCollection s = asmtest::StandardSymbols();
  s.Add("T", "Define", "#12MS");
  s.Add("BIG", "Define", "#70000");
  const ResolveCase cases[] = {
      {"X", OperandKind::Word, 0, "M0123"},
      {"X,", OperandKind::Word, 0, "M0123"},  // the trailing comma of operand 1
      {"M0ABC", OperandKind::Word, 0, "M0ABC"},
      {"B", OperandKind::Word, 1, ""},        // a bit is no word
      {"K", OperandKind::Word, 1, ""},
      {"L", OperandKind::Word, 1, ""},        // a label is no word
      {"M00123", OperandKind::Word, 1, ""},   // more than four digits
      {"M123", OperandKind::Word, 1, ""},
      {"#5", OperandKind::Number, 0, "#0005"},
      {"#", OperandKind::Number, 0, "#0000"},
      {"#K", OperandKind::Number, 0, "#0200"},
      {"#655S", OperandKind::Number, 0, "#FFDC"},
      {"#1000S", OperandKind::Number, 4, ""},
      {"#BIG", OperandKind::Number, 4, ""},
      {"#X", OperandKind::Number, 1, ""},     // a word is no number
      {"5", OperandKind::Number, 1, ""},      // no "#"
      {"#0X12G4", OperandKind::Number, 1, ""},  // not all hex digits
      {"#0X1F00", OperandKind::Number, 0, "#1F00"},
      {"L", OperandKind::Address, 0, "$12345"},
      {"N", OperandKind::Address, 0, "$0010"},
      {"$0010", OperandKind::Address, 1, ""},  // a direct address is refused
      {"X", OperandKind::Address, 1, ""},
      {"", OperandKind::None, 0, ""},
      {"X", OperandKind::None, 1, ""},
  };
  for (const ResolveCase& c : cases) {
    SCOPED_TRACE(c.Text);
    std::string t = c.Text;
    int r = Resolve_Operand(t, c.Kind, s);
    EXPECT_EQ(r, c.Result);
    if (r == 0) {
      EXPECT_EQ(t, c.Resolved);
    }
  }
  EXPECT_TRUE(fake.Messages.empty());

  // A #DEFINE time warns at every use.
  for (int i = 0; i < 2; ++i) {
    std::string t = "#T";
    EXPECT_EQ(Resolve_Operand(t, OperandKind::Number, s), 0);
    EXPECT_EQ(t, "#0001");
  }
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>(2, "Warning: Time Specification 12ms will be changed to 10ms"));
}

// A bit symbol becomes its word, with operand 1's comma, and "#bit" in op2. A word is resolved and
// op2 is left unchanged. An unknown name, or a bit value with an extra field, returns 1.
TEST(ExpandBitOperand, GivesTheBitsWordAndNumber) {
  SymbolCollection s = asmtest::StandardSymbols();
  std::string op1 = "B", op2;
  EXPECT_EQ(Expand_Bit_Operand(op1, op2, s), 0);
  EXPECT_EQ(op1, "M0123,");
  EXPECT_EQ(op2, "#3");
  op1 = "X";
  op2.clear();
  EXPECT_EQ(Expand_Bit_Operand(op1, op2, s), 0);
  EXPECT_EQ(op1, "M0123");
  EXPECT_EQ(op2, "");
  op1 = "NOPE";
  EXPECT_EQ(Expand_Bit_Operand(op1, op2, s), 1);
  s.Add("W3", "Bit", "M0001,#2,#3");
  op1 = "W3";
  EXPECT_EQ(Expand_Bit_Operand(op1, op2, s), 1);
}

}  // namespace
}  // namespace qmx
