// colIcons, the project: the module windows of a project in insertion order
// (the order of saving, making, printing and finding), each under a key
// compared without regard to letter case ("QMX710", "Always", "L7"). The
// collection shares ownership of its windows with the project window, which
// keeps the single-instance windows for the whole run.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qmx {

class ModuleWindow;

class ModuleCollection {
 public:
  struct Entry {
    std::string Key;
    std::shared_ptr<ModuleWindow> Window;
  };

  // Adds window under key at the end; false (nothing added) when the key is
  // already in use.
  bool Add(std::shared_ptr<ModuleWindow> window, const std::string& key);
  // The window under key, or nullptr.
  ModuleWindow* Item(const std::string& key) const;
  bool Contains(const std::string& key) const;
  // Removes the window under key; false when there is none.
  bool Remove(const std::string& key);
  void Clear();

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  // The window at a 0-based position in insertion order.
  ModuleWindow& At(std::size_t i) const { return *entries_[i].Window; }
  const std::string& KeyAt(std::size_t i) const { return entries_[i].Key; }

  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 private:
  void reindex();

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;  // upper-cased key -> position
};

}  // namespace qmx
