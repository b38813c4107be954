// A test fixture base for windows opened from a project's work area: a
// project of the new template and given sections, written to a file of the
// test's folder, read as the tool opens a file and shown with its work area.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/ui/QtPlatform.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaView.h"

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

}  // namespace qmx::test
