// A project of many logic sequences, in groups or not, opened in the shown
// tool (offscreen): the project window on screen with a new project (or
// with the same project already open, whose windows and icons the load
// then clears), then the file read as File Open reads it, its icons made
// and the work area painted. The processor time per sequence should stay
// flat from 2,000 to 16,000 sequences: placing an icon, finding a control
// and laying out a caption cost the same whatever the project holds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <fstream>
#include <memory>
#include <string>

#include "base/text/HeapTuning.h"
#include "base/ui/AppFont.h"
#include "base/ui/QtPlatform.h"
#include "logic/ui/LogicViews.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "workspace/ui/frmProjectView.h"

namespace {

qmx::ui::QtPlatform* platform = nullptr;

// The new project and n logic sequences of two bubbles each, spread over
// the work area a grid cell apart (rows of 40, so that later rows lie over
// earlier ones), grouped: three in four of them in one of the nine groups.
std::string SequencesProject(int n, bool grouped) {
  std::string text = qmx::frmProject::NewProjectTemplate();
  auto line = [&text](const std::string& s) { text += s + "\r\n"; };
  line("");
  for (int i = 0; i < n; ++i) {
    const int group = !grouped || i % 4 == 0 ? 0 : 1 + i % 9;
    line("Begin LogicSeq");
    line("   .Name           = Seq" + std::to_string(i + 1));
    line("   .Group          = " + std::to_string(group));
    line("   .Top            = " + std::to_string(120 + 960 * ((i / 40) % 15)));
    line("   .Left           = " + std::to_string(120 + 480 * (i % 40)));
    line("   .LastBubble     = 2");
    line("   .LastTransition = 1");
    for (int b = 0; b < 2; ++b) {
      line("   Begin Bubble");
      line("      .Key         = Key" + std::to_string(b));
      line(std::string("      .Start       = ") + (b == 0 ? "True" : "False"));
      line("      .Caption     = " + std::to_string(b + 1));
      line("      .Top         = 120");
      line("      .Left        = " + std::to_string(120 + 900 * b));
      line("      Begin Entry Code");
      line("      End Entry Code");
      line("      Begin Repeat Code");
      line("      End Repeat Code");
      line("   End Bubble");
    }
    line("   Begin Transition");
    line("      .Key          = Key0");
    line("      .IsASideSet   = True");
    line("      .TranACond    = Dig_1 = 1");
    line("      .ASide        = Key0");
    line("      .IsBSideSet   = True");
    line("      .TranBCond    = Dig_1 = 0");
    line("      .BSide        = Key1");
    line("   End Transition");
    line("End LogicSeq");
    line("");
  }
  return text;
}

void BM_OpenSequencesInTool(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const bool grouped = state.range(1) != 0;
  const bool reopen = state.range(2) != 0;
  QTemporaryDir home;
  const std::string file = home.path().toStdString() + "/SEQUENCES.QMX";
  std::ofstream(file, std::ios::binary) << SequencesProject(n, grouped);
  for (auto _ : state) {
    state.PauseTiming();
    // A tool just started: its project window shown with a new project.
    auto project = std::make_unique<qmx::frmProject>();
    project->HomeFolder = home.path().toStdString();
    project->ProgramFolder = project->HomeFolder;
    project->Form_Load("");
    project->Show(false);
    QWidget* main = platform->WindowOf(*project);
    if (!main) {
      state.SkipWithError("no project window");
      break;
    }
    main->resize(900, 600);
    if (reopen) {
      project->DialogFileName = file;
      std::string mode = "All";
      project->Load_Project_File(mode);
    }
    QApplication::processEvents();
    state.ResumeTiming();

    project->DialogFileName = file;
    std::string mode = "All";
    project->Load_Project_File(mode);
    QApplication::processEvents();
    QPixmap shown = main->grab();
    benchmark::DoNotOptimize(shown);

    state.PauseTiming();
    // The new project and the n sequences.
    if (project->colIcons.Count() != static_cast<std::size_t>(n) + 2) {
      state.SkipWithError("the project did not load whole");
      break;
    }
    project->Hide();
    project.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["sequences"] = n;
  // Processor time per sequence.
  state.counters["per_sequence"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OpenSequencesInTool)
    ->ArgsProduct({{2000, 4000, 8000, 16000}, {0, 1}, {0, 1}})
    ->ArgNames({"sequences", "grouped", "reopened"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qmx::TuneHeap();
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QStandardPaths::setTestModeEnabled(true);  // the recent-file list stays the user's
  QApplication app(argc, argv);
  qmx::ui::UseApplicationFont();
  qmx::ui::QtPlatform qtPlatform;
  platform = &qtPlatform;
  qmx::ui::frmProjectView::Register();
  qmx::ui::LogicViews::Register();
  qmx::frmProgress::InstallLoadProgressHooks(qmx::frmProgress::Instance());
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
