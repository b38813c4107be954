// The graphical display window and its script editor on screen (offscreen),
// driven with real mouse and key events on the rendered widgets: a screen
// added from the work area's menu, its editor opened by a double click on
// the icon, a script typed with the live check following, the editor
// closed and opened again with the text kept; templates from the Objects
// menu and the variable markers; the edit box's keys: every edit, a
// refresh and a template included, undone and redone with Ctrl+Z and
// Ctrl+Y, and a line indented in front of its number kept as typed in the
// box and renumbered in the record, as saved and as made. With
// QMX_SCREENSHOT_DIR set, pictures of both windows are saved there.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <vector>

#include "ui/GuiEvents.h"
#include "base/ui/QtPlatform.h"
#include "logic/ui/CodeBoxControlWidget.h"
#include "modules/graphicdisplays/clsQMX64.h"
#include "modules/graphicdisplays/frmObjQMX64.h"
#include "modules/graphicdisplays/frmQMX64Setup.h"
#include "modules/graphicdisplays/ui/frmObjQMX64View.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"
#include "project/Project.h"
#include "ui/Screenshot.h"

namespace qmx::test {
namespace {

void Key(QWidget* w, int k, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

void TypeText(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    if (ch == '\n') Key(w, Qt::Key_Return, "\r");
    else Key(w, ch.toUpper().unicode(), QString(ch));
  }
  QApplication::processEvents();
}

QString LabelText(QWidget* root, const char* name) {
  auto* l = Child<QLabel>(root, name);
  return l ? l->text() : QString("<no label %1>").arg(name);
}

class Qmx64View : public ::testing::Test {
 protected:
  Qmx64View() {
    ui::frmObjQMX64View::Register();
    w.SetDoc(&doc);
    w.Init();
    w.MyName = "Dash";
  }
  ~Qmx64View() override {
    w.Unload(0);
    QApplication::processEvents();
  }
  QWidget* Window(Form& f) { return qp.WindowOf(f); }

  ui::QtPlatform qp;
  Project doc;
  frmObjQMX64 w;
};

TEST_F(Qmx64View, AddOpenTypeCloseReopen) {
  w.Show(false);
  QApplication::processEvents();
  QWidget* window = Window(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Graphical Display: Dash");
  auto* area = window->findChild<ui::IconWorkAreaWidget*>("WorkArea");
  ASSERT_NE(area, nullptr);
  auto* name = Child<QLineEdit>(window, "txtName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->text(), "Dash");
  EXPECT_EQ(LabelText(window, "Label1"), "RS232 Connected Graphical Display");

  ChooseFromMenu(area, QPoint(300, 200), "Add Screen");
  ASSERT_EQ(w.ScreenCount(), 1);
  ChooseFromMenu(area, QPoint(420, 200), "Add Screen");
  ASSERT_EQ(w.ScreenCount(), 2);
  EXPECT_EQ(w.Screen(1).MyName, "Screen2");
  QApplication::processEvents();
  Screenshot(window, "qmx64_window");

  DoubleClick(area, area->IconRect(1).center());
  clsQMX64& screen = w.Screen(0);
  ASSERT_NE(screen.FormPointer, nullptr);
  QWidget* editor = Window(*screen.FormPointer);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->windowTitle(), frmObjQMX64::kEditorTitle);
  auto* edit = editor->findChild<ui::CodeBoxControlWidget*>("txtmessage");
  auto* shown = editor->findChild<ui::CodeBoxControlWidget*>("Script");
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(LabelText(editor, "error"), "No Script Errors");

  // The live check follows every key.
  edit->setFocus();
  TypeText(edit, "Text,a/1");
  EXPECT_EQ(screen.Message, "1-Text,a/1");
  EXPECT_EQ(LabelText(editor, "error"), "Script Field error in line 1");
  TypeText(edit, "/,b/2/");
  EXPECT_EQ(LabelText(editor, "error"), "No Script Errors");
  TypeText(edit, "\nButton,key/5/");
  EXPECT_EQ(screen.Message, "1-Text,a/1/,b/2/\r\n2-Button,key/5/");
  EXPECT_EQ(edit->toPlainText(), "Text,a/1/,b/2/\nButton,key/5/");

  // V1 on field 1 of line 2: its type from the list, its line from the box.
  auto* type = Child<QComboBox>(editor, "lstType", 0);
  ASSERT_NE(type, nullptr);
  type->setFocus();
  for (int k = 0; k < 4; ++k) Key(type, Qt::Key_Down);  // "T, F"
  QApplication::processEvents();
  EXPECT_EQ(type->currentText(), "T, F");
  EXPECT_EQ(screen.VarType(0), 4);
  auto* line = Child<QDoubleSpinBox>(editor, "txtY", 0);
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->isEnabled());
  line->setFocus();
  line->selectAll();
  TypeText(line, "2");
  Key(line, Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(screen.y(0), 2);
  EXPECT_EQ(shown->toPlainText(), "1-Text,a/1/,b/2/\n2-Button,key/*V1*/");
  // The refresh shows the numbered script in the edit box.
  EXPECT_EQ(edit->toPlainText(), "1-Text,a/1/,b/2/\n2-Button,key/5/");
  // The field box takes 1 to 200: 195 typed is the record's, and the
  // saved screen's; 250 typed comes to 200.
  auto* field = Child<QDoubleSpinBox>(editor, "txtX", 0);
  ASSERT_NE(field, nullptr);
  // Types over the box's whole text and leaves it with Tab.
  const auto retype = [&](const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    TypeText(field, text);
    Key(field, Qt::Key_Tab);
    QApplication::processEvents();
  };
  retype("195");
  EXPECT_EQ(screen.x(0), 195);
  EXPECT_EQ(field->text(), "195");
  EXPECT_NE(screen.Data_Save().find("         .X      = 195\r\n"), std::string::npos);
  retype("250");
  EXPECT_EQ(screen.x(0), 200);
  EXPECT_EQ(field->text(), "200");
  retype("1");
  ASSERT_EQ(screen.x(0), 1);
  EXPECT_EQ(shown->toPlainText(), "1-Text,a/1/,b/2/\n2-Button,key/*V1*/");

  // A template from the Objects menu goes to the end, numbered.
  QAction* rect = nullptr;
  for (QAction* a : editor->findChildren<QAction*>("Rectangle")) rect = a;
  ASSERT_NE(rect, nullptr);
  EXPECT_TRUE(rect->isEnabled());
  rect->trigger();
  QApplication::processEvents();
  EXPECT_EQ(screen.Message,
            "1-Text,a/1/,b/2/\r\n2-Button,key/5/\r\n3-Rectangle,x/1/,y/1/,clr/w/,w/30/,h/20/");
  Screenshot(editor, "qmx64_script_editor");

  // Closed with its close box (no error: no question), then opened again.
  editor->close();
  QApplication::processEvents();
  EXPECT_EQ(screen.FormPointer, nullptr);
  DoubleClick(area, area->IconRect(1).center());
  ASSERT_NE(screen.FormPointer, nullptr);
  QWidget* again = Window(*screen.FormPointer);
  ASSERT_NE(again, nullptr);
  auto* edit2 = again->findChild<ui::CodeBoxControlWidget*>("txtmessage");
  ASSERT_NE(edit2, nullptr);
  EXPECT_EQ(edit2->toPlainText(),
            "1-Text,a/1/,b/2/\n2-Button,key/5/\n3-Rectangle,x/1/,y/1/,clr/w/,w/30/,h/20/");
  auto* shown2 = again->findChild<ui::CodeBoxControlWidget*>("Script");
  EXPECT_EQ(shown2->toPlainText(),
            "1-Text,a/1/,b/2/\n2-Button,key/*V1*/\n3-Rectangle,x/1/,y/1/,clr/w/,w/30/,h/20/");
  EXPECT_EQ(Child<QComboBox>(again, "lstType", 0)->currentIndex(), 4);

  // Renaming the screen in its editor renames the icon's label.
  auto* screenName = Child<QLineEdit>(again, "txtName");
  ASSERT_NE(screenName, nullptr);
  screenName->setFocus();
  screenName->selectAll();
  TypeText(screenName, "Main");
  EXPECT_EQ(screen.MyName, "Main");
  EXPECT_EQ(w.Ctl("IconLbl", 1).Caption, "Main");
}

// The edit box of a screen's editor, opened by a double click on the
// screen's icon, on a screen whose script is given.
class Qmx64ScriptKeys : public Qmx64View {
 protected:
  static constexpr const char* kScript = "1-Text,x/1/\r\n2-Button,key/1/,x/1/";

  void SetUp() override {
    w.Show(false);
    QApplication::processEvents();
    QWidget* window = Window(w);
    ASSERT_NE(window, nullptr);
    auto* area = window->findChild<ui::IconWorkAreaWidget*>("WorkArea");
    ASSERT_NE(area, nullptr);
    ChooseFromMenu(area, QPoint(300, 200), "Add Screen");
    ASSERT_EQ(w.ScreenCount(), 1);
    w.Screen(0).Message = kScript;
    DoubleClick(area, area->IconRect(1).center());
    ASSERT_NE(w.Screen(0).FormPointer, nullptr);
    editor = Window(*w.Screen(0).FormPointer);
    ASSERT_NE(editor, nullptr);
    edit = editor->findChild<ui::CodeBoxControlWidget*>("txtmessage");
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(Shown(), "1-Text,x/1/\n2-Button,key/1/,x/1/");
  }

  clsQMX64& Screen() { return w.Screen(0); }
  std::string Shown() const { return edit->toPlainText().toStdString(); }

  // A click into line (0-based) of the edit box, a few characters in.
  void ClickLine(int line) {
    QTextCursor c(edit->document()->findBlockByNumber(line));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 5);
    const QPoint at = edit->cursorRect(c).center();
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    ASSERT_EQ(edit->textCursor().blockNumber(), line);
    ASSERT_GT(edit->textCursor().positionInBlock(), 0);
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(edit, key, mods);
    QApplication::processEvents();
  }
  void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Press(Qt::Key_Y, Qt::ControlModifier); }
  // Down in variable 1's type list, clicked into first: "0 to 100%", a
  // change that refreshes the script box; the list keeps the keyboard.
  QComboBox* NextTypeOfTheFirstVariable() {
    auto* type = Child<QComboBox>(editor, "lstType", 0);
    if (type == nullptr) return nullptr;
    type->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(type, Qt::Key_Down);
    QApplication::processEvents();
    return type;
  }

  QWidget* editor = nullptr;
  ui::CodeBoxControlWidget* edit = nullptr;
};

// The script as a line of the record stands after Home and Tabs on line
// 2: the blanks stand in front of the line's old number, which the
// renumbering keeps as text behind the new one.
std::string IndentedRecord(std::size_t blanks) {
  return "1-Text,x/1/\r\n2-" + std::string(blanks, ' ') + "2-Button,key/1/,x/1/";
}
// The same as the edit box shows it, as typed.
std::string IndentedBox(std::size_t blanks) {
  return "1-Text,x/1/\n" + std::string(blanks, ' ') + "2-Button,key/1/,x/1/";
}

constexpr const char* kOpenedBox = "1-Text,x/1/\n2-Button,key/1/,x/1/";

// Home and Tab indent line 2 from its very start, in front of its number;
// Ctrl+Z puts the box's text back exactly, and the record's script with
// it; Ctrl+Y indents again.
TEST_F(Qmx64ScriptKeys, HomeTabIsUndoneAndRedone) {
  ClickLine(1);
  Press(Qt::Key_Home);
  Press(Qt::Key_Tab);
  EXPECT_EQ(Shown(), IndentedBox(4));
  EXPECT_EQ(Screen().Message, IndentedRecord(4));
  Undo();
  EXPECT_EQ(Shown(), kOpenedBox);
  EXPECT_EQ(Screen().Message, kScript);
  EXPECT_EQ(LabelText(editor, "error"), "No Script Errors");
  Redo();
  EXPECT_EQ(Shown(), IndentedBox(4));
  EXPECT_EQ(Screen().Message, IndentedRecord(4));
}

// Eight indents, then as many Ctrl+Z: each takes one indent back, down to
// the script as the window opened, before which there is nothing; Ctrl+Y
// brings them all back.
TEST_F(Qmx64ScriptKeys, EveryIndentIsUndoneInTurn) {
  ClickLine(1);
  Press(Qt::Key_Home);
  for (std::size_t i = 1; i <= 8; ++i) {
    Press(Qt::Key_Tab);
    ASSERT_EQ(Shown(), IndentedBox(4 * i)) << "indent " << i;
    ASSERT_EQ(Screen().Message, IndentedRecord(4 * i)) << "indent " << i;
  }
  for (std::size_t i = 7; i >= 1; --i) {
    Undo();
    EXPECT_EQ(Shown(), IndentedBox(4 * i)) << "undo to indent " << i;
    EXPECT_EQ(Screen().Message, IndentedRecord(4 * i)) << "undo to indent " << i;
  }
  Undo();
  EXPECT_EQ(Shown(), kOpenedBox);
  EXPECT_EQ(Screen().Message, kScript);
  Undo();
  Undo();
  EXPECT_EQ(Shown(), kOpenedBox);
  EXPECT_EQ(Screen().Message, kScript);
  for (std::size_t i = 1; i <= 8; ++i) {
    Redo();
    EXPECT_EQ(Shown(), IndentedBox(4 * i)) << "redo to indent " << i;
    EXPECT_EQ(Screen().Message, IndentedRecord(4 * i)) << "redo to indent " << i;
  }
  Redo();
  EXPECT_EQ(Shown(), IndentedBox(32));
}

struct LineStartCase {
  const char* name;
  std::vector<Qt::Key> keys;  // typed after Home
  const char* shown;    // the edit box
  const char* message;  // the record's script
};

void PrintTo(const LineStartCase& c, std::ostream* os) { *os << c.name; }

class Qmx64LineStart : public Qmx64ScriptKeys, public ::testing::WithParamInterface<LineStartCase> {};

// What is typed at the very start of a numbered line stays where it was
// typed, in front of the number; the record holds the line renumbered,
// where one or two characters before a "-" are taken for the old number.
// One Ctrl+Z a key puts the box and the record back as they were.
TEST_P(Qmx64LineStart, StaysAsTypedAndIsUndone) {
  const LineStartCase& c = GetParam();
  ClickLine(1);
  Press(Qt::Key_Home);
  for (Qt::Key key : c.keys) Press(key);
  EXPECT_EQ(Shown(), c.shown);
  EXPECT_EQ(Screen().Message, c.message);
  for (std::size_t i = 0; i < c.keys.size(); ++i) Undo();
  EXPECT_EQ(Shown(), kOpenedBox);
  EXPECT_EQ(Screen().Message, kScript);
}

const LineStartCase kLineStarts[] = {
    {"Tab", {Qt::Key_Tab}, "1-Text,x/1/\n    2-Button,key/1/,x/1/", "1-Text,x/1/\r\n2-    2-Button,key/1/,x/1/"},
    // One blank and the digit are taken for the old number.
    {"Blank", {Qt::Key_Space}, "1-Text,x/1/\n 2-Button,key/1/,x/1/", "1-Text,x/1/\r\n2-Button,key/1/,x/1/"},
    {"Blanks", {Qt::Key_Space, Qt::Key_Space}, "1-Text,x/1/\n  2-Button,key/1/,x/1/",
     "1-Text,x/1/\r\n2-  2-Button,key/1/,x/1/"},
    {"Letter", {Qt::Key_X}, "1-Text,x/1/\nx2-Button,key/1/,x/1/", "1-Text,x/1/\r\n2-Button,key/1/,x/1/"},
    {"Apostrophe", {Qt::Key_Apostrophe}, "1-Text,x/1/\n'2-Button,key/1/,x/1/", "1-Text,x/1/\r\n2-Button,key/1/,x/1/"},
    {"Enter", {Qt::Key_Return}, "1-Text,x/1/\n\n2-Button,key/1/,x/1/", "1-Text,x/1/\r\n2-\r\n3-Button,key/1/,x/1/"},
};

INSTANTIATE_TEST_SUITE_P(Keys, Qmx64LineStart, ::testing::ValuesIn(kLineStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// The line indented with Home and Tab is saved renumbered, and made from
// that: its code is the indent's first blank. A refresh then shows the
// renumbered line in the box, as a step that Ctrl+Z takes back before the
// indent.
TEST_F(Qmx64ScriptKeys, AnIndentedLineSavesAndMakesRenumbered) {
  ClickLine(1);
  Press(Qt::Key_Home);
  Press(Qt::Key_Tab);
  ASSERT_EQ(Shown(), IndentedBox(4));
  const std::string saved = Screen().Data_Save();
  EXPECT_NE(saved.find("      .Message\r\n"
                       "         .Line1  = 1-Text,x/1/\r\n"
                       "         .Line2  = 2-    2-Button,key/1/,x/1/\r\n"
                       "      .Variable1\r\n"),
            std::string::npos)
      << saved;
  // The screen's record in the memory image: 24 descriptors of 4 bytes,
  // then the compressed script (9 characters) and its end mark.
  const std::string made = Screen().Static_Mem();
  ASSERT_GE(made.size(), 96u);
  EXPECT_EQ(made.substr(96), std::string("T,1\r ,1,1\x01\0\0", 12));
  EXPECT_EQ(LabelText(editor, "error"), "No Script Errors");

  QComboBox* type = NextTypeOfTheFirstVariable();
  ASSERT_NE(type, nullptr);
  ASSERT_EQ(Screen().VarType(0), 1);
  EXPECT_EQ(Shown(), "1-Text,x/1/\n2-    2-Button,key/1/,x/1/");
  EXPECT_EQ(Screen().Message, IndentedRecord(4));
  ClickLine(0);
  Undo();
  EXPECT_EQ(Shown(), IndentedBox(4));
  EXPECT_EQ(Screen().Message, IndentedRecord(4));
  Undo();
  EXPECT_EQ(Shown(), kOpenedBox);
  EXPECT_EQ(Screen().Message, kScript);
}

// A refresh that numbers the box's lines (here after a variable's type is
// chosen) leaves the keyboard in the type list and the edits before it in
// reach: the first Ctrl+Z in the box shows the lines as typed again, the
// next ones take the typing back.
TEST_F(Qmx64ScriptKeys, ARefreshKeepsTheHistoryAndTheFocus) {
  ClickLine(1);
  Press(Qt::Key_End);
  Press(Qt::Key_Return);
  Press(Qt::Key_E);
  const std::string typed = "1-Text,x/1/\n2-Button,key/1/,x/1/\ne";
  ASSERT_EQ(Shown(), typed);
  ASSERT_EQ(Screen().Message, "1-Text,x/1/\r\n2-Button,key/1/,x/1/\r\n3-e");
  QComboBox* type = NextTypeOfTheFirstVariable();
  ASSERT_NE(type, nullptr);
  ASSERT_EQ(Screen().VarType(0), 1);
  EXPECT_EQ(Shown(), "1-Text,x/1/\n2-Button,key/1/,x/1/\n3-e");
  EXPECT_EQ(QApplication::focusWidget(), type);
  ClickLine(0);
  Undo();
  EXPECT_EQ(Shown(), typed);
  EXPECT_EQ(Screen().Message, "1-Text,x/1/\r\n2-Button,key/1/,x/1/\r\n3-e");
  Undo();
  Undo();
  EXPECT_EQ(Shown(), "1-Text,x/1/\n2-Button,key/1/,x/1/");
  EXPECT_EQ(Screen().Message, kScript);
}

// Opening the Objects menu (it renumbers the box's lines) and choosing a
// template from it are edits of the script like any other: Ctrl+Z takes
// the template out of the box and the record, then shows the lines as
// typed, then takes the typing back; Ctrl+Y goes forward again.
TEST_F(Qmx64ScriptKeys, ATemplateIsUndoneLikeTyping) {
  ClickLine(1);
  Press(Qt::Key_Home);
  Press(Qt::Key_Tab);
  ASSERT_EQ(Shown(), IndentedBox(4));
  auto* bar = editor->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  QAction* objects = nullptr;
  for (QAction* a : bar->actions())
    if (a->text() == "&Objects") objects = a;
  ASSERT_NE(objects, nullptr);
  WhenMenuShows([](QMenu& m) {
    QAction* a = ActionOf(m, "Rectangle");
    ASSERT_NE(a, nullptr);
    a->trigger();
  });
  Click(bar, bar->actionGeometry(objects).center());
  QApplication::processEvents();
  const std::string inserted = IndentedRecord(4) + "\r\n3-Rectangle,x/1/,y/1/,clr/w/,w/30/,h/20/";
  ASSERT_EQ(Screen().Message, inserted);
  const std::string insertedBox = "1-Text,x/1/\n2-    2-Button,key/1/,x/1/\n3-Rectangle,x/1/,y/1/,clr/w/,w/30/,h/20/";
  ASSERT_EQ(Shown(), insertedBox);
  ASSERT_EQ(QApplication::focusWidget(), edit);
  Undo();
  EXPECT_EQ(Shown(), "1-Text,x/1/\n2-    2-Button,key/1/,x/1/");
  EXPECT_EQ(Screen().Message, IndentedRecord(4));
  Undo();
  EXPECT_EQ(Shown(), IndentedBox(4));
  EXPECT_EQ(Screen().Message, IndentedRecord(4));
  Undo();
  EXPECT_EQ(Shown(), kOpenedBox);
  EXPECT_EQ(Screen().Message, kScript);
  Redo();
  Redo();
  Redo();
  EXPECT_EQ(Shown(), insertedBox);
  EXPECT_EQ(Screen().Message, inserted);
}

}  // namespace
}  // namespace qmx::test
