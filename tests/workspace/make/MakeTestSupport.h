// A project window in a temporary folder holding fake module windows, and
// helpers to run the make on it and read its output files.
#pragma once

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "../ProjectTestSupport.h"
#include "MakeFakes.h"
#include "base/text/TextConv.h"
#include "project/MakeObserver.h"
#include "workspace/MakeDriver.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {

// The compile stamp of the make tests: 03/7/2024 9:05:07, as the make
// writes it and as qmxmake's --stamp takes it.
inline constexpr char kStamp[] = "03/7/2024 9:05:07";
inline std::tm StampTime() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  t.tm_sec = 7;
  return t;
}

// The trailer the make puts at the end of the memory image made at the
// tests' stamp, for the word sum given as the make writes it.
inline std::string Trailer(const std::string& sum) {
  std::string t = std::string("++") + kStamp;
  t.push_back('\0');
  t += sum + std::string(10 - sum.size(), ' ');
  t.append(2, '\0');
  return t;
}

// tests/fixtures/make/name.
inline std::string MakeFixture(const std::string& name) {
  return ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / "make" / name);
}

// The new project with its Always section replaced by the sections given.
inline std::string ProjectWith(const std::string& sections) {
  const std::string& t = frmProject::NewProjectTemplate();
  return t.substr(0, t.find("Begin Always")) + sections;
}

// How a run of the headless make (qmxmake) ended: its exit status and what
// it wrote to standard error.
struct ToolRun {
  int Status = 0;
  std::string Errors;
};

// Runs qmxmake with args, its standard error going to errFile.
inline ToolRun RunTool(const std::string& args, const std::filesystem::path& errFile) {
  const std::string cmd = std::string("\"") + QMX_MAKE_TOOL + "\" " + args + " 2>\"" + errFile.string() + "\"";
  const int rc = std::system(cmd.c_str());
  ToolRun r;
  r.Status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  r.Errors = ReadFile(errFile);
  return r;
}

// A fresh temporary folder with no project window, removed afterwards.
class FolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() /
          ("qmxfolder_" + std::to_string(rd()) + "_" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // The files of folder with their bytes.
  static std::map<std::string, std::string> Files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(folder))
      files[f.path().filename().string()] = ReadFile(f.path());
    return files;
  }

  FakePlatform fake;
  std::filesystem::path dir;
};

// A fixture file of tests/fixtures, by its path there.
inline std::string FixtureFile(const std::string& path) {
  return ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / path);
}

// text with its first line that reads line (indentation aside) replaced by
// edit, indented as it was.
inline std::string Edited(const std::string& text, const std::string& line, const std::string& edit) {
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t crlf = text.find("\r\n", from);
    if (crlf == std::string::npos) break;
    const std::string own = text.substr(from, crlf - from);
    if (TextConv::Trim(own) == line)
      return text.substr(0, from) + own.substr(0, own.find(line)) + edit + text.substr(crlf);
    from = crlf + 2;
  }
  ADD_FAILURE() << "no line " << line;
  return text;
}

// text with the value of the first line keyed key after the line
// "Begin <section>" (the occurrence-th such line, counting from 0) set to
// value; fails the test when there is no such line.
inline std::string WithValue(const std::string& text, const std::string& section, const std::string& key,
                             const std::string& value, int occurrence = 0) {
  std::size_t at = text.find("\r\nBegin " + section + "\r\n");
  EXPECT_NE(at, std::string::npos) << section;
  if (at == std::string::npos) return text;
  for (;;) {
    const std::size_t begin = text.find("\r\n", at) + 2;
    const std::size_t end = text.find("\r\n", begin);
    if (end == std::string::npos) break;
    const std::string line = text.substr(begin, end - begin);
    const std::size_t first = line.find_first_not_of(' ');
    if (line.rfind("End " + section, 0) == 0) break;
    if (first != std::string::npos && line.compare(first, key.size(), key) == 0 &&
        (line[first + key.size()] == ' ' || line[first + key.size()] == '=') && occurrence-- == 0) {
      const std::size_t eq = line.find('=');
      std::string changed = line.substr(0, eq + 1) + (value.empty() ? "" : " " + value);
      return text.substr(0, begin) + changed + text.substr(end);
    }
    at = end;
  }
  ADD_FAILURE() << "no line " << key << " in " << section;
  return text;
}

// A project text made in a folder of its own, as the headless harness makes
// it; the project holding every module kind to start from.
class ProjectFolderTest : public FolderTest {
 protected:
  struct Made {
    MakeResult Result;
    std::map<std::string, std::string> Files;  // the folder afterwards
  };
  // Writes text as P.QMX in a folder of its own, loads it, applies change
  // to the loaded project (when given) and makes it (with the listings when
  // listings).
  Made Make(const std::string& text, bool listings = false, const std::function<void(Project&)>& change = {}) {
    const std::filesystem::path where = dir / ("case" + std::to_string(++cases_));
    std::filesystem::create_directories(where);
    WriteBytes(where / "P.QMX", text);
    Project doc;
    const LoadResult loaded = ProjectLoader::Open(doc, (where / "P.QMX").string());
    EXPECT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Message;
    doc.ListingsOn = listings;
    if (change) change(doc);
    MakeObserver quiet;
    MakeDriver maker(doc, quiet);
    maker.Now = [] { return StampTime(); };
    Made m{maker.Run(), {}};
    m.Files = Files(where);
    return m;
  }
  int cases_ = 0;
  const std::string project = Fixture("all_kinds.qmx");
};

// A folder test whose cases make a project file with the headless make.
class ToolFolderTest : public FolderTest {
 protected:
  // Writes text as P.QMX in a folder of its own and makes it: the folder
  // afterwards with the make's status and messages; but for the backup of
  // the file as given (P.BAK) when withoutBackup is set.
  std::map<std::string, std::string> Made(const std::string& text, bool withoutBackup = false) {
    const std::filesystem::path where = dir / ("case" + std::to_string(++cases_));
    std::filesystem::create_directories(where);
    WriteBytes(where / "P.QMX", text);
    const ToolRun run = RunTool("--stamp \"03/7/2024 9:05:07\" \"" + (where / "P.QMX").string() + "\"",
                                dir / "errors.txt");
    std::map<std::string, std::string> out = Files(where);
    out["status"] = std::to_string(run.Status);
    out["errors"] = run.Errors;
    if (withoutBackup) out.erase("P.BAK");
    return out;
  }
  int cases_ = 0;
};

class MakeTest : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    MakeCalls().clear();
    p->colIcons.Clear();
    p->Maker->Now = [] { return StampTime(); };
  }
  // master, Always and the given extra windows, saved as PROJ.QMX.
  std::shared_ptr<FakeMaster> master = std::make_shared<FakeMaster>();
  std::shared_ptr<FakeAlways> always = std::make_shared<FakeAlways>();
  void Standard() {
    p->colIcons.Add(master, "QMX710");
    p->colIcons.Add(always, "Always");
  }
  void Named() {
    p->DialogFileName = Path("proj.qmx");
    p->ProjectFileName = Path("PROJ.QMX");
  }
  MakeResult Make() { return p->Maker->Run(); }
  std::string Out(const std::string& ext) const { return ReadFile(dir / ("PROJ" + ext)); }
  bool Exists(const std::string& ext) const { return std::filesystem::exists(dir / ("PROJ" + ext)); }
};

// Little-endian words as bytes.
inline std::string W(std::initializer_list<int> words) {
  std::string s;
  for (int w : words) {
    s.push_back(static_cast<char>(w & 0xFF));
    s.push_back(static_cast<char>((w >> 8) & 0xFF));
  }
  return s;
}

}  // namespace qmx::test
