// A list that selects a code stored in a record, opened on a code it does
// not offer (only an edited file, or a newer tool's, holds one), shows no
// entry, and the window left without a pick keeps the code: every such
// list of the tool, in each owner and project type where it lacks the code,
// its window opened as a user opens it in the project that holds every
// module kind and left by OK, Return, Escape and the close box. The project
// saves the same text after as before the window opened.
//
// A row names the lines that store the code (and any a window's own rules
// would change on a close, set as those rules leave them), the window the
// list's window opens from, the step that opens it, the list and the entry
// it shows. The lines are checked to load and save as written first, so a
// row whose line the reader changes or that names no line fails.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "CrLfLines.h"
#include "EditedProject.h"
#include "WindowTable.h"
#include "base/ui/FormView.h"

namespace qmx::test {
namespace {

class StoredCodesKept;

struct StoredCodeRow {
  const char* Name;                // the list, its owner and the code: the test's name
  std::vector<BlockLine> Stored;   // the lines the project holds
  // The window the list's window opens from, opened as a user opens it
  // (null: the project window).
  std::function<QWidget*(StoredCodesKept&)> Owner;
  // The step that opens the list's window, in the owner's window.
  std::function<void(StoredCodesKept&, QWidget* owner)> Open;
  const char* List;                // the list, by its control's name
  int Index = -1;                  // its element in a control array
  int Shows = -1;                  // the entry it shows: none, or the one the code stands for
  bool Buttons = true;             // the window has an OK and a Cancel button
  // Steps after the project is opened, before the owner opens (a switch of
  // the project type from the menu).
  std::function<void(StoredCodesKept&)> Before = {};
};

inline void PrintTo(const StoredCodeRow& row, std::ostream* os) { *os << row.Name; }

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

using Case = std::tuple<StoredCodeRow, Way>;

class StoredCodesKept : public WindowOpening, public ::testing::WithParamInterface<Case> {
 public:
  const StoredCodeRow& TheRow() const { return std::get<0>(GetParam()); }

  std::string ProjectText() const override {
    std::string text = AllKindsProject();
    for (const BlockLine& l : TheRow().Stored) text = WithBlockValue(text, l).Text;
    return text;
  }

  void SetUp() override {
    WindowOpening::SetUp();
    // A message that comes up is a fault: it is answered and told.
    answers_ = std::make_unique<MessageBoxAnswers>();
  }
  void TearDown() override {
    answers_.reset();
    WindowOpening::TearDown();
  }

  // The window that action shows.
  QWidget* NewWindow(const std::function<void()>& action) {
    const std::set<QWidget*> before = ShownWindows();
    action();
    QApplication::processEvents();
    QWidget* opened = nullptr;
    (void)QTest::qWaitFor(
        [&] {
          for (QWidget* w : ShownWindows())
            if (!before.count(w)) opened = w;
          return opened != nullptr;
        },
        3000);
    if (opened) (void)QTest::qWaitForWindowExposed(opened);
    QApplication::processEvents();
    return opened;
  }

  // The entry a list widget shows selected; -1 for none.
  static int ShownEntry(QWidget* list) {
    if (auto* combo = qobject_cast<QComboBox*>(list)) return combo->currentIndex();
    if (auto* l = qobject_cast<QListWidget*>(list)) return l->selectedItems().isEmpty() ? -1 : l->currentRow();
    ADD_FAILURE() << "not a list: " << list->metaObject()->className();
    return -2;
  }

  // Leaves the window the way given: a key is typed where the window's
  // keyboard is; a window that has no button for it is then closed with
  // its close box.
  void Leave(QWidget* window, Way way) {
    QPointer<QWidget> w = window;
    if (way == Way::Ok) {
      QAbstractButton* ok = OkButton(window);
      ASSERT_NE(ok, nullptr) << "no OK button";
      QTest::mouseClick(ok, Qt::LeftButton);
    } else if (way == Way::Return || way == Way::Escape) {
      window->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(window));
      ASSERT_TRUE(TypeKey(way == Way::Return ? Qt::Key_Return : Qt::Key_Escape));
    }
    QApplication::processEvents();
    if (way != Way::CloseBox && TheRow().Buttons) {
      EXPECT_TRUE(QTest::qWaitFor([&w] { return !w || !w->isVisible(); }, 3000))
          << WayName(way) << " left the window open";
    }
    if (w && w->isVisible()) Close(w);
    QApplication::processEvents();
  }

  // The texts of the messages that came up.
  const std::vector<std::string>& Said() const { return answers_->Texts; }

 private:
  std::unique_ptr<MessageBoxAnswers> answers_;
};

// The lines of after that differ from before's, as the message of a failed

// Openers.
QWidget* master(StoredCodesKept& t) { return t.ModuleWindow("QMX710"); }
auto owner(const char* type) {
  return [type](StoredCodesKept& t) { return t.ModuleWindow(type); };
}
auto click(const char* button, int index = -1) {
  return [button, index](StoredCodesKept& t, QWidget* w) { t.ClickControl(w, button, index); };
}
auto icon(int i) {
  return [i](StoredCodesKept& t, QWidget* w) { t.DoubleClickIcon(w, i); };
}
auto openModule(const char* type) {
  return [type](StoredCodesKept& t, QWidget*) { t.OpenModule(type); };
}

// A digital input's block with the code, its RPM maxima above their minima
// (an all-0 record comes back from a close with the maxima 5).
std::vector<BlockLine> DigitalInput(const char* section, int block, const char* key, const char* value) {
  return {{section, "Digital Input", block, key, value},
          {section, "Digital Input", block, ".RPMCallibrationMax", "5"},
          {section, "Digital Input", block, ".RPMLimitMax", "5"}};
}

// A universal input's block with the line given, its digital input
// direction 0 (every close of its dialog stores 0 there), and the lines
// more given.
std::vector<BlockLine> Universal(const char* section, int block, const char* key, const char* value,
                                 std::vector<BlockLine> more = {}) {
  more.insert(more.begin(), {{section, "Universal Input", block, key, value},
                             {section, "Universal Input", block, ".DigInpDir", "0"}});
  return more;
}

// The first allocation of the logger, a trend whose time stamp is ticked
// (a trend without data protection ticks it on a close), with lines added.
std::vector<BlockLine> Allocation(std::vector<BlockLine> lines) {
  lines.push_back({"QMX-70", "Login", 0, ".TimeStmp", "1"});
  return lines;
}

const StoredCodeRow kRows[] = {
    // The digital input dialog: "SysDisable" (2) is offered on the first
    // input of the master and of a 40-input module only, and no owner
    // offers 3; a type-707 master offers the input types 0 to 2; any
    // polarity but 0 is active low.
    {"DigitalToggle_Master710_Input2_SysDisable", DigitalInput("QMX-710", 1, ".Toggle", "2"), master,
     click("btnDigIn", 1), "lstToggle"},
    {"DigitalToggle_Master710_Input1_3", DigitalInput("QMX-710", 0, ".Toggle", "3"), master, click("btnDigIn", 0),
     "lstToggle"},
    {"DigitalToggle_Qmx722_Input1_SysDisable", DigitalInput("QMX-722", 0, ".Toggle", "2"), owner("QMX722"),
     click("DigIn", 0), "lstToggle"},
    {"DigitalToggle_Mixed750_Input1_SysDisable", DigitalInput("QMX-750", 0, ".Toggle", "2"), owner("QMX50"),
     click("btnDigIn", 0), "lstToggle"},
    {"DigitalInputType_Master707_Input1_3",
     [] {
       std::vector<BlockLine> l = DigitalInput("QMX-710", 0, ".InputType", "3");
       l.push_back({"QMX-710", "", 0, ".Project", "7"});
       return l;
     }(),
     master, click("btnDigIn", 0), "lstInputSelection"},
    {"DigitalPolarity_Master710_Input1_5", DigitalInput("QMX-710", 0, ".InputPol", "5"), master,
     click("btnDigIn", 0), "lstInputPolarity", -1, 1},
    // The pendant's input setup offers the toggles 0 and 1.
    {"PendantToggle_Qmx61_Input1A_2", {{"QMX-61", "Digital Input", 0, ".Toggle", "2"}}, owner("QMX61"),
     click("cmdSetup"), "Toggle_A"},
    // The screen editors' variable types.
    {"ScreenVariableType_Qmx60_99", {{"QMX-60", "Screen", 0, ".Type", "99"}}, owner("QMX60"), icon(1), "lstType", 0,
     -1, false},
    {"ScreenVariableType_Graphical_99", {{"GraphicalDisplay", "Screen", 0, ".Type", "99"}},
     owner("GraphicalDisplay"), icon(1), "lstType", 0, -1, false},
    // The RS232 module's type list offers "LCS" and "NMEA".
    {"Rs232Type_GPS", {{"RS232", "", 0, ".MyName", "GPS"}}, nullptr, openModule("RS232"), "txtName", -1, -1, false},
    // A J1939 message receives (0) or sends (1).
    {"J1939Control_2", {{"QMX-80", "J1939 Message", 0, ".Control", "2"}}, owner("QMX80"), icon(1), "cmboControl",
     -1, -1, false},
    {"J1939Control_Minus1", {{"QMX-80", "J1939 Message", 0, ".Control", "-1"}}, owner("QMX80"), icon(1),
     "cmboControl", -1, -1, false},
    // The logger's allocation: memory codes 0 to 12, alarm levels 0 to 7,
    // scale types "0" to "11".
    {"LoggerMemory_13", Allocation({{"QMX-70", "Login", 0, ".MemAmount", "13"}}), owner("QMX70"), click("LogIn", 0),
     "cmbMemAmount"},
    {"LoggerAlarmLevel_8",
     Allocation({{"QMX-70", "Login", 0, ".Alarm", "1"}, {"QMX-70", "Login", 0, ".Percent", "8"}}), owner("QMX70"),
     click("LogIn", 0), "cmbAlPercent"},
    // A row not in use keeps its scale type; a row in use commits its
    // list's entry, "-1" for none, as the allocation dialog's rules say.
    {"LoggerScaleType_RowNotInUse_12",
     Allocation({{"QMX-70", "Login", 0, ".NumVariable", "1"}, {"QMX-70", "Login", 0, ".ScalingFactor5", "12"}}),
     owner("QMX70"), click("LogIn", 0), "cmbScaleFactor", 5},
    // The mixed I/O module's assignments: 20 digital and 25 analog choices.
    {"MixedAssignmentDigital_21", {{"QMX-750", "Output Group", 0, ".AsnEnable", "21"}}, owner("QMX50"),
     click("AssignIO"), "Combo1", 0},
    {"MixedAssignmentAnalog_26", {{"QMX-750", "Output Group", 0, ".AsnCommand", "26"}}, owner("QMX50"),
     click("AssignIO"), "Combo1", 4},
    // The universal input's type list: a type-707 master offers no duty
    // cycle, quadrature stands on the master's input 2 alone, the mixed I/O
    // module offers the types 0 to 2; a 707's range list offers 0 to 5 V
    // and 4 to 20 mA.
    {"UniversalType_Master707_Input1_DutyCycleHigh",
     Universal("QMX-710", 0, ".InputSel", "7", {{"QMX-710", "", 0, ".Project", "7"}}), master,
     click("btnUniAnalogIn", 0), "lstInputSelection"},
    {"UniversalType_Master707_Input2_DutyCycleLow",
     Universal("QMX-710", 1, ".InputSel", "6", {{"QMX-710", "", 0, ".Project", "7"}}), master,
     click("btnUniAnalogIn", 1), "lstInputSelection"},
    {"UniversalType_Master710_Input3_Quadrature", Universal("QMX-710", 2, ".InputSel", "3"), master,
     click("btnUniAnalogIn", 2), "lstInputSelection"},
    {"UniversalType_Master710SwitchedTo707_Input1_DutyCycleHigh",
     Universal("QMX-710", 0, ".InputSel", "7"), master, click("btnUniAnalogIn", 0),
     "lstInputSelection", -1, -1, true, [](StoredCodesKept& t) { t.Choose("project", "qmx7"); }},
    {"UniversalType_Mixed750_Input1_Quadrature", Universal("QMX-750", 0, ".InputSel", "3"),
     owner("QMX50"), click("btnUniAnalogIn", 0), "lstInputSelection"},
    {"UniversalRange_Master707_Input3_0To10V",
     Universal("QMX-710", 2, ".VoltageRange", "2", {{"QMX-710", "", 0, ".Project", "7"}}), master,
     click("btnUniAnalogIn", 2), "lstVoltageRange"},
    // The output group's arrangements 0 to 3.
    {"OutputSelection_Master710_Group1_7", {{"QMX-710", "Output Group", 0, ".InputSel", "7"}}, master,
     click("btnOutGroup", 0), "lstInputSelection"},
    {"OutputSelection_Mixed750_Group2_4", {{"QMX-750", "Output Group", 1, ".InputSel", "4"}}, owner("QMX50"),
     click("btnOutGroup", 1), "lstInputSelection"},
    // The logic window's current-bubble text types 0 to 7.
    {"LogicCurrentBubbleType_8",
     {{"LogicSeq", "", 0, ".CurrentBubbleEnable", "1"}, {"LogicSeq", "", 0, ".CurrentBubbleStringType", "8"}},
     nullptr, openModule("Logic"), "cmbCurrentBubbleStringType", -1, -1, false},
};

TEST_P(StoredCodesKept, TheListShowsNoEntryAndTheWindowLeftKeepsTheCode) {
  const StoredCodeRow& row = TheRow();
  const Way way = std::get<1>(GetParam());
  // The project holds the codes as written.
  const std::string loaded = project.Build_Save_Text();
  for (const BlockLine& l : row.Stored) {
    const EditedProject same = WithBlockValue(loaded, l);
    ASSERT_GT(same.Line, 0) << l.Section << " " << l.Key;
    EXPECT_EQ(same.Text, loaded) << l.Section << " " << l.Key << " is not saved as " << l.Value;
  }
  if (row.Before) row.Before(*this);
  QWidget* from = row.Owner ? row.Owner(*this) : main;
  ASSERT_NE(from, nullptr);
  const std::string before = project.Build_Save_Text();

  QWidget* window = NewWindow([&] { row.Open(*this, from); });
  ASSERT_NE(window, nullptr) << "no window opened";
  // A custom-drawn window's own widgets are named as their controls.
  QWidget* list = ui::FormView::FindControl(window, row.List, row.Index);
  if (!list && row.Index < 0) list = window->findChild<QWidget*>(row.List);
  ASSERT_NE(list, nullptr) << row.List;
  EXPECT_EQ(ShownEntry(list), row.Shows) << row.List << ": the entry shown";
  ASSERT_NO_FATAL_FAILURE(Leave(window, way));

  const std::string after = project.Build_Save_Text();
  EXPECT_TRUE(after == before) << Changed(before, after);
  EXPECT_TRUE(Said().empty()) << Said().front();
}

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const StoredCodeRow& row : kRows)
    for (Way w : {Way::Ok, Way::Return, Way::Escape, Way::CloseBox})
      if (w != Way::Ok || row.Buttons) cases.emplace_back(row, w);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Lists, StoredCodesKept, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           return std::string(std::get<0>(info.param).Name) + "_" + WayName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace qmx::test
