// Helpers of the expansion module tests: fixtures, feeding a section to a
// window as the project loader does, images whose next block starts at a
// chosen word, and reading words and lines back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CrLfLines.h"
#include "FakePlatform.h"
#include "FileText.h"
#include "base/forms/RecordingPrinter.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "image/MemImage.h"
#include "project/ModuleWindow.h"

namespace qmx::test {

// A file of tests/fixtures/expansion.
inline std::string Fixture(const std::string& name) {
  return ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / "expansion" / name);
}

// Hands every line after the section's "Begin" line to the window, as the
// project loader does.
inline void LoadSection(ModuleWindow& w, const std::string& section) {
  const std::vector<std::string> lines = CrLfLines(section);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    clsLine line;
    line.SetLine(lines[i]);
    w.Data_Load(line);
  }
}

// A new image (tool version 5.44, three zero words) grown with zero words
// so that the next block starts at word b; word 1 still ends the chain.
inline MemImage ImageAt(int32_t b) {
  MemImage m = MemImage::Start(544);
  while (m.NextWord() < b) m.AppendWord(0);
  return m;
}

// Words from..from+count-1 of an image.
inline std::vector<int32_t> Words(const MemImage& m, int32_t from, int32_t count) {
  std::vector<int32_t> w;
  for (int32_t k = 0; k < count; ++k) w.push_back(m.Read_Mem_Word(from + k));
  return w;
}

// The bytes of words from..from+count-1.
inline std::string Bytes(const MemImage& m, int32_t from, int32_t count) {
  return m.Bytes().substr(static_cast<std::size_t>(2 * from), static_cast<std::size_t>(2 * count));
}

// A text padded with blanks or cut to 16 characters, as names lie in blocks.
inline std::string Name16(const std::string& s) {
  std::string t = s.substr(0, 16);
  t.resize(16, ' ');
  return t;
}

}  // namespace qmx::test
