// Projects cut from a fixture that holds every module kind, one section at
// a time: the master's settings, the Always section and the section itself,
// each as the fixture holds it. A section's window reads its own lines alone
// and the master and Always sections are all that a make needs besides it,
// so each module kind loads and makes as in the whole project, at a fraction
// of the cost. The walks over a section's keys load and make such projects
// thousands of times, every file kept in memory.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <ctime>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditedProject.h"
#include "MemoryFiles.h"
#include "base/text/TextConv.h"
#include "project/MakeObserver.h"
#include "project/ProjectFiles.h"
#include "workspace/MakeDriver.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {

// A section of the fixture: its unindented Begin and End lines (0-based).
struct Section {
  std::string Name;
  std::size_t Begin = 0, End = 0;
};

inline std::vector<Section> Sections(const std::vector<std::string>& lines) {
  std::vector<Section> sections;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].rfind("Begin ", 0) == 0) sections.push_back({lines[i].substr(6), i, i});
    if (lines[i].rfind("End ", 0) == 0 && !sections.empty() && sections.back().Name == lines[i].substr(4))
      sections.back().End = i;
  }
  return sections;
}

// The project in which a section's keys are walked: the fixture's lines
// (0-based), kNone for an empty line.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

inline std::vector<std::size_t> ProjectOf(const std::vector<std::string>& lines, const std::vector<Section>& sections,
                                   const std::string& name) {
  auto find = [&](const std::string& n) -> const Section& {
    for (const Section& s : sections)
      if (s.Name == n) return s;
    throw std::runtime_error("the fixture has no section " + n);
  };
  std::vector<std::size_t> picked{0, kNone};
  auto add = [&](const Section& s) {
    for (std::size_t i = s.Begin; i <= s.End; ++i) picked.push_back(i);
    picked.push_back(kNone);
  };
  const Section& master = find("QMX-710");
  if (name == "QMX-710" || name == "Always" || name == "Signature" || name == "LogicSeq") {
    // The logic reads the master's channel names.
    add(master);
  } else {
    // The master's settings without its channel blocks, which no module
    // kind reads: the bulk of every load and save is spared.
    picked.push_back(master.Begin);
    for (std::size_t i = master.Begin + 1; i < master.End && TextConv::Trim(lines[i]).rfind("Begin ", 0) != 0; ++i)
      picked.push_back(i);
    picked.push_back(master.End);
    picked.push_back(kNone);
  }
  if (name == "Signature") add(find("Signature"));
  add(find("Always"));
  if (name != "QMX-710" && name != "Always" && name != "Signature") add(find(name));
  return picked;
}

// The clock of the makes these tests compare: 03/7/2024 9:05:00.
inline std::tm MadeAt() {
  std::tm t{};
  t.tm_year = 124;
  t.tm_mon = 2;
  t.tm_mday = 7;
  t.tm_hour = 9;
  t.tm_min = 5;
  return t;
}

// The make of a project as it stands, every file kept in memory, at a fixed
// moment; listings: the make also writes its listings (the declarations
// among them). The project's file names, files and listings switch are
// its own again afterwards.
inline MakeResult MakeProjectInMemory(Project& project, const std::string& file, MemoryFiles& files,
                                      bool listings = false) {
  const bool listingsBefore = project.ListingsOn;
  const std::string dialogBefore = project.DialogFileName, fileBefore = project.ProjectFileName;
  FileOps* filesBefore = project.Files;
  project.ListingsOn = listings;
  project.DialogFileName = project.ProjectFileName = file;
  project.Files = &files;
  MakeObserver quiet;
  MakeDriver maker(project, quiet);
  maker.Files = &files;
  maker.Now = MadeAt;
  const MakeResult made = maker.Run();
  project.ListingsOn = listingsBefore;
  project.DialogFileName = dialogBefore;
  project.ProjectFileName = fileBefore;
  project.Files = filesBefore;
  return made;
}

inline MakeResult MakeInMemory(LoadResult& loaded, const std::string& file, MemoryFiles& files,
                               bool listings = false) {
  Project project;
  project.AdoptLoaded(*loaded.Doc);
  return MakeProjectInMemory(project, file, files, listings);
}

// The images a make wrote (the .HDR, .MEM and .PGM files), each as its name,
// ":" and its bytes on a line.
inline std::string MadeImageFiles(const MemoryFiles& files) {
  std::string images;
  for (const auto& [name, bytes] : files.Files)
    if (name.ends_with(".HDR") || name.ends_with(".MEM") || name.ends_with(".PGM")) images += name + ":" + bytes + "\n";
  return images;
}

// The text of the lines picked (kNone an empty line), with CR LF line ends.
inline std::string PickedText(const std::vector<std::string>& lines, const std::vector<std::size_t>& picked) {
  std::string text;
  for (std::size_t i : picked) text += (i == kNone ? "" : lines[i]) + "\r\n";
  return text;
}

// A walk's name for a test, as GoogleTest takes it: every character but a
// letter or a digit becomes "_".
inline std::string ParamName(std::string name) {
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The lines of a project without its project-type line: a project of type
// 10, whose save writes none.
inline std::vector<std::string> WithoutTypeLine(std::vector<std::string> lines) {
  std::erase_if(lines, [](const std::string& l) { return TextConv::Trim(l).rfind(".Project ", 0) == 0; });
  return lines;
}

// A temporary folder of a walk's makes, removed with it.
struct WalkFolder {
  WalkFolder() {
    std::random_device rd;
    Path = std::filesystem::temp_directory_path() / ("qmx_walk_" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(Path);
  }
  ~WalkFolder() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
  WalkFolder(const WalkFolder&) = delete;
  WalkFolder& operator=(const WalkFolder&) = delete;
  std::filesystem::path Path;
};

}  // namespace qmx::test
