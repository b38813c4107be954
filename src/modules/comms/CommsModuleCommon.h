// What the DeviceNet slave and the RS232 input windows share: reading a
// whole number of a section line within the range its field holds, the
// check that a name a make declares holds no space. (Their data sheets are
// printed by PrintDataSheet, base/forms/DataSheet.h.)
#pragma once

#include <cstdint>
#include <string>

namespace qmx {

class clsLine;
class ModuleWindow;

namespace CommsModule {

// The line's value as a whole number from min to max; anything else
// (no number, a fraction that does not round into the range, too large)
// throws std::runtime_error naming the key and the range, so that the
// project loader refuses the file at that line.
int32_t ReadWhole(const clsLine& Line, int32_t min, int32_t max);
// The line's value as a single-precision number, or the same error.
float ReadSingle(const clsLine& Line);

// Takes a section's ".MyName", ".MyTop" or ".MyLeft" line into the window
// (a place that is no number throws as ReadSingle does); false for any
// other line.
bool ReadNameAndPlace(ModuleWindow& w, const clsLine& Line);

}  // namespace CommsModule
}  // namespace qmx
