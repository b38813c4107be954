#include "image/LogicTable.h"

namespace qmx {

namespace {

// The ordinal (position among the logic sequences) of the sequence whose
// icon index is iconIndex, or -1 when no sequence has it.
int32_t ordinalOf(const LogicGroupsInfo& logic, int32_t iconIndex) {
  for (std::size_t i = 0; i < logic.Sequences.size(); ++i)
    if (logic.Sequences[i].Index == iconIndex) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace

bool Build_Logic_Table(MemImage& Mem, const LogicGroupsInfo& Logic) {
  const int32_t t = Mem.NextWord();
  if (!Mem.Check_Address(t, "the logic table")) return false;
  Mem.Write_Mem_Word(t, 3);

  const int32_t sequences = static_cast<int32_t>(Logic.Sequences.size());
  Mem.AppendWord(sequences);
  Mem.AppendWord(0);
  for (int32_t i = 0; i < sequences; ++i) {
    Mem.AppendWord(65 + i);
    Mem.AppendWord(65 + i);
  }

  // The run units' entries, each a list of words: ungrouped sequences first,
  // then every group that has members.
  std::vector<std::vector<int32_t>> entries;
  for (int32_t i = 0; i < sequences; ++i)
    if (Logic.Sequences[i].MyGroup == 0) entries.push_back({1, 0, i});
  for (const auto& group : Logic.Groups) {
    std::vector<int32_t> entry{0, 0};
    for (int32_t member : group) {
      const int32_t ordinal = ordinalOf(Logic, member);
      if (ordinal < 0) continue;  // a member without a sequence has no run
      entry.push_back(ordinal);
    }
    entry[0] = static_cast<int32_t>(entry.size()) - 2;
    if (entry[0] > 0) entries.push_back(std::move(entry));
  }

  const int32_t units = static_cast<int32_t>(entries.size());
  Mem.AppendWord(units);
  Mem.AppendWord(0);
  int32_t offset = 4 + 2 * units;
  for (const auto& entry : entries) {
    Mem.AppendWord(offset);
    offset += 2 * static_cast<int32_t>(entry.size());
  }
  for (const auto& entry : entries)
    for (int32_t w : entry) Mem.AppendWord(w);
  return true;
}

}  // namespace qmx
