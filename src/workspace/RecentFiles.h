// The four most recently used project files, kept in the per-user settings
// store under the application "QMX", section "FILES", keys "FILE1" (most
// recent) to "FILE4"; a missing value reads as "".
#pragma once

#include <array>
#include <string>

namespace qmx {

class RecentFiles {
 public:
  static constexpr int Count = 4;

  // The four stored entries, most recent first.
  static std::array<std::string, Count> Entries();
  // The entry of a menu index 0 to 3 ("" for any other index).
  static std::string Entry(int index);
  // Puts name first; an entry equal to it without regard to letter case
  // leaves the list, the others close up behind it and the fourth falls out.
  // Empty entries count as entries. An empty name changes nothing.
  static void Add(const std::string& name);
  // The menu caption of index: "&1 " to "&4 " and the entry.
  static std::string Caption(int index, const std::string& entry);
};

}  // namespace qmx
