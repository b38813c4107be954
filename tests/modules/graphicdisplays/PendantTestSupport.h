// Shared helpers of the QMX61 and QMX62 tests: their fixtures, a section
// handed to a window line by line, and the words of a memory image.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../textdisplays/TextDisplayTestSupport.h"
#include "FirstWindow.h"
#include "base/text/clsFile.h"
#include "image/MemImage.h"
#include "modules/graphicdisplays/PendantDisplayWindow.h"
#include "modules/master/frmObjQMX10.h"
#include "project/ModuleWindow.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx::test {

// A fixture file of tests/fixtures (qmx61_..., qmx62_...).
inline std::string DisplayFixture(const std::string& name) {
  std::string text = ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / name);
  EXPECT_FALSE(text.empty()) << name;
  return text;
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

// A new project with a section added, its master's program name set.
inline LoadResult ProjectWith(const std::string& section, const std::string& programName) {
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(frmProject::NewProjectTemplate() + section, true, counter);
  EXPECT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  if (r.Doc)
    if (auto* master = dynamic_cast<frmObjQMX10*>(r.Doc->Master())) master->ProgramName = programName;
  return r;
}

// The texts of a display's data sheet: the head line, the node and each
// screen's listing line by line.
inline std::vector<std::string> SheetTexts(const std::string& head, int node, PendantDisplayWindow& w) {
  std::vector<std::string> want = {"", "", head, "", "Mac ID: " + std::to_string(node), "", ""};
  for (int s = 0; s < w.ScreenCount(); ++s) {
    clsFile listing;
    listing.SetFile(w.Screen(s).Data_Print());
    for (int i = 0; i < listing.linecount(); ++i) want.push_back(listing.Line(i).Line());
    want.push_back("");
  }
  return want;
}

}  // namespace qmx::test
