// One text value: the item type of the tool's lists of text (the name
// registry's lists, the recent-file list).
#pragma once

#include <string>

namespace qmx {

class clsText {
 public:
  clsText() = default;
  explicit clsText(std::string value) : Value(std::move(value)) {}

  std::string Value;
};

}  // namespace qmx
