#include "base/text/Utf8Text.h"

#include <cstdio>

namespace qmx::TextConv {

namespace {

// The code points of the bytes 0x80 to 0x9F; the five bytes the code page
// leaves unassigned stand for the code points of their own value.
constexpr char16_t kHighBytes[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The code point of the UTF-8 character at text[at], and its length in
// bytes; length 0 when the bytes there are no UTF-8 (a stray continuation
// byte, a cut or overlong sequence, a surrogate, a code beyond U+10FFFF).
long utf8At(std::string_view text, std::size_t at, std::size_t& length) {
  const auto b0 = static_cast<unsigned char>(text[at]);
  length = 0;
  if (b0 < 0x80) {
    length = 1;
    return b0;
  }
  std::size_t n;
  long code;
  if (b0 >= 0xC2 && b0 <= 0xDF) n = 2, code = b0 & 0x1F;
  else if (b0 >= 0xE0 && b0 <= 0xEF) n = 3, code = b0 & 0x0F;
  else if (b0 >= 0xF0 && b0 <= 0xF4) n = 4, code = b0 & 0x07;
  else return -1;
  if (at + n > text.size()) return -1;
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(text[at + i]);
    if ((b & 0xC0) != 0x80) return -1;
    code = (code << 6) | (b & 0x3F);
  }
  if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
      (code >= 0xD800 && code <= 0xDFFF))
    return -1;
  length = n;
  return code;
}

}  // namespace

char16_t CodePointOf(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighBytes[byte - 0x80] : char16_t(byte);
}

int CodePageByte(long code) {
  if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
  for (int i = 0; i < 32; ++i)
    if (kHighBytes[i] == code) return 0x80 + i;
  return -1;
}

CodePageText FromUtf8(std::string_view utf8) {
  CodePageText out;
  out.Text.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t length = 0;
    const long code = utf8At(utf8, at, length);
    const int byte = length == 0 ? -1 : CodePageByte(code);
    if (byte < 0) {
      out.Failed = at;
      out.Code = length == 0 ? -1 : code;
      return out;
    }
    out.Text += static_cast<char>(byte);
    at += length;
  }
  return out;
}

std::string ShownUtf8(std::string_view utf8) {
  std::string out;
  char code[16];
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t length = 0;
    const long c = utf8At(utf8, at, length);
    const int byte = length == 0 ? -1 : CodePageByte(c);
    if (byte >= 0) {
      out += static_cast<char>(byte);
    } else if (length == 0) {
      std::snprintf(code, sizeof code, "[0x%02X]", static_cast<unsigned>(static_cast<unsigned char>(utf8[at])));
      out += code;
      length = 1;
    } else {
      std::snprintf(code, sizeof code, "[U+%04lX]", static_cast<unsigned long>(c));
      out += code;
    }
    at += length;
  }
  return out;
}

}  // namespace qmx::TextConv
