// A make that stops at a compile error in the logic, worked as a user works
// it: the project is opened, Ctrl+M is pressed in the project window, OK in
// the progress window is clicked, and keys are typed where the focus is,
// all with real events on the rendered windows (offscreen). The bubble of
// the error opens in its editor with the statement selected in the box
// that holds it; the Always window keeps the caret where the user moves it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "base/ui/FormView.h"
#include "base/text/TextConv.h"
#include "base/ui/QtPlatform.h"
#include "logic/clsBubble.h"
#include "logic/clsBubbleTransition.h"
#include "logic/frmBubble.h"
#include "logic/frmBubbleTransition.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "logic/ui/LogicDiagramWidget.h"
#include "logic/ui/LogicViews.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "workspace/ui/frmProjectView.h"
#include "ui/GuiEvents.h"
#include "ui/Screenshot.h"
#include "ui/ShownProject.h"
#include "workspace/ui/WorkAreaWidget.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

// The lines of a code block of a section.
std::string codeLines(const std::string& indent, const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += indent + ".Line   = " + l + "\r\n";
  return s;
}

// An Always section declaring Qty, and a sequence "Pump" of two bubbles:
// 1 (the start, Key0, with the entry code startEntry) and 2 (Key1, with the
// given codes), joined by one transition from 1 (its A end) to 2 with the
// given conditions.
struct Transition {
  std::vector<std::string> startEntry = {"Qty = 0"};
  std::string aCond;  // back to 1, tested in bubble 2
  std::string bCond = "Qty > 5";  // on to 2, tested in bubble 1
  // False: a bubble without entry code has no entry code block, as one
  // added in the diagram and never given code.
  bool emptyEntryBlocks = true;
};
std::string sections(const std::vector<std::string>& always, const std::vector<std::string>& entry,
                     const std::vector<std::string>& repeat, const Transition& tran = {}) {
  std::string s = "Begin Always\r\n   .Top  = 120\r\n   .Left = 1200\r\n   Begin Always Code\r\n" +
                  codeLines("      ", always) + "   End Always Code\r\nEnd Always\r\n\r\n";
  s += "Begin LogicSeq\r\n\r\n   .Name           = Pump\r\n   .Group          = 0\r\n"
       "   .Top            = 600\r\n   .Left           = 1600\r\n   .LastBubble     = 2\r\n"
       "   .LastTransition = 1\r\n   .CurrentBubbleEnable = 0\r\n   .CurrentBubbleStringType = 0\r\n"
       "   .CurrentBubbleStringLength = 12\r\n\r\n";
  const auto bubble = [&tran](const std::string& key, bool start, const std::string& caption, int left,
                              const std::vector<std::string>& e, const std::vector<std::string>& r) {
    const std::string entryBlock =
        e.empty() && !tran.emptyEntryBlocks
            ? std::string()
            : "      Begin Entry Code\r\n" + codeLines("         ", e) + "      End Entry Code\r\n";
    return "   Begin Bubble\r\n      .Key         = " + key + "\r\n      .Start       = " +
           (start ? "True" : "False") + "\r\n      .Caption     = " + caption +
           "\r\n      .Top         = 100\r\n      .Left        = " + std::to_string(left) +
           "\r\n      .ShowDesc    = 0\r\n      Begin Description\r\n         .Line      = \r\n"
           "      End Description\r\n" + entryBlock + "      Begin Repeat Code\r\n" +
           codeLines("         ", r) + "      End Repeat Code\r\n   End Bubble\r\n\r\n";
  };
  s += bubble("Key0", true, "1", 100, tran.startEntry, {});
  s += bubble("Key1", false, "2", 300, entry, repeat);
  s += "   Begin Transition\r\n      .Key          = Key0\r\n      .IsASideSet   = True\r\n"
       "      .ASide        = Key0\r\n      .IsBSideSet   = True\r\n";
  if (!tran.aCond.empty()) s += "      .TranACond    = " + tran.aCond + "\r\n";
  s += "      .TranBCond    = " + tran.bCond + "\r\n      .BSide        = Key1\r\n   End Transition\r\n\r\n"
       "End LogicSeq\r\n";
  return s;
}

// The new project's text with its Always section replaced by the given
// sections; without the master's project-type line it is a type-10 project.
std::string projectText(const std::string& rest, bool type10) {
  std::string t = frmProject::NewProjectTemplate();
  t = t.substr(0, t.find("Begin Always")) + rest;
  if (type10) {
    const std::string typeLine = "   .Project   = 101\r\n";
    const std::size_t at = t.find(typeLine);
    if (at != std::string::npos) t.erase(at, typeLine.size());
  }
  return t;
}

QString withBreak(const QString& line) { return line + QChar::ParagraphSeparator; }

class CompileErrorWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    frmProjectView::Register();
    LogicViews::Register();
  }

  void TearDown() override { Close(); }

  std::string FileName() const {
    return (std::filesystem::path(home.path().toStdString()) / "PUMP.QMX").string();
  }

  // Writes the project, opens it in its project window as File Open does.
  ::testing::AssertionResult Open(const std::string& text) {
    std::ofstream(FileName(), std::ios::binary) << text;
    return OpenFile();
  }

  // Writes the project and opens it, its bubbles without an entry code block
  // then as the diagram's Add Bubble leaves them: their entry code empty,
  // which a bubble read from a file never is (a file's bubble without entry
  // code reads as one with one empty line of it).
  ::testing::AssertionResult OpenAsAdded(const std::string& text) {
    ::testing::AssertionResult opened = Open(text);
    if (!opened) return opened;
    if (frmObjLogicSeq* seq = sequence())
      for (const auto& [key, bubble] : seq->ClassPointer->BubbleList)
        if (bubble->BubbleEntryCode == "\r\n") bubble->BubbleEntryCode.clear();
    return opened;
  }

  // Opens the project file as it stands.
  ::testing::AssertionResult OpenFile() {
    const std::string file = FileName();
    main = test::OpenInProjectWindow(platform, project, file, home.path().toStdString(),
                                     home.path().toStdString());
    if (!main) return ::testing::AssertionFailure() << "no project window";
    if (project->ProjectFileName != file) return ::testing::AssertionFailure() << "not loaded";
    if (!QTest::qWaitForWindowActive(main)) return ::testing::AssertionFailure() << "not active";
    return ::testing::AssertionSuccess();
  }

  void Close() {
    if (project) {
      for (const auto& entry : project->colIcons)
        if (entry.Window->Visible) entry.Window->Unload(1);
    }
    frmProgress::Instance().Hide();
    project.reset();
    main = nullptr;
    QApplication::processEvents();
  }

  // Ctrl+M in the project window.
  void Make() {
    main->activateWindow();
    (void)QTest::qWaitForWindowActive(main);
    // The key goes where the project window's keyboard is, as a user's key.
    QTest::keyClick(main->windowHandle(), Qt::Key_M, Qt::ControlModifier);
    QApplication::processEvents();
  }

  // Clicks OK in the progress window, which shows the error.
  ::testing::AssertionResult ClickProgressOk() {
    QWidget* progress = platform.WindowOf(frmProgress::Instance());
    if (!progress || !progress->isVisible()) return ::testing::AssertionFailure() << "no progress window";
    auto* ok = qobject_cast<QAbstractButton*>(FormView::FindControl(progress, "Command1"));
    if (!ok || !ok->isVisible()) return ::testing::AssertionFailure() << "no OK button";
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();
    if (progress->isVisible()) return ::testing::AssertionFailure() << "the progress window stays";
    return ::testing::AssertionSuccess();
  }

  frmObjLogicSeq* sequence() {
    for (const auto& entry : project->colIcons)
      if (auto* s = dynamic_cast<frmObjLogicSeq*>(entry.Window.get())) return s;
    return nullptr;
  }

  // Ctrl+M, each message box the make shows answered with a click on its
  // OK button (their texts kept in Boxes); then the events that follow a
  // closed box run.
  void MakeAnsweringBoxes() {
    Boxes.clear();
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      Boxes.push_back(box->text().toStdString());
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (!ok) {
        ADD_FAILURE() << "a box without OK: " << Boxes.back();
        box->reject();
        return;
      }
      QTest::mouseClick(ok, Qt::LeftButton);
    });
    watch.start();
    Make();
    watch.stop();
    QTest::qWait(50);
  }

  // Saves the project with Ctrl+S in its project window, closes it and
  // opens the file again, as a user reopens a project.
  ::testing::AssertionResult SaveAndReopen() {
    main->activateWindow();
    (void)QTest::qWaitForWindowActive(main);
    QTest::keyClick(main->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    Close();
    return OpenFile();
  }

  // Double-clicks the sequence's icon in the project window; its window.
  QWidget* OpenSequence() {
    frmObjLogicSeq* seq = sequence();
    auto* work = main->findChild<WorkAreaWidget*>("WorkArea");
    if (!seq || !work) return nullptr;
    int icon = -1;
    for (const auto& [i, tag] : project->IconTag)
      if (tag == seq->MyTag && project->Has("IconObj", i) && project->Ctl("IconObj", i).Visible) icon = i;
    if (icon < 0) return nullptr;
    test::DoubleClick(work, work->IconRect(icon).center());
    QWidget* window = platform.WindowOf(*seq);
    if (window) (void)QTest::qWaitForWindowActive(window);
    return window;
  }

  // Double-clicks a point of the open sequence window's diagram.
  void DoubleClickDiagram(QPointF at) {
    QWidget* window = platform.WindowOf(*sequence());
    auto* diagram = window ? window->findChild<LogicDiagramWidget*>("WorkArea") : nullptr;
    ASSERT_NE(diagram, nullptr);
    test::DoubleClick(diagram, at.toPoint());
  }

  // Double-clicks a bubble on the diagram; its editor's window.
  QWidget* OpenBubble(const std::string& key) {
    clsBubble& b = *sequence()->ClassPointer->BubbleList.Item(key);
    DoubleClickDiagram(QPointF(b.Left() + 24, b.Top() + 24));
    if (b.BubForm == nullptr) return nullptr;
    QWidget* editor = platform.WindowOf(*b.BubForm);
    if (editor) (void)QTest::qWaitForWindowActive(editor);
    return editor;
  }

  // Double-clicks the middle of a transition's line; its editor's window.
  QWidget* OpenTransition(const std::string& key) {
    clsBubbleTransition& t = *sequence()->ClassPointer->TranList.Item(key);
    DoubleClickDiagram(QPointF((t.X1 + t.X2) / 2, (t.Y1 + t.Y2) / 2));
    if (t.TranForm == nullptr) return nullptr;
    QWidget* editor = platform.WindowOf(*t.TranForm);
    if (editor) (void)QTest::qWaitForWindowActive(editor);
    return editor;
  }

  // Clicks into a text box of a window and types: each line break is the
  // Return key.
  static void ClickAndType(QWidget* window, const char* box, const QString& text) {
    auto* edit = window ? window->findChild<QPlainTextEdit*>(box) : nullptr;
    ASSERT_NE(edit, nullptr) << box;
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(10, 8));
    const QStringList lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
      if (i > 0) QTest::keyClick(edit, Qt::Key_Return);
      QTest::keyClicks(edit, lines[i]);
    }
    QApplication::processEvents();
  }

  // A key typed by the user: it goes to the window that has the keyboard.
  static ::testing::AssertionResult Press(Qt::Key key) {
    QWindow* target = QGuiApplication::focusWindow();
    if (!target || !target->isVisible()) return ::testing::AssertionFailure() << "no window has the keyboard";
    QTest::keyClick(target, key);
    QApplication::processEvents();
    return ::testing::AssertionSuccess();
  }

  // Where an error landed: the window that has the keyboard, the box in it
  // and the text selected there.
  struct Landing {
    std::string window, box;
    QString selected;
    bool operator==(const Landing&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Landing& l) {
      return out << "{window \"" << l.window << "\", box " << l.box << ", selected \""
                 << l.selected.toStdString() << "\"}";
    }
  };
  static Landing Landed() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->window()->isVisible()) return {};
    Landing l{focus->window()->windowTitle().toStdString(), focus->objectName().toStdString(), {}};
    if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) l.selected = text->textCursor().selectedText();
    return l;
  }
  // The landing, once the keyboard has come back from the boxes.
  Landing LandedAt(const Landing& expected) {
    (void)QTest::qWaitFor([&] { return Landed() == expected; }, 2000);
    return Landed();
  }

  // What the headless make (qmxmake) prints for the make that stopped, as
  // the tool showed it: each box the make showed, the progress window's
  // message, its note on one line (control characters as codes) and where
  // the keyboard landed, in qmxmake's sentence: the Always window's line, or
  // the logic sequence, the bubble and the line of its code box; "at the end
  // of line" for the caret alone; for a selected #INCLUDE line, the file it
  // names and the line of that file that holds the note's statement.
  std::string ToldByTheTool() {
    std::string told;
    for (const std::string& box : Boxes) told += box + "\n";
    QWidget* progress = platform.WindowOf(frmProgress::Instance());
    auto* reason = progress ? qobject_cast<QLabel*>(FormView::FindControl(progress, "Reason")) : nullptr;
    auto* note = progress ? qobject_cast<QLabel*>(FormView::FindControl(progress, "Label1")) : nullptr;
    if (!reason || !note) return told + "(no progress window)";
    // The label shows each of the note's line ends (CR LF) as a line break.
    const std::string statement = note->text().replace("\r\n", "\n").replace("\n", "\r\n").toStdString();
    told += reason->text().toStdString() + "\r\n" + TextConv::Shown(TextConv::Trim(statement)) + "\r\n";

    QWidget* focus = QApplication::focusWidget();
    auto* box = qobject_cast<QPlainTextEdit*>(focus);
    if (!box) return told + "(the keyboard is in no code box)";
    const QTextCursor caret = box->textCursor();
    const std::string line = std::to_string(box->document()->findBlock(caret.selectionStart()).blockNumber() + 1);
    const std::string window = focus->window()->windowTitle().toStdString();
    const std::string name = focus->objectName().toStdString();
    std::string where;
    if (name == "txtAlwaysEditor") {
      where = "In the " + window + " window, " + (caret.hasSelection() ? "line " : "at the end of line ") + line;
    } else {
      QWidget* diagram = sequence() ? platform.WindowOf(*sequence()) : nullptr;
      where = "In the logic sequence \"" + (diagram ? diagram->windowTitle().toStdString() : "?") + "\", bubble \"" +
              window + "\", " + (name == "EntryCode" ? "Entry Code" : name == "BubbleCode" ? "Repeat Code" : name) +
              " line " + line;
    }
    const std::string selected = caret.selectedText().toStdString();
    const std::size_t open = selected.find('"'), close = selected.find('"', open + 1);
    if (selected.rfind("#INCLUDE \"", 0) == 0 && close != std::string::npos) {
      const std::string file = selected.substr(open + 1, close - open - 1);
      std::ifstream in(std::filesystem::path(home.path().toStdString()) / file, std::ios::binary);
      std::string text, fileLine = "?";
      for (int n = 1; std::getline(in, text); ++n) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text == statement) {
          fileLine = std::to_string(n);
          break;
        }
      }
      where += ", which includes \"" + file + "\": line " + fileLine + " of that file";
    }
    return told + where + ".\n";
  }

  std::vector<std::string> Boxes;

  QTemporaryDir home;
  QtPlatform platform;
  std::unique_ptr<frmProject> project;
  QWidget* main = nullptr;
};

// An undefined name in bubble 2's entry code or in its repeat code, in a
// type-710 and a type-10 project: the diagram shows the bubble selected,
// its editor opens with the statement and its line break selected in the
// box that holds it and with the keyboard there; OK in the progress window
// leaves all that, and the keys typed go into that box at the statement.
TEST_F(CompileErrorWindows, AnErrorInABubbleOpensItsEditorOnTheStatement) {
  struct Case {
    const char* name;
    bool type10;
    std::vector<std::string> entry, repeat;
    const char* box;  // the box that shows the statement
  } cases[] = {
      {"entry 710", false, {"Qty = 1", "Cnt = 12", "Qty = 2"}, {"Qty = 3"}, "EntryCode"},
      {"repeat 710", false, {"Qty = 1"}, {"Qty = 3", "Cnt = 12", "Qty = 4"}, "BubbleCode"},
      {"entry 10", true, {"Cnt = 12"}, {}, "EntryCode"},
      {"repeat 10, no entry code", true, {}, {"Qty = 3", "Cnt = 12"}, "BubbleCode"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open(projectText(sections({"DIM Qty AS UINT"}, c.entry, c.repeat), c.type10)));
    EXPECT_EQ(project->Doc().Type, c.type10 ? ProjectType::Qmx10 : ProjectType::Qmx710);
    Make();

    frmObjLogicSeq* seq = sequence();
    ASSERT_NE(seq, nullptr);
    EXPECT_TRUE(seq->Visible);
    clsBubble& bubble = *seq->ClassPointer->BubbleList.Item("Key1");
    EXPECT_TRUE(seq->BubbleSelected);
    EXPECT_EQ(seq->SelBubble, &bubble);
    ASSERT_NE(bubble.BubForm, nullptr) << "no bubble editor opened";
    QWidget* editor = platform.WindowOf(*static_cast<frmBubble*>(bubble.BubForm));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->windowTitle(), "2");
    auto* box = editor->findChild<QPlainTextEdit*>(c.box);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    // The statement with its line break; on the last line, to the end.
    const bool inEntry = std::string(c.box) == "EntryCode";
    const std::vector<std::string>& lines = inEntry ? c.entry : c.repeat;
    const QString selected = lines.back() == "Cnt = 12" ? QString("Cnt = 12") : withBreak("Cnt = 12");
    EXPECT_EQ(box->textCursor().selectedText(), selected);
    EXPECT_EQ(QApplication::focusWidget(), box);
    // The other box shows its code with nothing selected.
    auto* other = editor->findChild<QPlainTextEdit*>(inEntry ? "BubbleCode" : "EntryCode");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(other->textCursor().hasSelection());
    test::Screenshot(editor, (std::string("compile_error_bubble_") + (c.type10 ? "10_" : "710_") + c.box).c_str());

    ASSERT_TRUE(ClickProgressOk());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(box->textCursor().selectedText(), selected);

    // Back in the editor the keys go to the statement: Left to its start,
    // End to its line's end.
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, " + 1");
    QApplication::processEvents();
    // The code with the statement finished, every other line as it was.
    std::string expected;
    for (const std::string& line : lines)
      expected += (expected.empty() ? "" : "\r\n") + (line == "Cnt = 12" ? line + " + 1" : line);
    EXPECT_EQ(inEntry ? bubble.BubbleEntryCode : bubble.BubbleAlwaysCode, expected);
    Close();
  }
}

// An undefined name in a transition's condition, tested in a bubble with
// no entry code (so the error leads to the transition): the transition
// editor opens with the keyboard in the box of that condition and the whole
// condition selected, so a letter typed there replaces the condition, and
// the description stays as it was.
TEST_F(CompileErrorWindows, AnErrorInAConditionPutsTheKeyboardOnTheCondition) {
  struct Case {
    const char* name;
    Transition tran;
    const char* box;
  } cases[] = {
      {"the A end's condition, tested in bubble 2", {{"Qty = 0"}, "NOSUCHNAME > 1", "Qty > 5", false}, "TranACond"},
      {"the B end's condition, tested in bubble 1", {{}, "", "NOSUCHNAME > 1", false}, "TranBCond"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenAsAdded(projectText(sections({"DIM Qty AS UINT"}, {}, {}, c.tran), false)));
    Make();
    frmObjLogicSeq* seq = sequence();
    ASSERT_NE(seq, nullptr);
    clsBubbleTransition& t = *seq->ClassPointer->TranList.Item("Key0");
    ASSERT_NE(t.TranForm, nullptr) << "no transition editor opened";
    QWidget* editor = platform.WindowOf(*static_cast<frmBubbleTransition*>(t.TranForm));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    auto* box = editor->findChild<QPlainTextEdit*>(c.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textCursor().selectedText(), QString("NOSUCHNAME > 1"));
    EXPECT_EQ(QApplication::focusWidget(), box);

    ASSERT_TRUE(ClickProgressOk());
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    QWidget* keyboard = QApplication::focusWidget();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->objectName().toStdString(), c.box);
    QTest::keyClick(keyboard, Qt::Key_Q);
    QApplication::processEvents();
    const std::string& condition = std::string(c.box) == "TranACond" ? t.TranACond : t.TranBCond;
    EXPECT_EQ(condition, "q");
    EXPECT_EQ(t.TranDesc, "");
    Close();
  }
}

// A make that stops in bubble 2's entry code, as the user sees it: the
// diagram draws bubble 2 with the selection fill (bubble 1 white), the
// progress window's message stands where no window the error opened covers
// it, on the screen, and the keyboard is in the editor's entry code box.
// With QMX_SCREENSHOT_DIR set, the screen as the windows stack on it is
// saved as compile_error_screen.png.
TEST_F(CompileErrorWindows, AnErrorInAnEntryCodeShowsTheBubbleSelectedAndTheMessageInSight) {
  ASSERT_TRUE(Open(projectText(sections({"DIM Qty AS UINT"}, {"Qty = 1", "Cnt = 12"}, {}), false)));
  Make();
  frmObjLogicSeq* seq = sequence();
  ASSERT_NE(seq, nullptr);
  clsBubble& bad = *seq->ClassPointer->BubbleList.Item("Key1");
  clsBubble& start = *seq->ClassPointer->BubbleList.Item("Key0");
  ASSERT_NE(bad.BubForm, nullptr);
  QWidget* diagramWindow = platform.WindowOf(*seq);
  QWidget* editor = platform.WindowOf(*static_cast<frmBubble*>(bad.BubForm));
  QWidget* progress = platform.WindowOf(frmProgress::Instance());
  ASSERT_TRUE(diagramWindow && editor && progress);
  ASSERT_TRUE(diagramWindow->isVisible() && editor->isVisible() && progress->isVisible());
  QApplication::processEvents();

  // The fill of each circle, below its caption, in the picture drawn.
  auto* diagram = diagramWindow->findChild<LogicDiagramWidget*>("WorkArea");
  ASSERT_NE(diagram, nullptr);
  const QImage picture = diagram->grab().toImage();
  const auto fillOf = [&picture](const clsBubble& b) {
    return QColor(picture.pixel(static_cast<int>(b.Left()) + 24, static_cast<int>(b.Top()) + 40));
  };
  EXPECT_EQ(fillOf(bad), QColor(0x1E, 0x78, 0xE6)) << "the bubble of the error is not drawn selected";
  EXPECT_EQ(fillOf(start), QColor(Qt::white));

  // The message on the screen, under none of the other windows.
  auto* reason = qobject_cast<QLabel*>(FormView::FindControl(progress, "Reason"));
  ASSERT_NE(reason, nullptr);
  EXPECT_TRUE(reason->isVisible());
  EXPECT_EQ(reason->text().toStdString(), frmProgress::Instance().Reason.Caption);
  EXPECT_FALSE(reason->text().isEmpty());
  const QRect message(reason->mapToGlobal(QPoint(0, 0)), reason->size());
  EXPECT_TRUE(progress->screen()->availableGeometry().contains(message));
  for (QWidget* other : {diagramWindow, editor}) {
    EXPECT_FALSE(other->frameGeometry().intersects(message))
        << other->windowTitle().toStdString() << " covers the message";
  }
  // The keyboard in the entry code box, at the statement.
  auto* box = editor->findChild<QPlainTextEdit*>("EntryCode");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(box->textCursor().selectedText(), QString("Cnt = 12"));

  // The screen as the windows stack on it: the project window, the logic
  // window, the editor, the progress window on top.
  if (std::getenv("QMX_SCREENSHOT_DIR")) {
    QImage screen(progress->screen()->geometry().size(), QImage::Format_RGB32);
    screen.fill(QColor(0x40, 0x60, 0x80));
    QPainter painter(&screen);
    for (QWidget* w : {main, diagramWindow, editor, progress}) painter.drawPixmap(w->geometry().topLeft(), w->grab());
    painter.end();
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(screen));
    shown.resize(screen.size());
    test::Screenshot(&shown, "compile_error_screen");
  }
}

// After a make that stopped in the Always code, the caret the user moves
// (End, a click) is where the next keys go: the error's selection does not
// come back over them.
TEST_F(CompileErrorWindows, AlwaysWindowTypesWhereTheUserMovedTheCaretAfterAnError) {
  const std::vector<std::string> code = {"DIM Qty AS UINT", "Qty = Missing + 1", "Qty = 2"};
  struct Case {
    const char* name;
    bool click;  // a click at the end of the first line, else the End key
    const char* expected;
  } cases[] = {
      // The selection ends after the line break, so End goes to the end of
      // the next line.
      {"End", false, "DIM Qty AS UINT\r\nQty = Missing + 1\r\nQty = 2 + 9"},
      {"click", true, "DIM Qty AS UINT + 9\r\nQty = Missing + 1\r\nQty = 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open(projectText(sections(code, {"Qty = 1"}, {}), false)));
    Make();
    auto* always = dynamic_cast<frmObjAlwaysBubble*>(project->colIcons.Item("Always"));
    ASSERT_NE(always, nullptr);
    QWidget* window = platform.WindowOf(*always);
    ASSERT_NE(window, nullptr);
    auto* editor = window->findChild<QPlainTextEdit*>("txtAlwaysEditor");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->textCursor().selectedText(), withBreak("Qty = Missing + 1"));
    ASSERT_TRUE(ClickProgressOk());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_EQ(QApplication::focusWidget(), editor);

    if (c.click) {
      const QRect first = editor->cursorRect(QTextCursor(editor->document()->firstBlock()));
      QTest::mouseClick(editor->viewport(), Qt::LeftButton, {},
                        QPoint(editor->viewport()->width() - 10, first.center().y()));
    } else {
      QTest::keyClick(editor, Qt::Key_End);
    }
    QTest::keyClicks(editor, " + 9");
    QApplication::processEvents();
    EXPECT_EQ(always->AlwaysCode, c.expected);
    Close();
  }
}

// Two bubbles as the diagram adds them, with no code (no entry code block),
// joined by a transition whose condition towards bubble 2 is bCond.
Transition newBubbles(const std::string& bCond) {
  Transition t;
  t.startEntry = {};
  t.bCond = bCond;
  t.emptyEntryBlocks = false;
  return t;
}

// Repeat code typed into bubble 1, which never had entry code, with its
// editor open at the make: the make stops at an undefined name and the
// editor opens again with the statement and its line break selected in the
// repeat code box and the keyboard there. The error display's closing of
// the editor stores the empty entry code as CR LF, which the compile never
// met: the statement is looked for in the code as compiled. Saved and
// reopened (the entry code read back as an empty line, so the block gets an
// entry block), the same make lands the same way. Line 6's comment holds
// the statement, so a search that starts lines too early stops there.
TEST_F(CompileErrorWindows, RepeatCodeOfABubbleWithoutEntryCodeLandsOnItsStatementMadeAndReopened) {
  struct Case {
    const char* name;
    QStringList lines;
  } cases[] = {
      {"line 3 of 4", {"Qty = 1", "Qty = 2", "Cnt = 12", "Qty = 4"}},
      {"line 9 of 10",
       {"Qty = 1", "Qty = 2", "Qty = 3", "Qty = 4", "Qty = 5", "Qty = 6 ' not Cnt = 12", "Qty = 7", "Qty = 8",
        "Cnt = 12", "Qty = 10"}},
  };
  const Landing expected{"1", "BubbleCode", withBreak("Cnt = 12")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenAsAdded(projectText(sections({"DIM Qty AS UINT"}, {}, {}, newBubbles("Qty > 5")), false)));
    ASSERT_NE(OpenSequence(), nullptr);
    QWidget* editor = OpenBubble("Key0");
    ASSERT_NE(editor, nullptr);
    ClickAndType(editor, "BubbleCode", c.lines.join('\n'));
    clsBubble& bubble = *sequence()->ClassPointer->BubbleList.Item("Key0");
    ASSERT_EQ(bubble.BubbleAlwaysCode, c.lines.join("\r\n").toStdString());
    ASSERT_EQ(bubble.BubbleEntryCode, "");

    MakeAnsweringBoxes();
    EXPECT_EQ(LandedAt(expected), expected) << "made in this run";
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(frmProgress::Instance().Reason.Caption, "Undefined Variable");
    ASSERT_TRUE(ClickProgressOk());

    ASSERT_TRUE(SaveAndReopen());
    EXPECT_EQ(sequence()->ClassPointer->BubbleList.Item("Key0")->BubbleEntryCode, "\r\n");
    MakeAnsweringBoxes();
    EXPECT_EQ(LandedAt(expected), expected) << "reopened";
    EXPECT_TRUE(Boxes.empty());
    Close();
  }
}

// An undefined name in the condition towards bubble 2, tested in bubble 1:
// as the diagram made the bubbles (no entry block, so the compiler reports
// the error as any other), after only opening and closing bubble 1's
// editor, and saved and reopened (an entry block each time: the compiler
// reports a "Bubble Transition Error" and shows the condition in its box).
// Each time the transition editor opens with the condition selected and
// the keyboard in it, also after OK in the compiler's box: a key typed then
// goes into the condition.
TEST_F(CompileErrorWindows, AConditionErrorLandsOnTheConditionHoweverTheBubbleWasMade) {
  enum class Made { AsAdded, EditorOpenedAndClosed, SavedAndReopened };
  struct Case {
    const char* name;
    Made made;
    const char* reason;
    std::vector<std::string> boxes;
  } cases[] = {
      {"as the diagram added them", Made::AsAdded, "Undefined Variable", {}},
      {"bubble 1's editor opened and closed", Made::EditorOpenedAndClosed, "Bubble Transition Error",
       {"Undefined Variable or Syntax Error in Bubble Transition \" NOSUCHNAME > 1\""}},
      {"saved and reopened", Made::SavedAndReopened, "Bubble Transition Error",
       {"Undefined Variable or Syntax Error in Bubble Transition \" NOSUCHNAME > 1\""}},
  };
  const Landing expected{"Transition between 1 and 2", "TranBCond", "NOSUCHNAME > 1"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenAsAdded(projectText(sections({"DIM Qty AS UINT"}, {}, {}, newBubbles("NOSUCHNAME > 1")), false)));
    if (c.made == Made::EditorOpenedAndClosed) {
      ASSERT_NE(OpenSequence(), nullptr);
      QWidget* editor = OpenBubble("Key0");
      ASSERT_NE(editor, nullptr);
      editor->close();
      QApplication::processEvents();
    } else if (c.made == Made::SavedAndReopened) {
      ASSERT_TRUE(SaveAndReopen());
    }
    MakeAnsweringBoxes();
    EXPECT_EQ(Boxes, c.boxes);
    EXPECT_EQ(frmProgress::Instance().Reason.Caption, c.reason);
    EXPECT_EQ(LandedAt(expected), expected);
    frmObjLogicSeq* seq = sequence();
    clsBubbleTransition& t = *seq->ClassPointer->TranList.Item("Key0");
    EXPECT_TRUE(seq->TranSelected);
    EXPECT_FALSE(seq->BubbleSelected);
    // The keys go where the keyboard is: End to the condition's end, a
    // letter after it.
    ASSERT_TRUE(Press(Qt::Key_End));
    ASSERT_TRUE(Press(Qt::Key_Q));
    EXPECT_EQ(t.TranBCond, "NOSUCHNAME > 1q");
    EXPECT_EQ(t.TranACond, "");
    Close();
  }
}

// A compile error in a file that the Always code or a bubble's entry or
// repeat code includes, in a line of the Always code after an #INCLUDE, and
// an IF left open at the Always code's end (the projects and qmxmake's whole
// output for each in tests/fixtures/make/include_errors, which the make's
// end-to-end test compares with qmxmake itself), made with Ctrl+M: the
// window opens with the keyboard on the #INCLUDE line that brought the file
// in (selected with its line break), on the line itself, or at the end of
// the code with nothing selected; and what the tool shows, its boxes, its
// message and note and that landing, is qmxmake's output byte for byte.
TEST_F(CompileErrorWindows, AnErrorInAnIncludedFileLandsWhereTheHeadlessMakeSays) {
  const std::filesystem::path fixtures = std::filesystem::path(QMX_FIXTURES_DIR) / "make" / "include_errors";
  for (const char* file : {"BAD.INC", "GOOD.INC"})
    std::filesystem::copy_file(fixtures / file, std::filesystem::path(home.path().toStdString()) / file,
                               std::filesystem::copy_options::overwrite_existing);
  const auto read = [&fixtures](const std::string& name) {
    std::ifstream in(fixtures / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const QString include = withBreak("#INCLUDE \"BAD.INC\"");
  const struct {
    const char* name;
    Landing landing;
    std::vector<std::string> boxes;
  } cases[] = {
      {"always_include", {"Always Bubble", "txtAlwaysEditor", include}, {"INCLUDE ERROR: Y = ZZZ"}},
      {"always_after_include", {"Always Bubble", "txtAlwaysEditor", withBreak("Y = ZZZ")}, {}},
      {"entry_include", {"Drain", "EntryCode", include}, {}},
      {"repeat_include", {"Fill", "BubbleCode", include}, {}},
      {"always_open_if", {"Always Bubble", "txtAlwaysEditor", ""}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string told = read(std::string(c.name) + ".out");
    ASSERT_FALSE(told.empty());
    ASSERT_TRUE(Open(projectText(read(std::string(c.name) + ".section"), false)));
    MakeAnsweringBoxes();
    EXPECT_EQ(Boxes, c.boxes);
    EXPECT_EQ(LandedAt(c.landing), c.landing);
    if (c.landing.selected.isEmpty()) {
      // The caret at the end of the code.
      auto* box = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->textCursor().position(), box->document()->characterCount() - 1);
    }
    EXPECT_EQ(ToldByTheTool(), told);
    Close();
  }
}

// A line break typed (Return) or pasted into a condition is the blank that
// the project file reads back in its place, in the box and in the record
// at once, the caret going on after it; the make and the same project saved
// and reopened read the one condition, and its error lands on it the same
// way.
TEST_F(CompileErrorWindows, ALineBreakInAConditionIsTheBlankTheFileReadsBack) {
  ASSERT_TRUE(OpenAsAdded(projectText(sections({"DIM Qty AS UINT"}, {}, {}, newBubbles("")), false)));
  ASSERT_NE(OpenSequence(), nullptr);
  QWidget* editor = OpenTransition("Key0");
  ASSERT_NE(editor, nullptr);
  clsBubbleTransition& t = *sequence()->ClassPointer->TranList.Item("Key0");
  ClickAndType(editor, "TranBCond", "Qty >\nNO");
  auto* box = editor->findChild<QPlainTextEdit*>("TranBCond");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->toPlainText(), "Qty > NO");
  EXPECT_EQ(t.TranBCond, "Qty > NO");
  // A paste of two lines, at the caret.
  QApplication::clipboard()->setText("SU\nCH");
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(box->toPlainText(), "Qty > NOSU CH");
  EXPECT_EQ(box->textCursor().position(), 13);
  // Backspace over the blank joins the name.
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, Qt::Key_Left);
  QTest::keyClick(box, Qt::Key_Backspace);
  QApplication::processEvents();
  EXPECT_EQ(box->toPlainText(), "Qty > NOSUCH");
  EXPECT_EQ(t.TranBCond, "Qty > NOSUCH");

  const Landing expected{"Transition between 1 and 2", "TranBCond", "Qty > NOSUCH"};
  MakeAnsweringBoxes();
  EXPECT_EQ(LandedAt(expected), expected) << "made in this run";
  ASSERT_TRUE(ClickProgressOk());
  ASSERT_TRUE(SaveAndReopen());
  std::ifstream in(FileName(), std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("\r\n      .TranBCond    = Qty > NOSUCH\r\n"), std::string::npos);
  EXPECT_EQ(sequence()->ClassPointer->TranList.Item("Key0")->TranBCond, "Qty > NOSUCH");
  MakeAnsweringBoxes();
  EXPECT_EQ(LandedAt(expected), expected) << "reopened";
}

// A condition that uses a name declared PRIVATE in bubble 2: the compile
// reads it with the sequence's prefix, and its error lands on the
// condition as the user wrote it, typed in this run and after a save and
// reopen.
TEST_F(CompileErrorWindows, AConditionWithAPrivateNameLandsOnTheCondition) {
  Transition tran = newBubbles("");
  ASSERT_TRUE(OpenAsAdded(projectText(sections({"DIM Qty AS UINT"}, {}, {"PRIVATE CNT AS UINT", "CNT = CNT + 1"}, tran),
                               false)));
  ASSERT_NE(OpenSequence(), nullptr);
  QWidget* editor = OpenTransition("Key0");
  ASSERT_NE(editor, nullptr);
  ClickAndType(editor, "TranBCond", "CNT > FOO");
  ASSERT_EQ(sequence()->ClassPointer->TranList.Item("Key0")->TranBCond, "CNT > FOO");

  const Landing expected{"Transition between 1 and 2", "TranBCond", "CNT > FOO"};
  MakeAnsweringBoxes();
  EXPECT_EQ(LandedAt(expected), expected) << "made in this run";
  ASSERT_TRUE(ClickProgressOk());
  ASSERT_TRUE(SaveAndReopen());
  MakeAnsweringBoxes();
  EXPECT_EQ(Boxes, std::vector<std::string>{
                       "Undefined Variable or Syntax Error in Bubble Transition \" Pump.CNT > FOO\""});
  EXPECT_EQ(LandedAt(expected), expected) << "reopened";
}

// A #BIT typed into logic code is met twice ("Duplicate Variable"): the
// note under the message shows that line, not the statement of the make
// before it, typed in this run and after a save and reopen.
TEST_F(CompileErrorWindows, ADuplicateVariableShowsItsOwnLineUnderTheMessage) {
  // A make before, stopped at another statement.
  ASSERT_TRUE(Open(projectText(sections({"DIM Qty AS UINT"}, {"Cnt = 12"}, {}), false)));
  MakeAnsweringBoxes();
  QWidget* progress = platform.WindowOf(frmProgress::Instance());
  ASSERT_NE(progress, nullptr);
  auto* note = qobject_cast<QLabel*>(FormView::FindControl(progress, "Label1"));
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text(), "Cnt = 12");
  ASSERT_TRUE(ClickProgressOk());
  Close();

  ASSERT_TRUE(OpenAsAdded(projectText(sections({"DIM Qty AS UINT"}, {}, {}, newBubbles("Qty > 5")), false)));
  ASSERT_NE(OpenSequence(), nullptr);
  QWidget* editor = OpenBubble("Key1");
  ASSERT_NE(editor, nullptr);
  ClickAndType(editor, "EntryCode", "#BIT Flag Qty.1");
  for (const char* when : {"made in this run", "reopened"}) {
    SCOPED_TRACE(when);
    MakeAnsweringBoxes();
    EXPECT_EQ(frmProgress::Instance().Reason.Caption, "Duplicate Variable");
    progress = platform.WindowOf(frmProgress::Instance());
    ASSERT_NE(progress, nullptr);
    note = qobject_cast<QLabel*>(FormView::FindControl(progress, "Label1"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), "#BIT Flag Qty.1");
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0], "\n        #BIT Flag Qty.1");
    ASSERT_TRUE(ClickProgressOk());
    if (std::string(when) == "made in this run") {
      ASSERT_TRUE(SaveAndReopen());
    }
  }
}

}  // namespace
