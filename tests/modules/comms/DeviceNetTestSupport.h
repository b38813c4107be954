// Shared set-up for the DeviceNet slave and RS232 input tests: their
// fixtures, a section fed to a window as the project loader feeds it,
// images whose next block starts at a chosen word, words and header lines
// read back, and whole project files loaded through the loader.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "base/forms/RecordingPrinter.h"
#include "base/text/clsLine.h"
#include "base/text/mDupeNameCheck.h"
#include "image/MemImage.h"
#include "project/ModuleWindow.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx::test {

// A file of tests/fixtures (folder "devnet" or "rs232").
inline std::string CommsFixture(const std::string& folder, const std::string& name) {
  std::ifstream in(std::filesystem::path(QMX_FIXTURES_DIR) / folder / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  EXPECT_FALSE(s.str().empty()) << folder << "/" << name;
  return s.str();
}

// The CR LF lines of a text, without the empty text after the last CR LF.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    out.push_back(text.substr(from, at - from));
  if (from < text.size()) out.push_back(text.substr(from));
  return out;
}

// Hands every line after the section's "Begin" line to the window, as the
// project loader does (the "End" line included).
inline void FeedSection(ModuleWindow& w, const std::string& section) {
  const std::vector<std::string> lines = CrLfLines(section);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    clsLine line;
    line.SetLine(lines[i]);
    w.Data_Load(line);
  }
}

// A new image grown with zero words so that the next block starts at word
// b; word 1 still ends the chain.
inline MemImage ImageStartingAt(int32_t b) {
  MemImage m = MemImage::Start(544);
  while (m.NextWord() < b) m.AppendWord(0);
  return m;
}

inline std::vector<int32_t> WordsOf(const MemImage& m, int32_t from, int32_t count) {
  std::vector<int32_t> w;
  for (int32_t k = 0; k < count; ++k) w.push_back(m.Read_Mem_Word(from + k));
  return w;
}

// The new project's text with sections appended, loaded as the tool reads
// a file.
inline LoadResult LoadProjectWith(const std::string& sections) {
  int16_t counter = 0;
  return ProjectLoader::Load(frmProject::NewProjectTemplate() + sections, false, counter);
}

// The 1-based number of the first line of text that is line.
inline int LineNumberIn(const std::string& text, const std::string& line) {
  const std::vector<std::string> lines = CrLfLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i) + 1;
  return -1;
}

}  // namespace qmx::test
