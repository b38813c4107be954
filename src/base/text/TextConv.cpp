/*
 * Converts text and numbers for a line-oriented text format: it normalises and inspects line ends,
 * shows control characters as codes, trims and compares without case, reads numbers (including &H
 * and &O literals), rounds, and writes numbers as text. scanDecimal and radixValue do the
 * low-level reading for Val and TryParseNumber, and the Try/TextTo functions build on
 * TryParseNumber. generalText writes SingleToText and DoubleToText, and StoredSingle runs a value
 * through ToSingle, SingleToText and TextToSingle. No function keeps state between calls; the only
 * statics are constant digit tables.
 */
#include "base/text/TextConv.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace qmx::TextConv {

// ---- line ends -----------------------------------------------------------

std::string CrLfToLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Drops only a CR that has an LF right after it, so a lone CR is kept: "a\rb\r\n" gives
    // "a\rb\n".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Turns every lone LF and every lone CR into CR LF and leaves CR LF pairs alone, so "a\rb\nc\r\nd"
// gives "a\r\nb\r\nc\r\nd". run marks where uncopied text starts, and text is copied in whole runs
// between line ends, not character by character.
std::string ToCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  const std::size_t n = text.size();
  const char* const data = text.data();
  std::size_t run = 0;  // the start of the characters not yet copied
  std::size_t pos = 0;
  auto lineEnd = [&](std::size_t at) {  // the CR or LF at is a line end of its own
    out.append(text, run, at - run);
    out += "\r\n";
    run = at + 1;
  };
  while (pos < n) {
    const void* hit = std::memchr(data + pos, '\n', n - pos);
    const std::size_t lf = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : n;
    // lf > pos keeps data[lf - 1] inside this segment; at pos the character before is the previous
    // LF (or nothing), so it can never be the CR of a pair.
    const bool crlf = lf < n && lf > pos && data[lf - 1] == '\r';
    // Lone CRs before the line feed (or the end).
    const std::size_t scanEnd = crlf ? lf - 1 : lf;
    for (std::size_t cr = pos; cr < scanEnd;) {
      const void* c = std::memchr(data + cr, '\r', scanEnd - cr);
      if (c == nullptr) break;
      cr = static_cast<std::size_t>(static_cast<const char*>(c) - data);
      lineEnd(cr);
      ++cr;
    }
    if (lf == n) break;
    if (!crlf) lineEnd(lf);  // CR LF stays as it is
    pos = lf + 1;
  }
  out.append(text, run, n - run);
  return out;
}

LineEndCounts CountLineEnds(std::string_view text) {
  // The counts are kept per block of at most 255 characters in byte-sized
  // counters, which the compiler turns into wide compares: several times
  // faster than a search call per line.
  LineEndCounts counts;
  const auto* data = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  if (n == 0) return counts;
  // The first character is counted apart so that the inner loop can always look at data[i - 1] for
  // the CR LF pair check.
  counts.Crs = data[0] == '\r';
  counts.Lfs = data[0] == '\n';
  for (std::size_t i = 1; i < n;) {
    // A block holds at most 255 characters, so the byte counters cannot wrap before they are added
    // to the totals.
    const std::size_t blockEnd = std::min(n, i + 255);
    unsigned char cr = 0, lf = 0, pair = 0;
    for (; i < blockEnd; ++i) {
      cr += data[i] == '\r';
      lf += data[i] == '\n';
      pair += (data[i] == '\n') & (data[i - 1] == '\r');
    }
    counts.Crs += cr;
    counts.Lfs += lf;
    counts.CrLfs += pair;
  }
  return counts;
}

bool HasCrLfOnly(std::string_view text) {
  // No CR or LF stands alone exactly when the three counts are equal.
  const LineEndCounts c = CountLineEnds(text);
  // Empty text gives three zero counts and so counts as CR LF only.
  return c.Crs == c.CrLfs && c.Lfs == c.CrLfs;
}

// Hands the string back by move, with no copy, when it already has only CR LF line ends; otherwise
// it builds a new string through the view overload.
std::string ToCrLf(std::string&& text) {
  if (HasCrLfOnly(text)) return std::move(text);
  return ToCrLf(std::string_view(text));
}

bool HasLineEnd(std::string_view text) {
  // (An empty view may have no data at all, which memchr must not get.)
  if (text.empty()) return false;
  return std::memchr(text.data(), '\n', text.size()) != nullptr ||
         std::memchr(text.data(), '\r', text.size()) != nullptr;
}

// Only the first CR or LF decides: "a\rb\nc" gives Cr and "a\r\nb" gives CrLf. Text with no line
// end at all counts as CrLf.
LineEnd FileLineEnd(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) return LineEnd::CrLf;
  if (text[end] == '\n') return LineEnd::Lf;
  return end + 1 < text.size() && text[end + 1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
}

// Rewrites the text to CR LF based on the first line end that FileLineEnd finds. LineEndInside
// records that some line end of another kind is left in the text, and OtherEndLine gives the
// 1-based line of the first end character that sits right beside the other character (0 while none
// is found). CR LF text is passed through as it is, and only LineEndInside is worked out for it.
FileLines ToFileLines(std::string&& text) {
  FileLines out;
  out.End = FileLineEnd(text);
  if (out.End == LineEnd::CrLf) {
    out.LineEndInside = !HasCrLfOnly(text);
    out.Text = std::move(text);
    return out;
  }
  // Every end character becomes CR LF; the other character stays where it
  // stands, and where it stands right beside an end character the two made
  // a CR LF: that line ends otherwise than the first.
  const char end = out.End == LineEnd::Lf ? '\n' : '\r';
  const char other = end == '\n' ? '\r' : '\n';
  const std::size_t n = text.size();
  const char* const data = text.data();
  std::string& t = out.Text;
  // Leaves room for about one added character per 16 before the string has to grow.
  t.reserve(n + n / 16 + 2);
  int line = 1;
  std::size_t run = 0;
  while (run < n) {
    const void* hit = std::memchr(data + run, end, n - run);
    const std::size_t at = hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - data) : n;
    // Only the span before this end character is searched, and only until the first hit, since
    // later hits cannot change the flag.
    if (!out.LineEndInside && std::memchr(data + run, other, at - run) != nullptr) out.LineEndInside = true;
    if (out.OtherEndLine == 0 && at < n) {
      // With LF ends, the pair is a CR just before the LF in this line; with CR ends, it is an LF
      // just after the CR.
      const bool crlf = end == '\n' ? at > run && data[at - 1] == '\r' : at + 1 < n && data[at + 1] == '\n';
      if (crlf) out.OtherEndLine = line;
    }
    t.append(data + run, at - run);
    if (at == n) break;
    t += "\r\n";
    run = at + 1;
    ++line;
  }
  return out;
}

// Removes at most one \x1A byte, and only when it is the very last character.
void DropEndOfFileMark(std::string& text) {
  if (!text.empty() && text.back() == '\x1A') text.pop_back();
}

// Returns the text up to the first CR or LF, or the whole text when it has neither. The view
// points into the caller's text.
std::string_view FirstFileLine(std::string_view text) {
  const std::size_t end = text.find_first_of("\r\n");
  return end == std::string_view::npos ? text : text.substr(0, end);
}

// A character other than CR or LF goes through Shown, so a control character comes out as its
// [0x..] code and any other character as itself.
std::string LineEndName(char c) {
  return c == '\r' ? "a carriage return (CR)" : c == '\n' ? "a line feed (LF)" : Shown(std::string_view(&c, 1));
}

std::string EnsureCrLf(std::string_view text) {
  std::string out(text);
  // Empty text gives just "\r\n", and "x\n" gives "x\n\r\n", because only a final CR LF pair
  // counts.
  if (out.size() < 2 || out.compare(out.size() - 2, 2, "\r\n") != 0) out += "\r\n";
  return out;
}

namespace {

// Every control character of text written as its code, but CR LF pairs when
// keepCrLf.
std::string shownText(std::string_view text, bool keepCrLf) {
  std::string out;
  out.reserve(text.size());
  static const char kHex[] = "0123456789ABCDEF";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!IsControl(c)) {
      out += c;
      continue;
    }
    // A CR LF pair is copied as it is and both characters are used up, so the LF is not shown as a
    // code. A lone CR or LF is still shown as a code.
    if (keepCrLf && c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\r\n";
      ++i;
      continue;
    }
    // The cast to unsigned keeps the high nibble in 0..15 for a byte above 0x7F; byte 0x07 is
    // written as "[0x07]".
    const auto u = static_cast<unsigned char>(c);
    out += "[0x";
    out += kHex[u >> 4];
    out += kHex[u & 15];
    out += ']';
  }
  return out;
}

}  // namespace

// Writes every control character as a code, CR LF included.
std::string Shown(std::string_view text) { return shownText(text, false); }

// Like Shown, but keeps CR LF pairs, so a multi-line message keeps its lines.
std::string ShownMessage(std::string_view text) { return shownText(text, true); }

// ---- trimming and case ---------------------------------------------------

std::string_view TrimView(std::string_view text) {
  // Trims only spaces, not tabs. The view points into the caller's text, so it must not outlive
  // it.
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return text.substr(b, e - b);
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string LTrim(std::string_view text) {
  std::size_t b = 0;
  while (b < text.size() && text[b] == ' ') ++b;
  return std::string(text.substr(b));
}

std::string RTrim(std::string_view text) {
  std::size_t e = text.size();
  while (e > 0 && text[e - 1] == ' ') --e;
  return std::string(text.substr(0, e));
}

std::string UCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string LCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerChar(c);
  return out;
}

// The length check comes first, so strings of different length never compare equal even when their
// upper-case forms might.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperChar(a[i]) != UpperChar(b[i])) return false;
  return true;
}

// Compares upper-case forms as unsigned bytes, so bytes above 0x7F sort after ASCII. When one
// string is a prefix of the other, the shorter one sorts first: "ab" against "ABC" gives -1.
int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(UpperChar(a[i]));
    unsigned char y = static_cast<unsigned char>(UpperChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

// Replaces non-overlapping matches from left to right. An empty from returns an unchanged copy,
// since otherwise it would match at every position without end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find(from, pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    out.append(to);
    // Searching goes on after the replaced match, so "aaa" with "aa" → "b" gives "ba", and text
    // put in by `to` is never searched again.
    pos = hit + from.size();
  }
  out.append(text.substr(pos));
  return out;
}

// Hashes the UpperChar forms, the same ones EqualsNoCase compares, so strings that EqualsNoCase
// finds equal always get the same hash.
std::size_t NoCaseHash::operator()(std::string_view s) const noexcept {
  // FNV-1a over the upper-case bytes.
  std::size_t h = 1469598103934665603ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(UpperChar(c));
    h *= 1099511628211ull;
  }
  return h;
}

// ---- text to number ------------------------------------------------------

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads "&H..." or "&O..." digits starting after the two-character prefix.
// Returns the value as old-style literals give it (16-bit signed when the
// digits fit in 16 bits, else 32-bit signed). ok is false when a digit is
// missing or there are too many.
double radixValue(const std::string& digits, int radix, bool& ok) {
  ok = false;
  // Leading zeros do not count towards the width.
  std::size_t i = 0;
  while (i < digits.size() && digits[i] == '0') ++i;
  uint64_t v = 0;
  for (std::size_t k = i; k < digits.size(); ++k) {
    int d = radix == 16 ? hexDigit(digits[k]) : (digits[k] >= '0' && digits[k] <= '7' ? digits[k] - '0' : -1);
    if (d < 0) return 0;
    v = v * static_cast<uint64_t>(radix) + static_cast<uint64_t>(d);
    // Stops once the value passes 32 bits; because leading zeros were skipped, "&H000000001" still
    // reads as 1.
    if (v > 0xFFFFFFFFull) return 0;
  }
  // The empty check comes after the loop, so "&H" fails while "&H000" gives 0 with ok set.
  if (digits.empty()) return 0;
  ok = true;
  // Reads the bits as signed at their width: "&HFFFF" gives -1, "&H8000" gives -32768, "&H10000"
  // gives 65536 and "&HFFFFFFFF" gives -1.
  if (v <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(static_cast<uint16_t>(v)));
  return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
}

// The decimal number at the front of s (no white space inside). Returns the
// count of characters used (0: no number). "D" exponents are taken as "E".
std::size_t scanDecimal(const std::string& s, double& out) {
  std::size_t i = 0;
  std::string buf;
  // The number is copied into buf, with a "D" exponent rewritten as "e", so strtod sees only the
  // characters that were accepted.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) buf += s[i++];
  std::size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) { buf += s[i++]; ++digits; }
  if (i < s.size() && s[i] == '.') {
    buf += s[i++];
    while (i < s.size() && isDigit(s[i])) { buf += s[i++]; ++digits; }
  }
  // A number needs at least one digit before or after the point: "-.5" reads, while "." and "+"
  // give 0 with nothing used.
  if (digits == 0) { out = 0; return 0; }
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp += s[j++];
    std::size_t ed = 0;
    while (j < s.size() && isDigit(s[j])) { exp += s[j++]; ++ed; }
    // An exponent is taken only when it has digits, so in "1e" or "1E+" just the "1" is used.
    if (ed > 0) { buf += exp; i = j; }
  }
  out = std::strtod(buf.c_str(), nullptr);
  return i;
}

}  // namespace

double Val(std::string_view text) {
  // Val ignores blanks, tabs and line feeds wherever they stand.
  std::string s;
  s.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') s += c;
  // A radix literal reads only as many valid digits as follow the prefix and ignores the rest:
  // "&H1FZ" gives 31, and "&H" with no digits gives 0.
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    int radix = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    std::size_t e = 2;
    while (e < s.size() && (radix == 16 ? hexDigit(s[e]) >= 0 : (s[e] >= '0' && s[e] <= '7'))) ++e;
    std::string digits = s.substr(2, e - 2);
    // More than 32 bits of digits read as no number.
    bool ok = false;
    double v = radixValue(digits, radix, ok);
    return ok ? v : 0;
  }
  double v = 0;
  // Any text after the leading number is ignored, and text with no number gives 0: "12abc" gives
  // 12.
  scanDecimal(s, v);
  return v;
}

// Unlike Val, trims only spaces and tabs at the ends and needs the whole remainder to be one
// number. Blanks inside a number make it fail: "1 2" is rejected.
bool TryParseNumber(std::string_view text, double& out) {
  std::size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  std::string s(text.substr(b, e - b));
  if (s.empty()) return false;
  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    bool ok = false;
    // Every character after the prefix must be a digit of the radix, since radixValue fails on any
    // other character.
    double v = radixValue(s.substr(2), (s[1] == 'H' || s[1] == 'h') ? 16 : 8, ok);
    if (!ok) return false;
    out = v;
    return true;
  }
  double v = 0;
  std::size_t used = scanDecimal(s, v);
  if (used == 0 || used != s.size()) return false;
  // Rejects a decimal that overflows to infinity, such as "1e999".
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// Rounds half to even and then checks the range: "2.5" gives 2, while "32767.5" rounds to 32768
// and fails.
bool TryTextToInt16(std::string_view text, int16_t& out) {
  double v;
  return TryParseNumber(text, v) && TryRoundToInt16(v, out);
}

bool TryTextToInt32(std::string_view text, int32_t& out) {
  double v;
  return TryParseNumber(text, v) && TryRoundToInt32(v, out);
}

bool TryTextToSingle(std::string_view text, float& out) {
  double v;
  // Fails above the largest float rather than storing infinity. Smaller values are narrowed to the
  // nearest float.
  if (!TryParseNumber(text, v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}

bool TryTextToDouble(std::string_view text, double& out) {
  // The largest magnitude whose 15 significant digits do not round up past
  // the largest double.
  constexpr double kLargestWritten = 1.79769313486231e308;
  double v;
  // So a value this function accepts, once written by DoubleToText with 15 digits, reads back as
  // finite.
  if (!TryParseNumber(text, v) || std::fabs(v) > kLargestWritten) return false;
  out = v;
  return true;
}

int16_t TextToInt16(std::string_view text, int16_t fallback) {
  int16_t v;
  return TryTextToInt16(text, v) ? v : fallback;
}

int32_t TextToInt32(std::string_view text, int32_t fallback) {
  int32_t v;
  return TryTextToInt32(text, v) ? v : fallback;
}

// Unlike TryTextToDouble, takes any finite parsed value, including values above kLargestWritten.
double TextToDouble(std::string_view text, double fallback) {
  double v;
  return TryParseNumber(text, v) ? v : fallback;
}

float TextToSingle(std::string_view text, float fallback) {
  double v;
  if (!TryParseNumber(text, v) || std::fabs(v) > std::numeric_limits<float>::max()) return fallback;
  return static_cast<float>(v);
}

// "True" and "False" match in any case after spaces are trimmed. Any other text that reads as a
// number is true unless it is zero, so "&H0" is false and " -1 " is true.
bool TextToBool(std::string_view text, bool fallback) {
  std::string t = Trim(text);
  if (EqualsNoCase(t, "True")) return true;
  if (EqualsNoCase(t, "False")) return false;
  double v;
  if (TryParseNumber(t, v)) return v != 0;
  return fallback;
}

// ---- rounding ------------------------------------------------------------

double RoundHalfEven(double value) {
  // NaN and infinities are returned unchanged; callers that need an integer check for them.
  if (!std::isfinite(value)) return value;
  double f = std::floor(value);
  double diff = value - f;
  if (diff > 0.5) return f + 1;
  if (diff < 0.5) return f;
  // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3) gives
  // -2.
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

bool TryRoundToInt32(double value, int32_t& out) {
  if (std::isnan(value)) return false;
  double r = RoundHalfEven(value);
  // An infinite value is outside these bounds, so it fails here as well.
  if (r < -2147483648.0 || r > 2147483647.0) return false;
  out = static_cast<int32_t>(r);
  return true;
}

bool TryRoundToInt16(double value, int16_t& out) {
  if (std::isnan(value)) return false;
  double r = RoundHalfEven(value);
  if (r < -32768.0 || r > 32767.0) return false;
  out = static_cast<int16_t>(r);
  return true;
}

// Clamps to the int32 range instead of failing, and NaN gives 0.
int32_t RoundToInt32(double value) {
  if (std::isnan(value)) return 0;
  double r = RoundHalfEven(value);
  if (r < -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (r > 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(r);
}

// Clamps to the finite float range, so an infinity becomes the largest float, and NaN gives 0.
float ToSingle(double value) {
  if (std::isnan(value)) return 0.0f;
  const double most = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -most, most));
}

// Gives the single that writing with SingleToText and reading back yields, so a value kept in
// memory matches the one that text would give. If reading failed, the plain narrowed single is
// returned.
float StoredSingle(double value) {
  const float single = ToSingle(value);
  // SingleToText writes every finite single as a text its reader takes.
  return TextToSingle(SingleToText(single), single);
}

int16_t RoundToInt16(double value) {
  if (std::isnan(value)) return 0;
  double r = RoundHalfEven(value);
  if (r < -32768.0) return std::numeric_limits<int16_t>::min();
  if (r > 32767.0) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(r);
}

// Accepts only results in 0..65535 after rounding half to even; NaN and infinities fail.
bool TryRoundToWord(double value, int32_t& out) {
  if (std::isnan(value)) return false;
  const double r = RoundHalfEven(value);
  if (r < 0 || r > 65535.0) return false;
  out = static_cast<int32_t>(r);
  return true;
}

int32_t RoundToWord(double value) {
  if (!std::isfinite(value)) return 0;
  double r = RoundHalfEven(value);
  double m = std::fmod(r, 65536.0);
  // fmod keeps the sign of its argument, so a negative remainder is moved into 0..65535: -1 gives
  // 65535 and 65536 gives 0.
  if (m < 0) m += 65536.0;
  return static_cast<int32_t>(m);
}

// Multiplies by 10^powerOfTen and rounds half to even on the value's 15 significant decimal digits
// instead of on binary arithmetic. Positions past those 15 digits are filled with zeros. The
// result is the rounded magnitude with the sign put back.
double ScaleDecimalHalfEven(double value, int powerOfTen) {
  if (!std::isfinite(value) || value == 0) return value;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", value);
  const std::string s(buf);
  const std::size_t epos = s.find('e');
  const bool neg = s[0] == '-';
  std::string digits;
  for (std::size_t i = 0; i < epos; ++i)
    if (isDigit(s[i])) digits += s[i];
  // digits[0] has weight 10^(exp + powerOfTen) once scaled; the first
  // `whole` digits form the whole part.
  const int whole = std::atoi(s.c_str() + epos + 1) + powerOfTen + 1;
  double r = 0;
  for (int i = 0; i < whole; ++i)
    r = r * 10 + (i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] - '0' : 0);
  // A scaled value below 0.1 rounds to 0; otherwise the fraction's first
  // digit and whether any digit after it is set decide.
  if (whole >= 0 && whole < static_cast<int>(digits.size())) {
    const int first = digits[static_cast<std::size_t>(whole)] - '0';
    bool rest = false;
    for (int i = whole + 1; i < static_cast<int>(digits.size()); ++i)
      rest = rest || digits[static_cast<std::size_t>(i)] != '0';
    // 2.345 scaled by 2: digits "2345…", whole 3, r 234, first 5 with no later digit set and r
    // even, so 234. 2.355 gives 236, and 0.6 with power 0 (whole 0) gives 1.
    if (first > 5 || (first == 5 && rest) || (first == 5 && std::fmod(r, 2.0) != 0)) r += 1;
  }
  return neg ? -r : r;
}

double RoundToDigits(double value, int digits) {
  if (!std::isfinite(value)) return value;
  // Digits of zero or below round to a whole number; negative digits do not round to tens.
  if (digits <= 0) return RoundHalfEven(value);
  return ScaleDecimalHalfEven(value, digits) / std::pow(10.0, digits);
}

// ---- number to text ------------------------------------------------------

std::string IntToText(long long value) { return std::to_string(value); }

// A non-negative value gets a leading space where a minus sign would stand: 5 gives " 5" and -5
// gives "-5".
std::string StrInt(long long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

namespace {

// Decimal form of value in at most `precision` significant digits: plain
// digits where the exponent lies in -5 .. precision-1, else mantissa "E"
// sign and two or more exponent digits; trailing zeros dropped.
std::string generalText(double value, int precision) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
  if (value == 0) return "0";
  char buf[64];
  // The exponent is read after snprintf has rounded, so 9.99999996 at 7 digits is seen as
  // 1.000000e+01 with exponent 1.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
  std::string s(buf);
  std::size_t epos = s.find('e');
  std::string mant = s.substr(0, epos);
  int exp = std::atoi(s.c_str() + epos + 1);
  bool neg = mant[0] == '-';
  if (neg) mant.erase(0, 1);
  std::string digits;
  for (char c : mant)
    if (isDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = neg ? "-" : "";
  // At precision 7, 12345678 gives "1.234568E+07", 1e-6 gives "1E-06" and 1234567 gives "1234567".
  if (exp < -5 || exp >= precision) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    out += eb;
  } else if (exp < 0) {
    // Exponent -4 with digits "1" gives "0.0001".
    out += "0." + std::string(static_cast<std::size_t>(-exp - 1), '0') + digits;
  } else {
    std::size_t intLen = static_cast<std::size_t>(exp) + 1;
    if (digits.size() <= intLen) {
      out += digits + std::string(intLen - digits.size(), '0');
    } else {
      out += digits.substr(0, intLen) + "." + digits.substr(intLen);
    }
  }
  return out;
}

}  // namespace

std::string SingleToText(float value) { return generalText(static_cast<double>(value), 7); }

std::string DoubleToText(double value) { return generalText(value, 15); }

// Writes value in `digits` significant digits, either plain or as mantissa "E" exponent. Zero and
// non-finite values go to DoubleToText whatever digits and exponentForm say.
std::string GeneralText(double value, int digits, bool exponentForm) {
  if (digits < 1) digits = 1;
  if (!std::isfinite(value) || value == 0) return DoubleToText(value);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
  std::string s(buf);
  const std::size_t epos = s.find('e');
  const int exponent = std::atoi(s.c_str() + epos + 1);
  // Drops trailing zeros only after a point, so "1200" stays while "12.50" becomes "12.5" and
  // "3.0" becomes "3".
  auto strip = [](std::string t) {
    if (t.find('.') == std::string::npos) return t;
    while (!t.empty() && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
  };
  // 1234.5678 at 6 digits has exponent 3, so it is written with 2 decimals as "1234.57". 9.9996 at
  // 4 digits rounds to exponent 1 and gives "10.00", which strip turns into "10".
  if (!exponentForm && exponent >= -5 && exponent < digits) {
    std::snprintf(buf, sizeof buf, "%.*f", digits - 1 - exponent, value);
    return strip(buf);
  }
  char ebuf[16];
  // 123456789 at 3 digits gives "1.23E+08"; the exponent has at least two digits.
  std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return strip(s.substr(0, epos)) + ebuf;
}

// Rounds half to even on decimal digits through RoundToDigits and then writes exactly `digits`
// decimals: 2.345 with 2 gives "2.34". With 0 digits, 2.5 gives "2".
std::string DigitsText(double value, int digits) {
  if (digits < 0) digits = 0;
  if (!std::isfinite(value)) return generalText(value, 15);
  const double r = RoundToDigits(value, digits);
  const int n = std::snprintf(nullptr, 0, "%.*f", digits, r);
  std::string s(static_cast<std::size_t>(n), '\0');
  std::snprintf(s.data(), s.size() + 1, "%.*f", digits, r);
  // A value that rounds to 0 shows no sign.
  if (s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos) s.erase(0, 1);
  return s;
}

// Unlike DigitsText, rounds a half away from zero: a kept digit goes up when the next digit is 5
// or more.
std::string FormatFixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) return generalText(value, 15);
  // Round on the value's 15 significant decimal digits, so 1.005 counts as
  // the 1.005 the user typed and not as its binary neighbour below it.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", value);
  std::string s(buf);
  std::size_t epos = s.find('e');
  int exp = std::atoi(s.c_str() + epos + 1);
  bool neg = s[0] == '-';
  std::string digits;
  for (std::size_t i = 0; i < epos; ++i)
    if (isDigit(s[i])) digits += s[i];
  // digits[0] has weight 10^exp; keep digits down to weight 10^-decimals.
  int keep = exp + 1 + decimals;  // number of digits kept
  std::string kept;
  // A negative keep means the value lies below the last kept position by more than one place, so
  // it shows as zero: 0.0004 with 2 decimals gives "0.00".
  if (keep < 0) {
    kept = "";
  } else {
    // keep 0 still rounds on the first digit: 0.6 with 0 decimals gives "1", while 0.004 with 2
    // decimals gives "0.00".
    bool roundUp = keep < static_cast<int>(digits.size()) && digits[static_cast<std::size_t>(keep)] >= '5';
    kept = digits.substr(0, static_cast<std::size_t>(keep < static_cast<int>(digits.size()) ? keep : digits.size()));
    while (static_cast<int>(kept.size()) < keep) kept += '0';
    if (roundUp) {
      int i = static_cast<int>(kept.size()) - 1;
      while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') kept[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++kept[static_cast<std::size_t>(i)];
      } else {
        // A carry out of all nines adds a digit: 9.995 with 2 decimals goes from "999" to "1000"
        // and gives "10.00".
        kept.insert(kept.begin(), '1');
      }
    }
  }
  // kept holds the value times 10^decimals as digits.
  while (static_cast<int>(kept.size()) < decimals + 1) kept.insert(kept.begin(), '0');
  // Leading zeros are padded on above so that at least one whole digit stands before the point;
  // the whole part is then cut back to one "0" or its first non-zero digit.
  std::string intPart = kept.substr(0, kept.size() - static_cast<std::size_t>(decimals));
  std::string frac = kept.substr(kept.size() - static_cast<std::size_t>(decimals));
  std::size_t nz = intPart.find_first_not_of('0');
  intPart = nz == std::string::npos ? "0" : intPart.substr(nz);
  // A result that shows as zero gets no minus sign, so -0.001 with 2 decimals gives "0.00".
  bool zero = intPart == "0" && frac.find_first_not_of('0') == std::string::npos;
  std::string out = (neg && !zero) ? "-" : "";
  out += intPart;
  if (decimals > 0) out += "." + frac;
  return out;
}

std::string BoolToText(bool value) { return value ? "True" : "False"; }

// ---- hexadecimal ---------------------------------------------------------

std::string Hex(int64_t value) {
  // A negative value is written through its 32-bit form: -1 gives "FFFFFFFF" and -256 gives
  // "FFFFFF00". A non-negative value uses all its bits.
  uint64_t v = value < 0 ? static_cast<uint64_t>(static_cast<uint32_t>(static_cast<int32_t>(value)))
                         : static_cast<uint64_t>(value);
  static const char* digits = "0123456789ABCDEF";
  if (v == 0) return "0";
  std::string out;
  while (v != 0) {
    out.insert(out.begin(), digits[v & 15]);
    v >>= 4;
  }
  return out;
}

// Pads with zeros up to `digits` but never cuts: 255 with 4 gives "00FF", and 0x12345 with 4 gives
// "12345".
std::string HexPad(uint32_t value, int digits) {
  std::string h = Hex(static_cast<int64_t>(value));
  if (static_cast<int>(h.size()) < digits) h.insert(0, static_cast<std::size_t>(digits) - h.size(), '0');
  return h;
}

// Takes bare hex digits with no prefix or sign, in either case. Empty text, any other character,
// or a value over 32 bits fails and leaves out unchanged.
bool TryParseHex(std::string_view digits, uint32_t& out) {
  if (digits.empty()) return false;
  uint64_t v = 0;
  for (char c : digits) {
    int d = hexDigit(c);
    if (d < 0) return false;
    v = v * 16 + static_cast<uint64_t>(d);
    if (v > 0xFFFFFFFFull) return false;
  }
  out = static_cast<uint32_t>(v);
  return true;
}

}  // namespace qmx::TextConv
