// Shared set-up for the master window tests: a scripted platform, a fresh
// project state and a master window as the loader builds it for a new
// project (Init, clearnames, then the built-in new project's master section).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "compiler/MemImage.h"
#include "modules/master/frmObjQMX10.h"
#include "workspace/ProjectLoader.h"
#include "workspace/ProjectState.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "workspace/text/clsLine.h"

namespace qmx::test {

inline std::string MasterFixture(const std::string& name) {
  std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/master/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline clsLine Parsed(const std::string& text) {
  clsLine l;
  l.SetLine(text);
  return l;
}

// The text with each CR LF shown as "|" (readable failure output).
inline std::string Bars(std::string s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
      out += "|\n";
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

inline std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

class MasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    projectState() = ProjectState{};
    frmProgress& progress = frmProgress::Instance();
    progress.compiletimestamp = "none";
    progress.pgmchecksum = 0;
    progress.memchecksum = 0;
  }

  // The master of a new project, read from the built-in new project text.
  std::shared_ptr<frmObjQMX10> NewMaster() {
    int16_t counter = 1;
    LoadResult r = ProjectLoader::Load(frmProject::NewProjectTemplate(), true, counter);
    EXPECT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
    auto m = std::dynamic_pointer_cast<frmObjQMX10>(r.Singles[ModuleKind::Master]);
    EXPECT_TRUE(m);
    fake.Messages.clear();
    return m;
  }

  // Runs the make's first master pass on a new image.
  MemImage FirstPass(frmObjQMX10& m, std::string& hdr) {
    MemImage mem = MemImage::Start(544);
    projectState().MType = 10;
    projectState().qmx10callnumber = 1;
    m.CompileData(mem, hdr);
    return mem;
  }

  FakePlatform fake;
};

}  // namespace qmx::test
