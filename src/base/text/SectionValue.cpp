/*
 * Reads a section line's value text into a checked double, single, whole number, flag or truth
 * value, and throws a SectionValueError built by Refusal when the text does not fit the field. The
 * clsLine overloads take the key from LeftStr and the value from RightStr, then call the
 * key-and-value forms. TextLine reads a line's untrimmed text and marks it taken, so that
 * UnreadControl afterwards refuses control characters only in the key or framing of such a line.
 * The write side turns a make's values into memory words (TryStoredWord, StoredWord) and into
 * fixed-width number texts (StoredText), and throws errors of record that InModule later restates
 * with the module named.
 */
#include "base/text/SectionValue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "base/text/FileLine.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

// Each constructor passes the message through ShownMessage, so what() holds the text as the user
// sees it.
SectionValueError::SectionValueError(const std::string& message)
    : std::runtime_error(TextConv::ShownMessage(message)) {}

SectionValueError::SectionValueError(const std::string& message, std::string key)
    : std::runtime_error(TextConv::ShownMessage(message)), key_(std::move(key)) {}

SectionValueError::SectionValueError(const std::string& message, std::string key, std::string lacks)
    : std::runtime_error(TextConv::ShownMessage(message)), key_(std::move(key)), lacks_(std::move(lacks)) {}

// The joined text goes to what(), and record and detail are also kept apart so that InModule can
// rebuild the message with the module named between them.
SectionValueError SectionValueError::OfRecord(std::string record, std::string detail, std::string key) {
  SectionValueError e(record + ": " + detail, std::move(key));
  e.record_ = std::move(record);
  e.detail_ = std::move(detail);
  return e;
}

std::string SectionValueError::InModule(std::string_view module) const {
  // A refusal not built by OfRecord has no record, so it is stated exactly as it was made.
  if (record_.empty()) return what();
  return TextConv::ShownMessage(record_ + " of " + std::string(module) + ": " + detail_ +
                                ": change it, then make the project again.");
}

namespace SectionValue {

namespace {

std::string quoted(std::string_view text) {
  std::string q;
  q.reserve(text.size() + 2);
  q += '"';
  q += text;
  q += '"';
  return q;
}

}  // namespace

SectionValueError Refusal(std::string_view key, std::string_view value, std::string_view what) {
  return SectionValueError(quoted(key) + " needs " + std::string(what) + ", not " + quoted(value));
}

double Number(std::string_view key, std::string_view value) {
  double v = 0;
  // The isfinite test also refuses a text that converts to NaN or an infinity, not only a text
  // that does not convert at all.
  if (!TextConv::TryTextToDouble(value, v) || !std::isfinite(v)) throw Refusal(key, value, "a number");
  return v;
}

namespace {

// Whether a decimal number's text holds at most 7 significant digits (the
// digits of its mantissa from the first that is not 0; trailing zeros
// count). A text in another form ("&H" hexadecimal) says no.
bool SevenDigitsAtMost(std::string_view text) {
  // Example: in "0.001234500" the leading zeros are passed over and the count runs 1,2,3,4,5,0,0,
  // which makes 7, so it passes; "12345678" fails at its eighth digit. Digits after an exponent
  // letter are never counted.
  int digits = 0;
  bool exponent = false;
  for (char c : text) {
    if (c == 'e' || c == 'E' || c == 'd' || c == 'D') exponent = true;
    else if (c >= '0' && c <= '9') {
      if (!exponent && (digits > 0 || c != '0') && ++digits > 7) return false;
    } else if (c != '.' && c != '+' && c != '-' && c != ' ' && c != '\t') {
      // Any other character, such as the '&' or 'H' of a hexadecimal text, gives false, so that
      // value is always passed through StoredSingle.
      return false;
    }
  }
  return true;
}

}  // namespace

float Single(std::string_view key, std::string_view value) {
  float v = 0;
  if (!TextConv::TryTextToSingle(value, v) || !std::isfinite(v))
    throw Refusal(key, value, "a number of the single-precision range");
  // A hand-edited text of more digits than the file writes is read as the
  // single its own saved text gives back, so that the next save and
  // opening show what this opening shows. A text of at most 7 significant
  // digits reads as it always has: its single is the single its saved
  // text reads back as already, which the conversion would only repeat.
  return SevenDigitsAtMost(value) ? v : TextConv::StoredSingle(v);
}

int32_t Whole(std::string_view key, std::string_view value, int32_t min, int32_t max) {
  int32_t v = 0;
  // The range test runs on the converted value and its bounds are inclusive: with min 0 and max
  // 65535, "65535" passes and "65536" is refused with a message naming 0 to 65535.
  if (!TextConv::TryTextToInt32(value, v) || v < min || v > max)
    throw Refusal(key, value, "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  return v;
}

int16_t Int16(std::string_view key, std::string_view value) {
  // The cast cannot change the value, because Whole has already held it to -32768 to 32767.
  return static_cast<int16_t>(Whole(key, value, -32768, 32767));
}

int32_t Int32(std::string_view key, std::string_view value) {
  return Whole(key, value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

// The range takes a word written either signed or unsigned; -1 and 65535 are kept as read here,
// and StoredWord gives both the same low 16 bits, 0xFFFF.
int32_t Word(std::string_view key, std::string_view value) { return Whole(key, value, -32768, 65535); }

bool Flag(std::string_view key, std::string_view value) {
  int32_t v = 0;
  // Only exactly 0 or 1 pass; "2" and "-1" are refused rather than read as true.
  if (!TextConv::TryTextToInt32(value, v) || (v != 0 && v != 1)) throw Refusal(key, value, "0 or 1");
  return v == 1;
}

bool Truth(std::string_view key, std::string_view value) {
  // The comparison uses the trimmed text, so " True " reads as true; a number decides by being
  // non-zero, so "0.0" is false and "-3" is true.
  const std::string text = TextConv::Trim(value);
  if (TextConv::EqualsNoCase(text, "True")) return true;
  if (TextConv::EqualsNoCase(text, "False")) return false;
  double v = 0;
  if (!TextConv::TryTextToDouble(text, v)) throw Refusal(key, value, "True, False or a number");
  return v != 0;
}

double Number(const clsLine& line) { return Number(line.LeftStr(), line.RightStr()); }
float Single(const clsLine& line) { return Single(line.LeftStr(), line.RightStr()); }
int32_t Whole(const clsLine& line, int32_t min, int32_t max) {
  return Whole(line.LeftStr(), line.RightStr(), min, max);
}
int16_t Int16(const clsLine& line) { return Int16(line.LeftStr(), line.RightStr()); }
int32_t Int32(const clsLine& line) { return Int32(line.LeftStr(), line.RightStr()); }
int32_t Word(const clsLine& line) { return Word(line.LeftStr(), line.RightStr()); }
bool Flag(const clsLine& line) { return Flag(line.LeftStr(), line.RightStr()); }
bool Truth(const clsLine& line) { return Truth(line.LeftStr(), line.RightStr()); }
// The result refers to the line's own string and is valid only while that line lives.
const std::string& Name(const clsLine& line) { return line.RightStr(); }

// Example: CutName("Pump 1 main", 7) keeps "Pump 1 " and then drops its trailing blank, giving
// "Pump 1"; a name of length characters or fewer comes back whole.
std::string CutName(std::string_view name, std::size_t length) {
  if (name.size() <= length) return std::string(name);
  std::string_view kept = name.substr(0, length);
  while (!kept.empty() && FileLine::IsBlank(kept.back())) kept.remove_suffix(1);
  return std::string(kept);
}

std::string BoxName(const clsLine& line, std::size_t length) { return CutName(line.RightStr(), length); }

// Unlike BoxName, this reads RightLine and leaves trailing blanks after the cut; a text shorter
// than length is returned whole.
std::string BoxNameAsWritten(const clsLine& line, std::size_t length) {
  const std::string& text = line.RightLine();
  return text.substr(0, std::min(length, text.size()));
}

std::string_view TextLine(const clsLine& line, LineEnds ends, std::string& scratch) {
  // The value is marked as a text before any check, which tells UnreadControl to leave this
  // value's control characters alone.
  line.TakeText();
  const std::string_view text = FileLine::Text(line.Line());
  // A text with no CR or LF is returned as a view into the line, without a copy.
  if (!TextConv::HasLineEnd(text)) return text;
  if (const std::size_t at = FileLine::FindSwallowedLine(text); at != std::string_view::npos)
    throw SwallowedLine(line.Line(), line.Line().size() - text.size() + at);
  // Kept returns the view with any lone CR or LF in place. Broken builds the result in scratch, so
  // that view is valid only until scratch next changes.
  if (ends == LineEnds::Kept) return text;
  scratch = TextConv::ToCrLf(text);
  return scratch;
}

SectionValueError SwallowedLine(std::string_view line, std::size_t at) {
  const std::string_view after = FileLine::LineAfter(line, at);
  // next is where the swallowed line begins in line; Excerpt never cuts before it, so the quoted
  // line always reaches its line end.
  const auto next = static_cast<std::size_t>(after.data() - line.data());
  return SectionValueError("the line " + quoted(FileLine::Excerpt(line, next)) + " holds " + TextConv::LineEndName(line[at]) +
                           " followed by " + quoted(FileLine::Trim(after)) +
                           ", which reads as a line of the file of its own: the line has lost its own line end "
                           "and runs on into the next");
}

std::string ControlRefusal(std::string_view line, std::size_t at, bool crLfLines) {
  const char c = line[at];
  const bool end = c == '\r' || c == '\n';
  std::string what = "the line \"" + FileLine::Excerpt(line, at) + "\" holds " +
                     (end ? TextConv::LineEndName(c) : "the control character " + TextConv::Shown(std::string_view(&c, 1))) +
                     ", which only a line of code, of a description or of a screen text may hold";
  // A lone line end is named as such and any other control character through TextConv::Shown; the
  // CR LF remark is added only for a line end.
  if (end && crLfLines) what += "; the file's lines end in CR LF, so this line runs on into the next";
  return what;
}

std::string UnreadControl(const clsLine& line) {
  const std::string_view text = line.Line();
  const FileLine::Controls c = FileLine::Controls::Of(text);
  // A control character in the key or framing is refused even when the value was taken as a text.
  if (c.Structure != std::string_view::npos) return ControlRefusal(text, c.Structure, false);
  // One in the value is refused only when no reader took this line's text; a line with neither
  // position set gives "".
  if (c.Value != std::string_view::npos && !line.TextTaken()) return ControlRefusal(text, c.Value, false);
  return "";
}

bool TryStoredWord(double value, uint16_t& out) {
  if (std::isnan(value)) return false;
  // Rounding comes before the range test, so the test sees the word itself: 65535.4 passes as
  // 65535, 65535.5 rounds half to even to 65536 and fails, and -0.5 gives 0.
  const double r = TextConv::RoundHalfEven(value);
  if (r < -32768.0 || r > 65535.0) return false;
  const int32_t w = static_cast<int32_t>(r);
  // Masking keeps the low 16 bits, which stores a negative word in two's complement: -1 gives
  // 0xFFFF, -32768 gives 0x8000 and 40000 is kept unchanged.
  out = static_cast<uint16_t>(w & 0xFFFF);
  return true;
}

SectionValueError WordError(double value, std::string_view record, std::string_view field) {
  // The message shows the rounded value, the word that failed the range, rather than the value as
  // given.
  return SectionValueError::OfRecord(std::string(record),
                                     std::string(field) + " gives the memory word " +
                                         TextConv::DoubleToText(TextConv::RoundHalfEven(value)) +
                                         ", which lies outside -32768 to 65535",
                                     std::string(field));
}

std::string StoredWord(double value, std::string_view record, std::string_view field) {
  uint16_t w = 0;
  if (!TryStoredWord(value, w)) throw WordError(value, record, field);
  // The word is passed as 0 to 65535 whatever the sign of value.
  int32_t word = w;
  return Word_To_Chars(word);
}

namespace {

// Whether text reads back within 0.1 % of value.
bool readsBack(const std::string& text, double value) {
  double v = 0;
  if (!TextConv::TryTextToDouble(text, v)) return false;
  // The tolerance is relative: for 1234.5 the read-back may differ by up to 1.2345, while for 0
  // only an exact 0 passes.
  return std::fabs(v - value) <= 0.001 * std::fabs(value);
}

// value with digits significant digits in exponent form: the mantissa's
// text ("-1.235") and the exponent.
std::pair<std::string, int> scientific(double value, int digits) {
  char buf[64];
  // Using digits - 1 decimals gives digits significant digits: 123456789 at 4 digits prints
  // "1.235e+08", which splits into "1.235" and 8.
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
  const std::string s(buf);
  const std::size_t e = s.find('e');
  return {s.substr(0, e), std::atoi(s.c_str() + e + 1)};
}

// A mantissa and an exponent without the zeros in front of it: "1.5E+8".
std::string withExponent(const std::string& mantissa, int exponent) {
  // to_string writes the exponent without the leading zeros that printf gives ("e+08").
  return mantissa + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

// value in exponent form with digits significant digits and the exponent
// without the zeros in front of it: "1.235E+8", "-4.5E-7".
std::string shortExponent(double value, int digits) {
  auto [mantissa, exponent] = scientific(value, digits);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return withExponent(mantissa, exponent);
}

// value as a whole-number mantissa of digits digits and an exponent:
// "-1235E+5", "1234E-7".
std::string wholeMantissa(double value, int digits) {
  auto [mantissa, exponent] = scientific(value, digits);
  // Removing the point multiplies the mantissa by 10 to the power digits - 1, so the exponent
  // drops by as much: 123456789 at 4 digits gives "1235" and 8 - 3 = 5, which is "1235E+5".
  mantissa.erase(std::remove(mantissa.begin(), mantissa.end(), '.'), mantissa.end());
  return withExponent(mantissa, exponent - (digits - 1));
}

}  // namespace

std::string StoredText(double value, std::string_view usual, int width, std::string_view record,
                       std::string_view field) {
  const auto fits = [width](const std::string& t) { return static_cast<int>(t.size()) <= width; };
  std::string text(usual);
  // The most significant digits that fit, in plain or exponent form.
  for (int digits = 14; !fits(text) && digits >= 1; --digits) {
    text = TextConv::GeneralText(value, digits);
    if (!fits(text)) {
      const std::string e = TextConv::GeneralText(value, digits, true);
      if (fits(e)) text = e;
    }
  }
  // Where that loses more than 0.1 %, the shorter exponent forms keep a
  // digit or two more: without the zeros in front of the exponent, then
  // with a whole-number mantissa.
  for (auto form : {shortExponent, wholeMantissa}) {
    // For example, with width 7, 123456789 as "1.23E+8" is off by 2.8 %, while the next form's
    // "1235E+5" is off by 43211, which is within 0.1 %.
    if (fits(text) && readsBack(text, value)) break;
    // The text is cleared so that, when no digit count fits, the next form or the final check
    // decides.
    text.clear();
    for (int digits = 14; digits >= 1; --digits) {
      const std::string e = form(value, digits);
      if (fits(e)) {
        text = e;
        break;
      }
    }
  }
  // This check also covers the case where neither shorter form gave a text that fits and reads
  // back.
  if (!fits(text) || !readsBack(text, value)) {
    throw SectionValueError::OfRecord(std::string(record),
                                      std::string(field) + " " + quoted(TextConv::DoubleToText(value)) +
                                          " cannot be written in " + std::to_string(width) +
                                          " characters that read back within 0.1 %",
                                      std::string(field));
  }
  // The text is padded with blanks out to width.
  return Pad_String(text, width);
}

}  // namespace SectionValue
}  // namespace qmx
