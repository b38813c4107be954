// The failure a logic section reader raises for a line it cannot take: a
// number that is no number, a group out of range, a side key that names no
// bubble, a key read twice, a text line outside a text block. The text says
// what was wrong; whoever feeds the lines (the project loader, the logic
// paste) adds the line number and drops everything read so far. Like every
// section reader's refusal, it keeps its text as the user is shown it, and
// a refusal made at a block's End line names the key it refuses, whose
// line the loader names; a record that contradicts itself for want of a key
// line names the key it lacks, whose swallowing line the loader names.
#pragma once

#include <string>
#include <utility>

#include "base/text/SectionValue.h"

namespace qmx {

class LogicLoadError : public SectionValueError {
 public:
  explicit LogicLoadError(const std::string& what, std::string key = "", std::string lacks = "")
      : SectionValueError(what, std::move(key), std::move(lacks)) {}
};

}  // namespace qmx
