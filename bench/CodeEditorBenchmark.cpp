// The code editor on screen (offscreen): opening the Always window and a
// bubble editor on 2,000, 20,000 and 200,000 lines of code, from the
// window's show to its coloured text painted; and in the 200,000-line
// Always window, a character typed and the line left (which recolours it),
// an undo, a find hit selected and a Replace All; and 2,000 and 20,000
// lines pasted into the Always window. The opening and pasting times
// should grow with the lines, no faster. Run with --typing-memory LINES,
// it measures memory while typing instead (see TypingMemory below).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include "ProjectGenerator.h"
#include "base/controls/CodeColoring.h"
#include "base/controls/ctlCodeBox.h"
#include "base/text/HeapTuning.h"
#include "base/text/TextConv.h"
#include "base/ui/QtPlatform.h"
#include "logic/LogicDiagram.h"
#include "logic/LogicFind.h"
#include "logic/clsBubble.h"
#include "logic/clsBubbleLogicSeq.h"
#include "logic/frmBubble.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "logic/ui/CodeBoxControlWidget.h"
#include "logic/ui/LogicViews.h"

namespace {

using qmx::ui::CodeBoxControlWidget;

const std::string& CodeOf(int lines) {
  static std::map<int, std::string> made;
  auto it = made.find(lines);
  if (it == made.end()) it = made.emplace(lines, qmx::bench::GenerateCodeLines(lines)).first;
  return it->second;
}

qmx::ui::QtPlatform* platform = nullptr;

// The code editor named name in the window of form.
CodeBoxControlWidget* EditorNamed(const qmx::Form& form, const char* name) {
  QWidget* window = platform ? platform->WindowOf(form) : nullptr;
  return window ? window->findChild<CodeBoxControlWidget*>(name) : nullptr;
}

// The editor's window drawn as it shows: its visible lines laid out and
// painted with their colours.
void Paint(QWidget* editor) {
  QApplication::processEvents();
  QPixmap shown = editor->window()->grab();
  benchmark::DoNotOptimize(shown);
}

// The colour of the first character of the first line is the keyword's.
bool FirstWordColoured(CodeBoxControlWidget* editor) {
  const QTextBlock first = editor->document()->begin();
  auto it = first.begin();
  if (it.atEnd()) return false;
  return it.fragment().charFormat().foreground().color() == QColor(0, 0, 191);
}

void Key(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QApplication::sendEvent(w, &release);
}

// The Always window, shown.
struct AlwaysWindow {
  explicit AlwaysWindow(int lines) {
    always.Init();
    always.AlwaysCode = CodeOf(lines);
    // As a project load ends: the next opening starts the undo history
    // with the code as loaded.
    always.init_queue();
  }
  CodeBoxControlWidget* Open() {
    always.Show(false);
    CodeBoxControlWidget* editor = EditorNamed(always, "txtAlwaysEditor");
    if (editor) Paint(editor);
    return editor;
  }
  qmx::frmObjAlwaysBubble always;
};

void BM_OpenAlwaysWindow(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  AlwaysWindow w(lines);
  for (auto _ : state) {
    CodeBoxControlWidget* editor = w.Open();
    state.PauseTiming();
    if (!editor || !FirstWordColoured(editor)) {
      state.SkipWithError("the Always window shows no coloured code");
      break;
    }
    w.always.Unload(0);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["lines"] = lines;
}

void BM_OpenBubbleEditor(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  qmx::frmObjLogicSeq seq;
  seq.Init();
  seq.MyName = "Pump";
  seq.SyncToRecord();
  qmx::LogicDiagram& d = seq.Diagram();
  d.Form_Load();
  qmx::clsBubble& bubble = *seq.ClassPointer->BubbleList.Item("Key0");
  bubble.BubbleAlwaysCode = CodeOf(lines);
  for (auto _ : state) {
    seq.SelBubble = &bubble;
    seq.BubbleSelected = true;
    d.DblClick();  // as a double click on the bubble opens it
    CodeBoxControlWidget* editor = bubble.BubForm ? EditorNamed(*bubble.BubForm, "BubbleCode") : nullptr;
    if (editor) Paint(editor);
    state.PauseTiming();
    if (!editor || !FirstWordColoured(editor)) {
      state.SkipWithError("the bubble editor shows no coloured code");
      break;
    }
    if (bubble.BubForm) bubble.BubForm->Unload(0);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["lines"] = lines;
}

// For comparison: the same text in a bare plain-text widget, uncoloured,
// shown and painted. What the code editor's window costs beyond it is the
// editor's own work; this part is the widget's document.
void BM_PlainWidgetReference(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const QString text = QString::fromLatin1(qmx::TextConv::CrLfToLf(CodeOf(lines)));
  for (auto _ : state) {
    auto edit = std::make_unique<QPlainTextEdit>();
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->resize(800, 600);
    edit->setPlainText(text);
    edit->show();
    Paint(edit.get());
    state.PauseTiming();
    edit.reset();
    state.ResumeTiming();
  }
  state.counters["lines"] = lines;
}

// The largest window, open for the editing benchmarks below; null (the
// benchmark marked as failed) when its editor did not open.
AlwaysWindow* LargeWindow(benchmark::State& state, CodeBoxControlWidget*& editor) {
  static auto* w = new AlwaysWindow(200000);
  static CodeBoxControlWidget* shown = nullptr;
  if (!shown || !shown->isVisible()) shown = w->Open();
  editor = shown;
  if (!editor) {
    state.SkipWithError("no Always window");
    return nullptr;
  }
  return w;
}

// A character typed in the middle of the text, then Down: the line is left
// and coloured again.
void BM_TypeAndLeaveLine(benchmark::State& state) {
  CodeBoxControlWidget* editor = nullptr;
  AlwaysWindow* large = LargeWindow(state, editor);
  if (!large) return;
  AlwaysWindow& w = *large;
  qmx::ctlCodeBox& box = *w.always.CodeBox;
  const int32_t middle = static_cast<int32_t>(box.Text().size() / 2);
  box.SetSelStart(box.LineStartOf(middle));
  editor->setFocus();
  Paint(editor);
  for (auto _ : state) {
    Key(editor, Qt::Key_X, Qt::NoModifier, "x");
    Key(editor, Qt::Key_Down);
    Paint(editor);
  }
  state.counters["lines"] = 200000;
}

// Ctrl+Z after a character typed (the typing is not timed).
void BM_Undo(benchmark::State& state) {
  CodeBoxControlWidget* editor = nullptr;
  AlwaysWindow* large = LargeWindow(state, editor);
  if (!large) return;
  AlwaysWindow& w = *large;
  qmx::ctlCodeBox& box = *w.always.CodeBox;
  editor->setFocus();
  for (auto _ : state) {
    state.PauseTiming();
    const std::string before = box.Text();
    Key(editor, Qt::Key_Y, Qt::NoModifier, "y");
    Paint(editor);
    state.ResumeTiming();
    Key(editor, Qt::Key_Z, Qt::ControlModifier);
    Paint(editor);
    state.PauseTiming();
    if (box.Text() != before) {
      state.SkipWithError("undo did not bring the text back");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["lines"] = 200000;
}

// A find hit shown: the window comes forward and selects it, alternately
// near the end and near the start of the text.
void BM_FindHitSelection(benchmark::State& state) {
  CodeBoxControlWidget* editor = nullptr;
  AlwaysWindow* large = LargeWindow(state, editor);
  if (!large) return;
  AlwaysWindow& w = *large;
  std::vector<qmx::LogicFind::Hit> hits;
  qmx::LogicFind::FindInAlways(w.always, "LEVEL = 0",
                               [&](const qmx::LogicFind::Hit& h) { hits.push_back(h); });
  if (hits.size() < 2) {
    state.SkipWithError("no find hits");
    return;
  }
  const qmx::LogicFind::Hit picks[2] = {hits[hits.size() - 2], hits[1]};
  int n = 0;
  for (auto _ : state) {
    qmx::LogicFind::ShowInAlways(w.always, picks[n++ % 2]);
    Paint(editor);
  }
  state.counters["lines"] = 200000;
}

// Replace All in the open window: every "Level" becomes "Lvl" and back
// again on the next run; the window shows the new code, coloured.
void BM_ReplaceAll(benchmark::State& state) {
  CodeBoxControlWidget* editor = nullptr;
  AlwaysWindow* large = LargeWindow(state, editor);
  if (!large) return;
  AlwaysWindow& w = *large;
  int n = 0;
  for (auto _ : state) {
    const bool forth = n++ % 2 == 0;
    int hits = 0;
    qmx::LogicFind::ReplaceInAlways(w.always, forth ? "Level" : "Lvl", forth ? "Lvl" : "Level",
                                    [&](const qmx::LogicFind::Hit&) { ++hits; });
    Paint(editor);
    state.counters["hits"] = hits;
  }
  state.counters["lines"] = 200000;
}

// Ctrl+V of lines lines at the end of an Always window of three lines:
// every pasted line is coloured and the code holds the new text.
void BM_PasteLines(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  QGuiApplication::clipboard()->setText(QString::fromLatin1(qmx::TextConv::CrLfToLf(CodeOf(lines))));
  for (auto _ : state) {
    state.PauseTiming();
    AlwaysWindow w(3);
    CodeBoxControlWidget* editor = w.Open();
    if (!editor) {
      state.SkipWithError("no Always window");
      break;
    }
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    state.ResumeTiming();
    Key(editor, Qt::Key_V, Qt::ControlModifier);
    Paint(editor);
    state.PauseTiming();
    if (w.always.AlwaysCode.size() < CodeOf(lines).size()) {
      state.SkipWithError("the paste did not reach the code");
      break;
    }
    w.always.Unload(0);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["lines"] = lines;
}

// A logic sequence of one bubble whose repeat code has three lines.
struct BubbleSequence {
  BubbleSequence() {
    seq.Init();
    seq.MyName = "Pump";
    seq.SyncToRecord();
    seq.Diagram().Form_Load();
    bubble = seq.ClassPointer->BubbleList.Item("Key0").get();
    bubble->BubbleAlwaysCode = CodeOf(3);
  }
  // The bubble's editor, shown and painted; its repeat code editor.
  CodeBoxControlWidget* Open() {
    seq.SelBubble = bubble;
    seq.BubbleSelected = true;
    seq.Diagram().DblClick();  // as a double click on the bubble opens it
    CodeBoxControlWidget* editor = bubble->BubForm ? EditorNamed(*bubble->BubForm, "BubbleCode") : nullptr;
    if (editor) Paint(editor);
    return editor;
  }
  void Close() {
    if (bubble->BubForm) bubble->BubForm->Unload(0);
    QApplication::processEvents();
  }
  qmx::frmObjLogicSeq seq;
  qmx::clsBubble* bubble = nullptr;
};

// Ctrl+V of lines lines at the end of a bubble's repeat code of three
// lines, the editor painted, then the sequence's section written as a save
// writes it (the editor still open): the saved text holds the pasted code.
void BM_PasteIntoBubble(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  QGuiApplication::clipboard()->setText(QString::fromLatin1(qmx::TextConv::CrLfToLf(CodeOf(lines))));
  const std::string lastLine = CodeOf(lines).substr(CodeOf(lines).rfind('\n') + 1);
  for (auto _ : state) {
    state.PauseTiming();
    BubbleSequence b;
    CodeBoxControlWidget* editor = b.Open();
    if (!editor) {
      state.SkipWithError("no bubble editor");
      break;
    }
    editor->setFocus();
    editor->moveCursor(QTextCursor::End);
    QApplication::processEvents();
    state.ResumeTiming();
    Key(editor, Qt::Key_V, Qt::ControlModifier);
    Paint(editor);
    const std::string saved = b.seq.Data_Save();
    state.PauseTiming();
    if (b.bubble->BubbleAlwaysCode.size() < CodeOf(lines).size() ||
        saved.find(lastLine) == std::string::npos) {
      state.SkipWithError("the paste did not reach the saved bubble");
      break;
    }
    b.Close();
    state.ResumeTiming();
  }
  state.counters["lines"] = lines;
}

// lines lines selected in an Always window of lines + 3 lines (all but
// its first three) and taken away with key (Ctrl+X or Delete).
void RemoveLines(benchmark::State& state, int key, Qt::KeyboardModifiers mods) {
  const int lines = static_cast<int>(state.range(0));
  const std::string code = CodeOf(3) + "\r\n" + CodeOf(lines);
  for (auto _ : state) {
    state.PauseTiming();
    AlwaysWindow w(3);
    w.always.AlwaysCode = code;
    CodeBoxControlWidget* editor = w.Open();
    if (!editor) {
      state.SkipWithError("no Always window");
      break;
    }
    editor->setFocus();
    QTextCursor c = editor->textCursor();
    c.setPosition(editor->document()->findBlockByNumber(3).position());
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
    QApplication::processEvents();
    state.ResumeTiming();
    Key(editor, key, mods);
    Paint(editor);
    state.PauseTiming();
    if (w.always.AlwaysCode.size() > CodeOf(3).size() + 2) {
      state.SkipWithError("the lines are still in the code");
      break;
    }
    w.always.Unload(0);
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["lines"] = lines;
}

void BM_CutLines(benchmark::State& state) { RemoveLines(state, Qt::Key_X, Qt::ControlModifier); }
void BM_DeleteLines(benchmark::State& state) { RemoveLines(state, Qt::Key_Delete, Qt::NoModifier); }

// ---- memory while typing ---------------------------------------------------
//
// Run in a process of its own (--typing-memory LINES): the Always window
// opened on LINES lines of code, then 500 single-character edits typed with
// key events (25 characters on each of 20 lines in the middle of the text,
// Down after each line's 25th), then 20 more past the point where the undo
// ring of 500 snapshots is full; the process's resident memory and the
// allocator's bytes in use are taken before the typing, after the first
// edit (the window's first copies of the changed text) and after the 500
// edits. Then one Ctrl+Z and one Ctrl+Y, each checked against the text it
// must bring back. Prints one line of JSON.

double Now() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Resident memory of this process, in bytes.
double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// Bytes the allocator has handed out and not taken back.
double HeapInUse() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

int TypingMemory(int lines) {
  AlwaysWindow w(lines);
  CodeBoxControlWidget* editor = w.Open();
  if (!editor || !FirstWordColoured(editor)) {
    std::fprintf(stderr, "the Always window shows no coloured code\n");
    return 1;
  }
  qmx::ctlCodeBox& box = *w.always.CodeBox;
  box.SetSelStart(box.LineStartOf(static_cast<int32_t>(box.Text().size() / 2)));
  editor->setFocus();
  Paint(editor);
  const double rssBefore = ResidentBytes(), heapBefore = HeapInUse();

  // One key and the events it leaves behind, timed.
  const auto timed = [&](int key, Qt::KeyboardModifiers mods, const QString& text) {
    const double t0 = Now();
    Key(editor, key, mods, text);
    QApplication::processEvents();
    return Now() - t0;
  };
  // TYPING_RSS_LIMIT_MB stops the typing early where the resident memory
  // passes that many megabytes, so that a build which keeps too much cannot
  // exhaust a shared machine; the figures are then those of the keys typed.
  const char* limitText = std::getenv("TYPING_RSS_LIMIT_MB");
  const double limit = limitText ? std::atof(limitText) * 1e6 : 0;
  std::vector<double> typed, leave, pastFull;
  double rssFirst = 0, heapFirst = 0, rssAfter = 0, heapAfter = 0;
  int keys = 0;
  for (; keys < 520; ++keys) {
    (keys < 500 ? typed : pastFull).push_back(timed(Qt::Key_X, Qt::NoModifier, "x"));
    if (keys == 0) {
      rssFirst = ResidentBytes();
      heapFirst = HeapInUse();
    }
    if (keys % 25 == 24) leave.push_back(timed(Qt::Key_Down, Qt::NoModifier, {}));
    const bool stop = limit > 0 && ResidentBytes() > limit;
    if (keys == 499 || stop) {
      Paint(editor);
      rssAfter = ResidentBytes();
      heapAfter = HeapInUse();
    }
    if (stop) {
      ++keys;
      break;
    }
  }
  if (leave.empty()) leave.push_back(0);
  if (pastFull.empty()) pastFull.push_back(0);
  const std::string typedText = box.Text();
  if (typedText.size() != CodeOf(lines).size() + static_cast<std::size_t>(keys)) {
    std::fprintf(stderr, "the typing did not reach the code\n");
    return 1;
  }

  // One undo and one redo: the last character typed goes and comes back.
  const double undoMs = timed(Qt::Key_Z, Qt::ControlModifier, {});
  Paint(editor);
  const bool undone = box.Text().size() + 1 == typedText.size();
  const double redoMs = timed(Qt::Key_Y, Qt::ControlModifier, {});
  Paint(editor);
  if (!undone || box.Text() != typedText) {
    std::fprintf(stderr, "undo or redo did not bring the text back\n");
    return 1;
  }
  std::printf(
      "{\"lines\": %d, \"keys\": %d, \"rss_before\": %.0f, \"rss_first\": %.0f, \"rss_after\": %.0f,"
      " \"heap_before\": %.0f, \"heap_first\": %.0f, \"heap_after\": %.0f,"
      " \"key_median_ms\": %.3f, \"key_max_ms\": %.3f, \"leave_median_ms\": %.3f, \"leave_max_ms\": %.3f,"
      " \"past_full_max_ms\": %.3f, \"undo_ms\": %.3f, \"redo_ms\": %.3f}\n",
      lines, std::min(keys, 500), rssBefore, rssFirst, rssAfter, heapBefore, heapFirst, heapAfter, Median(typed),
      *std::max_element(typed.begin(), typed.end()), Median(leave), *std::max_element(leave.begin(), leave.end()),
      *std::max_element(pastFull.begin(), pastFull.end()), undoMs, redoMs);
  return 0;
}

BENCHMARK(BM_OpenAlwaysWindow)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBubbleEditor)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWidgetReference)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeAndLeaveLine)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Undo)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindHitSelection)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAll)->Iterations(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteLines)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PasteIntoBubble)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutLines)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteLines)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qmx::TuneHeap();
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  qmx::ui::QtPlatform qtPlatform;
  platform = &qtPlatform;
  qmx::ui::LogicViews::Register();
  if (argc == 3 && std::strcmp(argv[1], "--typing-memory") == 0) return TypingMemory(std::atoi(argv[2]));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

