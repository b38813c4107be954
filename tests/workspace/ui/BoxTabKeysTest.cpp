// The keyboard reaches and leaves every box: the graphical display screen
// editor's "Display Script" box, which shows the script as the editor
// writes it, passes Tab, Shift+Tab, Ctrl+Tab and Ctrl+Shift+Tab on; a code
// box, which indents with Tab, is left with Ctrl+Tab and Ctrl+Shift+Tab.
// The keys are typed into the window that has the keyboard, as a user
// types them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <string>

#include "WindowTable.h"
#include "base/ui/FormView.h"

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

}  // namespace
}  // namespace qmx
