// What the fuzz targets share: a headless platform that keeps quiet, the
// file steps of a make kept in memory, and the check that a saved project
// loads again and saves to the same text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
// A save may differ from the one before only by empty lines of its code and
// description texts, as the logic sections are specified: a text loses one
// final line break per save and load, and a bubble's entry code that a file
// left without lines reads back as one empty line. Traps otherwise.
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

// Whether next, the save after cur, is cur, but for some empty lines of its
// texts that one of them holds and the other does not.
inline bool ComesToRest(const std::string& cur, const std::string& next) {
  if (next == cur) return true;
  const auto lines = [](const std::string& text) {
    std::vector<std::string_view> out;
    for (std::size_t a = 0; a < text.size();) {
      const std::size_t e = text.find("\r\n", a);
      out.emplace_back(text.data() + a, (e == std::string::npos ? text.size() : e) - a);
      a = e == std::string::npos ? text.size() : e + 2;
    }
    return out;
  };
  const std::vector<std::string_view> a = lines(cur), b = lines(next);
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      ++i;
      ++j;
    } else if (i < a.size() && EmptyTextLine(a[i])) {
      ++i;
    } else if (j < b.size() && EmptyTextLine(b[j])) {
      ++j;
    } else {
      return false;
    }
  }
  return true;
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
  std::fprintf(stderr, "The saved text does not come to rest.\n--- saved:\n%s\n", cur.c_str());
  __builtin_trap();
}

}  // namespace qmx::fuzz
