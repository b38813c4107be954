/*
 * Converts between Windows-1252 bytes and QString one character at a time. The table is needed
 * only for bytes 0x80 to 0x9F; every other byte maps to the code point with the same number.
 */
#include "workspace/controls/ui/Cp1252.h"

namespace qmx::ui {

namespace {

// Unicode of the bytes 0x80..0x9F; 0 where the code page leaves a gap.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

QString FromCp1252(const std::string& text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (char ch : text) {
    auto b = static_cast<unsigned char>(ch);
    // A byte in a table gap, such as 0x81, becomes the code point with its own value, and
    // Cp1252Code maps that back to the same byte.
    if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) {
      out += QChar(kHigh[b - 0x80]);
    } else {
      out += QChar(static_cast<char16_t>(b));
    }
  }
  return out;
}

int Cp1252Code(QChar c) {
  char16_t u = c.unicode();
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
  // Searches the table for the character: U+20AC, for example, is found in slot 0 and so becomes
  // byte 0x80.
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == u && u != 0) return 0x80 + i;
  if (u >= 0x80 && u <= 0x9F) return u;  // a byte of a gap, kept as it was
  return -1;
}

std::string ToCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (QChar c : text) {
    int code = Cp1252Code(c);
    // A character with no code, meaning one outside Latin-1 and outside the table, is written as
    // "?".
    out += code < 0 ? '?' : static_cast<char>(code);
  }
  return out;
}

}  // namespace qmx::ui
