// Shared set-up for the project window tests: a scripted platform, a fresh
// temporary home folder, and a started project window living there.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

#include "FakePlatform.h"
#include "FileText.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"

namespace qmx::test {

// The logic-sequence members of a module window that must be a sequence.
inline LogicSequenceModule& Seq(ModuleWindow* w) { return dynamic_cast<LogicSequenceModule&>(*w); }

inline std::string Fixture(const std::string& name) {
  return ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / "projects" / name);
}

class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() /
          ("qmxproject_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    p = std::make_unique<frmProject>();
    p->HomeFolder = dir.string();
    p->ProgramFolder = (dir / "program").string();
  }
  void TearDown() override {
    p.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Starts the window (with a command-line file name when given).
  void Start(const std::string& commandLine = "") {
    p->Form_Load(commandLine);
    fake.Messages.clear();
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  // Writes text as a file in the temporary folder and returns its path.
  std::string Put(const std::string& name, const std::string& text) const {
    WriteBytes(dir / name, text);
    return Path(name);
  }
  // Loads the file through the dialog's file name, as Open does.
  void Load(const std::string& path) {
    p->DialogFileName = path;
    std::string mode = "All";
    p->Load_Project_File(mode);
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> k;
    for (const auto& e : p->colIcons) k.push_back(e.Key);
    return k;
  }

  FakePlatform fake;
  std::filesystem::path dir;
  std::unique_ptr<frmProject> p;
};

}  // namespace qmx::test
