// Loads arbitrary bytes as a project file and, when they load, runs the
// whole make on it with every file kept in memory: both saves, the module
// blocks, the allocator, the compiler, both assembler passes, the start
// addresses and the output files. A make that succeeds must leave a project
// file that loads again, saves the same text and makes the same images; what
// a make that fails saved, and the project after it, must open again and
// save the same text.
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

enum class Made { NotLoaded, Failed, Made };

// Makes the project file text with every file kept in memory: whether it
// loaded and the make succeeded, the files it wrote, and the project's text
// as a save after the make writes it.
Made makeText(const std::string& text, qmx::fuzz::MemoryFiles& files, std::string& after) {
  qmx::Project project;
  int16_t counter = 0;
  qmx::LoadResult r = qmx::ProjectLoader::Load(text, false, counter);
  if (r.Status != qmx::LoadStatus::Loaded) return Made::NotLoaded;
  project.AdoptLoaded(*r.Doc);

  // A folder that does not exist, and every file step kept in memory:
  // nothing on disk is read or written (no include file is found, no
  // earlier project file or message list is read, and the data logger's
  // list is written to memory like every other file).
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
  const bool ok = maker.Run().Ok();
  after = project.Build_Save_Text() + "\r\n";
  return ok ? Made::Made : Made::Failed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qmx::fuzz::InstallBudget();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qmx::fuzz::QuietPlatform();
  const qmx::fuzz::UnitBudget budget("make", size);
  const std::string text(reinterpret_cast<const char*>(data), size);
  qmx::fuzz::MemoryFiles files;
  std::string after;
  const Made made = makeText(text, files, after);
  if (made == Made::NotLoaded) return 0;
  if (made == Made::Failed) {
    // What a failed make saved, and what the project saves after it, open
    // again as they were saved.
    if (auto saved = files.Files.find(kName); saved != files.Files.end())
      qmx::fuzz::CheckSavedTextReopens(saved->second);
    qmx::fuzz::CheckSavedTextReopens(after);
    return 0;
  }
  const std::string pgm = "/nonexistent-qmx-fuzz-folder/FUZZ.PGM", mem = "/nonexistent-qmx-fuzz-folder/FUZZ.MEM";
  auto saved = files.Files.find(kName);
  if (saved == files.Files.end() || !files.Files.count(pgm) || !files.Files.count(mem)) __builtin_trap();
  qmx::fuzz::CheckSavedTextReopens(saved->second);
  // What the make saved opens again and makes the same images.
  qmx::fuzz::MemoryFiles again;
  std::string unused;
  if (makeText(saved->second, again, unused) != Made::Made || again.Files[pgm] != files.Files[pgm] || again.Files[mem] != files.Files[mem]) {
    std::fprintf(stderr, "The saved project does not make the same images again.\n--- saved:\n%s\n",
                 saved->second.c_str());
    __builtin_trap();
  }
  return 0;
}
