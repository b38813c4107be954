// The keyed collections of the logic records: items in the order they were
// added, found by key without regard to letter case ("Key3" and "key3" are
// the same key). The sequence's bubble and transition lists own their items
// (std::shared_ptr); a bubble's list of attached transitions only refers to
// them (raw pointers into the sequence's list).
//
// The items stand in a vector in their order; a hash index keyed without
// regard to case gives each key's place, so that adding, finding and
// testing a key take the same time however many items the list holds. A
// removal moves the items after it up one place.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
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
    if (!index_.emplace(key, entries_.size()).second) return false;
    entries_.emplace_back(key, std::move(item));
    return true;
  }
  bool Contains(const std::string& key) const { return index_.find(key) != index_.end(); }
  // The item under key, or an empty pointer.
  Ptr Item(const std::string& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? Ptr{} : entries_[it->second].second;
  }
  // Removes the item under key; false when there is none.
  bool Remove(const std::string& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t i = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
    for (std::size_t j = i; j < entries_.size(); ++j) index_.find(entries_[j].first)->second = j;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  int Count() const { return static_cast<int>(entries_.size()); }
  // The item at 0-based position i, in the order of adding.
  const Ptr& At(int i) const { return entries_.at(static_cast<std::size_t>(i)).second; }
  const std::string& KeyAt(int i) const { return entries_.at(static_cast<std::size_t>(i)).first; }

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  // Each key's place in entries_.
  std::unordered_map<std::string, std::size_t, TextConv::NoCaseHash, TextConv::NoCaseEqual> index_;
};

}  // namespace qmx
