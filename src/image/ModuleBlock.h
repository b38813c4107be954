// Appending module blocks to the memory image's block chain.
//
// Word 1 of the image points to the master's front block, each block's first
// word links to the next block, and the last block's link is 0; blocks are
// linked in the order in which they are appended. Every block but the
// master's front block starts with its link, the module's type word and its
// node word; the module then appends its own words behind them.
#pragma once

#include <cstdint>
#include <string>

#include "image/MemImage.h"

namespace qmx {

// Type word of the EEPROM variable block, the last block of every chain.
constexpr int32_t EEMEMBlockType = 1;

// Links a block at the end of the image and appends its link word (0), type
// word and node word. Returns the block's first word index, or -1 when the
// image refuses it (Mem.Error() tells why; the make stops on it).
int32_t Begin_Module_Block(MemImage& Mem, int32_t Type, int32_t Node);

// The same with the module's own words given as bytes (built with
// Word_To_Chars): the whole block in one call.
int32_t Append_Module_Block(MemImage& Mem, int32_t Type, int32_t Node, const std::string& Body);

// The master's front block: linked from word 1 like any block, but only a
// link word comes before the master's own words. Returns its index (4 on an
// image that holds only words 0 to 3), or -1 when refused.
int32_t Begin_Front_Block(MemImage& Mem);

}  // namespace qmx
