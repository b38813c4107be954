// Shared set-up for the master window tests: a scripted platform, a master
// window as the loader builds it for a new project (Init, clearnames, then
// the built-in new project's master section) in the project it was loaded
// into, and the make's calls of a module.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "FileText.h"
#include "RecordLines.h"
#include "assembler/SymbolCollection.h"
#include "base/text/clsLine.h"
#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"
#include "image/MemImage.h"
#include "modules/master/frmObjQMX10.h"
#include "project/MakeContext.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx::test {

inline std::string MasterFixture(const std::string& name) {
  return FixtureText("master", name);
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

// One call of a module's make step as the make calls it: pass 1 for every
// module, pass 2 for the master's second call; the type is the module's
// project's.
inline void RunPass(ModuleWindow& module, MemImage& mem, std::string& hdr, int pass,
                    bool j1939InProject = false) {
  SourceStreams streams;
  SymbolCollection symbols;
  StatementCompiler compiler(symbols, &streams);
  MakeContext ctx{mem, hdr, streams, compiler, symbols};
  ctx.Type = module.Type();
  ctx.Pass = pass;
  ctx.J1939InProject = j1939InProject;
  module.CompileData(ctx);
}

class MasterTest : public ::testing::Test {
 protected:
  // The master of a new project, read from the built-in new project text,
  // in the project the loader read it into (type 710, no make yet), which
  // lives as long as the test.
  std::shared_ptr<frmObjQMX10> NewMaster() {
    int16_t counter = 1;
    LoadResult r = ProjectLoader::Load(frmProject::NewProjectTemplate(), true, counter);
    EXPECT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
    if (!r.Doc) return nullptr;
    auto m = std::dynamic_pointer_cast<frmObjQMX10>(r.Doc->SingleWindow(ModuleKind::Master));
    EXPECT_TRUE(m);
    projects_.push_back(std::move(r.Doc));
    fake.Messages.clear();
    return m;
  }

  // Runs the make's first master pass on a new image.
  MemImage FirstPass(frmObjQMX10& m, std::string& hdr) {
    MemImage mem = MemImage::Start(544);
    RunPass(m, mem, hdr, 1);
    return mem;
  }

  FakePlatform fake;

 private:
  std::vector<std::unique_ptr<Project>> projects_;
};

}  // namespace qmx::test
