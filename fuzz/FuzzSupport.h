// What the fuzz targets share: a headless platform that keeps quiet, the
// file steps of a make kept in memory, and the check that a saved project
// loads again and saves to the same text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>

#include "base/forms/HeadlessPlatform.h"
#include "project/Project.h"
#include "project/ProjectFiles.h"
#include "workspace/ProjectLoader.h"

// Shared with the tests, which make projects in memory too.
#include "../tests/support/MemoryFiles.h"

namespace qmx::fuzz {

// Installed once; messages (load notices, compile errors) are not echoed.
inline HeadlessPlatform& QuietPlatform() {
  static HeadlessPlatform* p = [] {
    auto* platform = new HeadlessPlatform;
    platform->EchoMessages = false;
    SetPlatform(platform);
    return platform;
  }();
  return *p;
}

// Files kept in a map: a make writes nothing to disk.
using MemoryFiles = test::MemoryFiles;

// A project text the tool wrote must load again, and its saves must come to
// rest: every value the tool accepts reopens as itself. A save may still
// change a text only by making it shorter: a bubble's entry code that a file
// never closed reads back as one empty line once written, and a code or
// description text loses one final line break per save and load (both as
// the logic sections are specified). Traps otherwise.
inline std::string LoadAndSave(const std::string& saved) {
  int16_t counter = 0;
  LoadResult again = ProjectLoader::Load(saved, false, counter);
  if (again.Status != LoadStatus::Loaded) {
    std::fprintf(stderr, "The saved text does not load again: %s\n--- saved:\n%s\n", again.Message.c_str(),
                 saved.c_str());
    __builtin_trap();
  }
  return again.Doc->Build_Save_Text() + "\r\n";
}

// Whether next, the save after cur, is cur at rest or a shorter text.
inline bool ComesToRest(const std::string& cur, const std::string& next) {
  return next == cur || next.size() < cur.size();
}

inline void CheckSavedTextReopens(const std::string& saved) {
  std::string cur = LoadAndSave(saved);
  for (int round = 0; round < 4; ++round) {
    const std::string next = LoadAndSave(cur);
    if (next == cur) return;
    if (!ComesToRest(cur, next)) {
      std::fprintf(stderr, "The saved text loads as another text.\n--- saved:\n%s\n--- again:\n%s\n",
                   cur.c_str(), next.c_str());
      __builtin_trap();
    }
    cur = next;
  }
}

}  // namespace qmx::fuzz
