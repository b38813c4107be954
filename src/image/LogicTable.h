// The logic table: the table of the project's logic sequences and of the run
// units that the controller schedules.
//
// Layout (T = its first word, written into word 3 of the image; L logic
// sequences; K run units):
//   T: L, 0, then per sequence two placeholder words 65+i, 65+i that the make
//      replaces with the start address after assembly;
//   G = T+2+2L: K, 0, one byte offset per run unit (counted from word G),
//      then the entries: an ungrouped sequence is [1][0][ordinal], a group is
//      [member count][0] and the ordinal of each member in joining order.
// Ungrouped sequences come first in project order, then the non-empty groups
// 1 to 9.
#pragma once

#include <cstdint>
#include <vector>

#include "image/MemImage.h"

namespace qmx {

// What the table needs of one logic sequence window.
struct LogicSequenceInfo {
  int32_t MyGroup = 0;  // the sequence's group number, 0 for none
  int32_t Index = 0;    // the index of its icon, matched with group members
};

// The logic sequences and groups of a project, as the project window holds
// them: Sequences are the windows whose type is "Logic", in project order;
// Groups[n - 1] lists the icon indexes of group n's members in joining order
// (groups 1 to the project's number of groups, missing ones empty).
struct LogicGroupsInfo {
  std::vector<LogicSequenceInfo> Sequences;
  std::vector<std::vector<int32_t>> Groups;
};

// Writes word 3 and appends the logic table. Returns false when the image
// refuses the table (Mem.Error() tells why).
bool Build_Logic_Table(MemImage& Mem, const LogicGroupsInfo& Logic);

}  // namespace qmx
