/*
 * Keeps the entries in a vector in insertion order, plus a map from each upper-cased key to its
 * position in that vector. Every look-up upper-cases the key it is given, so "l7" finds the window
 * added as "L7". The map must stay in step with the vector after each change.
 */
#include "project/ModuleCollection.h"

#include "project/ModuleWindow.h"
#include "base/text/TextConv.h"

namespace qmx {

bool ModuleCollection::Add(std::shared_ptr<ModuleWindow> window, const std::string& key) {
  // Upper-casing makes "always" clash with an existing "Always", so Add refuses it.
  std::string k = TextConv::UCase(key);
  if (index_.count(k)) return false;
  index_.emplace(k, entries_.size());
  // The key is stored as given, so KeyAt returns the original spelling.
  entries_.push_back(Entry{key, std::move(window)});
  return true;
}

ModuleWindow* ModuleCollection::Item(const std::string& key) const {
  auto it = index_.find(TextConv::UCase(key));
  return it == index_.end() ? nullptr : entries_[it->second].Window.get();
}

bool ModuleCollection::Contains(const std::string& key) const {
  return index_.count(TextConv::UCase(key)) != 0;
}

bool ModuleCollection::Remove(const std::string& key) {
  auto it = index_.find(TextConv::UCase(key));
  if (it == index_.end()) return false;
  // Every entry after the removed one moves down one place, so reindex rebuilds the whole map
  // rather than erasing one map entry.
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
  reindex();
  return true;
}

void ModuleCollection::Clear() {
  entries_.clear();
  index_.clear();
}

void ModuleCollection::reindex() {
  index_.clear();
  for (std::size_t i = 0; i < entries_.size(); ++i)
    index_.emplace(TextConv::UCase(entries_[i].Key), i);
}

}  // namespace qmx
