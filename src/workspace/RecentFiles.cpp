/*
 * Reads and rewrites the recent-file list in the per-user settings store, with one key for each
 * slot.
 */
#include "workspace/RecentFiles.h"

#include <vector>

#include "base/forms/Platform.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {
const char* const kApp = "QMX";
const char* const kSection = "FILES";
// Slot index 0 maps to key FILE1, and index 3 maps to FILE4.
std::string key(int index) { return "FILE" + std::to_string(index + 1); }
}  // namespace

std::array<std::string, RecentFiles::Count> RecentFiles::Entries() {
  std::array<std::string, Count> out;
  for (int i = 0; i < Count; ++i) out[i] = platform().GetSetting(kApp, kSection, key(i), "");
  return out;
}

std::string RecentFiles::Entry(int index) {
  if (index < 0 || index >= Count) return "";
  return platform().GetSetting(kApp, kSection, key(index), "");
}

void RecentFiles::Add(const std::string& name) {
  if (name.empty()) return;
  // The new name comes first, followed in order by every stored entry that differs from it when
  // case is ignored. For example, adding "b" to a store of a, B, c, d gives b, a, c, d.
  std::vector<std::string> list{name};
  const std::string upper = TextConv::UCase(name);
  for (const auto& e : Entries())
    if (TextConv::UCase(e) != upper) list.push_back(e);
  list.resize(Count);  // fewer when the store held the name more than once
  // All four keys are written every time, empty slots included.
  for (int i = 0; i < Count; ++i) platform().SaveSetting(kApp, kSection, key(i), list[i]);
}

std::string RecentFiles::Caption(int index, const std::string& entry) {
  return "&" + std::to_string(index + 1) + " " + entry;
}

}  // namespace qmx
