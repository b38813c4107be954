// The program image (.PGM): a 13-byte preamble ("&&", a ten-blank field for
// the checksum, NUL; none in type-707 projects), then the bytes of every
// instruction in program order. Program addresses count from the first
// instruction byte.
#pragma once

#include <cstdint>
#include <string>

#include "base/ProjectType.h"
#include <string_view>

namespace qmx {

class ProgramImage {
 public:
  // "&&", ten blanks, NUL.
  static std::string PgmPreamble();
  // The preamble a project of type qmx (0, 7 or 101) starts with: none for 7.
  static std::string PreambleFor(ProjectType type);

  // The image summed as 16-bit little-endian words (a final odd byte counts
  // as a low byte) into a 32-bit signed integer that wraps.
  static int32_t Checksum(std::string_view bytes);

  // The finished file of a project with a preamble: the checksum's decimal
  // digits written over the blank field from the third byte on, and CR LF
  // appended.
  static std::string WithChecksum(std::string bytes, int32_t checksum);

  // Writes bytes to path through a temporary file in the same folder that is
  // renamed over path, so a failed write leaves the earlier file whole.
  static bool WriteFile(const std::string& path, std::string_view bytes);
};

}  // namespace qmx
