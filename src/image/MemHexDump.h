// Hex listings of the two images of a make, shown by the listings menu.
#pragma once

#include <string>

namespace qmx {

// The memory image as words, 16 a line: the index of the line's first word
// in four hex digits, ": ", then each word in four hex digits and a blank;
// CR LF after every line. A last odd byte is not listed; an empty image
// gives "".
std::string Mem_Hex_Dump(const std::string& Mem);

// The program image as bytes, 16 a line: the line's first byte offset in four
// hex digits, ": ", then each byte in two hex digits and a blank; CR LF after
// every line. An empty image gives "".
std::string Pgm_Hex_Dump(const std::string& Pgm);

}  // namespace qmx
