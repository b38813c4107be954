// The keyboard reaches and leaves every box: the graphical display screen
// editor's "Display Script" box, which shows the script as the editor
// writes it, passes Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab on; a code
// box, which indents with Tab, is left with Ctrl+Tab and Ctrl+Shift+Tab.
// The keys are typed into the window that has the keyboard, as a user
// types them.
//
// A box that is the only control of its window that Tab reaches takes what
// is typed at Tab and at Enter, and a numeric box's arrows and wheel step
// from the value typed into it, left or not.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>
#include <string>

#include "WindowTable.h"
#include "base/ui/FormView.h"
#include "base/ui/NumEditBox.h"
#include "modules/graphicdisplays/frmObjQMX64.h"
#include "modules/textdisplays/frmObjTextDisplay.h"

namespace qmx {
namespace {

using test::Row;
using test::TypeKey;

class BoxTabKeys : public test::WindowOpening {
 protected:
  // Puts the text cursor at the start of a box's text with a click.
  static void ClickInto(QPlainTextEdit* box) {
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(2, 4));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
  }

  // The name of the control that has the focus ("lstType(0)").
  static std::string FocusName() { return test::ControlNameOf(QApplication::focusWidget()); }
};

struct LeaveKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  const char* reached;
};

void PrintTo(const LeaveKey& c, std::ostream* os) { *os << c.name; }

class DisplayScriptKeys : public BoxTabKeys, public ::testing::WithParamInterface<LeaveKey> {};

TEST_P(DisplayScriptKeys, LeaveTheDisplayBoxAndChangeNothing) {
  const LeaveKey& c = GetParam();
  QWidget* editor = OpenActive(Row("GraphicalScreenEditor"));
  ASSERT_NE(editor, nullptr);
  auto* script = editor->findChild<QPlainTextEdit*>("Script");
  auto* edit = editor->findChild<QPlainTextEdit*>("txtmessage");
  ASSERT_TRUE(script && edit);
  const QString shown = script->toPlainText(), edited = edit->toPlainText();
  ASSERT_FALSE(shown.isEmpty());
  ClickInto(script);
  ASSERT_TRUE(TypeKey(c.key, c.mods));
  EXPECT_EQ(FocusName(), c.reached);
  EXPECT_EQ(script->toPlainText(), shown);
  EXPECT_EQ(edit->toPlainText(), edited);
}

const LeaveKey kDisplayKeys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "lstType(0)"},
    {"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, "txtmessage"},
    {"CtrlTab", Qt::Key_Tab, Qt::ControlModifier, "lstType(0)"},
    {"CtrlShiftTab", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "txtmessage"},
};

INSTANTIATE_TEST_SUITE_P(Keys, DisplayScriptKeys, ::testing::ValuesIn(kDisplayKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// In the bubble editor, Tab indents the entry code and keeps the keyboard
// there; Ctrl+Tab goes on to the repeat code, Ctrl+Shift+Tab back, and
// neither key changes a code.
TEST_F(BoxTabKeys, CtrlTabLeavesACodeBoxWhereTabIndents) {
  QWidget* editor = OpenActive(Row("BubbleEditor"));
  ASSERT_NE(editor, nullptr);
  auto* entry = editor->findChild<QPlainTextEdit*>("EntryCode");
  auto* repeat = editor->findChild<QPlainTextEdit*>("BubbleCode");
  ASSERT_TRUE(entry && repeat);
  const QString entryCode = entry->toPlainText(), repeatCode = repeat->toPlainText();
  ClickInto(entry);
  ASSERT_EQ(entry->textCursor().position(), 0);

  ASSERT_TRUE(TypeKey(Qt::Key_Tab));
  EXPECT_EQ(FocusName(), "EntryCode");
  EXPECT_EQ(entry->toPlainText(), "    " + entryCode) << "Tab did not indent";

  ASSERT_TRUE(TypeKey(Qt::Key_Tab, Qt::ControlModifier));
  EXPECT_EQ(FocusName(), "BubbleCode");
  ASSERT_TRUE(TypeKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier));
  EXPECT_EQ(FocusName(), "EntryCode");
  EXPECT_EQ(entry->toPlainText(), "    " + entryCode);
  EXPECT_EQ(repeat->toPlainText(), repeatCode);
}

// A box that is the only control of its window that Tab reaches (the text
// display's Mac ID, the graphical display's name): Tab found nowhere to go
// and left the box as it was, 256 typed into the 0 to 255 Mac ID shown
// until the focus went elsewhere. Tab and Enter now take what is typed as
// leaving a box does in every other window, and the box shows what is
// kept: the Mac ID its nearer end, the name without its blank (with the
// name box's message); the module's save holds it.
struct LoneBoxCase {
  const char* name;
  const char* window;  // its row in the window table
  const char* module;  // the module's type
  const char* box;
  const char* typed;
  Qt::Key key;
  const char* shown;
  const char* message;  // "" for none
  const char* saved;    // the line of the module's section
};

void PrintTo(const LoneBoxCase& c, std::ostream* os) { *os << c.name; }

class LoneBoxKeys : public BoxTabKeys, public ::testing::WithParamInterface<LoneBoxCase> {};

TEST_P(LoneBoxKeys, TakeWhatIsTypedAndShowWhatIsKept) {
  const LoneBoxCase& c = GetParam();
  test::MessageBoxAnswers answers;
  QWidget* window = OpenActive(Row(c.window));
  ASSERT_NE(window, nullptr);
  QWidget* box = ui::FormView::FindControl(window, c.box);
  if (!box) box = window->findChild<QWidget*>(c.box);
  ASSERT_NE(box, nullptr) << c.box;
  QLineEdit* edit = qobject_cast<QLineEdit*>(box);
  if (!edit) edit = box->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, c.typed);
  QApplication::processEvents();
  ASSERT_TRUE(TypeKey(c.key));
  (void)QTest::qWaitFor([&] { return answers.Texts.size() >= (*c.message ? 1u : 0u); }, 1000);
  EXPECT_EQ(edit->text().toStdString(), c.shown);
  // The keyboard stays in the box, the window's only place for it.
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == box || box->isAncestorOf(focus)) << FocusName();
  EXPECT_EQ(answers.Texts, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  EXPECT_NE(Module(c.module)->Data_Save().find(std::string(c.saved) + "\r\n"), std::string::npos) << c.saved;
}

const LoneBoxCase kLoneBoxes[] = {
    {"MacIdTab", "TextDisplay60", "QMX60", "txtNode", "256", Qt::Key_Tab, "255", "", "   .Node     = 255"},
    {"MacIdEnter", "TextDisplay60", "QMX60", "txtNode", "300", Qt::Key_Return, "255", "", "   .Node     = 255"},
    {"MacIdShiftTab", "TextDisplay60", "QMX60", "txtNode", "77", Qt::Key_Backtab, "77", "", "   .Node     = 77"},
    {"GraphicalNameTab", "GraphicalDisplay", "GraphicalDisplay", "txtName", "Graph Disp", Qt::Key_Tab, "GraphDisp",
     "Space(s) are not allowed in names! I am removing them.", "   .MyName  = GraphDisp"},
    {"GraphicalNameEnter", "GraphicalDisplay", "GraphicalDisplay", "txtName", "Graph Disp", Qt::Key_Return,
     "GraphDisp", "Space(s) are not allowed in names! I am removing them.", "   .MyName  = GraphDisp"},
};

INSTANTIATE_TEST_SUITE_P(Keys, LoneBoxKeys, ::testing::ValuesIn(kLoneBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// An arrow key or the wheel on a numeric box steps from the value typed in
// it, left or not: typed into a limit that showed the lowest value of its
// range (0.00 v), Down stepped nothing, as the value held had no step
// below it, and the typed value was taken only when the box was left. The
// step is what the box shows and what OK stores.
struct StepCase {
  const char* name;
  const char* box;
  const char* typed;
  int steps;   // an arrow key, up (1) or down (-1)
  int wheel;   // or a wheel turn, up (1) or down (-1)
  const char* shown;
  const char* saved;  // the line of the input's block after OK
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StepFromTyped : public BoxTabKeys, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepFromTyped, ArrowsAndWheelStepFromTheValueTyped) {
  const StepCase& c = GetParam();
  QWidget* dialog = OpenActive(Row("AnalogInput"));
  ASSERT_NE(dialog, nullptr);
  auto* box = qobject_cast<ui::NumEditBox*>(ui::FormView::FindControl(dialog, c.box));
  ASSERT_NE(box, nullptr);
  QLineEdit* edit = box->findChild<QLineEdit*>();
  QTest::mouseClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edit, c.typed);
  if (c.steps != 0) {
    ASSERT_TRUE(TypeKey(c.steps > 0 ? Qt::Key_Up : Qt::Key_Down));
  } else {
    const QPoint at = box->rect().center();
    QWheelEvent turn(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120 * c.wheel), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &turn);
    QApplication::processEvents();
  }
  EXPECT_EQ(box->text().toStdString(), c.shown) << "after the step";
  ASSERT_TRUE(TypeKey(Qt::Key_Tab));
  EXPECT_EQ(box->text().toStdString(), c.shown) << "once left";
  ClickControl(dialog, "cmdAccept");
  ASSERT_TRUE(QTest::qWaitFor([dialog] { return !dialog->isVisible(); }, 1000));
  const std::string block = Module<frmObjQMX10>("QMX710")->AnaIn(0).Data_Save();
  EXPECT_NE(block.find(std::string(c.saved) + "\r\n"), std::string::npos) << c.saved << "\n" << block;
}

// The master's first analog input holds the limits 0 and 5 v, its box's
// ends.
const StepCase kSteps[] = {
    {"DownFromATypedValueWhereTheBoxHeldItsLowest", "txtMinLimitVolts", "2.5", -1, 0, "2.49 v",
     "        .MinLimitVolts = 2.49"},
    {"UpFromATypedValueWhereTheBoxHeldItsHighest", "txtMaxLimitVolts", "4.5", 1, 0, "4.51 v",
     "        .MaxLimitVolts = 4.51"},
    {"WheelDownFromATypedValue", "txtMinLimitVolts", "2.5", 0, -1, "2.49 v", "        .MinLimitVolts = 2.49"},
    {"WheelUpFromATypedValue", "txtMaxLimitVolts", "4.5", 0, 1, "4.51 v", "        .MaxLimitVolts = 4.51"},
    {"DownFromATypedValueAboveTheRange", "txtMaxLimitVolts", "7", -1, 0, "4.99 v", "        .MaxLimitVolts = 4.99"},
};

INSTANTIATE_TEST_SUITE_P(Boxes, StepFromTyped, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qmx
