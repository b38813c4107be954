// The words of a memory image read back, for comparing a block as a whole.
#pragma once

#include <cstdint>
#include <vector>

#include "image/MemImage.h"

namespace qmx::test {

// Words of an image from word `from` to its end.
inline std::vector<int32_t> WordsFrom(const MemImage& mem, int32_t from) {
  std::vector<int32_t> w;
  for (int32_t n = from; n < mem.NextWord(); ++n) w.push_back(mem.Read_Mem_Word(n));
  return w;
}

// Every word the image holds.
inline std::vector<int32_t> AllWords(const MemImage& mem) { return WordsFrom(mem, 0); }

}  // namespace qmx::test
