// Conversions between numbers and text, and the small text helpers that the
// whole tool shares. Every number read from a project file, a dialog or a
// memory image and every number written back goes through these, so that the
// rules (what a number looks like, how halves round, how hex is written) are
// the same everywhere.
//
// Texts are std::string of bytes (Windows-1252). Only the blank (code 32)
// counts as white space for trimming; tabs are kept.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qmx::TextConv {

namespace detail {

// Upper and lower case of Windows-1252: the ASCII letters, the accented
// block (but the signs 0xD7 and 0xF7) and the few letters in 0x80..0x9F.
constexpr unsigned char UpperOf(unsigned char u) {
  if (u >= 'a' && u <= 'z') return static_cast<unsigned char>(u - 32);
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<unsigned char>(u - 32);
  if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<unsigned char>(u - 16);
  if (u == 0xFF) return 0x9F;
  return u;
}
constexpr unsigned char LowerOf(unsigned char u) {
  if (u >= 'A' && u <= 'Z') return static_cast<unsigned char>(u + 32);
  if (u >= 0xC0 && u <= 0xDE && u != 0xD7) return static_cast<unsigned char>(u + 32);
  if (u == 0x8A || u == 0x8C || u == 0x8E) return static_cast<unsigned char>(u + 16);
  if (u == 0x9F) return 0xFF;
  return u;
}
template <unsigned char (*F)(unsigned char)>
constexpr std::array<unsigned char, 256> CaseTable() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = F(static_cast<unsigned char>(i));
  return t;
}
inline constexpr std::array<unsigned char, 256> kUpper = CaseTable<UpperOf>();
inline constexpr std::array<unsigned char, 256> kLower = CaseTable<LowerOf>();

}  // namespace detail

// ---- line ends -----------------------------------------------------------

inline constexpr std::string_view CrLf = "\r\n";  // the line end of every file we write

// Turns every CR LF into LF (for text widgets).
std::string CrLfToLf(std::string_view text);
// Turns every LF not preceded by CR, and every lone CR, into CR LF.
std::string ToCrLf(std::string_view text);
// The same for a text the caller gives up: a text whose every CR and LF is
// already part of a CR LF (the usual case) comes back as it is, without a
// copy.
std::string ToCrLf(std::string&& text);
inline std::string ToCrLf(const char* text) { return ToCrLf(std::string_view(text)); }
// The line end of a file: the one that ends its first line (CR LF, LF
// alone or CR alone; a text of one line counts as CR LF).
enum class LineEnd { CrLf, Lf, Cr };
LineEnd FileLineEnd(std::string_view text);
// A file's text made ready to be split at CR LF, by the file's own line end:
// a CR LF file as it stands (a lone CR or LF stays inside its line), in an
// LF file every LF becomes CR LF (a CR stays inside its line), in a CR file
// every CR (an LF stays inside its line).
struct FileLines {
  std::string Text;
  LineEnd End = LineEnd::CrLf;
  // The first line (1-based) that ends in CR LF in an LF or a CR file, 0
  // when every line ends as the first.
  int OtherEndLine = 0;
  // Some line holds a CR or an LF of its own.
  bool LineEndInside = false;
};
FileLines ToFileLines(std::string&& text);
// A file's text without the old end-of-file mark, a 0x1A as its last
// byte, which ends the file and is no line of it.
void DropEndOfFileMark(std::string& text);
// The first line of a file's text: up to its first CR or LF.
std::string_view FirstFileLine(std::string_view text);
// The name of a line end character as a message gives it: "a carriage
// return (CR)", "a line feed (LF)".
std::string LineEndName(char c);
// Whether text holds a CR or an LF.
bool HasLineEnd(std::string_view text);
// The CRs, the LFs and the CR LF pairs of a text, counted in one pass.
struct LineEndCounts {
  std::size_t Crs = 0;
  std::size_t Lfs = 0;
  std::size_t CrLfs = 0;
};
LineEndCounts CountLineEnds(std::string_view text);
// Whether every CR and every LF of text belongs to a CR LF.
bool HasCrLfOnly(std::string_view text);
// The text with one CR LF appended unless it already ends with one.
std::string EnsureCrLf(std::string_view text);

// ---- trimming and case ---------------------------------------------------

std::string Trim(std::string_view text);   // leading and trailing blanks removed (tabs stay)
std::string_view TrimView(std::string_view text);  // the same as a view into text
std::string LTrim(std::string_view text);  // leading blanks removed
std::string RTrim(std::string_view text);  // trailing blanks removed
// Upper and lower case of one Windows-1252 character.
inline char UpperChar(char c) { return static_cast<char>(detail::kUpper[static_cast<unsigned char>(c)]); }
inline char LowerChar(char c) { return static_cast<char>(detail::kLower[static_cast<unsigned char>(c)]); }
std::string UCase(std::string_view text);  // upper case (ASCII and Windows-1252 letters)
std::string LCase(std::string_view text);  // lower case (ASCII and Windows-1252 letters)
bool EqualsNoCase(std::string_view a, std::string_view b);  // equal without regard to letter case
int CompareNoCase(std::string_view a, std::string_view b);  // <0, 0, >0 without regard to letter case
// A text as a message shows it: every control character (codes 0 to 31 and
// 127) written as its code in brackets ("[0x00]", "[0x0A]"), so that a NUL
// cannot cut the message and a line end cannot break it.
std::string Shown(std::string_view text);
// A message as the user is shown it: as Shown, but the CR LF pairs that
// break the message's own lines stay line breaks.
std::string ShownMessage(std::string_view text);
// Whether c is a control character (codes 0 to 31 and 127).
inline bool IsControl(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}
// Every occurrence of from replaced by to, left to right, without rescanning.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Hash and equality for unordered containers keyed without regard to case:
// std::unordered_map<std::string, T, NoCaseHash, NoCaseEqual>.
struct NoCaseHash {
  std::size_t operator()(std::string_view s) const noexcept;
};
struct NoCaseEqual {
  bool operator()(std::string_view a, std::string_view b) const noexcept { return EqualsNoCase(a, b); }
};

// ---- text to number ------------------------------------------------------

// The leading number of a text, 0 when there is none. Blanks, tabs and line
// feeds anywhere are skipped; reading stops at the first character that
// cannot continue the number ("12abc" gives 12, "1.5e2x" 150, "abc" 0).
// "&H" reads hexadecimal, "&O" octal: up to four digits as a 16-bit signed
// value ("&HFFFF" gives -1, as old-style hex literals behave), up to eight as
// 32-bit signed ("&H10000" gives 65536).
double Val(std::string_view text);

// The whole text as a number: optional blanks/tabs around, optional sign,
// digits with an optional decimal point and exponent (E or D), or "&H"/"&O"
// as for Val. Returns false for empty text or anything else left over
// ("12abc", "1.2.3", "").
bool TryParseNumber(std::string_view text, double& out);

// The whole text as a 16-bit signed integer, a fraction rounded half to even
// ("2.5" gives 2, "3.5" gives 4); false when it is no number or out of range.
bool TryTextToInt16(std::string_view text, int16_t& out);
// The same for a 32-bit signed integer.
bool TryTextToInt32(std::string_view text, int32_t& out);
// The whole text as a single-precision value: false when it is no number or
// lies beyond the single-precision range, so that every value it gives is
// written (SingleToText) as a text it reads back.
bool TryTextToSingle(std::string_view text, float& out);
// The whole text as a double: false when it is no number or so close to the
// double range's end that its 15-digit text (DoubleToText) would not read
// back.
bool TryTextToDouble(std::string_view text, double& out);
// As TryTextToInt16, giving fallback when the text cannot be read.
int16_t TextToInt16(std::string_view text, int16_t fallback = 0);
// As TryTextToInt32, giving fallback when the text cannot be read.
int32_t TextToInt32(std::string_view text, int32_t fallback = 0);
// The whole text as a double, fallback when it cannot be read.
double TextToDouble(std::string_view text, double fallback = 0);
// The whole text as a single-precision value, fallback when it cannot be read.
float TextToSingle(std::string_view text, float fallback = 0);
// "True"/"False" in any case, or a number (non-zero is true); fallback otherwise.
bool TextToBool(std::string_view text, bool fallback = false);

// ---- rounding ------------------------------------------------------------

// Rounds to the nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
double RoundHalfEven(double value);
// Rounds half to even into a 32-bit signed integer; false when out of range or not a number.
bool TryRoundToInt32(double value, int32_t& out);
// Rounds half to even into a 16-bit signed integer; false when out of range or not a number.
bool TryRoundToInt16(double value, int16_t& out);
// Rounds half to even to 32 bits, clamping values beyond the range (NaN gives 0).
int32_t RoundToInt32(double value);
// Rounds half to even to 16 bits, clamping values beyond the range (NaN gives 0).
int16_t RoundToInt16(double value);
// A double as a single-precision value: beyond the single range it is the
// range's end of its sign, NaN gives 0 (a box that takes any value hands
// over doubles a single field cannot hold).
float ToSingle(double value);
// The single a stored text reads back as: value as a single (ToSingle),
// written in the project file's 7 significant digits (SingleToText) and
// read back as the file's reader reads it (TextToSingle). Every single
// field holds such a value, so that what a box shows once left, what the
// file says and what the next opening shows agree: 0.214999989 is held as
// the single of "0.215" (0.215000004), not as 0.214999989, which a box of
// hundredths would show as "0.21" now and "0.22" after a save and a reopen.
// A single read from a text of at most 7 significant digits is left exactly
// as it is: its own 7 digits are that text, which reads back as it.
float StoredSingle(double value);
// Rounds half to even into a memory word, 0 to 65535; false for a value outside that range or not a number.
bool TryRoundToWord(double value, int32_t& out);
// Rounds half to even and keeps the low 16 bits as 0..65535 (-1 gives 65535), as memory words are stored.
int32_t RoundToWord(double value);
// value times 10^powerOfTen, rounded half to even, reckoned on the value's
// 15 significant decimal digits rather than on its binary neighbour: 2.675
// entered in a box shown in hundredths scales to 267.5 and rounds to 268,
// 0.125 to 12.5 and 12. A value that is no finite number is returned as is.
double ScaleDecimalHalfEven(double value, int powerOfTen);
// value rounded to `digits` decimals, a half to the even neighbour: the
// value a box that shows that many decimals holds, and so the value its
// record takes. No decimals rounds as RoundHalfEven (100.5 gives 100, as
// RoundToInt16 and RoundToInt32 store it); decimals are reckoned on the
// value's 15 significant decimal digits as ScaleDecimalHalfEven (0.125 in
// hundredths gives 0.12). A value that is no finite number is returned as is.
double RoundToDigits(double value, int digits);

// ---- number to text ------------------------------------------------------

// Decimal digits with "-" for negatives, no blank, no separators ("42", "-7").
std::string IntToText(long long value);
// The same with a leading blank for non-negative values (" 42", "-7").
std::string StrInt(long long value);
// A single-precision value in at most 7 significant digits, trailing zeros
// dropped ("0.5", "100", "0.002441"), exponent form "1E+08"/"1E-05" where the
// digits would not show the value.
std::string SingleToText(float value);
// A double in at most 15 significant digits in the same form.
std::string DoubleToText(double value);
// The general number format with a chosen number of significant digits,
// trailing zeros dropped: plain digits for exponents -5 to digits-1 (unless
// exponentForm), else mantissa and exponent ("1.5E+08", "2E-07").
std::string GeneralText(double value, int digits, bool exponentForm = false);
// The text of value with exactly `digits` decimals, rounded as
// RoundToDigits ("100", "2.50", "0.12" for 0.125); never "-0".
std::string DigitsText(double value, int digits);
// Fixed number of decimals, rounding half away from zero on the decimal digits ("0.00": 1.005 -> "1.01").
std::string FormatFixed(double value, int decimals);
// "True" or "False".
std::string BoolToText(bool value);

// ---- hexadecimal ---------------------------------------------------------

// Upper-case hex digits without leading zeros; a negative value as its 32-bit two's complement (-1 -> "FFFFFFFF").
std::string Hex(int64_t value);
// Upper-case hex of the low bits of value padded with zeros to at least digits digits.
std::string HexPad(uint32_t value, int digits);
// The value of a text of hex digits (either case); false when empty, too long for 32 bits or not hex.
bool TryParseHex(std::string_view digits, uint32_t& out);

}  // namespace qmx::TextConv
