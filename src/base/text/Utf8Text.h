// A file written in UTF-8 (one that begins with the UTF-8 byte-order mark)
// read into the tool's code page, Windows-1252, in which every text of the
// tool is held.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qmx::TextConv {

// The code point of a byte of the code page (the five bytes it leaves
// unassigned stand for the code points of their own value), and the byte
// of a code point, -1 when the code page has none.
char16_t CodePointOf(unsigned char byte);
int CodePageByte(long code);

// The byte-order mark with which a file says it is written in UTF-8.
inline constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
// A UTF-8 text in the tool's code page (Windows-1252). Where a character
// has no byte of the code page, or the bytes are no UTF-8, the conversion
// stops: Failed is the position in the UTF-8 text of that character's
// first byte, Code its code point (-1 for bytes that are no UTF-8).
struct CodePageText {
  std::string Text;
  std::size_t Failed = std::string::npos;
  long Code = -1;
};
CodePageText FromUtf8(std::string_view utf8);
// The UTF-8 text of one line as a message shows it: every character the
// code page holds as its byte, any other as "[U+2192]", a byte that is no
// UTF-8 as "[0xFF]".
std::string ShownUtf8(std::string_view utf8);

}  // namespace qmx::TextConv
