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
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../SectionProjects.h"
#include "FileText.h"
#include "WindowTable.h"
#include "base/forms/Control.h"
#include "base/text/TextConv.h"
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

// The ways a user leaves a box: a letter for each, put before the name
// typed, so that what each way saves differs from what the way before it
// saved.
enum class WayOut { Tab, Click, CloseBox, AltF4, Enter, CtrlS, Make };
struct Way {
  WayOut way;
  const char* name;
  char mark;
};
constexpr Way kWaysOut[] = {
    {WayOut::Tab, "Tab", 'T'},           {WayOut::Click, "a click on another box", 'K'},
    {WayOut::CloseBox, "the close box", 'X'}, {WayOut::AltF4, "Alt+F4", 'F'},
    {WayOut::Enter, "Enter on OK", 'E'}, {WayOut::CtrlS, "Ctrl+S", 'S'},
    {WayOut::Make, "a make", 'M'},
};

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
  // Another box of the window that a click gives the focus, for a click
  // to leave the box for.
  static QWidget* AnotherBox(QWidget* w, QWidget* box) {
    for (auto* other : w->findChildren<QWidget*>()) {
      const bool typed = qobject_cast<QLineEdit*>(other) || qobject_cast<QTextEdit*>(other) ||
                         qobject_cast<QPlainTextEdit*>(other);
      if (typed && other != box && other->window() == w && other->isVisible() && other->isEnabled() &&
          (other->focusPolicy() & Qt::ClickFocus) && !box->isAncestorOf(other) && !other->isAncestorOf(box) &&
          !other->property("readOnly").toBool())
        return other;
    }
    return nullptr;
  }
  // Leaves the box that has the focus by a way; the window may have closed.
  void LeaveBox(QWidget* w, QWidget* box, WayOut way) {
    switch (way) {
      case WayOut::Tab:
        ASSERT_TRUE(test::TypeKey(Qt::Key_Tab));
        break;
      case WayOut::Click: {
        QWidget* other = AnotherBox(w, box);
        ASSERT_NE(other, nullptr) << "no other box";
        QTest::mouseClick(other, Qt::LeftButton);
        QApplication::processEvents();
        break;
      }
      case WayOut::CloseBox:
        Close(w);
        break;
      case WayOut::AltF4: {
        // What the window manager sends for Alt+F4: a close of the window.
        QPointer<QWidget> window = w;
        QCloseEvent close;
        QApplication::sendEvent(w->windowHandle(), &close);
        QApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([window] { return !window || !window->isVisible(); }, 3000))
            << "it did not close";
        break;
      }
      case WayOut::Enter:
        ASSERT_TRUE(test::TypeKey(Qt::Key_Return));
        break;
      case WayOut::CtrlS:
      case WayOut::Make:
        // From the project window, the box keeping the focus of its own.
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        EXPECT_EQ(w->focusWidget(), box);
        ASSERT_TRUE(test::TypeKey(way == WayOut::CtrlS ? Qt::Key_S : Qt::Key_M, Qt::ControlModifier));
        QApplication::processEvents();
        break;
    }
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

// A name (or a master's password, a bubble's caption, a transition's
// condition) whose box keeps the spaces typed in it, where the record's
// reader takes the saved line without the blanks at its ends: leaving the
// box, however it is left, drops them, so that the box, the save and the
// next opening of the saved project show one name. Before, the box kept
// " Pump Line " shown and saved, and the next run of the tool showed "Pump
// Line"; Tab alone dropped them, and the close box, Alt+F4 or a save from
// the project window while the box kept the focus wrote the blanks. The
// logger's variable names, which their reader keeps as written, lose them
// too, as every other name box; the J1939 byte names keep their blanks
// every way. A row per box: what is
// typed (after the way's letter), the text once left (and after the window
// is opened again), the saved line (after "= " and the letter), and the
// text after the saved project is opened again; each row is left by every
// way (Enter where the window has an OK button).
TEST_F(SavedNames, ANameItsReaderTrimsLosesTheBlanksAtItsEndsWhenItsBoxIsLeft) {
  struct Case {
    const char* window;
    const char* box;
    int index;
    const char* typed;  // after a leading blank where the row has one
    bool leadingBlank;
    const char* shown;  // once left, after OK, after the project is opened again
    const char* saved;  // the save's line up to the way's letter
    const char* ok;     // the button that commits, "" where closing does
    // Tab and a click run the box's own rule, which removes every space
    // and says so: the row is left only by the ways that raise no Validate.
    bool removesSpaces = false;
  } cases[] = {
      // The logic windows: a bubble's caption and a transition's conditions.
      {"TransitionEditor", "TranACond", -1, "Go = 1 ", false, "Go = 1", "      .TranACond    = ", ""},
      {"TransitionEditor", "TranBCond", -1, "Back  ", false, "Back", "      .TranBCond    = ", ""},
      {"BubbleEditor", "LabelName", -1, "1 ", false, "1", "      .Caption     = ", ""},
      {"Master", "txtName", -1, "Pump Line ", true, "Pump Line", "   .MyName      = ", ""},
      // The master's passwords, whose image field holds a leading blank.
      {"Master", "txtAppPass", -1, "pw 1 ", true, "pw 1", "   .AppPass     = ", ""},
      {"Master", "txtSendPass", -1, "pw 2  ", false, "pw 2", "   .SendPass    = ", ""},
      {"QmxToQmx", "txtSendDataName", 0, "Send A ", false, "Send A", "   .SendName0 = ", ""},
      {"QmxToQmx", "txtReceiveDataName", 1, "Recv B  ", false, "Recv B", "   .ReceiveName1 = ", ""},
      {"Output741", "txtValveName", 0, "Valve A ", false, "Valve A", "        .Name      = ", ""},
      {"Output745", "txtValveName", 2, "Valve C ", false, "Valve C", "        .Name      = ", ""},
      {"DeviceNet", "txtConsume", 0, "Cons A ", false, "Cons A", "   .Consume0 = ", ""},
      {"DeviceNet", "txtProduce", 1, "Prod B ", false, "Prod B", "   .Produce1 = ", ""},
      {"MixedAssignments", "txtName", 0, "Mail A ", false, "Mail A", "   .MailInput0 = ", "cmdAccept"},
      {"MixedAssignments", "txtName", 8, "Mail B ", false, "Mail B", "   .MailOutput0  = ", "cmdAccept"},
      {"AnalogInput", "txtUnits", -1, "bar g ", false, "bar g", "        .Units         = ", "cmdAccept"},
      {"UniversalInput", "txtUnits", -1, "l min ", false, "l min", "        .Units         = ", "cmdAccept"},
      {"LoggerAllocation", "txtDescription", -1, "Oil temps ", true, "Oil temps",
       "      .Description = ", "cmdAccept"},
      // Read as written, yet dropped like the others: the spaces inside
      // stay for the make to refuse.
      {"LoggerAllocation", "txtVar1", 0, "Var A  ", false, "Var A", "      .VariableName0   = ", "cmdAccept"},
      // Boxes whose own rule removes every space when Tab or a click leaves
      // them, read trimmed.
      {"Digital722", "txtName", -1, "Inputs ", false, "Inputs", "    .MyName  = ", "", true},
      {"ScreenEditor", "txtName", -1, "Intro  ", false, "Intro", "      .Name      = ", "", true},
      {"OutputGroup", "txtOutAName", -1, "Lamp ", false, "Lamp", "        .OutAName     = ", "cmdAccept", true},
      // Read as written: the blanks stay.
      {"J1939MessageSetup", "txtDataName", 0, "Oil T ", false, "Oil T ", "      .DataName0    = ", ""},
  };
  // The text a box of a window shows.
  auto shown = [](QWidget* w, const Case& c) -> std::string {
    QWidget* box = ui::FormView::FindControl(w, c.box, c.index);
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text().toStdString();
    if (box && box->metaObject()->indexOfProperty("plainText") >= 0)
      return box->property("plainText").toString().toStdString();
    return "(no box)";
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
    if (!w || !w->isVisible()) return;
    if (*c.ok)
      ClickOk(w, c.ok);
    else
      Close(w);
  };
  for (const Case& c : cases) {
    const std::string row = std::string(c.window) + " " + c.box + "(" + std::to_string(c.index) + ")";
    for (const Way& way : kWaysOut) {
      if (way.way == WayOut::Enter && !*c.ok) continue;
      if (c.removesSpaces && (way.way == WayOut::Tab || way.way == WayOut::Click || way.way == WayOut::Enter))
        continue;
      SCOPED_TRACE(row + ", left by " + way.name);
      // A make refuses a name with a blank inside and says so; every other
      // way shows no message.
      Messages messages;
      // A closed window may be gone.
      QPointer<QWidget> w = open(c);
      ASSERT_NE(w, nullptr);
      const std::string name = std::string(1, way.mark) + c.typed;
      const std::string shownName = std::string(1, way.mark) + c.shown;
      Retype(w, c.box, c.index, QString::fromStdString((c.leadingBlank ? " " : "") + name));
      QWidget* box = ui::FormView::FindControl(w, c.box, c.index);
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(box->hasFocus());
      LeaveBox(w, box, way.way);
      const std::string line = "\r\n" + std::string(c.saved) + shownName + "\r\n";
      if (way.way == WayOut::CtrlS && !*c.ok) {
        // The save itself holds the name as leaving the box gives it.
        EXPECT_NE(test::ReadFile(project.ProjectFileName).find(line), std::string::npos) << "Ctrl+S";
      }
      if (w && w->isVisible()) {
        EXPECT_EQ(shown(w, c), shownName) << "once left";
      }
      if (std::string(c.box) == "LabelName") {
        // The diagram shows the caption the next run reads.
        EXPECT_EQ(Module<frmObjLogicSeq>("Logic")->ClassPointer->BubbleList.Item("Key0")->BubbleCaption(),
                  shownName);
      }
      commit(w, c);
      w = open(c);
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(shown(w, c), shownName) << "opened again";
      commit(w, c);
      const std::string saved = Saved();
      EXPECT_NE(saved.find(line), std::string::npos) << "saved";
      if (way.way != WayOut::Make) {
        EXPECT_EQ(messages.Texts, std::vector<std::string>{});
      }
    }

    // The saved project opened again, as File > Open opens it.
    SCOPED_TRACE(row);
    Messages messages;
    const std::string path = project.ProjectFileName;
    project.DialogFileName = path;
    std::string mode = "All";
    ASSERT_NE(project.Load_Project_File(mode), -1);
    project.Show(false);
    QWidget* w = open(c);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(shown(w, c), std::string(1, kWaysOut[std::size(kWaysOut) - 1].mark) + c.shown)
        << "the saved project opened again";
    commit(w, c);
    EXPECT_EQ(messages.Texts, std::vector<std::string>{});
  }
}

// A logger variable's name typed with blanks at its end, its box left by
// every way a user leaves it and the allocation committed: the saved line,
// the logger's info file the next make writes, and the box of the saved
// project opened again all hold the name without them, and nothing says so.
// Before, the close box, Alt+F4, a save and a make kept them
// (".VariableName0   = XY  " saved, "VariableName0= XY  " in the info
// file).
TEST_F(SavedNames, ALoggerVariableNameLosesItsEndBlanksInTheSaveAndTheInfoFileHoweverItsBoxIsLeft) {
  // The allocation window with one variable at least, its first name box
  // ready for keys.
  auto open = [this]() -> QWidget* {
    QWidget* w = OpenActive(test::Row("LoggerAllocation"));
    if (!w) return nullptr;
    auto* count = qobject_cast<QDoubleSpinBox*>(ui::FormView::FindControl(w, "txtVarNum"));
    if (count && count->value() < 1) addVariable(w);
    return w;
  };
  // The info file of the project's folder.
  auto info = [this]() -> std::string {
    const std::filesystem::path folder = std::filesystem::path(project.ProjectFileName).parent_path();
    for (const auto& f : std::filesystem::directory_iterator(folder))
      if (TextConv::UCase(f.path().extension().string()) == ".INF") return test::ReadFile(f.path());
    return "(no info file)";
  };
  for (const Way& way : kWaysOut) {
    SCOPED_TRACE(std::string("left by ") + way.name);
    Messages messages;
    QPointer<QWidget> w = open();
    ASSERT_NE(w, nullptr);
    const std::string name = std::string(1, way.mark) + "XY";
    Retype(w, "txtVar1", 0, QString::fromStdString(name + "  "));
    QWidget* box = ui::FormView::FindControl(w, "txtVar1", 0);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->hasFocus());
    LeaveBox(w, box, way.way);
    if (w && w->isVisible()) {
      EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text().toStdString(), name) << "once left";
      ClickOk(w, "cmdAccept");
    }
    frmProgress::Instance().Hide();
    EXPECT_NE(Saved().find("\r\n      .VariableName0   = " + name + "\r\n"), std::string::npos) << "saved";
    // The next make's info file.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    ASSERT_TRUE(test::TypeKey(Qt::Key_M, Qt::ControlModifier));
    QApplication::processEvents();
    EXPECT_NE(info().find("\r\nVariableName0= " + name + "\r\n"), std::string::npos) << info();
    frmProgress::Instance().Hide();
    EXPECT_EQ(messages.Texts, std::vector<std::string>{});
  }
  // The saved project opened again, as File > Open opens it.
  Messages messages;
  project.DialogFileName = project.ProjectFileName;
  std::string mode = "All";
  ASSERT_NE(project.Load_Project_File(mode), -1);
  project.Show(false);
  QWidget* w = open();
  ASSERT_NE(w, nullptr);
  auto* box = qobject_cast<QLineEdit*>(ui::FormView::FindControl(w, "txtVar1", 0));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text().toStdString(), std::string(1, kWaysOut[std::size(kWaysOut) - 1].mark) + "XY");
  ClickOk(w, "cmdAccept");
  EXPECT_EQ(messages.Texts, std::vector<std::string>{});
}

// A bubble's caption typed with a blank at its end, the current bubble's
// text on, so that the image holds the captions: however the caption box
// is left, the diagram shows the caption the next opening reads, and the
// image the project makes as it stands is the image its saved file makes
// once opened again. Before, a close of the editor kept "1 " in the record
// (the diagram and this run's image) and the next run read "1".
TEST_F(SavedNames, ABubbleCaptionMakesOneImageBeforeAndAfterASaveAndReopenHoweverItsBoxIsLeft) {
  QWidget* logic = OpenActive(test::Row("LogicSequence"));
  ASSERT_NE(logic, nullptr);
  frmObjLogicSeq& seq = *Module<frmObjLogicSeq>("Logic");
  ASSERT_EQ(seq.ClassPointer->CurrentBubbleEnable, 0);
  auto* enable = test::Child<QCheckBox>(logic, "chkCurrentBubbleEnable");
  ASSERT_NE(enable, nullptr);
  QTest::mouseClick(enable, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(seq.ClassPointer->CurrentBubbleEnable, 1);
  for (const Way& way : kWaysOut) {
    if (way.way == WayOut::Enter) continue;  // the editor has no OK button
    SCOPED_TRACE(std::string("left by ") + way.name);
    QPointer<QWidget> editor = OpenActive(test::Row("BubbleEditor"));
    ASSERT_NE(editor, nullptr);
    const std::string caption = std::string(1, way.mark) + "1";
    Retype(editor, "LabelName", -1, QString::fromStdString(caption + " "));
    QWidget* box = ui::FormView::FindControl(editor, "LabelName");
    ASSERT_TRUE(box && box->hasFocus());
    {
      // A make refuses nothing here, yet says what it made.
      Messages messages;
      LeaveBox(editor, box, way.way);
    }
    if (editor && editor->isVisible()) Close(editor);
    EXPECT_EQ(seq.ClassPointer->BubbleList.Item("Key0")->BubbleCaption(), caption);

    test::MemoryFiles asItStands;
    ASSERT_TRUE(test::MakeProjectInMemory(project.Doc(), temp.path().toStdString() + "/STANDS.QMX", asItStands).Ok());
    const std::string saved = Saved();
    EXPECT_NE(saved.find("\r\n      .Caption     = " + caption + "\r\n"), std::string::npos);
    LoadResult reopened = test::LoadText(saved);
    ASSERT_EQ(reopened.Status, LoadStatus::Loaded);
    test::MemoryFiles afterReopen;
    ASSERT_TRUE(test::MakeInMemory(reopened, temp.path().toStdString() + "/STANDS.QMX", afterReopen).Ok());
    const std::string image = test::MadeImageFiles(asItStands);
    EXPECT_NE(image.find(".MEM:"), std::string::npos);
    EXPECT_EQ(image, test::MadeImageFiles(afterReopen));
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
