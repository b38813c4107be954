/*
 * Formats the memory image as words read through Read_Mem_Word and the program image as raw bytes,
 * each in lines of 16 headed by the index of the line's first item.
 */
#include "image/MemHexDump.h"

#include <cstdint>

#include "image/MemImage.h"
#include "base/text/TextConv.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

std::string Mem_Hex_Dump(const std::string& Mem) {
  const int32_t words = static_cast<int32_t>(Mem.size() / 2);
  std::string out;
  // Each word takes five characters, and each line eight more for its index, ": " and CR LF; 33
  // words give three lines, headed 0000, 0010 and 0020.
  out.reserve(static_cast<std::size_t>(words) * 5 + static_cast<std::size_t>(words / 16 + 1) * 8);
  for (int32_t first = 0; first < words; first += 16) {
    out += To_Hex4(first);
    out += ": ";
    for (int32_t n = first; n < words && n < first + 16; ++n) {
      out += To_Hex4(Read_Mem_Word(n, Mem));
      out += ' ';
    }
    out += "\r\n";
  }
  return out;
}

std::string Pgm_Hex_Dump(const std::string& Pgm) {
  const int32_t length = static_cast<int32_t>(Pgm.size());
  std::string out;
  out.reserve(static_cast<std::size_t>(length) * 3 + static_cast<std::size_t>(length / 16 + 1) * 8);
  for (int32_t first = 0; first < length; first += 16) {
    out += To_Hex4(first);
    out += ": ";
    for (int32_t n = first; n < length && n < first + 16; ++n) {
      out += TextConv::HexPad(static_cast<unsigned char>(Pgm[static_cast<std::size_t>(n)]), 2);
      out += ' ';
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace qmx
