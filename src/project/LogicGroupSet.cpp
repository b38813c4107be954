/*
 * Keeps the nine groups as fixed vectors reached by 1-based group numbers through at, which does
 * the range check for Group and Append. Remove, GroupOf and Reset walk the arrays directly and so
 * never throw. Members keep joining order because Append only pushes at the end and Remove erases
 * without reordering.
 */
#include "project/LogicGroupSet.h"

#include <algorithm>
#include <stdexcept>

namespace qmx {

std::vector<LogicGroupSet::Member>& LogicGroupSet::at(int n) {
  // Group 0 and group 10 both throw, so a caller's "no group" 0 cannot be passed here.
  if (n < 1 || n > MaxGroups) throw std::out_of_range("Subscript out of range");
  return groups_[n - 1];
}

const std::vector<LogicGroupSet::Member>& LogicGroupSet::Group(int n) const {
  // Reuses at's range check; the reference is returned as const again.
  return const_cast<LogicGroupSet*>(this)->at(n);
}

void LogicGroupSet::Append(int n, const std::string& tag, int icon) {
  at(n).push_back(Member{tag, icon});
}

std::vector<int> LogicGroupSet::Remove(const std::string& tag) {
  std::vector<int> from;
  for (int n = 1; n <= MaxGroups; ++n) {
    auto& g = groups_[n - 1];
    // Takes every member with the tag out of this group, duplicates included, while each group's
    // number is still recorded only once.
    auto end = std::remove_if(g.begin(), g.end(), [&](const Member& m) { return m.Tag == tag; });
    if (end != g.end()) {
      g.erase(end, g.end());
      from.push_back(n);
    }
  }
  return from;
}

int LogicGroupSet::GroupOf(const std::string& tag) const {
  for (int n = 1; n <= MaxGroups; ++n)
    for (const auto& m : groups_[n - 1])
      if (m.Tag == tag) return n;
  // GroupOf returns the lowest-numbered group that holds the tag.
  return 0;
}

void LogicGroupSet::Reset() {
  for (auto& g : groups_) g.clear();
}

}  // namespace qmx
