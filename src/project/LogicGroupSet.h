// The nine logic groups of a project: for each group the logic icons that
// joined it, in joining order, each known by its Tag (the sequence window's
// key) and its icon index. An icon is in at most one group. The sequences'
// own group numbers live in their windows; the project window changes both
// together.
#pragma once

#include <string>
#include <vector>

namespace qmx {

class LogicGroupSet {
 public:
  static constexpr int MaxGroups = 9;

  struct Member {
    std::string Tag;
    int Icon = 0;
  };

  // Group n's members in joining order; throws std::out_of_range for an n
  // outside 1 to MaxGroups.
  const std::vector<Member>& Group(int n) const;

  // Appends the icon at the end of group n (1 to MaxGroups; throws
  // std::out_of_range otherwise).
  void Append(int n, const std::string& tag, int icon);
  // Takes every member with this Tag out of its group; the group numbers it
  // was taken from, in group order (empty when it was in none).
  std::vector<int> Remove(const std::string& tag);
  // The group that holds a member with this Tag, 0 for none.
  int GroupOf(const std::string& tag) const;
  // Empties all groups.
  void Reset();

 private:
  std::vector<Member>& at(int n);
  std::vector<Member> groups_[MaxGroups];
};

}  // namespace qmx
