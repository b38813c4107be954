// A make that stops at a compile error in the logic, worked as a user works
// it: the project is opened, Ctrl+M is pressed in the project window, OK in
// the progress window is clicked, and keys are typed where the focus is,
// all with real events on the rendered windows (offscreen). The bubble of
// the error opens in its editor with the statement selected in the box
// that holds it; the Always window keeps the caret where the user moves it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/ui/FormView.h"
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
#include "ui/Screenshot.h"
#include "ui/ShownProject.h"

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

  // Writes the project, opens it in its project window as File Open does.
  ::testing::AssertionResult Open(const std::string& text) {
    const std::string file = (std::filesystem::path(home.path().toStdString()) / "PUMP.QMX").string();
    std::ofstream(file, std::ios::binary) << text;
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
    QTest::keyClick(main, Qt::Key_M, Qt::ControlModifier);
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
    ASSERT_TRUE(Open(projectText(sections({"DIM Qty AS UINT"}, {}, {}, c.tran), false)));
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

}  // namespace
