// The EEPROM variable block: the last block of the module block chain.
//
// Layout (B = its first word, N = the number of EEMEM variables):
//   B: link 0, B+1: type 1, B+2: the EECommand word (0), B+3: N,
//   then one zero word per variable, in project type 101 N more zero words,
//   then the variables' names: in type 101 each followed by a NUL and then
//   one NUL when the names' total is odd, two when it is even; in the other
//   types each padded or cut to 32 characters, then two NULs.
// Header lines: "Unsigned Int EECommand @" with B+2, "#Define EEWrite 85",
// "#Define EERead 170", and "Unsigned Int " name " @" with each variable's
// word.
#pragma once

#include <string>

#include "base/ProjectType.h"
#include "image/Allocator.h"
#include "image/MemImage.h"

namespace qmx {

// Appends and links the block for the lines of EEStream (each a DIM line
// whose second word is the variable's name) and adds its header lines to Hdr.
// Returns false when the image refuses the block (Mem.Error() tells why).
// With origins, the origin of every header line written is noted there.
bool Build_EEMEM_Block(MemImage& Mem, std::string& Hdr, const std::string& EEStream,
                       ProjectType type, HeaderLineOrigins* origins = nullptr);

}  // namespace qmx
