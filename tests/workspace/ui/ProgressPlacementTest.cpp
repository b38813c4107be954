// The progress window opens centred on the project window at every make,
// the tenth as the first, also after the project window has moved, and
// keeps one size from the start of a make to its end: a window resized at
// every stage of a make is one a window manager may put elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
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

}  // namespace
