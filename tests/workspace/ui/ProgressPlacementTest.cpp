// The progress window opens centred on the project window at every make,
// the tenth as the first, also after the project window has moved, and
// keeps one size from the start of a make to its end: a window resized at
// every stage of a make is one a window manager may put elsewhere. After a
// compile error it stands clear of the windows the error opened, where the
// window manager has put them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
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

#include "FileText.h"
#include "base/ui/FormView.h"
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
    auto* ok = qobject_cast<QPushButton*>(FormView::FindControl(w, "Command1"));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->isVisible(); }));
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
  std::string code;
  for (const char* line : {"DIM Qty AS UINT", "DIM Cnt AS UINT", "Qty = 1", "Cnt = 2", "Qty = Cnt + 1",
                           "Cnt = Qty + 1", "Qty = 3", "Qty = Missing + 1", "Cnt = 4"})
    code += std::string("      .Line   = ") + line + "\r\n";
  std::string text = frmProject::NewProjectTemplate();
  text = text.substr(0, text.find("Begin Always")) +
         "Begin Always\r\n   .Top  = 120\r\n   .Left = 1200\r\n   Begin Always Code\r\n" + code +
         "   End Always Code\r\nEnd Always\r\n";
  const std::string file = home.path().toStdString() + "/ALWAYS.QMX";
  std::ofstream(file, std::ios::binary) << text;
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
  auto* ok = qobject_cast<QPushButton*>(FormView::FindControl(progress, "Command1"));
  ASSERT_NE(ok, nullptr);
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([progress] { return !progress->isVisible(); }));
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

}  // namespace
