// Which kind of module owns a set of channel records. Input and output
// records and their dialogs lay out and encode some fields differently for
// the master and for the mixed I/O expansion module; the owner tells them
// which. The values are the owners' variant numbers (10 and 50).
#pragma once

#include <cstdint>

namespace qmx {

enum class OwnerKind : int16_t {
  Master = 10,
  MixedIO = 50,
};

}  // namespace qmx
