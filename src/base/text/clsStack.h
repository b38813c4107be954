// An ordered list of texts with 0-based access, used as a stack and as a
// queue by the compiler, the expression solvers and the source streams.
#pragma once

#include <string>
#include <unordered_map>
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
  void Clear();
  // The indexes of the items equal to text, in order (none: empty). The
  // index is built on the first call and kept up as items are added, so
  // that a long list is not looked through for every text.
  const std::vector<int>& PlacesOf(const std::string& text) const;

 private:
  std::vector<std::string> items_;
  // Each item's indexes, for items_[0, placed_); dropped by every change
  // other than adding at the end.
  mutable std::unordered_map<std::string, std::vector<int>> places_;
  mutable std::size_t placed_ = 0;
  void forgetPlaces();
};

}  // namespace qmx
