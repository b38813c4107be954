/*
 * Opens a new project as a user opens it and checks its main window: the title, the visible top
 * menus, a menu action's text and shortcut, and that only the work area view draws the icons and
 * captions. It then opens the About form from its menu action and reads its labels. Last, it shows
 * a progress form in three states for screenshots.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "workspace/frmAbout.h"
#include "workspace/frmProgress.h"
#include "workspace/frmProject.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "workspace/ui/WorkAreaView.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"
#include "ui/Screenshot.h"

using namespace qmx;
using namespace qmx::ui;

TEST(ProjectView, MainWindowShowsTitleMenusAndAbout) {
  QtPlatform platform;
  frmProjectView::Register();
  frmProject project;
  project.Form_Load("");
  project.Show(false);
  auto* main = qobject_cast<frmProjectView*>(platform.WindowOf(project));
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(platform.MainWindow(), main);
  EXPECT_EQ(main->windowTitle(), "QMX710 Corvane 700 Programming Tool v5.44 [New Project]");

  QStringList top;
  // Only visible actions count, so a hidden menu is left out of the expected list.
  for (QAction* a : main->menuBar()->actions())
    if (a->isVisible()) top << a->text();
  EXPECT_EQ(top, (QStringList{"&File", "&Edit", "&Project", "&Compile", "&Help"}));
  QAction* about = main->View()->MenuAction("mnuAbout");
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(about->text(), "&About");
  EXPECT_EQ(main->View()->MenuAction("mnuFileNew")->shortcut(), QKeySequence("Ctrl+N"));
  // The work area draws the icons and captions: the window makes no widget
  // for them, nor a second work area.
  for (const char* name : {"IconObj", "IconLbl", "imgBubble", "GroupLine"})
    EXPECT_TRUE(main->findChildren<QWidget*>(name).isEmpty()) << name;
  auto* area = main->findChild<WorkAreaView*>();
  ASSERT_NE(area, nullptr);
  // There must be exactly one widget named "WorkArea", and it must be the view's own.
  EXPECT_EQ(main->findChildren<QWidget*>("WorkArea"), QList<QWidget*>{area->WorkArea()});
  qmx::test::Screenshot(main, "main_window");

  QString model, tool, bios;
  // The About form is modal, so trigger() below returns only once it closes. The zero-delay timer
  // runs inside its event loop, reads the three labels and clicks OK to end it. Without the click,
  // the test would hang.
  QTimer::singleShot(0, [&] {
    auto* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    qmx::test::Screenshot(w, "about_window");
    model = qobject_cast<QLabel*>(FormView::FindControl(w, "Label1"))->text();
    tool = qobject_cast<QLabel*>(FormView::FindControl(w, "ToolVer"))->text();
    bios = qobject_cast<QLabel*>(FormView::FindControl(w, "BiosVer"))->text();
    qobject_cast<QPushButton*>(FormView::FindControl(w, "OK"))->click();
  });
  about->trigger();
  // These are read only after trigger() returns, so they hold what the timer stored.
  EXPECT_EQ(model, "QMX 710");
  EXPECT_EQ(tool, "v5.44");
  EXPECT_EQ(bios, "v5.06");

  // The progress window, as a make shows it, for the screenshots.
  frmProgress progress;
  progress.Progress(57.9);
  progress.Reason.Caption = "Compiling Project";
  progress.PlaceReason();
  progress.NotifyChanged();
  qmx::test::Screenshot(platform.WindowOf(progress), "progress_window");
  // After the first shot, the form is moved to a full bar and then given an error text, each one
  // captured.
  progress.MemLen(8192);
  progress.Progress(100);
  qmx::test::Screenshot(platform.WindowOf(progress), "progress_complete");
  progress.Text("Undefined Variable");
  qmx::test::Screenshot(platform.WindowOf(progress), "progress_error");
  project.Hide();
}
