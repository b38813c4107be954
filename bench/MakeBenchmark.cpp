// Load, save and make of generated projects: one of 50,000 lines of code and
// one ten times larger that holds the same statements padded with comments
// and CONST declarations (so that it still fits the program space and the
// memory), so that the time per thousand lines of code can be compared
// between them (it should not grow with the project's size). The loader
// alone on projects whose comments hold many dotted words, against the same
// projects without them, and on the shapes a hand edit may leave: a screen
// script keyed with gaps, many signature blocks, one sequence of many
// bubbles, the same with its places written with 9 significant digits;
// and on the shapes that cost more than their size before: many
// windows each followed by a section the tool keeps as read (load and
// save), blocks nested thousands deep around a dotted word (load), one
// sequence of many bubbles (make, up to its refusal of a program too large)
// and many sequences (load, save and make).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "ProjectGenerator.h"
#include "workspace/MakeDriver.h"
#include "workspace/ProjectLoader.h"
#include "base/forms/HeadlessPlatform.h"
#include "base/forms/Platform.h"
#include "base/text/HeapTuning.h"
#include "project/MakeObserver.h"
#include "project/Project.h"
#include "workspace/frmProject.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSmall = 50000;
constexpr int kLarge = 10 * kSmall;

struct Generated {
  std::string File;
  int Lines = 0;
};

// The generated project of about lines lines, written once per run.
const Generated& ProjectOf(int lines) {
  static std::map<int, Generated> made;
  auto it = made.find(lines);
  if (it != made.end()) return it->second;
  const fs::path dir = fs::temp_directory_path() / ("qmxbench_" + std::to_string(lines));
  fs::create_directories(dir);
  qmx::bench::GeneratorOptions o;
  o.Lines = lines;
  o.Scale = std::max(1, lines / kSmall);
  Generated g;
  const std::string text = qmx::bench::GenerateProject(o, g.Lines);
  g.File = (dir / "BENCH.QMX").string();
  std::ofstream(g.File, std::ios::binary) << text;
  return made[lines] = g;
}

qmx::HeadlessPlatform& Quiet() {
  static qmx::HeadlessPlatform p;
  p.EchoMessages = false;
  qmx::SetPlatform(&p);
  return p;
}

std::unique_ptr<qmx::frmProject> Loaded(const Generated& g) {
  auto p = std::make_unique<qmx::frmProject>();
  p->Form_Load(g.File);
  return p;
}

void BM_Load(benchmark::State& state) {
  Quiet();
  const Generated& g = ProjectOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto p = Loaded(g);
    benchmark::DoNotOptimize(p.get());
  }
  state.counters["lines"] = g.Lines;
}

void BM_Save(benchmark::State& state) {
  Quiet();
  const Generated& g = ProjectOf(static_cast<int>(state.range(0)));
  auto p = Loaded(g);
  for (auto _ : state) {
    p->DialogFileName = p->ProjectFileName;
    if (p->Save_Project_File() != -1) state.SkipWithError("save failed");
  }
  state.counters["lines"] = g.Lines;
}

void BM_Make(benchmark::State& state) {
  Quiet();
  const Generated& g = ProjectOf(static_cast<int>(state.range(0)));
  auto p = Loaded(g);
  for (auto _ : state) {
    qmx::MakeResult r = p->Maker->Run();
    if (!r.Ok()) {
      state.SkipWithError(r.Message.c_str());
      break;
    }
  }
  state.counters["lines"] = g.Lines;
  state.counters["ms_per_kline"] = benchmark::Counter(
      static_cast<double>(g.Lines) / 1000.0,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The loader alone, on projects of 2,000, 20,000 and 200,000 lines of code
// whose comments and descriptions hold many different dotted words (dot 1;
// dot 2: the bubbles' captions too, so that every sequence is saved once
// during its load), against the same projects with "_" for their dots
// (dot 0): the cost per file line should stay flat.
void BM_LoadWords(benchmark::State& state) {
  Quiet();
  static std::map<std::pair<int, int>, std::string> made;
  const std::pair<int, int> key{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  auto it = made.find(key);
  if (it == made.end()) {
    qmx::bench::GeneratorOptions o;
    o.Lines = key.first;
    o.Dot = key.second != 0 ? '.' : '_';
    o.DottedCaptions = key.second == 2;
    int code = 0;
    it = made.emplace(key, qmx::bench::GenerateProject(o, code)).first;
  }
  const std::string& text = it->second;
  for (auto _ : state) {
    int16_t counter = 0;
    qmx::LoadResult r = qmx::ProjectLoader::Load(text, false, counter);
    if (r.Status != qmx::LoadStatus::Loaded) {
      state.SkipWithError(r.Message.c_str());
      break;
    }
    benchmark::DoNotOptimize(r.Doc.get());
  }
  state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
}

// The loader alone on text, whose file lines are counted.
void LoadText(benchmark::State& state, const std::string& text) {
  Quiet();
  for (auto _ : state) {
    int16_t counter = 0;
    qmx::LoadResult r = qmx::ProjectLoader::Load(text, false, counter);
    if (r.Status != qmx::LoadStatus::Loaded) {
      state.SkipWithError(r.Message.c_str());
      break;
    }
    benchmark::DoNotOptimize(r.Doc.get());
  }
  state.counters["lines"] = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
}

// The shapes a hand edit may leave, at three sizes each; the cost per file
// line should stay flat. A screen script of n lines with dotted words keyed
// with gaps (gapped 1) or from 1 to n (0).
void BM_LoadScript(benchmark::State& state) {
  LoadText(state, qmx::bench::GenerateScriptProject(static_cast<int>(state.range(0)), state.range(1) != 0));
}

// n signature blocks whose lines hold dotted words (dotted 1) or the same
// words joined by "_" (0), beside Always code of 5n/3 lines.
void BM_LoadSignatures(benchmark::State& state) {
  LoadText(state, qmx::bench::GenerateSignatureProject(static_cast<int>(state.range(0)), state.range(1) != 0 ? '.' : '_'));
}

// One sequence of n bubbles and n transitions.
void BM_LoadBubbles(benchmark::State& state) {
  LoadText(state, qmx::bench::GenerateBubbleProject(static_cast<int>(state.range(0))));
}

// The same sequence with every place (six singles a bubble) written with 9
// significant digits (nine 1), each read as the single its saved text
// reads back as, or whole (0).
void BM_LoadSingles(benchmark::State& state) {
  LoadText(state, qmx::bench::GenerateBubbleProject(static_cast<int>(state.range(0)), state.range(1) != 0));
}

// A shape written once per run into a folder of its own, for the make.
std::string ShapeFile(const std::string& name, int n, const std::string& text) {
  static std::map<std::pair<std::string, int>, std::string> made;
  auto it = made.find({name, n});
  if (it != made.end()) return it->second;
  const fs::path dir = fs::temp_directory_path() / ("qmxbench_" + name + "_" + std::to_string(n));
  fs::create_directories(dir);
  const std::string file = (dir / "SHAPE.QMX").string();
  std::ofstream(file, std::ios::binary) << text;
  return made[{name, n}] = file;
}

double FileLines(const std::string& text) { return static_cast<double>(std::count(text.begin(), text.end(), '\n')); }

// The project text as a save builds it, of a project loaded from text.
void SaveText(benchmark::State& state, const std::string& text) {
  Quiet();
  int16_t counter = 0;
  qmx::LoadResult r = qmx::ProjectLoader::Load(text, false, counter);
  if (r.Status != qmx::LoadStatus::Loaded) {
    state.SkipWithError(r.Message.c_str());
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(r.Doc->Build_Save_Text());
  state.counters["lines"] = FileLines(text);
}

// The whole make of a project file, as the headless make runs it, whether
// it succeeds or is refused (the label says how it ended).
void MakeFile(benchmark::State& state, const std::string& file, double lines) {
  Quiet();
  qmx::Project project;
  if (qmx::LoadResult r = qmx::ProjectLoader::Open(project, file); r.Status != qmx::LoadStatus::Loaded) {
    state.SkipWithError(r.Message.c_str());
    return;
  }
  qmx::MakeObserver quiet;
  std::string ended;
  for (auto _ : state) {
    qmx::MakeDriver maker(project, quiet);
    maker.SecondSaveFromFirst = true;
    maker.DeferFirstSave = true;
    const qmx::MakeResult m = maker.Run();
    ended = m.Ok() ? "made" : m.Message.substr(0, m.Message.find('\r'));
  }
  state.SetLabel(ended);
  state.counters["lines"] = lines;
}

// n logic sequences, each followed by a section the tool does not know
// (kept 1) or not (kept 0): the loader alone, and the save text.
void BM_LoadKept(benchmark::State& state) {
  LoadText(state, qmx::bench::GenerateSequencesProject(static_cast<int>(state.range(0)), state.range(1) != 0));
}
void BM_SaveKept(benchmark::State& state) {
  SaveText(state, qmx::bench::GenerateSequencesProject(static_cast<int>(state.range(0)), state.range(1) != 0));
}

// Blocks nested n deep around a line holding a dotted word (dotted 1) or
// the same word without its dot (0).
void BM_LoadNested(benchmark::State& state) {
  LoadText(state, qmx::bench::GenerateNestedProject(static_cast<int>(state.range(0)), state.range(1) != 0 ? '.' : '_'));
}

// The make of one sequence of n bubbles, up to its refusal.
void BM_MakeBubbles(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string text = qmx::bench::GenerateBubbleProject(n);
  MakeFile(state, ShapeFile("bubbles", n, text), FileLines(text));
}

// The make of n sequences of one bubble each, up to its refusal.
void BM_MakeSequences(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string text = qmx::bench::GenerateSequencesProject(n, false);
  MakeFile(state, ShapeFile("sequences", n, text), FileLines(text));
}

BENCHMARK(BM_LoadKept)->ArgsProduct({{8000, 16000, 32000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveKept)->ArgsProduct({{8000, 16000, 32000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadNested)->ArgsProduct({{8000, 16000, 32000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeBubbles)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MakeSequences)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScript)->ArgsProduct({{8000, 16000, 32000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSignatures)->ArgsProduct({{750, 1500, 3000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBubbles)->Arg(4500)->Arg(9000)->Arg(18000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSingles)->ArgsProduct({{4500, 9000, 18000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadWords)->ArgsProduct({{2000, 20000, 200000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Make)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);

}  // namespace

// The allocator is set up as the tool and the headless make set it up.
int main(int argc, char** argv) {
  qmx::TuneHeap();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
