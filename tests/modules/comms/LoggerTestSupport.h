// Shared set-up for the data logger tests: the logger's fixtures, a scripted
// platform, a temporary home folder, and a logger window read from a
// section text as the project loader reads it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "FileText.h"
#include "RecordLines.h"
#include "base/text/clsFile.h"
#include "base/text/clsLine.h"
#include "modules/comms/frmObjQMX70.h"

namespace qmx::test {

inline std::string LoggerFixture(const std::string& name) {
  return FixtureText("logger", name);
}

// The lines of text, each ended with CR LF.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// Feeds every line after the section's "Begin QMX-70" line to the window,
// as the loader does (the section's "End" line included).
inline void LoadSection(frmObjQMX70& logger, const std::string& section) {
  clsFile f;
  f.SetFile(section);
  f.GetLine();  // "Begin QMX-70": the loader's own
  while (true) {
    clsLine& line = f.GetLine();
    if (f.Eof()) break;
    logger.Data_Load(line);
  }
}

// A logger as the loader makes it: Init, then its section.
inline std::shared_ptr<frmObjQMX70> LoadedLogger(const std::string& section) {
  auto logger = std::make_shared<frmObjQMX70>();
  logger->Init();
  LoadSection(*logger, section);
  return logger;
}

// A fresh temporary folder, removed again at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() /
          ("qmxlogger_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir, ec);
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  std::string Put(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories((dir / name).parent_path());
    WriteBytes(dir / name, text);
    return Path(name);
  }
  std::string Read(const std::string& name) const { return ReadFile(dir / name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir / name); }

  std::filesystem::path dir;
};

}  // namespace qmx::test
