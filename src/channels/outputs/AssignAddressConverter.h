// Turns the mixed I/O module's assignment choices into places inside that
// module's block of the memory image: a digital choice into a bit address
// word, an analog choice into a word offset. The output group record uses
// them for its expansion-module record; the module's own make uses the
// analog one too.
#pragma once

#include <cstdint>

namespace qmx {

class AssignAddressConverter {
 public:
  // Digital choice (1-based position in the digital choice list, 0 = none)
  // to a bit address: bit 15 set, the bit number in bits 10-14 and the word
  // offset inside the module's block in bits 0-9. 0 for no choice and for any
  // value outside the list.
  static uint16_t Convert_Digital_Addr(int Uval);
  // Analog choice (1-based position in the analog choice list, 0 = none) to
  // a word offset inside the module's block; 0 for no choice and for any
  // value outside the list.
  static uint16_t Convert_Analog_Addr(int Uval);
};

}  // namespace qmx
