// Shared helpers of the QMX61 and QMX62 tests: their fixtures, a section
// handed to a window line by line, and the words of a memory image.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../textdisplays/TextDisplayTestSupport.h"
#include "base/text/clsFile.h"
#include "image/MemImage.h"
#include "project/ModuleWindow.h"

namespace qmx::test {

// A fixture file of tests/fixtures (qmx61_..., qmx62_...).
inline std::string DisplayFixture(const std::string& name) {
  std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_FALSE(ss.str().empty()) << name;
  return ss.str();
}

// Every line after the section's first, as the project loader hands them on.
inline void LoadSection(ModuleWindow& w, const std::string& section) {
  clsFile f;
  f.SetFile(section);
  f.GetLine();
  while (!f.Eof()) w.Data_Load(f.GetLine());
}

// count words of an image from word `from` on.
inline std::vector<int> WordsFrom(const MemImage& mem, int from, int count) {
  std::vector<int> out;
  const std::string& b = mem.Bytes();
  for (int n = from; n < from + count; ++n)
    out.push_back(static_cast<unsigned char>(b.at(2 * n)) + 256 * static_cast<unsigned char>(b.at(2 * n + 1)));
  return out;
}

}  // namespace qmx::test
