// The keyed collections of the logic records: items in the order they were
// added, found by key without regard to letter case ("Key3" and "key3" are
// the same key). The sequence's bubble and transition lists own their items
// (std::shared_ptr); a bubble's list of attached transitions only refers to
// them (raw pointers into the sequence's list).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "base/text/TextConv.h"

namespace qmx {

template <typename Ptr>
class LogicList {
 public:
  using Entry = std::pair<std::string, Ptr>;

  // Appends item under key; false (nothing added) when the key is taken.
  bool Add(const std::string& key, Ptr item) {
    if (Contains(key)) return false;
    entries_.emplace_back(key, std::move(item));
    return true;
  }
  bool Contains(const std::string& key) const { return find(key) != entries_.size(); }
  // The item under key, or an empty pointer.
  Ptr Item(const std::string& key) const {
    const std::size_t i = find(key);
    return i == entries_.size() ? Ptr{} : entries_[i].second;
  }
  // Removes the item under key; false when there is none.
  bool Remove(const std::string& key) {
    const std::size_t i = find(key);
    if (i == entries_.size()) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    return true;
  }
  void Clear() { entries_.clear(); }
  int Count() const { return static_cast<int>(entries_.size()); }
  // The item at 0-based position i, in the order of adding.
  const Ptr& At(int i) const { return entries_.at(static_cast<std::size_t>(i)).second; }
  const std::string& KeyAt(int i) const { return entries_.at(static_cast<std::size_t>(i)).first; }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::size_t find(const std::string& key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (TextConv::EqualsNoCase(entries_[i].first, key)) return i;
    return entries_.size();
  }

  std::vector<Entry> entries_;
};

}  // namespace qmx
