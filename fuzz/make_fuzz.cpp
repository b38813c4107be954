// Loads arbitrary bytes as a project file and, when they load, runs the
// whole make on it with every file kept in memory: both saves, the module
// blocks, the allocator, the compiler, both assembler passes, the start
// addresses and the output files. A make that succeeds must leave a project
// file that loads again, saves the same text and makes the same images.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "FuzzSupport.h"
#include "project/MakeObserver.h"
#include "workspace/MakeDriver.h"

namespace {

const char* const kName = "/nonexistent-qmx-fuzz-folder/FUZZ.QMX";

// Makes the project file text with every file kept in memory: whether the
// make succeeded, and the files it wrote.
bool makeText(const std::string& text, qmx::fuzz::MemoryFiles& files) {
  qmx::Project project;
  int16_t counter = 0;
  qmx::LoadResult r = qmx::ProjectLoader::Load(text, false, counter);
  if (r.Status != qmx::LoadStatus::Loaded) return false;
  project.AdoptLoaded(*r.Doc);

  // A folder that does not exist: include files are not found, and nothing
  // on disk is read as an earlier project file.
  project.DialogFileName = project.ProjectFileName = kName;
  project.Files = &files;
  qmx::MakeObserver quiet;
  qmx::MakeDriver maker(project, quiet);
  maker.Files = &files;
  maker.Now = [] {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 7;
    t.tm_hour = 9;
    t.tm_min = 5;
    return t;
  };
  return maker.Run().Ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qmx::fuzz::QuietPlatform();
  const std::string text(reinterpret_cast<const char*>(data), size);
  qmx::fuzz::MemoryFiles files;
  if (!makeText(text, files)) return 0;
  const std::string pgm = "/nonexistent-qmx-fuzz-folder/FUZZ.PGM", mem = "/nonexistent-qmx-fuzz-folder/FUZZ.MEM";
  auto saved = files.Files.find(kName);
  if (saved == files.Files.end() || !files.Files.count(pgm) || !files.Files.count(mem)) __builtin_trap();
  qmx::fuzz::CheckSavedTextReopens(saved->second);
  // What the make saved opens again and makes the same images.
  qmx::fuzz::MemoryFiles again;
  if (!makeText(saved->second, again) || again.Files[pgm] != files.Files[pgm] || again.Files[mem] != files.Files[mem]) {
    std::fprintf(stderr, "The saved project does not make the same images again.\n--- saved:\n%s\n",
                 saved->second.c_str());
    __builtin_trap();
  }
  return 0;
}
