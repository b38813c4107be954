// A project-type switch made while a channel dialog is open ends
// where the same switch with the dialog closed ends: for every dialog kind
// of the master (digital, analog, universal, output group, transfer
// function) and the digital input dialogs of the mixed I/O and 40-input
// modules, each
// switch direction and each round trip, and each way out of the dialog (OK,
// Return, Escape, the close box), the save after the dialog is left equals
// the save of the same switches made with the dialog closed, then the
// dialog opened and left the same way. Each path ends where its direct path
// ends, with the dialog opened after it and left the same way: a round trip
// gives back the project (no switch at all), and a path through the three
// types or of more than two switches ends where the one switch to its last
// type ends, or, where a first switch out of 707 keeps the 707 state, where
// that 707 read back from its file and switched ends. The longer paths are
// left by OK and by Escape, one way that commits and one that does not.
//
// Everything is done as a user does it: the module's icon double-clicked,
// its channel button clicked, Project > QMX707 and Project > QMX710 clicked
// in the menu bar, the dialog left by a click, a key or its close box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "../SectionProjects.h"
#include "AllKindsWindows.h"
#include "CrLfLines.h"
#include "EditedProject.h"
#include "MemoryFiles.h"
#include "base/ui/FormView.h"
#include "ui/GuiEvents.h"
#include "channels/inputs/frmQMX_AnaInput.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "channels/inputs/frmQMX_UniInput.h"
#include "channels/outputs/frmQMX_IOFx.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "modules/expansion/frmObjQMX21.h"
#include "modules/expansion/frmObjQMX750.h"
#include "modules/master/frmObjQMX10.h"
#include "project/MakeObserver.h"
#include "workspace/MakeDriver.h"
#include "workspace/frmProgress.h"

namespace qmx::test {
namespace {

// The start projects. The 710 holds universal input 2 on 4-20 mA with a
// calibration maximum and an upper limit of 20 and input 1 on -1 to 1 V
// with values beyond that range (as a new project's inputs stand), and a
// digital input 1 stored as an RPM input; the 707 is a 707 file as the
// template writes it (inputs on -1 to 1 V, group 3 a PWM group named
// PWM_3), its digital input 1 an RPM input. Both hold a QMX750, a QMX721
// and a QMX722 whose digital input 1 is stored as an RPM input too (a type
// only a 707 opening keeps).
std::string With(std::string text, const char* section, const std::vector<BlockLine>& lines) {
  for (const BlockLine& l : lines) {
    const EditedProject edited = WithBlockValue(text, l);
    EXPECT_GT(edited.Line, 0) << l.Block << " " << l.Key;
    text = edited.Text;
  }
  (void)section;
  return text;
}

// The modules' sections, as a project file holds them.
std::string Modules() {
  const std::vector<std::string> all = CrLfLines(TextConv::ToCrLf(FixtureText("expansion", "all_modules.qmx")));
  std::string text;
  for (const char* section : {"QMX-750", "QMX-21", "QMX-722"}) {
    bool in = false;
    for (const std::string& line : all) {
      if (line == std::string("Begin ") + section) in = true;
      if (in) text += line + "\r\n";
      if (line == std::string("End ") + section) break;
    }
  }
  return text;
}

std::vector<BlockLine> RpmInput() {
  return {{"QMX-750", "Digital Input", 0, ".InputType", "1"},
          {"QMX-21", "Digital Input", 0, ".InputType", "1"},
          {"QMX-722", "Digital Input", 0, ".InputType", "1"},
          {"QMX-710", "Digital Input", 0, ".InputType", "1"},
          {"QMX-710", "Digital Input", 0, ".Debounce", "30"},
          {"QMX-710", "Digital Input", 0, ".PulseTimeout", "3"},
          {"QMX-710", "Digital Input", 0, ".PulsesPerRev", "60"},
          {"QMX-710", "Digital Input", 0, ".RPMCallibrationMax", "900"},
          {"QMX-710", "Digital Input", 0, ".RPMLimitMax", "800"}};
}

std::string Project710() {
  std::vector<BlockLine> lines = RpmInput();
  lines.push_back({"QMX-710", "Universal Input", 0, ".VoltageRange", "0"});
  lines.push_back({"QMX-710", "Universal Input", 1, ".VoltageRange", "3"});
  lines.push_back({"QMX-710", "Universal Input", 1, ".Max", "20"});
  lines.push_back({"QMX-710", "Universal Input", 1, ".MaxLimit", "20"});
  lines.push_back({"QMX-710", "Universal Input", 1, ".CenterVolts", "12"});
  // The new project as the tool saves it (the template itself leaves out
  // the fields a new project holds at their defaults).
  return With(SavedText(frmProject::NewProjectTemplate()) + Modules(), "QMX-710", lines);
}

std::string Project707() {
  return With(TextConv::ToCrLf(FixtureText("projects", "new707.qmx")) + Modules(), "QMX-710", RpmInput());
}

// The 710 with no project-type line: a type-10 project.
std::string Project10() {
  std::string text = Project710();
  const std::string line = "   .Project   = 101\r\n";
  const std::size_t at = text.find(line);
  EXPECT_NE(at, std::string::npos);
  if (at != std::string::npos) text.erase(at, line.size());
  return text;
}

enum class Start { Type710, Type707, Type10 };

// A start project and the Project menu items clicked, in order; kReopen
// saves the project and reads its file back, as File Open reads it.
constexpr const char* kReopen = "reopen";
struct Steps {
  Start From;
  std::vector<const char*> Switches;
};

struct DialogRow {
  const char* Name;
  const char* Button;  // the module's channel button
  int Index;
  ModuleKind Owner = ModuleKind::Master;
};

struct PathRow {
  const char* Name;
  Steps Path;
  // Where the path must end as well, when it is not itself the direct path.
  std::optional<Steps> Direct;
};

enum class Way { Ok, Return, Escape, CloseBox };

const char* WayName(Way w) {
  switch (w) {
    case Way::Ok: return "OK";
    case Way::Return: return "Return";
    case Way::Escape: return "Escape";
    case Way::CloseBox: return "CloseBox";
  }
  return "?";
}

inline void PrintTo(const DialogRow& row, std::ostream* os) { *os << row.Name; }
inline void PrintTo(const PathRow& row, std::ostream* os) { *os << row.Name; }
inline void PrintTo(Way way, std::ostream* os) { *os << WayName(way); }

using Case = std::tuple<DialogRow, PathRow, Way>;

// When the dialog is open.
enum class Open { AcrossTheSwitches, AfterTheSwitches };

// What a project ends with: its save and the images a make of it writes.
struct Ended {
  std::string Save, Images;
};

class TypeSwitchOpenDialog : public ::testing::TestWithParam<Case> {
 public:
  static void SetUpTestSuite() { AllKindsWindows::SetUpTestSuite(); }

  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    // A message that comes up is a fault: it is answered and told.
    answers_ = std::make_unique<MessageBoxAnswers>();
  }

  void TearDown() override {
    answers_.reset();
    CloseShown(project, shown_);
    main = nullptr;
    frmProgress::Instance().Hide();
    QApplication::processEvents();
  }

  const DialogRow& Dialog() const { return std::get<0>(GetParam()); }
  const PathRow& Path() const { return std::get<1>(GetParam()); }
  Way TheWay() const { return std::get<2>(GetParam()); }

  // A project text written to its file and opened in its project window.
  void OpenText(const std::string& text) {
    CloseShown(project, shown_);
    main = nullptr;
    const std::string file = home.path().toStdString() + "/SWITCH.QMX";
    std::ofstream(file, std::ios::binary) << text;
    ASSERT_TRUE(OpenShown(platform, project, shown_, file, home.path().toStdString()));
    main = qobject_cast<ui::frmProjectView*>(shown_);
    ASSERT_NE(main, nullptr);
  }

  void OpenStart(Start from) {
    OpenText(from == Start::Type707 ? Project707() : from == Start::Type10 ? Project10() : Project710());
  }

  // The dialog's owner: the project's module of the row's kind.
  ModuleWindow& Owner() {
    for (const auto& entry : project->colIcons)
      if (entry.Window->Kind == Dialog().Owner) return *entry.Window;
    throw std::logic_error("no module of the row's kind");
  }
  frmObjQMX10& Master() { return dynamic_cast<frmObjQMX10&>(Owner()); }

  // The owner's window, opened with a double click on its icon.
  QWidget* OpenOwner() {
    auto* work = main->findChild<ui::WorkAreaWidget*>("WorkArea");
    if (!work) return nullptr;
    for (const auto& [i, key] : project->IconTag) {
      if (key != Owner().MyTag) continue;
      const QPoint at = work->IconRect(i).center();
      QTest::mouseClick(work, Qt::LeftButton, {}, at);
      QTest::mouseDClick(work, Qt::LeftButton, {}, at);
      QApplication::processEvents();
      QWidget* w = platform.WindowOf(Owner());
      if (w) (void)QTest::qWaitForWindowExposed(w);
      return w;
    }
    return nullptr;
  }

  Form& TheDialog() {
    if (auto* mixed = dynamic_cast<frmObjQMX750*>(&Owner())) return mixed->DigInputDialog();
    if (auto* forty = dynamic_cast<frmObjQMX21*>(&Owner())) return forty->DigInputDialog();
    const std::string b = Dialog().Button;
    if (b == "btnDigIn") return Master().DigInputDialog();
    if (b == "btnAnalogIn") return Master().AnaInputDialog();
    if (b == "btnUniAnalogIn") return Master().UniInputDialog();
    if (b == "btnOutGroup") return Master().OutputGroupDialog();
    return Master().IOFxDialog();
  }

  // Clicks the dialog's channel button in the master's window; the
  // dialog's window, shown.
  QWidget* OpenDialog(QWidget* master) {
    QWidget* button = ui::FormView::FindControl(master, Dialog().Button, Dialog().Index);
    if (!button) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    QWidget* w = platform.WindowOf(TheDialog());
    if (w) (void)QTest::qWaitForWindowExposed(w);
    return w;
  }

  void Switch(const char* item) {
    ClickMenu(main, "project", item);
    QApplication::processEvents();
  }

  static QAbstractButton* OkButton(QWidget* window) {
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled() && b->text().remove('&') == "OK" && b->window() == window) return b;
    return nullptr;
  }

  // Leaves the dialog the way given.
  void Leave(QWidget* window) {
    QPointer<QWidget> w = window;
    switch (TheWay()) {
      case Way::Ok: {
        QAbstractButton* ok = OkButton(window);
        ASSERT_NE(ok, nullptr) << "no OK button";
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
      }
      case Way::Return:
      case Way::Escape:
        // The user brings the dialog to the front first (the switch left
        // the keyboard in the project window, whose menu it came from).
        ASSERT_TRUE(QTest::qWaitFor(
            [window] {
              window->activateWindow();
              QApplication::processEvents();
              return QGuiApplication::focusWindow() == window->windowHandle();
            },
            3000));
        QTest::keyClick(QGuiApplication::focusWindow(), TheWay() == Way::Return ? Qt::Key_Return : Qt::Key_Escape);
        break;
      case Way::CloseBox:
        window->close();
        break;
    }
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([&w] { return !w || !w->isVisible(); }, 3000))
        << WayName(TheWay()) << " left the dialog open";
  }

  // The images a make of the project as it stands writes.
  std::string Images() {
    MemoryFiles files;
    const MakeResult result =
        MakeProjectInMemory(project->Doc(), home.path().toStdString() + "/MADE.QMX", files);
    std::string images = result.Ok() ? "made\n" : "stopped: " + result.Message + "\n";
    for (const auto& [file, bytes] : files.Files)
      if (file.ends_with(".MEM") || file.ends_with(".PGM")) images += file + ":" + bytes + "\n";
    return images;
  }

  // The steps' start project, its owner's window open, the steps taken;
  // the dialog opened across the switches or after them and left the
  // row's way.
  Ended Run(const Steps& steps, Open when) {
    OpenStart(steps.From);
    if (!project) return {};
    QWidget* owner = OpenOwner();
    EXPECT_NE(owner, nullptr);
    if (!owner) return {};
    QWidget* dialog = nullptr;
    if (when == Open::AcrossTheSwitches) dialog = OpenDialog(owner);
    for (const char* item : steps.Switches) {
      if (std::string(item) != kReopen) {
        Switch(item);
        continue;
      }
      EXPECT_EQ(dialog, nullptr) << "a dialog open across a reopening";
      OpenText(project->Build_Save_Text());
      if (!project) return {};
      owner = OpenOwner();
      EXPECT_NE(owner, nullptr);
      if (!owner) return {};
    }
    if (when == Open::AfterTheSwitches) dialog = OpenDialog(owner);
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return {};
    Leave(dialog);
    return {project->Build_Save_Text(), Images()};
  }

  QTemporaryDir home;
  ui::QtPlatform platform;
  std::unique_ptr<frmProject> project;
  ui::frmProjectView* main = nullptr;
  // The texts of the messages that came up.
  const std::vector<std::string>& Said() const { return answers_->Texts; }

 private:
  QWidget* shown_ = nullptr;  // the project window
  std::unique_ptr<MessageBoxAnswers> answers_;
};


TEST_P(TypeSwitchOpenDialog, EndsWhereTheSameSwitchWithTheDialogClosedEnds) {
  const Ended closed = Run(Path().Path, Open::AfterTheSwitches);
  ASSERT_FALSE(closed.Save.empty());
  const Ended open = Run(Path().Path, Open::AcrossTheSwitches);
  ASSERT_FALSE(open.Save.empty());
  EXPECT_TRUE(open.Save == closed.Save) << "closed -> open:" << Changed(closed.Save, open.Save);
  EXPECT_TRUE(open.Images == closed.Images);
  if (Path().Direct) {
    const Ended direct = Run(*Path().Direct, Open::AfterTheSwitches);
    ASSERT_FALSE(direct.Save.empty());
    EXPECT_TRUE(open.Save == direct.Save) << "direct -> open:" << Changed(direct.Save, open.Save);
    EXPECT_TRUE(open.Images == direct.Images);
  }
  EXPECT_TRUE(Said().empty()) << Said().front();
}

const DialogRow kDialogs[] = {
    {"Digital1", "btnDigIn", 0},          {"Analog1", "btnAnalogIn", 0},
    {"Universal1", "btnUniAnalogIn", 0},  {"Universal2", "btnUniAnalogIn", 1},
    {"Group3", "btnOutGroup", 2},         {"TransferFunction1", "btnIOFx", 0},
    {"QMX750Digital1", "btnDigIn", 0, ModuleKind::QMX750},
    {"QMX721Digital1", "DigIn", 0, ModuleKind::QMX721},
    {"QMX722Digital1", "DigIn", 0, ModuleKind::QMX722},
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param).Name + "_" +
         WayName(std::get<2>(info.param));
}

constexpr Start k710 = Start::Type710, k707 = Start::Type707, k10 = Start::Type10;

// One switch each way, and each way there and back, which gives back the
// project: every dialog left every way.
const PathRow kPaths[] = {
    {"From710To707", {k710, {"qmx7"}}, std::nullopt},
    {"From707To710", {k707, {"qmx710"}}, std::nullopt},
    {"From710To707AndBack", {k710, {"qmx7", "qmx710"}}, Steps{k710, {}}},
    {"From707To710AndBack", {k707, {"qmx710", "qmx7"}}, Steps{k707, {}}},
};

INSTANTIATE_TEST_SUITE_P(Switches, TypeSwitchOpenDialog,
                         ::testing::Combine(::testing::ValuesIn(kDialogs), ::testing::ValuesIn(kPaths),
                                            ::testing::Values(Way::Ok, Way::Return, Way::Escape, Way::CloseBox)),
                         CaseName);

// Through the three types (the Project menu offers 707 and 710 only, so a
// type-10 file is where such a path starts) and more than two switches,
// each against its direct path. 10, 710, 707: the switch to 707 is a first switch, which
// sets the 707 state as 10 to 707 does. 10, 707, 710: a first switch out of
// 707 sets nothing, as for a 707 read from its file. Four switches from 10:
// first, first, the way back and the way back of that, which sets the 707
// state again. 707, 710, 707, 710: a way back of a way back from a 707 file
// whose first switch set nothing.
const PathRow kLongPaths[] = {
    {"From10To710To707", {k10, {"qmx710", "qmx7"}}, Steps{k10, {"qmx7"}}},
    {"From10To707To710", {k10, {"qmx7", "qmx710"}}, Steps{k10, {"qmx7", kReopen, "qmx710"}}},
    {"From10To710To707AndBackAndAgain", {k10, {"qmx710", "qmx7", "qmx710", "qmx7"}}, Steps{k10, {"qmx7"}}},
    {"From707To710AndBackAndAgain", {k707, {"qmx710", "qmx7", "qmx710"}}, Steps{k707, {"qmx710"}}},
};

INSTANTIATE_TEST_SUITE_P(LongerPaths, TypeSwitchOpenDialog,
                         ::testing::Combine(::testing::ValuesIn(kDialogs), ::testing::ValuesIn(kLongPaths),
                                            ::testing::Values(Way::Ok, Way::Escape)),
                         CaseName);

}  // namespace
}  // namespace qmx::test
