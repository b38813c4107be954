// The progress window opens centred on the project window at every make,
// the tenth as the first, also after the project window has moved, and
// keeps one size from the start of a make to its end: a window resized at
// every stage of a make is one a window manager may put elsewhere. After a
// compile error it shows the failing statement whole under the message,
// and stands clear of the windows the error opened, where the window
// manager has put them, or, where they leave no room, clear of the
// statement selected in them; so it does of the window of any refusal that
// opens where the refusal lies (a name the make cannot declare).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AllKindsWindows.h"
#include "FileText.h"
#include "base/ui/ControlAdapter.h"
#include "base/ui/FormView.h"
#include "base/ui/FormWindow.h"
#include "base/ui/QtPlatform.h"
#include "logic/ui/LogicViews.h"
#include "ui/ShownProject.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "workspace/ui/frmProjectView.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

// Every size and place the progress window takes while it is shown.
class WindowWatch : public QObject {
 public:
  std::set<std::pair<int, int>> sizes;
  std::vector<QRect> shownAt;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->isVisible() && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
      sizes.insert({w->width(), w->height()});
    if (w && event->type() == QEvent::Show) shownAt.push_back(w->frameGeometry());
    return false;
  }
};

// Centred alike, to the pixel that halving an odd size leaves.
::testing::AssertionResult sameCentre(const QRect& a, const QRect& b) {
  const QPoint d = a.center() - b.center();
  if (std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "centred at " << a.center().x() << "," << a.center().y()
                                       << ", the project window at " << b.center().x() << ","
                                       << b.center().y();
}

// A key typed by the user: it goes to the window that has the keyboard.
void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWindow* target = QGuiApplication::focusWindow();
  ASSERT_NE(target, nullptr) << "no window has the keyboard";
  QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
  QApplication::processEvents();
}

// Clicks the progress window's OK button and waits until the window hides.
void clickOk(QWidget* progress) {
  auto* ok = qobject_cast<QPushButton*>(FormView::FindControl(progress, "Command1"));
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([progress] { return !progress->isVisible(); }));
}

TEST(ProgressWindow, OpensCentredOnTheProjectWindowAtEveryMakeInOneSize) {
  QTemporaryDir temp;
  QtPlatform platform;
  frmProjectView::Register();
  frmProject project;
  project.HomeFolder = temp.path().toStdString();
  project.ProgramFolder = project.HomeFolder + "/program";
  const std::string file = project.HomeFolder + "/PRINT_SELECTION.QMX";
  std::ofstream(file, std::ios::binary) << test::FixtureText("projects", "print_selection.qmx");
  project.Form_Load(file);
  project.Show(false);
  auto* main = qobject_cast<frmProjectView*>(platform.WindowOf(project));
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));

  frmProgress& progress = frmProgress::Instance();
  WindowWatch watch;
  // Where the user has put the project window before a make (the window
  // system moves it; offscreen there is no title bar to drag).
  const std::vector<QPoint> placesOfTheProject = {{0, 0},     {0, 0},     {0, 0},   {300, 200},
                                                  {300, 200}, {300, 200}, {40, 90}, {40, 90},
                                                  {40, 90},   {40, 90}};
  QSize firstSize;
  for (int make = 1; make <= 10; ++make) {
    SCOPED_TRACE("make " + std::to_string(make));
    main->move(placesOfTheProject[make - 1]);
    QApplication::processEvents();
    QWidget* w = platform.WindowOf(progress);
    if (w) w->installEventFilter(&watch);
    watch.shownAt.clear();
    press(Qt::Key_M, Qt::ControlModifier);
    w = platform.WindowOf(progress);
    ASSERT_NE(w, nullptr);
    w->installEventFilter(&watch);
    ASSERT_TRUE(QTest::qWaitFor([w] { return w->isVisible(); }));
    auto* percent = qobject_cast<QLabel*>(FormView::FindControl(w, "Percent"));
    ASSERT_TRUE(percent && QTest::qWaitFor([percent] { return percent->text() == "Compilation Complete"; }))
        << "the make did not complete: " << progress.Reason.Caption;
    if (make == 1) firstSize = w->size();
    EXPECT_EQ(w->size(), firstSize);
    EXPECT_TRUE(sameCentre(w->frameGeometry(), main->frameGeometry()));
    for (const QRect& at : watch.shownAt) EXPECT_TRUE(sameCentre(at, main->frameGeometry()));
    clickOk(w);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }
  // One size through every stage of every make.
  EXPECT_EQ(watch.sizes, (std::set<std::pair<int, int>>{{firstSize.width(), firstSize.height()}}));
}

// A window manager as the user's one places a window it puts on the
// screen: a window asked to stand partly off the screen is pulled back onto
// it, a moment after it shows (offscreen there is no window manager).
class PullBackOnShow : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(watched);
    if (w && w->isWindow() && event->type() == QEvent::Show) {
      QPointer<QWidget> shown = w;
      QTimer::singleShot(30, this, [shown] {
        if (!shown || !shown->isVisible()) return;
        const QRect screen = shown->screen()->availableGeometry();
        const QRect f = shown->frameGeometry();
        const QPoint inside(std::max(screen.left(), std::min(f.x(), screen.right() + 1 - f.width())),
                            std::max(screen.top(), std::min(f.y(), screen.bottom() + 1 - f.height())));
        if (inside != f.topLeft()) shown->move(shown->pos() + (inside - f.topLeft()));
      });
    }
    return false;
  }
};

// The new project's text with the given lines of Always code.
std::string alwaysProject(const std::vector<std::string>& lines) {
  std::string code;
  for (const std::string& line : lines) code += "      .Line   = " + line + "\r\n";
  std::string text = frmProject::NewProjectTemplate();
  return text.substr(0, text.find("Begin Always")) +
         "Begin Always\r\n   .Top  = 120\r\n   .Left = 1200\r\n   Begin Always Code\r\n" + code +
         "   End Always Code\r\nEnd Always\r\n";
}

// What a window shows on the screen, as last drawn (not drawn afresh, as
// QWidget::grab would).
QImage onScreen(QWidget* window) {
  return window->screen()->grabWindow(window->winId()).toImage();
}

// The statement under a compile error's message shows whole in the window
// as it is drawn on the screen: the note label holds it, every line the
// label draws it in lies inside the label and the window with no other
// control over it, and its last word is drawn (dark text pixels where the
// label draws it). A statement ending in a letter whose ink reaches past
// its advance ("Y") is one the label would break before its last word.
TEST(ProgressWindow, ShowsTheStatementOfACompileErrorWhole) {
  QtPlatform platform;
  frmProjectView::Register();
  LogicViews::Register();
  for (const std::string statement : {"Y = ZZZ + Y", "Y = ZZZ + Y + Y", "Y = ZZZ"}) {
    SCOPED_TRACE(statement);
    QTemporaryDir home;
    const std::string file = home.path().toStdString() + "/STATEMENT.QMX";
    std::ofstream(file, std::ios::binary) << alwaysProject({"DIM Y AS UINT", "Y = 1", statement, "Y = 2"});
    std::unique_ptr<frmProject> project;
    QWidget* main = test::OpenInProjectWindow(platform, project, file, home.path().toStdString(),
                                              home.path().toStdString());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    press(Qt::Key_M, Qt::ControlModifier);
    QWidget* w = platform.WindowOf(frmProgress::Instance());
    ASSERT_TRUE(w && w->isVisible());
    QApplication::processEvents();
    auto* reason = qobject_cast<QLabel*>(FormView::FindControl(w, "Reason"));
    auto* note = qobject_cast<QLabel*>(FormView::FindControl(w, "Label1"));
    ASSERT_TRUE(reason && note && note->isVisible());
    EXPECT_EQ(reason->text().toStdString(), "Undefined Variable");
    EXPECT_EQ(note->text().toStdString(), statement);
    const QImage shown = onScreen(w);
    // The rectangles of the lines a label draws, in the window.
    const auto linesOf = [](QLabel* label) {
      const QFontMetrics fm(label->font());
      const QRect room = label->contentsRect().translated(label->pos());
      std::vector<std::pair<QString, QRect>> lines;
      const QStringList drawn = WrappedLines(label->text(), label->font(), room.width());
      for (int i = 0; i < drawn.size(); ++i)
        lines.emplace_back(drawn[i], QRect(room.left(), room.top() + i * fm.lineSpacing(),
                                           fm.horizontalAdvance(drawn[i]), fm.height()));
      return lines;
    };
    for (QLabel* label : {reason, note}) {
      SCOPED_TRACE(label->objectName().toStdString());
      const QRect room = label->contentsRect().translated(label->pos());
      const auto lines = linesOf(label);
      QStringList words;
      for (const auto& [text, rect] : lines) words << text;
      EXPECT_EQ(words.join(" ").toStdString(), label->text().toStdString());
      for (std::size_t i = 0; i < lines.size(); ++i) {
        const QRect& line = lines[i].second;
        const std::string which = "line " + std::to_string(i + 1) + " \"" + lines[i].first.toStdString() + "\"";
        EXPECT_TRUE(room.contains(line)) << which << " is cut";
        EXPECT_TRUE(w->rect().contains(line)) << which << " lies outside the window";
        // No control drawn over it, and no text of another label on it.
        for (QWidget* other : w->findChildren<QWidget*>()) {
          if (other == label || !other->isVisible() || other->parentWidget() != label->parentWidget()) continue;
          if (auto* otherLabel = qobject_cast<QLabel*>(other)) {
            // Letters down to their baselines (descenders may reach into
            // the room above the next line's letters).
            const auto toBaseline = [](QLabel* l, QRect r) {
              r.setHeight(QFontMetrics(l->font()).ascent());
              return r;
            };
            for (const auto& [text, rect] : linesOf(otherLabel))
              EXPECT_FALSE(toBaseline(otherLabel, rect).intersects(toBaseline(label, line)))
                  << "the text of " << other->objectName().toStdString() << " runs over " << which;
          } else {
            EXPECT_FALSE(other->geometry().intersects(line)) << other->objectName().toStdString() << " covers "
                                                             << which;
          }
        }
      }
      // The last word, where the label draws it.
      const QFontMetrics fm(label->font());
      const QString last = lines.back().first;
      const int at = static_cast<int>(last.lastIndexOf(' ')) + 1;
      const QRect word(lines.back().second.left() + fm.horizontalAdvance(last.left(at)), lines.back().second.top(),
                       fm.horizontalAdvance(last.mid(at)), fm.ascent());
      int dark = 0;
      for (int y = word.top(); y <= word.bottom(); ++y)
        for (int x = word.left(); x <= word.right(); ++x)
          if (shown.rect().contains(x, y) && qGray(shown.pixel(x, y)) < 80) ++dark;
      EXPECT_GE(dark, 6) << "\"" << last.mid(at).toStdString() << "\" is not drawn";
    }
    auto* ok = qobject_cast<QPushButton*>(FormView::FindControl(w, "Command1"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    for (const auto& entry : project->colIcons)
      if (entry.Window->Visible) entry.Window->Unload(1);
  }
  frmProgress::Instance().Hide();
}

// A project of the new template with an Always section declaring Y and a
// sequence "Pump" of one bubble, whose repeat code is the given lines.
std::string sequenceProject(const std::vector<std::string>& repeat) {
  std::string lines;
  for (const std::string& line : repeat) lines += "         .Line   = " + line + "\r\n";
  const std::string always = alwaysProject({"DIM Y AS UINT"});
  return always +
         "\r\nBegin LogicSeq\r\n\r\n   .Name           = Pump\r\n   .Group          = 0\r\n"
         "   .Top            = 600\r\n   .Left           = 1600\r\n   .LastBubble     = 1\r\n"
         "   .LastTransition = 0\r\n   .CurrentBubbleEnable = 0\r\n   .CurrentBubbleStringType = 0\r\n"
         "   .CurrentBubbleStringLength = 12\r\n\r\n   Begin Bubble\r\n      .Key         = Key0\r\n"
         "      .Start       = True\r\n      .Caption     = 1\r\n      .Top         = 100\r\n"
         "      .Left        = 100\r\n      .ShowDesc    = 0\r\n      Begin Description\r\n"
         "         .Line      = \r\n      End Description\r\n      Begin Entry Code\r\n"
         "      End Entry Code\r\n      Begin Repeat Code\r\n" +
         lines + "      End Repeat Code\r\n   End Bubble\r\n\r\nEnd LogicSeq\r\n";
}

// The window a compile error opens with the statement selected (the Always
// window, a bubble editor) is one the user has made fill the screen, and
// the statement stands near its bottom: no place is clear of the window,
// and at the next make the progress window stands clear of the statement,
// on the screen.
TEST(ProgressWindow, StandsClearOfTheStatementInAWindowThatFillsTheScreen) {
  QtPlatform platform;
  frmProjectView::Register();
  LogicViews::Register();
  // A long statement, across the window's width.
  std::string wide = "Y = ZZZ";
  for (int i = 0; i < 22; ++i) wide += " + Y";
  std::vector<std::string> code(120, "Y = Y + 1");
  code.push_back(wide);
  std::vector<std::string> always = code;
  always.insert(always.begin(), "DIM Y AS UINT");
  const struct {
    const char* name;
    std::string text;
  } cases[] = {{"the Always window", alwaysProject(always)}, {"a bubble editor", sequenceProject(code)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir home;
    const std::string file = home.path().toStdString() + "/FULL.QMX";
    std::ofstream(file, std::ios::binary) << c.text;
    std::unique_ptr<frmProject> project;
    QWidget* main = test::OpenInProjectWindow(platform, project, file, home.path().toStdString(),
                                              home.path().toStdString());
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    // Ctrl+M in the project window; the window holding the statement is
    // the one with the keyboard.
    QWidget* progress = nullptr;
    QWidget* window = nullptr;
    QPlainTextEdit* box = nullptr;
    const auto make = [&] {
      main->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(main));
      press(Qt::Key_M, Qt::ControlModifier);
      progress = platform.WindowOf(frmProgress::Instance());
      ASSERT_TRUE(progress && progress->isVisible());
      box = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
      ASSERT_NE(box, nullptr) << "the keyboard is not in a code box";
      window = box->window();
      ASSERT_EQ(box->textCursor().selectedText(), QString::fromStdString(wide));
    };
    make();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    clickOk(progress);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The user makes the window fill the screen but for a strip at its
    // foot, too low for the progress window (as 1592 by 1150 on a 1600 by
    // 1200 screen): the window's frame from the screen's top left corner to
    // half the progress window's height above its foot.
    const QRect screen = window->screen()->availableGeometry();
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         std::max(FormWindow::kFrameTop, window->geometry().top() - window->frameGeometry().top()),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    const int strip = progress->frameGeometry().height() / 2;
    window->setGeometry(QRect(screen.topLeft(), screen.bottomRight() - QPoint(8, strip)).marginsRemoved(frame));
    QApplication::processEvents();

    make();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    QApplication::processEvents();
    // The statement where the box shows it: every character of it.
    QRect local;
    QTextCursor at = box->textCursor();
    for (int i = box->textCursor().selectionStart(); i < box->textCursor().selectionEnd(); ++i) {
      at.setPosition(i);
      local = local.united(box->cursorRect(at));
    }
    const QRect statement(box->viewport()->mapToGlobal(local.topLeft()), local.size());
    ASSERT_TRUE(window->frameGeometry().contains(statement)) << "the statement is not in sight";
    ASSERT_GT(statement.top(), screen.center().y()) << "the statement is not near the window's bottom";
    const QRect placed = progress->frameGeometry();
    EXPECT_FALSE(placed.intersects(statement))
        << "the progress window at " << placed.x() << "," << placed.y() << " " << placed.width() << "x"
        << placed.height() << " stands on the statement at " << statement.x() << "," << statement.y();
    EXPECT_TRUE(screen.contains(placed)) << "the progress window is off the screen";
    for (const auto& entry : project->colIcons)
      if (entry.Window->Visible) entry.Window->Unload(1);
    frmProgress::Instance().Hide();
    QApplication::processEvents();
  }
}

// An error on line 8 of the Always code; the user drags the Always window
// partly off the screen's right and bottom edges, the window manager pulls
// it back, and the next make stops at the same line: the progress window's
// message and the Always window's code box, where they stand once the
// window manager has placed the windows, are clear of each other.
TEST(ProgressWindow, AfterAnErrorStandsClearOfWhereTheWindowManagerPutTheWindows) {
  QTemporaryDir home;
  QtPlatform platform;
  frmProjectView::Register();
  LogicViews::Register();
  const std::string file = home.path().toStdString() + "/ALWAYS.QMX";
  std::ofstream(file, std::ios::binary) << alwaysProject({"DIM Qty AS UINT", "DIM Cnt AS UINT", "Qty = 1", "Cnt = 2",
                                                           "Qty = Cnt + 1", "Cnt = Qty + 1", "Qty = 3",
                                                           "Qty = Missing + 1", "Cnt = 4"});
  std::unique_ptr<frmProject> project;
  QWidget* main = test::OpenInProjectWindow(platform, project, file, home.path().toStdString(),
                                            home.path().toStdString());
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  PullBackOnShow windowManager;
  qApp->installEventFilter(&windowManager);
  ModuleWindow* always = project->colIcons.Item("Always");
  ASSERT_NE(always, nullptr);

  // Ctrl+M in the project window, then the windows the error opened.
  QWidget* progress = nullptr;
  QWidget* window = nullptr;
  const auto make = [&] {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    press(Qt::Key_M, Qt::ControlModifier);
    progress = platform.WindowOf(frmProgress::Instance());
    window = platform.WindowOf(*always);
    ASSERT_TRUE(progress && window);
    ASSERT_TRUE(progress->isVisible() && window->isVisible());
  };
  make();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  clickOk(progress);
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The user makes the Always window smaller and drags it partly off the
  // screen's right and bottom edges, where the window manager lets it.
  const QRect screen = window->screen()->availableGeometry();
  window->resize(420, 300);
  QApplication::processEvents();
  window->move(screen.right() - window->frameGeometry().width() / 3,
               screen.bottom() - window->frameGeometry().height() / 3);
  QApplication::processEvents();

  make();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  auto* editor = window->findChild<QPlainTextEdit*>("txtAlwaysEditor");
  auto* reason = qobject_cast<QLabel*>(FormView::FindControl(progress, "Reason"));
  ASSERT_TRUE(editor && reason);
  ASSERT_EQ(editor->textCursor().selectedText(), QString("Qty = Missing + 1") + QChar::ParagraphSeparator);
  // Whatever the window manager does a moment later.
  QTest::qWait(300);
  const QRect placed = window->frameGeometry();
  EXPECT_TRUE(screen.contains(placed)) << "the window manager did not pull the window back";
  const QRect message(reason->mapToGlobal(QPoint(0, 0)), reason->size());
  EXPECT_TRUE(screen.contains(message));
  const QRect statement(editor->viewport()->mapToGlobal(editor->cursorRect().topLeft()),
                        editor->cursorRect().size());
  EXPECT_FALSE(placed.intersects(progress->frameGeometry()))
      << "the Always window at " << placed.x() << "," << placed.y() << " and the progress window at "
      << progress->frameGeometry().x() << "," << progress->frameGeometry().y() << " overlap";
  EXPECT_FALSE(progress->frameGeometry().intersects(statement)) << "the statement is covered";
  qApp->removeEventFilter(&windowManager);
  for (const auto& entry : project->colIcons)
    if (entry.Window->Visible) entry.Window->Unload(1);
  frmProgress::Instance().Hide();
}

// A sequence "Pump" of two bubbles, 1 (the start, with entry code) and 2,
// joined by a transition whose condition for going on to 2 is given, after
// an Always section declaring Y.
std::string transitionProject(const std::string& condition) {
  const auto bubble = [](const std::string& key, bool start, const std::string& caption, const std::string& entry) {
    return "   Begin Bubble\r\n      .Key         = " + key + "\r\n      .Start       = " +
           (start ? "True" : "False") + "\r\n      .Caption     = " + caption +
           "\r\n      .Top         = 100\r\n      .Left        = 100\r\n      .ShowDesc    = 0\r\n"
           "      Begin Description\r\n         .Line      = \r\n      End Description\r\n"
           "      Begin Entry Code\r\n         .Line   = " + entry + "\r\n      End Entry Code\r\n"
           "      Begin Repeat Code\r\n      End Repeat Code\r\n   End Bubble\r\n\r\n";
  };
  return alwaysProject({"DIM Y AS UINT"}) +
         "\r\nBegin LogicSeq\r\n\r\n   .Name           = Pump\r\n   .Group          = 0\r\n"
         "   .Top            = 600\r\n   .Left           = 1600\r\n   .LastBubble     = 2\r\n"
         "   .LastTransition = 1\r\n   .CurrentBubbleEnable = 0\r\n   .CurrentBubbleStringType = 0\r\n"
         "   .CurrentBubbleStringLength = 12\r\n\r\n" +
         bubble("Key0", true, "1", "Y = 0") + bubble("Key1", false, "2", "Y = 1") +
         "   Begin Transition\r\n      .Key          = Key0\r\n      .IsASideSet   = True\r\n"
         "      .ASide        = Key0\r\n      .IsBSideSet   = True\r\n      .TranBCond    = " +
         condition + "\r\n      .BSide        = Key1\r\n   End Transition\r\n\r\nEnd LogicSeq\r\n";
}

// Answers every message box that comes up with its OK button while it
// lives (a make may ask the user to acknowledge the offending line).
class BoxAnswerer {
 public:
  BoxAnswerer() {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) QTest::mouseClick(ok, Qt::LeftButton);
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// Every refusal of a make that opens the window where it lies, the window
// manager placing the windows a moment after they show: the progress
// window's message stands clear of every window the refusal opened, at the
// first make and at the next with the windows open already, and the
// keyboard stays in the window opened. A name the make cannot declare opens
// the dialog or window where it is typed; a compile error its Always
// window, its logic window and bubble or transition editor, or the find
// dialog on a duplicate variable.
TEST(ProgressWindow, StandsClearOfEveryWindowARefusalOpens) {
  QtPlatform platform;
  test::AllKindsWindows::SetUpTestSuite();
  const std::string kinds = test::FixtureText("projects", "all_kinds.qmx");
  const auto renamed = [&kinds](const std::string& from, const std::string& to) {
    std::string text = kinds;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  };
  const struct {
    const char* name;
    std::string text;
    std::string reason;  // what the message holds
  } cases[] = {
      {"a digital input of the master", renamed(".Name     = Start_Btn", ".Name     = WREGStart"), "WREGStart"},
      {"an output group of the master", renamed(".Name         = Boom", ".Name         = WREGBoom"), "WREGBoom"},
      {"an expansion module's name", renamed(".MyName  = Dig21", ".MyName  = WREGDig21"), "WREGDig21"},
      {"a J1939 message", renamed(".Name         = EngTemp", ".Name         = WREGTemp"), "WREGTemp"},
      {"a logger allocation", renamed(".Name     = Trend1", ".Name     = WREGTrend"), "WREGTrend"},
      {"the DeviceNet module's name", renamed(".MyName  = DNet", ".MyName  = WREGNet"), "WREGNet"},
      {"a statement of the Always code", alwaysProject({"DIM Y AS UINT", "Y = ZZZ"}), "Undefined Variable"},
      {"a statement of a bubble", sequenceProject({"Y = 1", "Y = ZZZ"}), "Undefined Variable"},
      {"a transition's condition", transitionProject("ZZZ > 1"), "Transition"},
      {"a duplicate variable", sequenceProject({"#BIT Flag Y.1"}), "Duplicate Variable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir home;
    const std::string file = home.path().toStdString() + "/REFUSED.QMX";
    std::ofstream(file, std::ios::binary) << c.text;
    std::unique_ptr<frmProject> project;
    QWidget* main = test::OpenInProjectWindow(platform, project, file, home.path().toStdString(),
                                              home.path().toStdString());
    ASSERT_NE(main, nullptr);
    main->setGeometry(60, 70, 640, 440);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    PullBackOnShow windowManager;
    qApp->installEventFilter(&windowManager);
    for (int make = 1; make <= 2; ++make) {
      SCOPED_TRACE("make " + std::to_string(make));
      main->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(main));
      {
        BoxAnswerer answer;
        press(Qt::Key_M, Qt::ControlModifier);
        // Whatever the window manager does a moment later.
        QTest::qWait(300);
      }
      QWidget* progress = platform.WindowOf(frmProgress::Instance());
      ASSERT_TRUE(progress && progress->isVisible());
      auto* reason = qobject_cast<QLabel*>(FormView::FindControl(progress, "Reason"));
      ASSERT_NE(reason, nullptr);
      EXPECT_NE(reason->text().toStdString().find(c.reason), std::string::npos) << reason->text().toStdString();
      const QRect placed = progress->frameGeometry();
      const QRect screen = progress->screen()->availableGeometry();
      EXPECT_TRUE(screen.contains(placed)) << "the progress window is off the screen";
      std::vector<QWidget*> opened;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (w == main || w == progress || !w->isVisible() || (type != Qt::Window && type != Qt::Dialog)) continue;
        opened.push_back(w);
      }
      ASSERT_FALSE(opened.empty()) << "the refusal opened no window";
      // Whether the screen has room for the progress window beside them
      // (the test screen is small: two large windows may fill it).
      bool room = false;
      for (int y = screen.top(); y + placed.height() <= screen.bottom() + 1 && !room; y += 2)
        for (int x = screen.left(); x + placed.width() <= screen.right() + 1 && !room; x += 2)
          room = std::none_of(opened.begin(), opened.end(), [&](QWidget* w) {
            return w->frameGeometry().intersects(QRect(QPoint(x, y), placed.size()));
          });
      if (room) {
        for (QWidget* w : opened)
          EXPECT_FALSE(w->frameGeometry().intersects(placed))
              << "\"" << w->windowTitle().toStdString() << "\" at " << w->frameGeometry().x() << ","
              << w->frameGeometry().y() << " " << w->frameGeometry().width() << "x"
              << w->frameGeometry().height() << " covers the progress window at " << placed.x() << ","
              << placed.y() << " " << placed.width() << "x" << placed.height();
      } else {
        // No room: above them, clear of the box that has the keyboard.
        QWidget* box = QApplication::focusWidget();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).intersects(placed))
            << "the progress window stands on " << box->objectName().toStdString();
      }
      EXPECT_NE(QGuiApplication::focusWindow(), progress->windowHandle()) << "the progress window took the keyboard";
      EXPECT_NE(QGuiApplication::focusWindow(), main->windowHandle()) << "the keyboard is not in the window opened";
      clickOk(progress);
      ASSERT_FALSE(::testing::Test::HasFatalFailure());
    }
    qApp->removeEventFilter(&windowManager);
    for (const auto& entry : project->colIcons)
      if (entry.Window->Visible) entry.Window->Unload(1);
    project->FindWindow().Unload(1);
    frmProgress::Instance().Hide();
    project.reset();
    QApplication::processEvents();
  }
}

}  // namespace
