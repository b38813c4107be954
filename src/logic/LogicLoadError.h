// The failure a logic section reader raises for a line it cannot take: a
// number that is no number, a group out of range, a side key that names no
// bubble, a key read twice, a text line outside a text block. The text says
// what was wrong; whoever feeds the lines (the project loader, the logic
// paste) adds the line number and drops everything read so far.
#pragma once

#include <stdexcept>
#include <string>

namespace qmx {

class LogicLoadError : public std::runtime_error {
 public:
  explicit LogicLoadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace qmx
