// The graphical display window and its script editor on screen (offscreen),
// driven with real mouse and key events on the rendered widgets: a screen
// added from the work area's menu, its editor opened by a double click on
// the icon, a script typed with the live check following, the editor
// closed and opened again with the text kept; templates from the Objects
// menu and the variable markers. With QMX_SCREENSHOT_DIR set, pictures of
// both windows are saved there.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>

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
  auto* field = Child<QDoubleSpinBox>(editor, "txtX", 0);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->maximum(), 191);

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

}  // namespace
}  // namespace qmx::test
