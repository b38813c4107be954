#include "base/text/SectionValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "base/text/TextConv.h"
#include "base/text/clsLine.h"

namespace qmx {
namespace {

clsLine lineOf(const std::string& text) {
  clsLine l;
  l.SetLine(text);
  return l;
}

std::string refusalOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const SectionValueError& e) {
    return e.what();
  }
  return "";
}

TEST(SectionValue, SinglesBeyondTheRangeAndNonNumbersAreRefusedWithKeyAndValue) {
  EXPECT_FLOAT_EQ(SectionValue::Single(lineOf(".MyTop = 1234.5")), 1234.5f);
  EXPECT_FLOAT_EQ(SectionValue::Single(lineOf(".MyTop = -3.4e38")), -3.4e38f);
  for (const char* bad : {"1e39", "-1e39", "3.5e38", "NaN", "Inf", "", "abc", "1.2.3"}) {
    const std::string value = bad;
    EXPECT_EQ(refusalOf([&] { SectionValue::Single(lineOf(".MyTop = " + value)); }),
              "\".MyTop\" needs a number of the single-precision range, not \"" + value + "\"")
        << bad;
  }
}

// A hand-edited single of more digits than the file writes reads as the
// single its saved text gives back, so that the next save and opening show
// what this opening shows; a text of at most 7 significant digits reads as
// the text's own single, as it always has.
TEST(SectionValue, ASingleOfMoreThanSevenDigitsReadsAsItsSavedText) {
  struct Case {
    const char* value;
    const char* reads;  // the single of this text
  };
  const Case cases[] = {
      {"0.214999989", "0.215"}, {"12.3499995", "12.35"},     {"4.7049999", "4.705"},
      {"0.215", "0.215"},       {"2.675", "2.675"},          {"1234567", "1234567"},
      {"1.234567E-30", "1.234567E-30"}, {"1.2000000000", "1.2"}, {"0012.34567891", "12.34568"},
      {"&HFFFFFFF", "2.684355E+08"},  // 268435455 in hexadecimal
  };
  for (const Case& c : cases) {
    const float v = SectionValue::Single(lineOf(std::string(".Min = ") + c.value));
    EXPECT_EQ(v, TextConv::TextToSingle(c.reads)) << c.value;
  }
  // Every value reads as the single its saved text reads back as, texts of
  // 7 digits and fewer as well, across the single range.
  for (int exponent = -45; exponent <= 38; exponent += 3)
    for (long mantissa = 1000000; mantissa <= 9999999; mantissa += 299993) {
      const std::string text = std::to_string(mantissa) + "E" + std::to_string(exponent - 6);
      float read = 0;
      if (!TextConv::TryTextToSingle(text, read)) continue;  // beyond the range
      EXPECT_EQ(SectionValue::Single(lineOf(".Min = " + text)), TextConv::StoredSingle(read)) << text;
      const std::string longer = text.substr(0, 7) + "4" + text.substr(7);
      ASSERT_TRUE(TextConv::TryTextToSingle(longer, read)) << longer;
      EXPECT_EQ(SectionValue::Single(lineOf(".Min = " + longer)), TextConv::StoredSingle(read)) << longer;
    }
}

TEST(SectionValue, WholeNumbersAndWordsKeepToTheirRange) {
  struct Case {
    const char* value;
    bool word;       // read as a word
    int32_t expect;  // when accepted
    bool accepted;
  };
  const Case cases[] = {
      {"65535", true, 65535, true},   {"-32768", true, -32768, true}, {"-1", true, -1, true},
      {"2.5", true, 2, true},         {"3.5", true, 4, true},         {"65536", true, 0, false},
      {"70000", true, 0, false},      {"-32769", true, 0, false},     {"x", true, 0, false},
      {"", true, 0, false},           {"255", false, 255, true},      {"256", false, 0, false},
      {"-1", false, 0, false},
  };
  for (const Case& c : cases) {
    const clsLine l = lineOf(std::string(".Node = ") + c.value);
    const std::string error = refusalOf([&] {
      const int32_t v = c.word ? SectionValue::Word(l) : SectionValue::Whole(l, 0, 255);
      EXPECT_EQ(v, c.expect) << c.value;
    });
    if (c.accepted) {
      EXPECT_EQ(error, "") << c.value;
    } else {
      EXPECT_EQ(error, std::string("\".Node\" needs a whole number from ") +
                           (c.word ? "-32768 to 65535" : "0 to 255") + ", not \"" + c.value + "\"")
          << c.value;
    }
  }
}

TEST(SectionValue, SixteenBitFieldsHoldMinus32768To32767) {
  for (const char* value : {"32767", "-32768", "2.5"}) {
    const clsLine l = lineOf(std::string(".Node = ") + value);
    EXPECT_EQ(refusalOf([&] { SectionValue::Int16(l); }), "") << value;
  }
  EXPECT_EQ(SectionValue::Int16(".Node", "-32768"), -32768);
  EXPECT_EQ(SectionValue::Int16(".Node", "3.5"), 4);
  for (const char* value : {"32768", "-32769", "70000", "1e39", "x", ""}) {
    const clsLine l = lineOf(std::string(".Node = ") + value);
    EXPECT_EQ(refusalOf([&] { SectionValue::Int16(l); }),
              std::string("\".Node\" needs a whole number from -32768 to 32767, not \"") + value + "\"");
  }
}

TEST(SectionValue, FlagsAreZeroOrOne) {
  EXPECT_TRUE(SectionValue::Flag(lineOf(".Enable = 1")));
  EXPECT_FALSE(SectionValue::Flag(lineOf(".Enable = 0")));
  EXPECT_EQ(refusalOf([] { SectionValue::Flag(lineOf(".Enable = 2")); }),
            "\".Enable\" needs 0 or 1, not \"2\"");
}

TEST(SectionValue, TruthValuesAreTrueFalseOrANumber) {
  const std::pair<const char*, bool> taken[] = {{"True", true}, {"false", false}, {" TRUE ", true},
                                                {"-1", true},   {"0", false},     {"0.5", true}};
  for (const auto& [value, expect] : taken)
    EXPECT_EQ(SectionValue::Truth(".BtnVal", value), expect) << value;
  for (const char* bad : {"maybe", "", "Inf", "Truth"})
    EXPECT_EQ(refusalOf([&] { SectionValue::Truth(".BtnVal", bad); }),
              std::string("\".BtnVal\" needs True, False or a number, not \"") + bad + "\"")
        << bad;
}

TEST(SectionValue, StoredWordsTakeTheLow16BitsOfMinus32768To65535) {
  uint16_t w = 0;
  ASSERT_TRUE(SectionValue::TryStoredWord(-102.0, w));
  EXPECT_EQ(w, 65434);
  ASSERT_TRUE(SectionValue::TryStoredWord(-32768.0, w));
  EXPECT_EQ(w, 0x8000);
  ASSERT_TRUE(SectionValue::TryStoredWord(65535.4, w));
  EXPECT_EQ(w, 65535);
  EXPECT_FALSE(SectionValue::TryStoredWord(65535.6, w));
  EXPECT_FALSE(SectionValue::TryStoredWord(-32768.6, w));
  EXPECT_FALSE(SectionValue::TryStoredWord(std::nan(""), w));
  EXPECT_STREQ(SectionValue::WordError(-32769, "Analog input 1", "MinLimitVolts").what(),
               "Analog input 1: MinLimitVolts gives the memory word -32769, which lies outside -32768 to "
               "65535");
}

// A number the image holds as a text of 8 characters reads back as the
// value: its own text where it fits, else the most digits that fit, the
// shorter exponent forms where the usual one loses more than 0.1 %.
TEST(SectionValue, StoredTextsReadBackWithinATenthOfAPercent) {
  struct Case {
    double value;
    const char* usual;  // the value's own text
    const char* stored;
  } cases[] = {
      {0.002441, "0.002441", "0.002441"},  // the default current gain, as it always was
      {1, "1", "1       "},
      {12345.678, "12345.678", "12345.68"},
      {0.0978000000000001, "0.0978000000000001", "0.0978  "},
      {123456789, "1.234568E+08", "1.235E+8"},  // "1.23E+08" would lose 0.37 %
      {0.0001234, "0.0001234", "1.234E-4"},     // "0.000123" would lose 0.32 %
      {-123456789, "-123456789", "-1235E+5"},   // "-1.23E+8" would lose 0.37 %
      {-0.0001234, "-0.0001234", "-1234E-7"},
      {1.7e308, "1.7E+308", "1.7E+308"},
      {-4.94065645841247E-324, "-4.94065645841247E-324", "-5E-324 "},  // the denormal it reads back as
  };
  for (const Case& c : cases) EXPECT_EQ(SectionValue::StoredText(c.value, c.usual, 8, "G", ".Gain"), c.stored) << c.usual;
  // "1.8E+308" would read as an overflow, "1.7E+308" is 5 % off.
  EXPECT_EQ(refusalOf([] { SectionValue::StoredText(1.79769313486231e308, "1.79769313486231E+308", 8, "Analog input 1", ".Gain"); }),
            "Analog input 1: .Gain \"1.79769313486231E+308\" cannot be written in 8 characters that read back within 0.1 %");
  try {
    SectionValue::StoredText(-1.17549435e-38, "-1.175494E-38", 8, "Output group 1", ".CurGain");
    ADD_FAILURE();
  } catch (const SectionValueError& e) {
    EXPECT_EQ(e.Key(), ".CurGain");  // the loader names the line of this key
  }
}

// A name that a box of n characters shows is read as the box shows it, so
// that opening its window changes nothing: a longer name keeps its first n
// characters, and a reader that trims its values drops the blanks and tabs
// the cut leaves at the end, as its next reading of the saved line would.
// A reader that keeps a name as written keeps them. A name inside its box's
// length is read as its reader reads it, a tab inside it included.
TEST(SectionValue, NamesAreReadAsTheirBoxesShowThem) {
  struct Case {
    const char* text;  // the line's text after "= "
    std::size_t box;
    const char* trimmed;  // BoxName
    const char* written;  // BoxNameAsWritten
  } cases[] = {
      {"Pump_Line_Station_7", 16, "Pump_Line_Statio", "Pump_Line_Statio"},
      {"SixteenLetterNam", 16, "SixteenLetterNam", "SixteenLetterNam"},
      {"Pump Station 12  Extra", 16, "Pump Station 12", "Pump Station 12 "},
      {"Pump_Station_12\tExtra", 16, "Pump_Station_12", "Pump_Station_12\t"},
      {"Pump_Station \t \tExtra", 16, "Pump_Station", "Pump_Station \t \t"},
      {"Short name \t", 16, "Short name", "Short name \t"},
      {"A\tB", 16, "A\tB", "A\tB"},
      {"", 16, "", ""},
      {"Mail_Input1_with_a_long_qualified_tail", 32, "Mail_Input1_with_a_long_qualifie",
       "Mail_Input1_with_a_long_qualifie"},
  };
  for (const Case& c : cases) {
    const clsLine l = lineOf(std::string("   .Name = ") + c.text);
    EXPECT_EQ(SectionValue::BoxName(l, c.box), c.trimmed) << c.text;
    EXPECT_EQ(SectionValue::BoxNameAsWritten(l, c.box), c.written) << c.text;
    // What the trimmed reader gives is saved and read back as it is.
    EXPECT_EQ(SectionValue::BoxName(lineOf(std::string("   .Name = ") + c.trimmed), c.box), c.trimmed) << c.text;
  }
}

// A field of a record that its memory record cannot hold: the load names it
// with its record; the make names the record's module too and says what to
// do, the record's control characters shown as their codes.
TEST(SectionValue, ARecordsRefusalNamesItsModuleInTheMake) {
  const SectionValueError e = SectionValue::WordError(70000, "Output group 2 (Boom)", ".CurrentP");
  EXPECT_STREQ(e.what(), "Output group 2 (Boom): .CurrentP gives the memory word 70000, which lies outside -32768 to 65535");
  EXPECT_EQ(e.Key(), ".CurrentP");
  EXPECT_EQ(e.Record(), "Output group 2 (Boom)");
  EXPECT_EQ(e.InModule("the QMX750 module \"Hyd\""),
            "Output group 2 (Boom) of the QMX750 module \"Hyd\": .CurrentP gives the memory word 70000, which lies "
            "outside -32768 to 65535: change it, then make the project again.");
  const SectionValueError shown = SectionValueError::OfRecord("Output group 1 (A\x01)", "the detail", ".Name");
  EXPECT_EQ(shown.InModule("the master module"),
            "Output group 1 (A[0x01]) of the master module: the detail: change it, then make the project again.");
  // A refusal that names no record stands as it is.
  const SectionValueError plain("\".Node\" needs a word");
  EXPECT_EQ(plain.InModule("the master module"), "\".Node\" needs a word");
}

// A value's control characters are shown as their codes: a NUL cannot cut
// the message, a line end cannot break it.
TEST(SectionValue, RefusalsShowControlCharactersAsTheirCodes) {
  EXPECT_EQ(refusalOf([] { SectionValue::Whole(".Debounce", std::string("2\0" "5", 3), 0, 10230); }),
            "\".Debounce\" needs a whole number from 0 to 10230, not \"2[0x00]5\"");
  EXPECT_EQ(refusalOf([] { SectionValue::Whole(".Debounce", "2\n5\r", 0, 10230); }),
            "\".Debounce\" needs a whole number from 0 to 10230, not \"2[0x0A]5[0x0D]\"");
}

}  // namespace
}  // namespace qmx
