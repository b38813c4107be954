// A centre of 500 V typed into an analog input of the master or of the
// mixed I/O module, the centre then unticked and the dialog left with OK,
// all with real keys and clicks in the project window, saves, opens again
// as it was typed and makes: the controller does not read the centre word
// while the centre is off, and the word takes the low 16 bits of its count.
// Before, the saved file was refused when it was opened again (".CenterVolts
// gives the memory word 102300") and the tool showed an empty new project.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../SectionProjects.h"
#include "FileText.h"
#include "base/ui/FormView.h"
#include "base/ui/NumEditBox.h"
#include "base/ui/QtPlatform.h"
#include "modules/expansion/ui/ExpansionViews.h"
#include "ui/GuiEvents.h"
#include "ui/ShownProject.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

struct CentreCase {
  const char* Name;
  const char* Module;  // the module's type, whose window holds the button
  const char* Section;  // the saved section that holds the input
};

void PrintTo(const CentreCase& c, std::ostream* os) { *os << c.Name; }

const CentreCase kCases[] = {
    {"Master", "QMX710", "Begin QMX-710"},
    {"MixedIO", "QMX50", "Begin QMX-750"},
};

class UntickedCentre : public ::testing::TestWithParam<CentreCase> {
 protected:
  static void SetUpTestSuite() {
    frmProjectView::Register();
    ExpansionViews::Register();
  }
  void TearDown() override { Close(); }

  std::string FileName() const { return (std::filesystem::path(home.path().toStdString()) / "ALL.QMX").string(); }

  ::testing::AssertionResult OpenFile() {
    return test::OpenShown(platform, project, main, FileName(), home.path().toStdString());
  }

  void Close() { test::CloseShown(project, main); }

  // Double-clicks the icon of the first module of a type; its window.
  QWidget* OpenModule(const std::string& type) {
    auto* work = main->findChild<WorkAreaWidget*>("WorkArea");
    if (!work) return nullptr;
    for (const auto& entry : project->colIcons) {
      if (entry.Window->MyType() != type) continue;
      for (const auto& [i, key] : project->IconTag) {
        if (key != entry.Key) continue;
        test::DoubleClick(work, work->IconRect(i).center());
        QWidget* window = platform.WindowOf(*entry.Window);
        if (window) (void)QTest::qWaitForWindowActive(window);
        return window;
      }
    }
    return nullptr;
  }

  // The analog input dialog of input 1, opened with its button.
  QWidget* OpenAnalogInput() {
    QWidget* module = OpenModule(GetParam().Module);
    QWidget* button = module ? FormView::FindControl(module, "btnAnalogIn", 0) : nullptr;
    if (!button) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w != module && w != main && FormView::FindControl(w, "txtCenterVolts")) {
        (void)QTest::qWaitForWindowActive(w);
        return w;
      }
    return nullptr;
  }

  static void Click(QWidget* window, const char* name) {
    QWidget* w = FormView::FindControl(window, name);
    ASSERT_NE(w, nullptr) << name;
    QTest::mouseClick(w, Qt::LeftButton);
    QApplication::processEvents();
  }

  std::string Saved() const {
    std::ifstream in(FileName(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  QTemporaryDir home;
  QtPlatform platform;
  std::unique_ptr<frmProject> project;
  QWidget* main = nullptr;
};

// The value of the first line of a section's block whose key is key.
std::string ValueIn(const std::string& text, const std::string& section, const std::string& key) {
  const std::size_t at = text.find(section);
  if (at == std::string::npos) return "(no section)";
  const std::size_t k = text.find(key, at);
  if (k == std::string::npos) return "(no key)";
  const std::size_t eq = text.find("= ", k);
  return text.substr(eq + 2, text.find("\r\n", eq) - eq - 2);
}

TEST_P(UntickedCentre, ACentreTypedThenUntickedSavesOpensAgainAndMakes) {
  std::ofstream(FileName(), std::ios::binary) << test::FixtureText("projects", "all_kinds.qmx");
  ASSERT_TRUE(OpenFile());

  QWidget* dialog = OpenAnalogInput();
  ASSERT_NE(dialog, nullptr);
  auto* centre = qobject_cast<NumEditBox*>(FormView::FindControl(dialog, "txtCenterVolts"));
  ASSERT_NE(centre, nullptr);
  EXPECT_FALSE(centre->isEnabled());  // the fixture's centre is off
  Click(dialog, "chkCenterEnabled");
  ASSERT_TRUE(centre->isEnabled());
  QLineEdit* edit = centre->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, "500");
  QTest::keyClick(edit, Qt::Key_Tab);
  Click(dialog, "chkCenterEnabled");
  EXPECT_FALSE(centre->isEnabled());
  test::MessageBoxAnswers answers;
  Click(dialog, "cmdAccept");
  ASSERT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 3000)) << "the dialog refused its OK";
  EXPECT_TRUE(answers.Texts.empty()) << answers.Texts.front();

  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  QTest::keyClick(main->windowHandle(), Qt::Key_S, Qt::ControlModifier);
  QApplication::processEvents();
  const std::string saved = Saved();
  EXPECT_EQ(ValueIn(saved, GetParam().Section, ".CenterEnabled"), "0");
  EXPECT_EQ(ValueIn(saved, GetParam().Section, ".CenterVolts"), "500");
  Close();

  // Opened again as File Open reads it: the project, not an empty one.
  ASSERT_TRUE(OpenFile());
  dialog = OpenAnalogInput();
  ASSERT_NE(dialog, nullptr);
  centre = qobject_cast<NumEditBox*>(FormView::FindControl(dialog, "txtCenterVolts"));
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->value(), 500);
  EXPECT_EQ(centre->text().toStdString(), "500.00 v");
  Click(dialog, "cmdCancel");

  // And it makes.
  LoadResult loaded = test::LoadText(saved);
  ASSERT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Message;
  test::MemoryFiles files;
  const MakeResult made = test::MakeInMemory(loaded, home.path().toStdString() + "/ALL.QMX", files);
  EXPECT_TRUE(made.Ok()) << made.Message;
}

INSTANTIATE_TEST_SUITE_P(AnalogInputs, UntickedCentre, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CentreCase>& info) { return info.param.Name; });

}  // namespace
