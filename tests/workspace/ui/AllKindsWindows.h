// The project that holds every module kind (all_kinds.qmx), opened from a
// folder of its own and shown in its project window with every custom view
// registered, as the tool starts with a file: the fixture of the checks
// that open the tool's windows as a user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <string>

#include "FileText.h"
#include "base/ui/QtPlatform.h"
#include "channels/outputs/ui/OutputViews.h"
#include "logic/ui/LogicViews.h"
#include "modules/comms/ui/J1939Views.h"
#include "modules/comms/ui/LoggerViews.h"
#include "modules/comms/ui/Rs232Window.h"
#include "modules/expansion/ui/ExpansionViews.h"
#include "modules/graphicdisplays/ui/PendantDisplayViews.h"
#include "modules/graphicdisplays/ui/frmObjQMX64View.h"
#include "modules/textdisplays/ui/TextDisplayViews.h"
#include "workspace/ListingViews.h"
#include "workspace/frmFind.h"
#include "workspace/frmPrint.h"
#include "workspace/frmProject.h"
#include "workspace/frmTextDisplay.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"
#include "ui/ShownProject.h"

namespace qmx::test {

class AllKindsWindows : public ::testing::Test {
 public:
  static void SetUpTestSuite() {
    ui::frmProjectView::Register();
    ui::OutputViews::Register();
    ui::LogicViews::Register();
    ui::LoggerViews::Register();
    ui::J1939Views::Register();
    ui::Rs232Window::Register();
    ui::ExpansionViews::Register();
    ui::TextDisplayViews::Register();
    ui::frmObjQMX64View::Register();
    ui::PendantDisplayViews::Register();
  }

  // The project shown: its file's name and text (a derived fixture shows
  // another project).
  virtual std::string ProjectName() const { return "all_kinds.qmx"; }
  virtual std::string ProjectText() const { return FixtureText("projects", "all_kinds.qmx"); }

  void SetUp() override {
    const std::string path = temp.path().toStdString() + "/" + ProjectName();
    std::ofstream(path, std::ios::binary) << ProjectText();
    project.HomeFolder = temp.path().toStdString();
    project.ProgramFolder = project.HomeFolder + "/program";
    project.Form_Load(path);
    project.Show(false);
    main = qobject_cast<ui::frmProjectView*>(platform.WindowOf(project));
    ASSERT_NE(main, nullptr);
    // Away from the screen's edges, so that a window centred on it lies
    // wholly on the screen.
    main->setGeometry(60, 70, 640, 440);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    work = main->findChild<ui::WorkAreaWidget*>("WorkArea");
    ASSERT_NE(work, nullptr);
  }

  void TearDown() override {
    for (const auto& entry : project.colIcons)
      if (entry.Window->Visible) entry.Window->Unload(1);
    project.FindWindow().Unload(1);
    if (project.PrintWindow().Visible) project.PrintWindow().Unload(1);
    project.Hide();
    QApplication::processEvents();
  }

  // The window of the first module of a type, opened with a double click on
  // its icon.
  QWidget* OpenModule(const std::string& type) {
    for (const auto& entry : project.colIcons) {
      if (entry.Window->MyType() != type) continue;
      for (const auto& [i, key] : project.IconTag) {
        if (key != entry.Key) continue;
        const QPoint at = work->IconRect(i).center();
        QTest::mouseClick(work, Qt::LeftButton, {}, at);
        QTest::mouseDClick(work, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        return platform.WindowOf(*entry.Window);
      }
    }
    return nullptr;
  }

  // The first module of a type.
  template <class M = ModuleWindow>
  M* Module(const std::string& type) {
    for (const auto& entry : project.colIcons)
      if (entry.Window->MyType() == type) return dynamic_cast<M*>(entry.Window.get());
    return nullptr;
  }

  // Clicks a menu item of the project window's menu bar.
  void Choose(const std::string& top, const std::string& item) { ClickMenu(main, top, item); }

  // The find, print selection and listing windows, opened from the menus.
  QWidget* OpenFind() {
    Choose("mnuEdit", "mnuEditFind");
    return platform.WindowOf(project.FindWindow());
  }
  QWidget* OpenPrintSelection() {
    Choose("mnuFile", "mnuPrint");
    return platform.WindowOf(project.PrintWindow());
  }
  QWidget* OpenListing() {
    project.Ctl("Password").SetText("KROVA");  // the access word shows the menu
    QApplication::processEvents();
    Choose("mnuView", "mnuViewSaveFile");
    frmTextDisplay* listing = project.Listings->Window("Save File");
    return listing ? platform.WindowOf(*listing) : nullptr;
  }

  QTemporaryDir temp;
  ui::QtPlatform platform;
  frmProject project;
  ui::frmProjectView* main = nullptr;
  ui::WorkAreaWidget* work = nullptr;
};

}  // namespace qmx::test
