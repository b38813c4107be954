// A project shown on screen for the GUI tests: on its work area alone (a
// fixture base writing the project file of the new template and given
// sections), or in its project window as File Open reads it.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaView.h"
#include "workspace/ui/frmProjectView.h"

namespace qmx::test {

class ShownProjectTest : public ::testing::Test {
 protected:
  // The project file `name` in dir holding the new template and sections,
  // opened and shown.
  void ShowProject(const std::string& name, const std::string& sections) {
    const auto file = dir / name;
    std::ofstream(file, std::ios::binary) << frmProject::NewProjectTemplate() + sections;
    project = std::make_unique<frmProject>();
    project->Form_Load(file.string());
    ASSERT_EQ(project->ProjectFileName, file.string());
    view = std::make_unique<ui::WorkAreaView>(*project);
    view->resize(640, 480);
    view->show();
    QApplication::processEvents();
  }

  ui::QtPlatform qp;
  std::filesystem::path dir;
  std::unique_ptr<frmProject> project;
  std::unique_ptr<ui::WorkAreaView> view;
};

// The project file read as the project window's File Open reads it, with
// the given home and program folders, and shown in its project window at
// 900 x 600; returns that window (null when none shows).
inline QWidget* OpenInProjectWindow(ui::QtPlatform& platform, std::unique_ptr<frmProject>& project,
                                    const std::string& file, const std::string& home,
                                    const std::string& program) {
  project = std::make_unique<frmProject>();
  project->HomeFolder = home;
  project->ProgramFolder = program;
  project->Form_Load("");
  project->DialogFileName = file;
  std::string mode = "All";
  project->Load_Project_File(mode);
  project->Show(false);
  QWidget* main = platform.WindowOf(*project);
  if (main) main->resize(900, 600);
  return main;
}

// The project file opened in its project window (OpenInProjectWindow, with
// home as home and program folder) and waited for until it is the active
// window, or until it is shown when active is false; says what went wrong.
inline ::testing::AssertionResult OpenShown(ui::QtPlatform& platform, std::unique_ptr<frmProject>& project,
                                            QWidget*& main, const std::string& file, const std::string& home,
                                            bool active = true) {
  main = OpenInProjectWindow(platform, project, file, home, home);
  if (!main) return ::testing::AssertionFailure() << "no project window";
  if (project->ProjectFileName != file) return ::testing::AssertionFailure() << "not loaded";
  if (active ? !QTest::qWaitForWindowActive(main) : !QTest::qWaitForWindowExposed(main))
    return ::testing::AssertionFailure() << (active ? "not active" : "not shown");
  return ::testing::AssertionSuccess();
}

// Unloads every module window still shown, then drops the project and its
// window.
inline void CloseShown(std::unique_ptr<frmProject>& project, QWidget*& main) {
  if (project)
    for (const auto& entry : project->colIcons)
      if (entry.Window->Visible) entry.Window->Unload(1);
  project.reset();
  main = nullptr;
  QApplication::processEvents();
}

// Clicks a top menu of the project window's menu bar, then its item (of
// the given index, for a menu array) in the menu that opens.
inline void ClickMenu(ui::frmProjectView* main, const std::string& top, const std::string& item,
                      int index = -1) {
  QAction* topAction = main->View()->MenuAction(top);
  QAction* itemAction = main->View()->MenuAction(item, index);
  ASSERT_TRUE(topAction && topAction->menu() && itemAction) << item;
  QMenuBar* bar = main->menuBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(topAction).center());
  QApplication::processEvents();
  QMenu* menu = topAction->menu();
  ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) << top;
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(itemAction).center());
  QApplication::processEvents();
}

}  // namespace qmx::test
