// One QApplication (offscreen) for the whole test program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QStandardPaths>

#include "base/ui/AppFont.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "test_logic_ui";
    static char* argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    app_ = new QApplication(argc, argv);
    qmx::ui::UseApplicationFont();
    // The tool's own font size (as the application sets it at start).
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    QApplication::setFont(font);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
