#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/text/TextConv.h"

using namespace qmx::TextConv;

namespace {

TEST(TextConv, ValReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"12abc", 12},     {"  1 2 3", 123},  {"-3.5", -3.5},    {"+7", 7},         {".5", 0.5},
      {"1.5e2x", 150},   {"1D2", 100},      {"1e", 1},         {"1.2.3", 1.2},    {"abc", 0},
      {"", 0},           {"&HFF", 255},     {"&hff", 255},     {"&HFFFF", -1},    {"&H10000", 65536},
      {"&HFFFFFFFF", -1}, {"&O17", 15},     {"&H", 0},         {"&HFG", 15},      {"\t42\n", 42},
      {"1,000", 1},      {"-", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << c.text;
}

TEST(TextConv, TryParseNumberWantsTheWholeText) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  } cases[] = {
      {" 12 ", true, 12},  {"-0.25", true, -0.25}, {"1E3", true, 1000}, {"&H1F", true, 31},
      {"12abc", false, 0}, {"", false, 0},         {"  ", false, 0},    {"1.2.3", false, 0},
      {"abc", false, 0},   {"&HZZ", false, 0},     {"+", false, 0},     {"1e999", false, 0},
  };
  for (const auto& c : cases) {
    double v = -99;
    EXPECT_EQ(TryParseNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

TEST(TextConv, IntegerFieldsRoundHalvesToEven) {
  struct Case {
    const char* text;
    bool ok;
    int16_t value;
  } cases[] = {
      {"2.5", true, 2},       {"3.5", true, 4},      {"-2.5", true, -2},  {"-3.5", true, -4},
      {"2.51", true, 3},      {"32767", true, 32767}, {"-32768", true, -32768},
      {"32767.5", false, 0},  {"40000", false, 0},   {"x", false, 0},     {"", false, 0},
  };
  for (const auto& c : cases) {
    int16_t v = 0;
    EXPECT_EQ(TryTextToInt16(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_EQ(TextToInt16("junk", 7), 7);
  EXPECT_EQ(TextToInt32("2147483647"), 2147483647);
  EXPECT_EQ(TextToInt32("2147483648", -1), -1);
}

TEST(TextConv, RoundingToIntegers) {
  EXPECT_EQ(RoundHalfEven(12.5), 12);
  EXPECT_EQ(RoundHalfEven(13.5), 14);
  EXPECT_EQ(RoundHalfEven(511.5), 512);
  EXPECT_EQ(RoundHalfEven(-0.5), 0);
  EXPECT_EQ(RoundHalfEven(-1.5), -2);
  EXPECT_EQ(RoundHalfEven(2.4999), 2);
  EXPECT_EQ(RoundToInt16(1e9), 32767);
  EXPECT_EQ(RoundToInt32(-1e12), INT32_MIN);
  EXPECT_EQ(RoundToInt32(NAN), 0);
  int32_t out = 0;
  EXPECT_FALSE(TryRoundToInt32(3e9, out));
  EXPECT_EQ(RoundToWord(-1), 65535);
  EXPECT_EQ(RoundToWord(65536 + 258), 258);
  EXPECT_EQ(RoundToWord(2.5), 2);
}

TEST(TextConv, NumbersToText) {
  EXPECT_EQ(IntToText(42), "42");
  EXPECT_EQ(IntToText(-7), "-7");
  EXPECT_EQ(StrInt(42), " 42");
  EXPECT_EQ(StrInt(-7), "-7");
  struct Case {
    float value;
    const char* text;
  } singles[] = {
      {0.5f, "0.5"},       {100.0f, "100"},       {0.002441f, "0.002441"}, {0.0f, "0"},
      {-1.25f, "-1.25"},   {1234567.0f, "1234567"}, {12345678.0f, "1.234568E+07"},
      {0.0001f, "0.0001"}, {0.00001f, "0.00001"}, {0.000001f, "1E-06"},  {3.1415927f, "3.141593"}, {1e20f, "1E+20"},
      {0.1f, "0.1"},
  };
  for (const auto& c : singles) EXPECT_EQ(SingleToText(c.value), c.text) << c.text;
  EXPECT_EQ(DoubleToText(0.1), "0.1");
  EXPECT_EQ(DoubleToText(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(DoubleToText(123456789012345.0), "123456789012345");
  EXPECT_EQ(DoubleToText(1e15), "1E+15");
  EXPECT_EQ(DoubleToText(-2.5e-7), "-2.5E-07");
  EXPECT_EQ(BoolToText(true), "True");
  EXPECT_EQ(BoolToText(false), "False");
}

TEST(TextConv, FixedDecimals) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {1.005, 2, "1.01"}, {2.5, 0, "3"},      {0, 2, "0.00"},     {-0.001, 2, "0.00"},
      {-1.5, 1, "-1.5"},  {99.995, 2, "100.00"}, {0.05, 1, "0.1"}, {1234.5678, 3, "1234.568"},
      {1e-9, 2, "0.00"},  {5, 2, "5.00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

// What a numeric box shows and its record stores: a half goes to the even
// neighbour on the value's decimal digits, whole numbers as RoundHalfEven
// (and so as RoundToInt16 stores them), decimals as ScaleDecimalHalfEven
// scales them.
TEST(TextConv, DigitsShownAsTheRecordRounds) {
  struct Case {
    double value;
    int digits;
    const char* text;
  } cases[] = {
      {100.5, 0, "100"},  {101.5, 0, "102"},   {6.5, 0, "6"},        {-2.5, 0, "-2"},
      {0.125, 2, "0.12"}, {0.135, 2, "0.14"},  {2.0625, 3, "2.062"}, {10.35, 1, "10.4"},
      {-0.04, 1, "0.0"},  {1000.0 / 3, 2, "333.33"}, {300, 0, "300"}, {5, 2, "5.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DigitsText(c.value, c.digits), c.text) << c.value;
    EXPECT_EQ(DigitsText(RoundToDigits(c.value, c.digits), c.digits), c.text) << c.value;
  }
  EXPECT_EQ(RoundToDigits(100.5, 0), RoundToInt16(100.5));
  EXPECT_DOUBLE_EQ(RoundToDigits(0.125, 2) * 100, ScaleDecimalHalfEven(0.125, 2));
}

// A single field holds the single its 7-digit file text reads back as: a
// value of 8 or 9 significant digits is held as the single of that text,
// which a box shows the same now and after a save and a reopen (the single
// of 0.214999989 itself would show "0.21", its text "0.215" "0.22").
TEST(TextConv, StoredSingleIsTheSingleItsSavedTextReadsBackAs) {
  struct Case {
    const char* typed;
    const char* saved;  // the file's text of the value
    int digits;         // a box's decimals
    const char* shown;  // what the box shows of the value held
  };
  const Case cases[] = {
      {"0.214999989", "0.215", 2, "0.22"},  {"0.21499999", "0.215", 2, "0.22"},
      {"0.20500001", "0.205", 2, "0.20"},   {"12.3499995", "12.35", 1, "12.4"},
      {"1.2500001", "1.25", 1, "1.2"},      {"0.250500009", "0.2505", 3, "0.250"},
      {"142.857143", "142.8571", 2, "142.86"}, {"33.37", "33.37", 1, "33.4"},
      {"-4.78500003", "-4.785", 2, "-4.78"}, {"123456789", "1.234568E+08", 0, "123456800"},
      {"1.4012984e-45", "1.401298E-45", 2, "0.00"},
  };
  for (const Case& c : cases) {
    double typed = 0;
    ASSERT_TRUE(TryParseNumber(c.typed, typed)) << c.typed;
    const float held = StoredSingle(typed);
    EXPECT_EQ(SingleToText(held), c.saved) << c.typed;
    EXPECT_EQ(held, TextToSingle(c.saved)) << c.typed;
    EXPECT_EQ(DigitsText(held, c.digits), c.shown) << c.typed;
    EXPECT_EQ(StoredSingle(held), held) << c.typed << ": a second saving changes it";
  }
  // The largest single and a value no single holds: the range's end, as
  // the file writes it; NaN 0.
  EXPECT_EQ(SingleToText(StoredSingle(3.4028234e38)), "3.402823E+38");
  EXPECT_EQ(StoredSingle(1e300), TextToSingle("3.402823E+38"));
  EXPECT_EQ(StoredSingle(std::nan("")), 0.0f);
}

// Every single a text of at most 7 significant digits reads as is left
// exactly as it is, so that every project file reads and saves as before:
// across the whole single range, and for singles of every bit pattern the
// conversion taken twice gives what it gave once (save, open and save
// again give the same text).
TEST(TextConv, StoredSingleKeepsEverySevenDigitSingle) {
  for (int exponent = -45; exponent <= 38; ++exponent)
    for (long mantissa = 1000000; mantissa <= 9999999; mantissa += 29989) {
      const std::string text = std::to_string(mantissa) + "E" + std::to_string(exponent - 6);
      float read = 0;
      if (!TryTextToSingle(text, read) || read == 0) continue;  // beyond the range
      ASSERT_EQ(StoredSingle(read), read) << text;
      ASSERT_EQ(StoredSingle(-read), -read) << text;
    }
  uint32_t bits = 12345;
  for (int i = 0; i < 60000; ++i) {
    bits = bits * 1664525u + 1013904223u;
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    if (!std::isfinite(f)) continue;
    const float once = StoredSingle(f);
    ASSERT_EQ(StoredSingle(once), once) << SingleToText(f);
    ASSERT_EQ(SingleToText(StoredSingle(once)), SingleToText(once)) << SingleToText(f);
  }
}

TEST(TextConv, Hexadecimal) {
  EXPECT_EQ(Hex(0), "0");
  EXPECT_EQ(Hex(255), "FF");
  EXPECT_EQ(Hex(65536), "10000");
  EXPECT_EQ(Hex(-1), "FFFFFFFF");
  EXPECT_EQ(HexPad(0x1F, 4), "001F");
  EXPECT_EQ(HexPad(0x12345, 4), "12345");
  uint32_t v = 0;
  EXPECT_TRUE(TryParseHex("fFfF", v));
  EXPECT_EQ(v, 65535u);
  EXPECT_FALSE(TryParseHex("", v));
  EXPECT_FALSE(TryParseHex("12G", v));
  EXPECT_FALSE(TryParseHex("123456789", v));
}

TEST(TextConv, TrimCaseAndLineEnds) {
  EXPECT_EQ(Trim("  a b \t "), "a b \t");
  EXPECT_EQ(LTrim("  a "), "a ");
  EXPECT_EQ(RTrim("  a "), "  a");
  EXPECT_EQ(UCase("abc_1\xE9"), "ABC_1\xC9");
  EXPECT_EQ(LCase("ABC\xC9"), "abc\xE9");
  EXPECT_TRUE(EqualsNoCase("Pump", "PUMP"));
  EXPECT_FALSE(EqualsNoCase("Pump", "Pumps"));
  EXPECT_LT(CompareNoCase("abc", "ABD"), 0);
  EXPECT_EQ(CompareNoCase("abc", "ABC"), 0);
  EXPECT_EQ(CrLfToLf("a\r\nb\rc\n"), "a\nb\rc\n");
  EXPECT_EQ(ToCrLf("a\nb\rc\r\nd"), "a\r\nb\r\nc\r\nd");
  // Every text of up to seven CRs, LFs and letters: each lone CR and lone
  // LF becomes CR LF, each CR LF stays.
  std::vector<std::string> texts{""};
  for (std::size_t k = 0; k < texts.size(); ++k)
    if (texts[k].size() < 7)
      for (char c : {'\r', '\n', 'a'}) texts.push_back(texts[k] + c);
  for (const std::string& t : texts) {
    std::string expected;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
        expected += "\r\n";
        ++i;
      } else if (t[i] == '\r' || t[i] == '\n') {
        expected += "\r\n";
      } else {
        expected += t[i];
      }
    }
    ASSERT_EQ(ToCrLf(t), expected);
    // A text handed over comes back as it is when nothing changes.
    ASSERT_EQ(ToCrLf(std::string(t)), expected);
    ASSERT_EQ(HasCrLfOnly(t), expected == t);
    ASSERT_EQ(HasLineEnd(t), t.find_first_of("\r\n") != std::string::npos);
  }
  EXPECT_FALSE(HasLineEnd(std::string_view()));  // no data at all
  EXPECT_EQ(FirstFileLine("a\nb\r\nc"), "a");
  EXPECT_EQ(FirstFileLine("a\r\nb"), "a");
  EXPECT_EQ(FirstFileLine("abc"), "abc");
  EXPECT_EQ(Shown(std::string("a\0\x1F\x7F\xE9", 5)), "a[0x00][0x1F][0x7F]\xE9");
  // A message keeps its own CR LF line breaks; every other control
  // character, a lone CR or LF among them, shows as its code.
  EXPECT_EQ(ShownMessage(std::string("a\r\nb\nc\0d\r", 9)), "a\r\nb[0x0A]c[0x00]d[0x0D]");
  EXPECT_EQ(ShownMessage("\r\r\n\x07"), "[0x0D]\r\n[0x07]");
  EXPECT_EQ(EnsureCrLf("x"), "x\r\n");
  EXPECT_EQ(EnsureCrLf("x\r\n"), "x\r\n");
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
  EXPECT_TRUE(TextToBool("true"));
  EXPECT_FALSE(TextToBool("False", true));
  EXPECT_TRUE(TextToBool("-1"));
  EXPECT_TRUE(TextToBool("maybe", true));

  std::unordered_map<std::string, int, NoCaseHash, NoCaseEqual> m;
  m["Pump"] = 1;
  EXPECT_EQ(m.count("PUMP"), 1u);
  EXPECT_EQ(m.count("pumps"), 0u);
}


// A file is split by its own line end, the one that ends its first line:
// CR LF files as they stand, LF and CR files with that character made
// CR LF and the other left inside its line. A CR LF in an LF or a CR file
// names its line; a CR or LF left inside a line is reported.
TEST(TextConv, FileLinesFollowTheFirstLinesEnd) {
  struct Case {
    std::string in;
    std::string text;
    LineEnd end;
    int otherEndLine;
    bool inside;
  } cases[] = {
      {"", "", LineEnd::CrLf, 0, false},
      {"a", "a", LineEnd::CrLf, 0, false},
      {"a\r\nb\r\n", "a\r\nb\r\n", LineEnd::CrLf, 0, false},
      {"a\r\nb\nc\rd\r\n", "a\r\nb\nc\rd\r\n", LineEnd::CrLf, 0, true},
      {"a\nb\n", "a\r\nb\r\n", LineEnd::Lf, 0, false},
      {"\n\n", "\r\n\r\n", LineEnd::Lf, 0, false},
      {"a\nb\rc\n", "a\r\nb\rc\r\n", LineEnd::Lf, 0, true},
      {"a\nb\r\nc\nd\r\n", "a\r\nb\r\r\nc\r\nd\r\r\n", LineEnd::Lf, 2, true},
      {"a\rb\r", "a\r\nb\r\n", LineEnd::Cr, 0, false},
      {"a\rb\nc\r", "a\r\nb\nc\r\n", LineEnd::Cr, 0, true},
      {"a\rb\r\nc\r", "a\r\nb\r\n\nc\r\n", LineEnd::Cr, 2, true},
      {"\r\r\n", "\r\n\r\n\n", LineEnd::Cr, 2, true},
  };
  for (const Case& c : cases) {
    const FileLines lines = ToFileLines(std::string(c.in));
    EXPECT_EQ(lines.Text, c.text) << Shown(c.in);
    EXPECT_EQ(lines.End, c.end) << Shown(c.in);
    EXPECT_EQ(lines.OtherEndLine, c.otherEndLine) << Shown(c.in);
    EXPECT_EQ(lines.LineEndInside, c.inside) << Shown(c.in);
  }
}

}  // namespace
