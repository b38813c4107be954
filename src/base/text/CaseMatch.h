// The one rule by which a file name is found without regard to letter
// case, on the disk and in a file layer that keeps its files in memory
// alike: among the names a folder lists, the name itself where the folder
// holds it; else, of the names equal to it letter case aside, the first in
// byte order ("A.INC" before "a.inc"). The choice depends only on the names
// the folder holds, never on the order it lists them in (a disk lists them
// in no fixed order), so every run and every file layer finds one file.
#pragma once

#include <string>
#include <utility>

namespace qmx {

class CaseMatch {
 public:
  explicit CaseMatch(std::string wanted) : wanted_(std::move(wanted)) {}

  // One name the folder lists, in any order.
  void Offer(const std::string& name);
  // The name chosen among those offered; "" when none matched.
  const std::string& Found() const { return found_; }

 private:
  std::string wanted_;
  std::string found_;
  bool exact_ = false;
};

}  // namespace qmx
