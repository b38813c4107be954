// What the fuzz targets share: a headless platform that keeps quiet, the
// file steps of a make kept in memory, and the check that a saved project
// loads again and saves to the same text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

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

// A project text the tool wrote must load again, and save to the same text.
// A save may differ from the one before only by the final empty lines of
// its code and description texts: a text loses one final line break per
// save and load, as the logic sections are specified. Traps otherwise.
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

// Whether line is a line of a text with nothing after its "=".
inline bool EmptyTextLine(std::string_view line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string_view::npos || line.compare(at, 5, ".Line") != 0) return false;
  at = line.find_first_not_of(" \t", at + 5);
  return at != std::string_view::npos && line[at] == '=' && line.find_first_not_of(" \t", at + 1) == std::string_view::npos;
}

// Whether next, the save after cur, is cur, or cur without some of the
// empty lines of its texts.
inline bool ComesToRest(const std::string& cur, const std::string& next) {
  if (next == cur) return true;
  std::size_t a = 0, b = 0;
  while (a < cur.size()) {
    const std::size_t ea = cur.find("\r\n", a);
    const std::string_view la(cur.data() + a, (ea == std::string::npos ? cur.size() : ea) - a);
    const std::size_t eb = b < next.size() ? next.find("\r\n", b) : std::string::npos;
    const std::string_view lb = b < next.size() ? std::string_view(next.data() + b, (eb == std::string::npos ? next.size() : eb) - b)
                                               : std::string_view();
    if (b < next.size() && la == lb) {
      b = eb == std::string::npos ? next.size() : eb + 2;
    } else if (!EmptyTextLine(la)) {
      return false;
    }
    a = ea == std::string::npos ? cur.size() : ea + 2;
  }
  return b >= next.size();
}

// The first save of a project, opened again, saves the same text (or comes
// to rest within a few saves, as ComesToRest allows).
inline void CheckSavedTextReopens(const std::string& saved) {
  std::string cur = saved;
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
