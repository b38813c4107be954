// An ordered list of texts with 0-based access, used as a stack and as a
// queue by the compiler, the expression solvers and the source streams.
#pragma once

#include <string>
#include <vector>

namespace qmx {

class clsStack {
 public:
  // Appends the text at the end.
  void AddItem(const std::string& inString);
  // Inserts the text before item 0.
  void AddBottom(const std::string& inString);
  // Removes item index; an index that names no item changes nothing.
  void RemoveItem(int index);
  // The item at index, "" for an index that names no item.
  std::string List(int index) const;
  int ListCount() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }

 private:
  std::vector<std::string> items_;
};

}  // namespace qmx
