// Loads arbitrary bytes as a project file and, when they load, runs the
// whole make on it with every file kept in memory: both saves, the module
// blocks, the allocator, the compiler, both assembler passes, the start
// addresses and the output files. A make that succeeds must leave a project
// file that loads again.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "FuzzSupport.h"
#include "project/MakeObserver.h"
#include "workspace/MakeDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qmx::fuzz::QuietPlatform();
  const std::string text(reinterpret_cast<const char*>(data), size);
  qmx::Project project;
  int16_t counter = 0;
  qmx::LoadResult r = qmx::ProjectLoader::Load(text, false, counter);
  if (r.Status != qmx::LoadStatus::Loaded) return 0;
  project.AdoptLoaded(*r.Doc);

  // A folder that does not exist: include files are not found, and nothing
  // on disk is read as an earlier project file.
  const std::string name = "/nonexistent-qmx-fuzz-folder/FUZZ.QMX";
  project.DialogFileName = project.ProjectFileName = name;
  qmx::fuzz::MemoryFiles files;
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
  const qmx::MakeResult made = maker.Run();
  if (!made.Ok()) return 0;
  auto saved = files.Files.find(name);
  if (saved == files.Files.end() || !files.Files.count("/nonexistent-qmx-fuzz-folder/FUZZ.PGM") ||
      !files.Files.count("/nonexistent-qmx-fuzz-folder/FUZZ.MEM"))
    __builtin_trap();
  qmx::fuzz::CheckSavedTextReopens(saved->second);
  return 0;
}
