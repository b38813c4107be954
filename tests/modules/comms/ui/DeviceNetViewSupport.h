// Shared set-up of the DeviceNet slave and RS232 input window tests: a
// project read from a file holding both modules and shown in its window,
// opening a module with a double click on its icon, retyping a line edit,
// answering message boxes, and screenshots kept in QMX_SCREENSHOT_DIR.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "FileText.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "modules/comms/ui/Rs232Window.h"
#include "ui/FormControls.h"
#include "ui/Screenshot.h"
#include "ui/ShownProject.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"
#include "ui/GuiEvents.h"

namespace qmx::test {

using MessageAnswers = MessageBoxAnswers;

// The project window over a file holding the given sections.
class CommsWindowTest : public ::testing::Test {
 protected:
  void Open(const std::string& sections) {
    ui::frmProjectView::Register();
    ui::Rs232Window::Register();
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("qmxcomms_" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "NET.QMX").string();
    std::ofstream(file, std::ios::binary) << frmProject::NewProjectTemplate() + sections;
    main = OpenInProjectWindow(platform, project, file, dir.string(), (dir / "program").string());
    ASSERT_NE(main, nullptr);
  }
  void TearDown() override {
    project.reset();
    QApplication::processEvents();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
  // The icon of the module under key on the work area.
  QRect IconRect(const std::string& key) {
    auto* work = main->findChild<ui::WorkAreaWidget*>("WorkArea");
    EXPECT_NE(work, nullptr);
    int icon = -1;
    for (const auto& [index, tag] : project->IconTag)
      if (tag == key) icon = index;
    EXPECT_GE(icon, 0) << key;
    return work ? work->IconRect(icon) : QRect();
  }
  // Double-clicks the module's icon; returns the window that opened.
  QWidget* OpenFromIcon(const std::string& key) {
    auto* work = main->findChild<ui::WorkAreaWidget*>("WorkArea");
    QTest::mouseDClick(work, Qt::LeftButton, Qt::NoModifier, IconRect(key).center());
    ModuleWindow* w = project->colIcons.Item(key);
    QWidget* window = w ? platform.WindowOf(*w) : nullptr;
    EXPECT_TRUE(window && window->isVisible()) << key;
    return window;
  }
  // The caption under the module's icon.
  std::string IconCaption(const std::string& key) {
    for (const auto& [index, tag] : project->IconTag)
      if (tag == key) return project->Ctl("IconLbl", index).Caption;
    return "";
  }

  ui::QtPlatform platform;
  std::filesystem::path dir;
  std::unique_ptr<frmProject> project;
  QWidget* main = nullptr;
};

}  // namespace qmx::test
