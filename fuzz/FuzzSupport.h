// What the fuzz targets share: a headless platform that keeps quiet, the
// file steps of a make kept in memory, the check that a saved project
// loads again and saves to the same text but for the normalisations the
// readers state, and the budget of a unit's processor time and heap.
#pragma once

#include <sanitizer/allocator_interface.h>
#include <time.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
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

// A project text the tool wrote must load again. Traps otherwise.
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

// The lines of a saved text (CR LF between them).
inline std::vector<std::string_view> SavedLines(const std::string& text) {
  std::vector<std::string_view> out;
  for (std::size_t a = 0; a < text.size();) {
    const std::size_t e = text.find("\r\n", a);
    out.emplace_back(text.data() + a, (e == std::string::npos ? text.size() : e) - a);
    a = e == std::string::npos ? text.size() : e + 2;
  }
  return out;
}

inline std::string_view Trimmed(std::string_view line) {
  const std::size_t a = line.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  return line.substr(a, line.find_last_not_of(" \t") + 1 - a);
}

// Whether line is a line of a text with nothing after its "=": a ".Line"
// key, with its number (a graphical script's ".Line3") where numbered.
inline bool EmptyTextLine(std::string_view line, bool numbered) {
  const std::string_view t = Trimmed(line);
  if (t.compare(0, 5, ".Line") != 0) return false;
  std::size_t at = 5;
  if (numbered) {
    if (at == t.size() || t[at] < '0' || t[at] > '9') return false;
    while (at < t.size() && t[at] >= '0' && t[at] <= '9') ++at;
  }
  at = t.find_first_not_of(" \t", at);
  return at != std::string_view::npos && t[at] == '=' && at + 1 == t.size();
}

// The normalisations that the readers of the project file state, by name:
// what may tell a save from the save of it opened again, each a change the
// first reload makes.
enum class Normalisation {
  // A graphical screen's script: a line break at its very end starts no
  // further line, so an empty last script line is not written again.
  EmptyLastScriptLine,
  // A text of a logic section or the Always code: a final empty piece after
  // the last line break counts as no line, so an empty last line of a text
  // is not written again.
  EmptyLastTextLine,
  // A bubble's entry code that the file left without lines reads back as
  // one empty line.
  EmptyEntryCodeLine,
};

// again, the text saved read back (what), is saved but for the
// normalisations above. Traps, naming the first line that differs.
inline void CheckReadsBack(const std::string& saved, const std::string& again, const char* what) {
  if (again == saved) return;
  const std::vector<std::string_view> a = SavedLines(saved), b = SavedLines(again);
  static const std::string_view kTextEnds[] = {"End Description", "End Entry Code", "End Repeat Code", "End Always Code"};
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < b.size()) {
    if (i < a.size() && j < b.size() && a[i] == b[j]) {
      ++i;
      ++j;
      continue;
    }
    // A run of empty lines that ends a script or a text in the save, and
    // is gone from the save opened again.
    const auto emptyRun = [&](bool numbered) {
      std::size_t k = i;
      while (k < a.size() && EmptyTextLine(a[k], numbered)) ++k;
      return k;
    };
    std::optional<Normalisation> n;
    if (std::size_t k = emptyRun(true); k > i && k < a.size() && j < b.size() && a[k] == b[j] &&
                                        Trimmed(a[k]).compare(0, 9, ".Variable") == 0) {
      n = Normalisation::EmptyLastScriptLine;
      i = k;
    } else if (std::size_t k = emptyRun(false); k > i && k < a.size() && j < b.size() && a[k] == b[j] &&
                                                std::find(std::begin(kTextEnds), std::end(kTextEnds), Trimmed(a[k])) !=
                                                    std::end(kTextEnds)) {
      n = Normalisation::EmptyLastTextLine;
      i = k;
    } else if (i > 0 && i < a.size() && j + 1 < b.size() && Trimmed(a[i - 1]) == "Begin Entry Code" &&
               Trimmed(a[i]) == "End Entry Code" && EmptyTextLine(b[j], false) && b[j + 1] == a[i]) {
      n = Normalisation::EmptyEntryCodeLine;
      ++j;
    }
    if (!n) {
      std::fprintf(stderr,
                   "%s at its line %zu.\n--- saved:\n%s\n--- again:\n%s\n", what, i + 1, saved.c_str(), again.c_str());
      __builtin_trap();
    }
  }
}

// The first save of a project, opened again, saves the same text, but for
// the normalisations the readers state.
inline void CheckSavedTextReopens(const std::string& saved) {
  CheckReadsBack(saved, LoadAndSave(saved), "The saved text loads as another text");
}

// ---- the budget of one unit --------------------------------------------------
// A unit may take processor time and heap (the most it holds at once beyond
// what was held when it began) in proportion to its size, over an allowance
// for what every unit costs (the project read, a make's images): a unit
// that costs many times what its size warrants (a text written out for
// every block of a deep nesting, which held 45 MB for an input of blocks
// nested 3,900 deep) is a finding long before the run's own limits
// (-timeout, -rss_limit_mb) would see it. A unit beyond its budget traps,
// naming its size, what it took and what it was allowed. The seeds
// deep_nesting.qmx (it loads) and deep_nesting_swallowed.qmx (refused at a
// line that swallowed the next) nest blocks 3,900 deep in 61 KB, so that
// every run meets that shape from its first unit: with the paths written
// out they hold 45 and 30 MB against a budget of 11 MB.
//
// What it cannot see: inputs are at most 64 KB (-max_len in fuzz/run.sh),
// and the allowance is a few times what the costliest seeds take, so a cost
// that grows faster than its input but is still small at that size (a save
// that looks through every kept section for each window: quadratic, yet
// far below the allowance at 64 KB) stays within the budget. Such costs are
// measured where the input grows: the benchmarks of bench/MakeBenchmark.cpp
// (BM_LoadKept, BM_SaveKept, BM_LoadNested, BM_MakeBubbles and
// BM_MakeSequences, each at three sizes) and the headless make of the same
// shapes in bench/run.sh, per file line at each size.
namespace budget {

inline std::atomic<bool> counting{false};
inline std::atomic<long long> held{0};  // bytes allocated less bytes freed since the unit began
inline std::atomic<long long> most{0};  // the most held at once

inline void OnMalloc(const volatile void*, std::size_t size) {
  if (!counting.load(std::memory_order_relaxed)) return;
  const long long now = held.fetch_add(static_cast<long long>(size), std::memory_order_relaxed) +
                        static_cast<long long>(size);
  long long was = most.load(std::memory_order_relaxed);
  while (now > was && !most.compare_exchange_weak(was, now, std::memory_order_relaxed)) {
  }
}

inline void OnFree(const volatile void* p) {
  if (p == nullptr || !counting.load(std::memory_order_relaxed)) return;
  held.fetch_sub(static_cast<long long>(__sanitizer_get_allocated_size(p)), std::memory_order_relaxed);
}

inline double ProcessorSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace budget

// Counts the heap from the first unit on (call from LLVMFuzzerInitialize,
// before the fuzzer starts its threads).
inline void InstallBudget() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(budget::OnMalloc, budget::OnFree) != 0;
  (void)installed;
}

class UnitBudget {
 public:
  // Every unit's allowance, and what each KB of input adds to it: a few
  // times the most that the seeds and inputs of every shape take with the
  // sanitizers (up to 0.3 s and 1.5 MB for the largest fixture, 15 ms and
  // 45 KB a KB for a sequence of hundreds of bubbles each declaring a
  // PRIVATE name, made twice), so that only a cost many times what the
  // input's size warrants is a finding: blocks nested 3,900 deep held 45 MB
  // when each path was written out.
  static constexpr double kSeconds = 1.0;
  static constexpr double kSecondsPerKB = 0.04;
  static constexpr double kMB = 8.0;
  static constexpr double kMBPerKB = 0.05;

  UnitBudget(const char* target, std::size_t size)
      : target_(target), size_(size), start_(budget::ProcessorSeconds()) {
    budget::held.store(0, std::memory_order_relaxed);
    budget::most.store(0, std::memory_order_relaxed);
    budget::counting.store(true, std::memory_order_relaxed);
  }
  UnitBudget(const UnitBudget&) = delete;
  UnitBudget& operator=(const UnitBudget&) = delete;

  ~UnitBudget() {
    budget::counting.store(false, std::memory_order_relaxed);
    const double seconds = budget::ProcessorSeconds() - start_;
    const double mb = static_cast<double>(budget::most.load(std::memory_order_relaxed)) / (1024.0 * 1024.0);
    const double kb = static_cast<double>(size_) / 1024.0;
    const double allowedSeconds = kSeconds + kSecondsPerKB * kb;
    const double allowedMB = kMB + kMBPerKB * kb;
    if (seconds <= allowedSeconds && mb <= allowedMB) return;
    std::fprintf(stderr,
                 "==%s: a unit of %zu bytes took %.2f s of processor time and held %.1f MB of heap at most; its "
                 "budget is %.2f s and %.1f MB (%.1f s and %.0f MB, and %.2f s and %.2f MB a KB of input): a cost "
                 "out of proportion to the input's size\n",
                 target_, size_, seconds, mb, allowedSeconds, allowedMB, kSeconds, kMB, kSecondsPerKB, kMBPerKB);
    __builtin_trap();
  }

 private:
  const char* target_;
  std::size_t size_;
  double start_;
};

}  // namespace qmx::fuzz
