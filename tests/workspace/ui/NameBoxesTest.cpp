// The name boxes of every window, typed into as a user types, in the
// project that holds every module kind: each box that its window's Part
// names a name box is one (and no other box is), and each takes only the
// characters of a name up to its length, drops a blank typed first at once,
// edits with Delete, Home, End, their Shift forms, Ctrl+A and Ctrl+Z when
// full, and takes a
// paste without its leading blanks and control characters, cut to its
// length. What is typed is saved as the box holds it: a leading blank
// never, a name that its window takes as typed with its spaces.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FileText.h"
#include "WindowTable.h"
#include "base/forms/Control.h"
#include "base/ui/FormView.h"
#include "base/ui/ctlTextInputView.h"
#include "ui/GuiEvents.h"

namespace qmx {
namespace {

using test::WindowOpening;
using test::WindowRow;
using Names = std::vector<std::string>;

Names array(const std::string& name, int count) {
  Names out;
  for (int i = 0; i < count; ++i) out.push_back(name + "(" + std::to_string(i) + ")");
  return out;
}

Names join(std::initializer_list<Names> parts) {
  Names out;
  for (const Names& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The name boxes of each window, as the control tables of their Parts name
// them; a window not listed has none. The master's program name is a text
// box with rules of its own, and the graphical screen editor's screen name
// and the message boxes are the multi-line message control.
const std::map<std::string, Names>& expectedNameBoxes() {
  static const std::map<std::string, Names> boxes{
      {"DigitalInput", {"txtName"}},
      {"AnalogInput", {"txtLowerName", "txtName", "txtUnits", "txtUpperName"}},
      {"UniversalInput", {"txtLowerName", "txtName", "txtUnits", "txtUpperName"}},
      {"OutputGroup", {"txtName", "txtOutAName", "txtOutBName"}},
      {"TransferFunction", {"txtName"}},
      {"MixedAssignments", array("txtName", 12)},
      {"Qmx61InputSetup", {"txtNameA", "txtNameB"}},
      {"J1939MessageSetup", join({{"txtName"}, array("txtDataName", 8)})},
      {"LoggerAllocation", join({{"txtNameLog"}, array("txtVar1", 10)})},
      {"ScreenEditor", {"txtName"}},
      {"LogicSequence", {"txtName"}},
      {"Display61", {"txtName"}},
      {"GraphicalDisplay", {"txtName"}},
      {"Digital721", {"txtName"}},
      {"Digital722", {"txtName"}},
      {"Digital725", {"txtName"}},
      {"Output741", join({{"txtName"}, array("txtValveName", 12)})},
      {"Output745", join({{"txtName"}, array("txtValveName", 12)})},
      {"Mixed750", {"txtName"}},
      {"QmxToQmx", join({{"txtName"}, array("txtReceiveDataName", 4), array("txtSendDataName", 4)})},
      {"Pendant62", {"txtName"}},
      {"Logger", {"txtNameLog1"}},
      {"DeviceNet", join({{"txtName"}, array("txtConsume", 8), array("txtProduce", 8)})},
  };
  return boxes;
}

// A box's control name with its index ("txtVar1(3)").
std::string nameOf(const QWidget* w) {
  std::string name = w->objectName().toStdString();
  const QVariant index = w->property("index");
  if (index.isValid() && index.toInt() >= 0) name += "(" + std::to_string(index.toInt()) + ")";
  return name;
}

std::vector<ui::ctlTextInputView*> nameBoxesOf(QWidget* window) {
  std::vector<ui::ctlTextInputView*> out;
  for (auto* box : window->findChildren<ui::ctlTextInputView*>())
    if (box->window() == window) out.push_back(box);
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return nameOf(a) < nameOf(b); });
  return out;
}

using Messages = test::MessageBoxAnswers;

// Gets a window ready for its name boxes to be typed into: the assignment
// dialog's names are typed in its "Mail Names" tab.
void prepare(const std::string& window, QWidget* w) {
  if (window != "MixedAssignments") return;
  auto* tabs = w->findChild<QTabBar*>("Tab1_tabs");
  ASSERT_NE(tabs, nullptr);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(5).center());
  QApplication::processEvents();
}

// One variable more in the logger's allocation window (the up arrow in
// its count box), so that the first variable's name box takes keys.
void addVariable(QWidget* allocation) {
  auto* count = qobject_cast<QDoubleSpinBox*>(ui::FormView::FindControl(allocation, "txtVarNum"));
  ASSERT_NE(count, nullptr);
  QTest::mouseClick(count->findChild<QLineEdit*>(), Qt::LeftButton);
  QTest::keyClick(count->findChild<QLineEdit*>(), Qt::Key_Up);
}

// Selects a box's whole text with End and Shift+Home.
void selectAll(QWidget* box) {
  QTest::keyClick(box, Qt::Key_End);
  QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
}

class NameBoxes : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(NameBoxes, EveryNameBoxOfTheWindowRunsTheNameBoxRules) {
  const WindowRow& row = GetParam();
  QWidget* w = OpenActive(row);
  ASSERT_NE(w, nullptr) << "it did not open";
  prepare(row.name, w);

  const auto found = nameBoxesOf(w);
  Names names;
  for (auto* box : found) names.push_back(nameOf(box));
  const auto expected = expectedNameBoxes().find(row.name);
  Names want = expected == expectedNameBoxes().end() ? Names{} : expected->second;
  std::sort(names.begin(), names.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(names, want);

  int typed = 0;
  for (ui::ctlTextInputView* box : found) {
    if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
    Control* model = box->Box();
    ASSERT_NE(model, nullptr);
    const std::string name = nameOf(box);
    const auto length = static_cast<std::size_t>(model->MaxLength);
    test::Focus(box);
    // Delete and Shift+Home empty it, a blank typed first vanishes at once,
    // only the characters of a name get through.
    selectAll(box);
    test::PressDelete(box);
    EXPECT_EQ(model->Text(), "") << name;
    QTest::keyClicks(box, " ");
    EXPECT_EQ(model->Text(), "") << name;
    QTest::keyClicks(box, "Ab-c.d,'=");
    EXPECT_EQ(model->Text(), "Abcd") << name;
    // Full, it takes no more; Delete still deletes.
    QTest::keyClicks(box, QString(40, 'x'));
    EXPECT_EQ(model->Text().size(), length) << name;
    // Full, it still takes the edit field's commands: Ctrl+A selects the
    // whole text, a letter typed replaces it, Ctrl+Z gives it back.
    const std::string full = model->Text();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, "Q");
    EXPECT_EQ(model->Text(), "Q") << name;
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model->Text(), full) << name;
    EXPECT_EQ(box->text().toStdString(), full) << name;
    QTest::keyClick(box, Qt::Key_Home);
    test::PressDelete(box);
    EXPECT_EQ(model->Text(), ("bcd" + std::string(length - 4, 'x'))) << name;
    // A paste loses its leading blanks and its line break and NUL.
    QString clip = "  Q\r\nR";
    clip += QChar(0);
    clip += "S";
    QApplication::clipboard()->setText(clip);
    selectAll(box);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(model->Text(), "QRS") << name;
    EXPECT_EQ(box->text(), "QRS") << name;
    ++typed;
  }
  if (expected != expectedNameBoxes().end()) {
    EXPECT_GT(typed, 0) << "no name box took keys";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, NameBoxes, ::testing::ValuesIn(test::kWindows), test::rowName);

class SavedNames : public WindowOpening {
 protected:
  // The project as File > Save writes it.
  std::string Saved() {
    Choose("mnuFile", "mnuFileSave");
    QApplication::processEvents();
    return test::ReadFile(project.ProjectFileName);
  }
  // Retypes a name box of a window: the whole text selected, then the keys.
  void Retype(QWidget* window, const char* box, int index, const QString& keys) {
    QWidget* w = ui::FormView::FindControl(window, box, index);
    ASSERT_NE(w, nullptr) << box;
    QTest::mouseClick(w, Qt::LeftButton);
    selectAll(w);
    QTest::keyClicks(w, keys);
    QApplication::processEvents();
  }
  void ClickOk(QWidget* window, const char* button) {
    auto* ok = qobject_cast<QAbstractButton*>(ui::FormView::FindControl(window, button));
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    QApplication::processEvents();
  }
};

// A blank typed before a name vanishes at once: a module's name typed and
// left for another window, and a channel's name committed with OK, saved,
// hold none, and no message comes up.
TEST_F(SavedNames, ALeadingBlankTypedIsNeverSaved) {
  Messages messages;
  QWidget* module = OpenActive(test::Row("Output741"));
  ASSERT_NE(module, nullptr);
  Retype(module, "txtName", -1, " Lamps");
  // Straight to the project window, the box never left within its window.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  std::string saved = Saved();
  EXPECT_NE(saved.find("Begin QMX-741\r\n    .Node    = 41\r\n\r\n    .MyName  = Lamps\r\n"),
            std::string::npos);
  EXPECT_EQ(saved.find("=  Lamps"), std::string::npos);

  QWidget* dialog = OpenActive(test::Row("DigitalInput"));
  ASSERT_NE(dialog, nullptr);
  Retype(dialog, "txtName", -1, " Start_1");
  ClickOk(dialog, "cmdAccept");
  EXPECT_FALSE(dialog->isVisible());
  saved = Saved();
  EXPECT_NE(saved.find("        .Name     = Start_1\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("=  Start_1"), std::string::npos);
  EXPECT_EQ(messages.Texts, std::vector<std::string>{});
}

// The master's program name is a text box with rules of its own (16
// characters, no "'" or ","): full, it still takes Delete, Home, End and
// Shift+Home.
TEST_F(SavedNames, EditingKeysWorkInTheFullProgramName) {
  QWidget* master = OpenActive(test::Row("Master"));
  ASSERT_NE(master, nullptr);
  auto* name = qobject_cast<QLineEdit*>(ui::FormView::FindControl(master, "txtName"));
  ASSERT_NE(name, nullptr);
  QTest::mouseClick(name, Qt::LeftButton);
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClicks(name, "ABCDE,");
  EXPECT_EQ(name->text(), "Pump_Line_v2ABCD");
  QTest::keyClick(name, Qt::Key_Home);
  test::PressDelete(name);
  EXPECT_EQ(name->text(), "ump_Line_v2ABCD");
  QTest::keyClick(name, Qt::Key_End);
  QTest::keyClick(name, Qt::Key_Left, Qt::ShiftModifier);
  test::PressDelete(name);
  EXPECT_EQ(name->text(), "ump_Line_v2ABC");
  QTest::keyClick(name, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClicks(name, "Hoist_1");
  EXPECT_EQ(name->text(), "Hoist_1");
  EXPECT_NE(Saved().find("   .MyName      = Hoist_1\r\n"), std::string::npos);
}

// The names whose Parts list no space removal are kept as typed, with no
// message: the twelve-output module's output names, the link's word names,
// the DeviceNet byte names, the J1939 byte names, the logger's variable
// names and the mixed I/O module's mail names.
TEST_F(SavedNames, NamesTakenAsTypedKeepTheirSpaces) {
  struct Case {
    const char* window;
    const char* box;
    int index;
    const char* ok;  // the button that commits, "" where closing does
  } cases[] = {
      {"Output741", "txtValveName", 0, ""},
      {"QmxToQmx", "txtSendDataName", 0, ""},
      {"DeviceNet", "txtConsume", 0, ""},
      {"J1939MessageSetup", "txtDataName", 0, ""},
      {"LoggerAllocation", "txtVar1", 0, "cmdAccept"},
      {"MixedAssignments", "txtName", 0, "cmdAccept"},
  };
  const std::string before = Saved();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    Messages messages;
    QWidget* w = OpenActive(test::Row(c.window));
    ASSERT_NE(w, nullptr);
    prepare(c.window, w);
    if (std::string(c.window) == "LoggerAllocation") addVariable(w);
    Retype(w, c.box, c.index, "Out A");
    auto* box = qobject_cast<ui::ctlTextInputView*>(ui::FormView::FindControl(w, c.box, c.index));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Box()->Text(), "Out A");
    if (*c.ok) {
      ClickOk(w, c.ok);
    } else {
      Close(w);
    }
    EXPECT_EQ(messages.Texts, std::vector<std::string>{});
  }
  const std::string saved = Saved();
  // Each name stands whole at the end of its line, once for each case.
  std::size_t count = 0;
  for (std::size_t at = saved.find("= Out A\r\n"); at != std::string::npos;
       at = saved.find("= Out A\r\n", at + 1))
    ++count;
  EXPECT_EQ(count, std::size(cases));
  EXPECT_EQ(saved.find("= OutA\r\n"), std::string::npos);
  EXPECT_EQ(before.find("Out A"), std::string::npos);
}

}  // namespace
}  // namespace qmx

namespace qmx {
namespace {

// A name (or a master's password) whose box keeps the spaces typed in it,
// where the record's reader takes the saved line without the blanks at its
// ends: leaving the box with Tab drops them, so that the box, the save and the next opening of the
// saved project show one name. Before, the box kept " Pump Line " shown
// and saved, and the next run of the tool showed "Pump Line". Names whose
// reader keeps them as written (the J1939 byte names, the logger's variable
// names) keep their blanks. A row per box: what is typed, the text after
// Tab (and after the window is opened again), the saved line, and the text
// after the saved project is opened again.
TEST_F(SavedNames, ANameItsReaderTrimsLosesTheBlanksAtItsEndsWhenItsBoxIsLeft) {
  struct Case {
    const char* window;
    const char* box;
    int index;
    const char* typed;
    const char* shown;  // after Tab, after OK, after the project is opened again
    const char* saved;  // the save's line
    const char* ok;     // the button that commits, "" where closing does
  } cases[] = {
      {"Master", "txtName", -1, " Pump Line ", "Pump Line", "   .MyName      = Pump Line", ""},
      // The master's passwords, whose image field holds a leading blank.
      {"Master", "txtAppPass", -1, " pw 1 ", "pw 1", "   .AppPass     = pw 1", ""},
      {"Master", "txtSendPass", -1, "pw 2  ", "pw 2", "   .SendPass    = pw 2", ""},
      {"QmxToQmx", "txtSendDataName", 0, "Send A ", "Send A", "   .SendName0 = Send A", ""},
      {"QmxToQmx", "txtReceiveDataName", 1, "Recv B  ", "Recv B", "   .ReceiveName1 = Recv B", ""},
      {"Output741", "txtValveName", 0, "Valve A ", "Valve A", "        .Name      = Valve A", ""},
      {"Output745", "txtValveName", 2, "Valve C ", "Valve C", "        .Name      = Valve C", ""},
      {"DeviceNet", "txtConsume", 0, "Cons A ", "Cons A", "   .Consume0 = Cons A", ""},
      {"DeviceNet", "txtProduce", 1, "Prod B ", "Prod B", "   .Produce1 = Prod B", ""},
      {"MixedAssignments", "txtName", 0, "Mail A ", "Mail A", "   .MailInput0 = Mail A", "cmdAccept"},
      {"MixedAssignments", "txtName", 8, "Mail B ", "Mail B", "   .MailOutput0  = Mail B", "cmdAccept"},
      {"AnalogInput", "txtUnits", -1, "bar g ", "bar g", "        .Units         = bar g", "cmdAccept"},
      {"UniversalInput", "txtUnits", -1, "l min ", "l min", "        .Units         = l min", "cmdAccept"},
      {"LoggerAllocation", "txtDescription", -1, " Oil temps ", "Oil temps", "      .Description = Oil temps",
       "cmdAccept"},
      // Read as written: the blanks stay.
      {"J1939MessageSetup", "txtDataName", 0, "Oil T ", "Oil T ", "      .DataName0    = Oil T ", ""},
      {"LoggerAllocation", "txtVar1", 0, "Var A  ", "Var A  ", "      .VariableName0   = Var A  ", "cmdAccept"},
  };
  // The text a box of a window shows.
  auto shown = [](QWidget* w, const Case& c) -> std::string {
    auto* box = qobject_cast<QLineEdit*>(ui::FormView::FindControl(w, c.box, c.index));
    return box ? box->text().toStdString() : "(no box)";
  };
  // Opens the window of a case, ready for its box.
  auto open = [this](const Case& c) -> QWidget* {
    QWidget* w = OpenActive(test::Row(c.window));
    if (!w) return nullptr;
    prepare(c.window, w);
    if (std::string(c.box) == "txtVar1") {
      // One variable at least, so that its name box takes keys.
      auto* count = qobject_cast<QDoubleSpinBox*>(ui::FormView::FindControl(w, "txtVarNum"));
      if (count && count->value() < 1) {
        QTest::mouseClick(count->findChild<QLineEdit*>(), Qt::LeftButton);
        QTest::keyClick(count->findChild<QLineEdit*>(), Qt::Key_Up);
      }
    }
    return w;
  };
  auto commit = [this](QWidget* w, const Case& c) {
    if (*c.ok)
      ClickOk(w, c.ok);
    else
      Close(w);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.box + "(" + std::to_string(c.index) + ")");
    Messages messages;
    QWidget* w = open(c);
    ASSERT_NE(w, nullptr);
    Retype(w, c.box, c.index, c.typed);
    ASSERT_TRUE(test::TypeKey(Qt::Key_Tab));
    EXPECT_EQ(shown(w, c), c.shown) << "after Tab";
    commit(w, c);
    w = open(c);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shown(w, c), c.shown) << "opened again";
    commit(w, c);
    const std::string saved = Saved();
    EXPECT_NE(saved.find("\r\n" + std::string(c.saved) + "\r\n"), std::string::npos) << "saved";

    // The saved project opened again, as File > Open opens it.
    const std::string path = project.ProjectFileName;
    project.DialogFileName = path;
    std::string mode = "All";
    ASSERT_NE(project.Load_Project_File(mode), -1);
    project.Show(false);
    w = open(c);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shown(w, c), c.shown) << "the saved project opened again";
    commit(w, c);
    EXPECT_EQ(messages.Texts, std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace qmx

namespace qmx {
namespace {

// The project of every module kind whose names are longer than their boxes
// (long_names.qmx).
class NameLengths : public WindowOpening {
 public:
  std::string ProjectName() const override { return "long_names.qmx"; }
  std::string ProjectText() const override { return test::FixtureText("projects", "long_names.qmx"); }

  // The master's digital input 2, whose stored name is longer than its box
  // (input 1's is cut to a blank at the end, which its reader drops).
  QWidget* OpenDigitalInput2() {
    ClickControl(ModuleWindow("QMX710"), "btnDigIn", 1);
    QWidget* w = platform.WindowOf(Module<frmObjQMX10>("QMX710")->DigInputDialog());
    if (w) (void)QTest::qWaitForWindowActive(w);
    return w;
  }
};

// Each box takes as many characters as its record's reader keeps of a
// longer stored name, so that a name typed to the full box is read back
// whole and a longer stored name shows as its box would take it. A row per
// box and record: the stored name (longer than the box). What the reader
// keeps is the save of the project as loaded, before any window opens; the
// box opened shows it, takes no character more (a letter typed at its end
// is refused) and no character less (after Backspace a letter is taken).
// The box's length and its reader's cut are one constant of the record:
// an edit of either alone fails here.
TEST_F(NameLengths, EachBoxTakesTheLengthItsRecordsReaderKeeps) {
  struct Case {
    const char* window;
    const char* box;
    int index;
    const char* stored;
  } cases[] = {
      {"Master", "txtName", -1, "Pump_Line_v2_QrsTail9"},
      {"DigitalInput2", "txtName", -1, "Nm1Name_QrstuvwxTail9"},
      {"AnalogInput", "txtUnits", -1, "Unscaled_QrstuvwTail9"},
      {"UniversalInput", "txtUnits", -1, "Unscaled_QrstuvwTail9"},
      {"OutputGroup", "txtName", -1, "Boom_QrstuvwxyzaTail9"},
      {"OutputGroup", "txtOutAName", -1, "Nm4OutAName_QrstTail9"},
      {"OutputGroup", "txtOutBName", -1, "Nm5OutBName_QrstTail9"},
      {"TransferFunction", "txtName", -1, "Flow_Qrstuvwxyza_Tail9"},
      {"LogicSequence", "txtName", -1, "Hoist_QrstuvwxyzTail9"},
      {"ScreenEditor", "txtName", -1, "Hello_QrstuvwxyzTail9"},
      {"Logger", "txtNameLog1", -1, "Logger_QrstuvwxyTail9"},
      {"LoggerAllocation", "txtNameLog", -1, "Trend1_QrstuvwxyTail9"},
      {"LoggerAllocation", "txtVar1", 0, "Nm6VariableName0Tail9"},
      {"J1939MessageSetup", "txtName", -1, "EngTemp_QrstuvwxTail9"},
      {"J1939MessageSetup", "txtDataName", 0, "Temp_QrstuvwxyzaTail9"},
      {"Display61", "txtName", -1, "Pendant61_QrstuvTail9"},
      {"Qmx61InputSetup", "txtNameA", -1, "Input1A_QrstuvwxTail9"},
      {"Qmx61InputSetup", "txtNameB", -1, "Input1B_QrstuvwxTail9"},
      {"Pendant62", "txtName", -1, "QMX62_QrstuvwxyzTail9"},
      {"GraphicalDisplay", "txtName", -1, "GraphicalDisplayTail9"},
      {"DeviceNet", "txtConsume", 0, "Consume1_QrstuvwTail9"},
      {"DeviceNet", "txtProduce", 0, "Produce1_QrstuvwTail9"},
      {"QmxToQmx", "txtName", -1, "QMXMastertoQMXMaster"},
      {"QmxToQmx", "txtSendDataName", 0, "Nm9SendName0_QrsTail9"},
      {"QmxToQmx", "txtReceiveDataName", 3, "Nm10ReceiveName3Tail9"},
      {"Digital721", "txtName", -1, "Dig21_QrstuvwxyzTail9"},
      {"Digital722", "txtName", -1, "Dig722_QrstuvwxyTail9"},
      {"Digital725", "txtName", -1, "Dig725_QrstuvwxyTail9"},
      {"Output741", "txtName", -1, "Out741_QrstuvwxyTail9"},
      {"Output741", "txtValveName", 0, "Nm13Name_QrstuvwTail9"},
      {"Output745", "txtName", -1, "Out745_QrstuvwxyTail9"},
      {"Output745", "txtValveName", 0, "Nm14Name_QrstuvwTail9"},
      {"Mixed750", "txtName", -1, "Mixed750_QrstuvwTail9"},
      {"MixedAssignments", "txtName", 0, "Mail_Input1_QrstuvwxyzabcdefghijTail9"},
      {"MixedAssignments", "txtName", 11, "Mail_Output4_QrsTail9"},
  };
  const std::string file = ProjectText();
  const std::string saved = project.Build_Save_Text();
  Messages messages;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.box + "(" + std::to_string(c.index) + ")");
    const std::string stored = c.stored;
    ASSERT_NE(file.find("= " + stored + "\r\n"), std::string::npos) << "the fixture";
    // What the reader keeps: the longest start of the stored name that the
    // save holds as a whole value.
    std::size_t kept = stored.size();
    while (kept > 0 && saved.find("= " + stored.substr(0, kept) + "\r\n") == std::string::npos) --kept;
    ASSERT_GT(kept, 0u);
    ASSERT_LT(kept, stored.size()) << "the reader keeps the whole name";
    const std::string read = stored.substr(0, kept);

    QWidget* w = std::string(c.window) == "DigitalInput2" ? OpenDigitalInput2() : OpenActive(test::Row(c.window));
    ASSERT_NE(w, nullptr);
    prepare(c.window, w);
    if (std::string(c.box) == "txtVar1") addVariable(w);
    auto* box = qobject_cast<QLineEdit*>(ui::FormView::FindControl(w, c.box, c.index));
    // A custom view's name box (the logic window's) is found by its name.
    const std::string name = c.index < 0 ? c.box : c.box + ("(" + std::to_string(c.index) + ")");
    for (auto* b : nameBoxesOf(w))
      if (!box && nameOf(b) == name) box = b;
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isVisible() && box->isEnabled());
    EXPECT_EQ(box->text().toStdString(), read);
    if (auto* name = qobject_cast<ui::ctlTextInputView*>(box)) {
      EXPECT_EQ(static_cast<std::size_t>(name->Box()->MaxLength), kept);
    }
    test::Focus(box);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, "Z");
    EXPECT_EQ(box->text().toStdString(), read);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, "Z");
    EXPECT_EQ(box->text().toStdString(), read.substr(0, kept - 1) + "Z");
    Close(w);
  }
}

}  // namespace
}  // namespace qmx
