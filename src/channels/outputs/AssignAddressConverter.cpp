#include "channels/outputs/AssignAddressConverter.h"

namespace qmx {

namespace {
uint16_t bitAddress(int bit, int word) {
  return static_cast<uint16_t>(0x8000 + 1024 * bit + word);
}
}  // namespace

uint16_t AssignAddressConverter::Convert_Digital_Addr(int Uval) {
  if (Uval >= 1 && Uval <= 8) return bitAddress(Uval - 1, 5);  // digital inputs 1-8
  if (Uval >= 9 && Uval <= 20) {
    // Six analog-type inputs, two choices each: direction, then dead band.
    int input = (Uval - 9) / 2;
    bool deadBand = (Uval - 9) % 2 == 1;
    if (input < 4) return bitAddress(4 * input + (deadBand ? 3 : 0), 14);
    int pulse = input - 4;
    return bitAddress(5 * pulse + (deadBand ? 3 : 0), 15);
  }
  return 0;
}

uint16_t AssignAddressConverter::Convert_Analog_Addr(int Uval) {
  if (Uval >= 1 && Uval <= 8) return static_cast<uint16_t>(Uval + 25);   // mail inputs
  if (Uval >= 9 && Uval <= 16) return static_cast<uint16_t>(Uval - 3);   // inputs, RPM
  if (Uval >= 17 && Uval <= 22) return static_cast<uint16_t>(2 * Uval + 89);  // functions
  if (Uval >= 23 && Uval <= 25) return static_cast<uint16_t>(Uval - 5);  // group demands
  return 0;
}

}  // namespace qmx
