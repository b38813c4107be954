/*
 * Recognises and converts numeric operand literals: plain decimals, hex after "0x", and values
 * with the suffixes MS, SV, S and %, each scaled to an integer. Is_Number checks only the form.
 * Literal_Value strips the suffix or prefix from the caller's own text, reads the rest and rounds
 * the scaled value, yielding 0 when the text cannot be read. Decimal_Too_Large is the separate
 * 65535 limit check on raw operands.
 */
#include "assembler/OperandLiteral.h"

#include <cmath>
#include <limits>

#include "base/forms/Platform.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The suffix must already be in upper case; only the text's characters are upper-cased for the
// comparison.
bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  std::string_view tail = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (Upper(tail[i]) != suffix[i]) return false;
  return true;
}

bool StartsWithHexPrefix(std::string_view text) {
  return text.size() >= 2 && text[0] == '0' && Upper(text[1]) == 'X';
}

// Every character a digit, except that up to maxPoints may be ".".
bool DigitsWithPoints(std::string_view text, int maxPoints) {
  int points = 0;
  for (char c : text) {
    if (c == '.') {
      if (++points > maxPoints) return false;
    } else if (!IsDigit(c)) {
      return false;
    }
  }
  return true;
}

// Reads a number as a single-precision value; nothing when the text is no
// number or lies beyond the single-precision range.
std::optional<float> ReadSingle(std::string_view text) {
  double value = 0;
  if (!TextConv::TryParseNumber(text, value)) return std::nullopt;
  if (std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

// Rounds half to even into a 32-bit signed integer; nothing when the value
// lies outside that range.
std::optional<int32_t> RoundToInt32(double value) {
  int32_t out = 0;
  if (!TextConv::TryRoundToInt32(value, out)) return std::nullopt;
  return out;
}

int32_t OrZero(std::optional<int32_t> v) { return v.value_or(0); }

}  // namespace

bool Is_Number(std::string_view text) {
  // Hex needs exactly four digits after "0x", in upper case, because Is_Hex accepts only 0-9 and
  // A-F.
  if (text.size() == 6 && StartsWithHexPrefix(text)) return Is_Hex(text.substr(2));
  // MS and SV are tested before S, since both end in S.
  if (EndsWithNoCase(text, "MS")) return DigitsWithPoints(text.substr(0, text.size() - 2), 0);
  if (EndsWithNoCase(text, "SV")) return DigitsWithPoints(text.substr(0, text.size() - 2), 1);
  if (EndsWithNoCase(text, "S") || (!text.empty() && text.back() == '%')) {
    std::string_view number = text.substr(0, text.size() - 1);
    // A point may not end the number, so "5.S" and "5.%" are refused.
    if (!number.empty() && number.back() == '.') return false;
    return DigitsWithPoints(number, 1);
  }
  return DigitsWithPoints(text, 0);
}

int32_t Literal_Value(std::string& text) {
  if (!text.empty() && text.back() == '%') {
    text.pop_back();
    std::optional<float> n = ReadSingle(text);
    if (!n) return 0;
    double v = *n;
    // The percentage is clamped to 0..100 and scaled by 10.23: 100% gives 1023, and 50% gives
    // about 511.5, which rounds to 512.
    if (v > 100) v = 100;
    else if (v < 0) v = 0;
    return OrZero(RoundToInt32(v * 10.23));
  }
  if (EndsWithNoCase(text, "MS")) {
    text.resize(text.size() - 2);
    std::optional<float> f = ReadSingle(text);
    if (!f) return 0;
    // Milliseconds are stored in tens. 30ms gives 3, while 25ms gives 2.5, which rounds half to
    // even to 2, so the warning names 20ms.
    float q = *f / 10.0f;
    std::optional<int32_t> m = RoundToInt32(q);
    if (!m) return 0;
    // The product is formed in 64 bits so that ten times a large rounded value cannot overflow.
    int64_t changed = int64_t{10} * *m;
    if (static_cast<double>(changed) != static_cast<double>(*f)) {
      platform().MsgBox("Warning: Time Specification " + text + "ms will be changed to " +
                            std::to_string(changed) + "ms",
                        MsgButtons::OKCancel);
    }
    return *m;
  }
  if (EndsWithNoCase(text, "SV")) {
    text.resize(text.size() - 2);
    std::optional<float> n = ReadSingle(text);
    if (!n) return 0;
    // The value is divided by 0.0344 and rounded, so 0.344SV gives 10.
    return OrZero(RoundToInt32(static_cast<double>(*n) / 0.0344));
  }
  if (EndsWithNoCase(text, "S")) {
    text.pop_back();
    std::optional<float> n = ReadSingle(text);
    if (!n) return 0;
    // Seconds become hundredths, so 1.5S gives 150.
    float product = *n * 100.0f;
    return OrZero(RoundToInt32(product));
  }
  if (text.size() > 2 && StartsWithHexPrefix(text)) {
    text.erase(0, 2);
    return Hex_To_Dec(text).value_or(0);
  }
  if (text.empty()) return 0;
  // Up to seven digits are a whole number that a single holds exactly.
  if (text.size() <= 7 && DigitsWithPoints(text, 0)) {
    int32_t whole = 0;
    for (char c : text) whole = whole * 10 + (c - '0');
    return whole;
  }
  // Longer digit strings and numbers with points go through single precision and are rounded to
  // the nearest integer, ties to even.
  std::optional<float> n = ReadSingle(text);
  if (!n) return 0;
  return OrZero(RoundToInt32(*n));
}

std::optional<int> Hex_Digit(std::string_view text) {
  if (text.empty()) return std::nullopt;
  char c = text[0];
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<int32_t> Hex_To_Dec(std::string_view text) {
  // Fewer than four characters are refused. From five characters on, exactly five digits are read,
  // so "12345" gives 0x12345 and any further characters are ignored.
  if (text.size() < 4) return std::nullopt;
  std::size_t digits = text.size() >= 5 ? 5 : 4;
  int32_t value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    std::optional<int> d = Hex_Digit(text.substr(i, 1));
    if (!d) return std::nullopt;
    value = value * 16 + *d;
  }
  return value;
}

uint8_t Hex_Byte(std::string_view text) {
  // A missing or non-hex digit counts as 0, so "A" gives 160.
  int high = text.size() > 0 ? Hex_Digit(text.substr(0, 1)).value_or(0) : 0;
  int low = text.size() > 1 ? Hex_Digit(text.substr(1, 1)).value_or(0) : 0;
  return static_cast<uint8_t>(high * 16 + low);
}

bool Is_Hex(std::string_view text) {
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

bool Decimal_Too_Large(std::string_view text) {
  int32_t value = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A leading "#" is read as a 0 digit, so "#70000" is too large. Reading stops at the first
    // non-digit, and the test after each digit keeps the value far inside int32.
    if (i == 0 && c == '#') c = '0';
    if (!IsDigit(c)) break;
    value = value * 10 + (c - '0');
    if (value > 65535) return true;
  }
  return false;
}

}  // namespace qmx
