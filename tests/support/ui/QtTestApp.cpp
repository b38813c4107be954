// One QApplication for the whole test program (offscreen), made before the
// first test runs, with settings kept in the test location.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

#include "base/ui/AppFont.h"

namespace {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "qmx_ui_tests";
    static char* argv[] = {name, nullptr};
    QStandardPaths::setTestModeEnabled(true);
    app_ = new QApplication(argc, argv);
    qmx::ui::UseApplicationFont();
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  QApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
