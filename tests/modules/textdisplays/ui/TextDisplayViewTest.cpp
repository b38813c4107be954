// The text display windows on screen (offscreen), driven with mouse and key
// events on the rendered widgets: a module window opened from its icon on
// the project's work area, screens added, copied and pasted through the
// pop-up menus and dragged, a screen editor opened by a double click,
// fields typed and toggled, the editor closed and opened again with the
// values kept. With QMX_SCREENSHOT_DIR set, pictures of the windows are
// saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <unistd.h>

#include "../TextDisplayTestSupport.h"
#include "base/ui/QtPlatform.h"
#include "modules/textdisplays/clsQMX60.h"
#include "modules/textdisplays/clsQMX65.h"
#include "modules/textdisplays/clsQMX66.h"
#include "modules/textdisplays/frmObjQMX60.h"
#include "modules/textdisplays/frmObjQMX65.h"
#include "modules/textdisplays/frmObjQMX66.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "modules/textdisplays/ui/ScreenWorkAreaWidget.h"
#include "modules/textdisplays/ui/TestDisplayWidget.h"
#include "modules/textdisplays/ui/TextDisplayViews.h"
#include "modules/textdisplays/ui/ctlTextInputForScreensView.h"
#include "ui/GuiEvents.h"
#include "ui/Screenshot.h"
#include "ui/ShownProject.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaView.h"
#include "workspace/ui/WorkAreaWidget.h"

namespace qmx::test {
namespace {

using ui::ScreenWorkAreaWidget;

std::vector<std::string> RowsOf(const ui::TestDisplayWidget* w) {
  std::vector<std::string> out;
  for (const QString& r : w->Rows()) out.push_back(r.toStdString());
  return out;
}

// Closes the next message box as soon as it shows (its OK), keeping its text.
void AnswerNextMessage(QString* text = nullptr) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, text] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      if (auto* mb = qobject_cast<QMessageBox*>(box); mb && text) *text = mb->text();
      box->close();
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start();
}

class TextDisplayViewTest : public ShownProjectTest {
 protected:
  void SetUp() override {
    ui::TextDisplayViews::Register();
    dir = std::filesystem::temp_directory_path() / ("qmx_textdisplays_ui_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    view.reset();
    project.reset();
    std::filesystem::remove_all(dir);
  }

  // A project of the new template and the given sections, shown with its
  // work area.
  void Open(const std::string& sections) { ShowProject("SCREENS.QMX", sections); }

  // Opens a module window with a double click on its project icon.
  QWidget* OpenModule(const std::string& key) {
    int icon = -1;
    for (const auto& [i, tag] : project->IconTag)
      if (tag == key && project->Ctl("IconObj", i).Visible) icon = i;
    EXPECT_GE(icon, 0) << key;
    DoubleClick(view->WorkArea(), view->WorkArea()->IconRect(icon).center());
    QWidget* window = qp.WindowOf(*project->colIcons.Item(key));
    EXPECT_NE(window, nullptr) << key;
    if (window) {
      EXPECT_TRUE(window->isVisible()) << key;
    }
    return window;
  }

  // Opens a screen's editor with a double click on its icon.
  QWidget* OpenEditor(QWidget* module, frmObjTextDisplay& w, int icon) {
    auto* work = module->findChild<ScreenWorkAreaWidget*>("WorkArea");
    DoubleClick(work, work->IconRect(icon).center());
    clsScreen* r = w.ScreenByKey("Key" + std::to_string(icon));
    EXPECT_TRUE(r && r->FormPointer);
    if (!r || !r->FormPointer) return nullptr;
    QWidget* editor = qp.WindowOf(*r->FormPointer);
    EXPECT_TRUE(editor && editor->isVisible());
    return editor;
  }

};

std::string Section60() {
  return "Begin QMX-60\r\n\r\n   .MyName  = QMX 60\r\n   .Node     = 5\r\n   .MyTop   = 1200\r\n"
         "   .MyLeft  = 2400\r\n\r\n" +
         Fixture("qmx60_main.blk") + "\r\nEnd QMX-60\r\n\r\n";
}

TEST_F(TextDisplayViewTest, QMX60WindowAndEditor) {
  Open(Section60());
  auto* w = dynamic_cast<frmObjQMX60*>(project->colIcons.Item("QMX60"));
  ASSERT_NE(w, nullptr);
  QWidget* module = OpenModule("QMX60");
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->windowTitle(), "QMX 60");
  auto* work = module->findChild<ScreenWorkAreaWidget*>("WorkArea");
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(work->IconRect(1), QRect(80, 48, 54, 32));

  // The work-area menu adds a screen where it was opened.
  WhenMenuShows([](QMenu& menu) {
    ASSERT_NE(ActionOf(menu, "Add Screen"), nullptr);
    EXPECT_FALSE(ActionOf(menu, "Paste Screen")->isVisible());
    ActionOf(menu, "Add Screen")->trigger();
  });
  Click(work, QPoint(300, 200), Qt::RightButton);
  ASSERT_EQ(w->ScreenCount(), 2);
  EXPECT_EQ(w->Screen(1).MyName, "Screen2");
  EXPECT_EQ(w->Screen(1).Top, 3000 - 240);
  EXPECT_EQ(w->Screen(1).Left, 4500 - 405);
  // Dragging it snaps it to the grid.
  Drag(work, work->IconRect(2).center(), work->IconRect(2).center() + QPoint(41, 23));
  EXPECT_EQ(w->Screen(1).Left, 4680);
  EXPECT_EQ(w->Screen(1).Top, 3000 - 240 + 240);
  Screenshot(module, "qmx60_window");
  // Maximised, the frame fills the window but for the bars, and goes back.
  const QSize first = module->size();
  module->setWindowState(Qt::WindowMaximized);
  QApplication::processEvents();
  auto* frame = module->findChild<QWidget*>("BorderPic");
  ASSERT_NE(frame, nullptr);
  EXPECT_GT(module->width(), first.width());
  EXPECT_GE(frame->width(), module->width() - 18);
  EXPECT_GE(frame->height(), module->height() - 18);
  Screenshot(module, "qmx60_window_maximised");
  module->setWindowState(Qt::WindowNoState);
  module->resize(first);
  QApplication::processEvents();
  EXPECT_EQ(frame->size(), first - QSize(18, 18));

  // The editor of the first screen.
  QWidget* editor = OpenEditor(module, *w, 1);
  ASSERT_NE(editor, nullptr);
  clsScreen& main = w->Screen(0);
  frmScreenSetup& e = *main.FormPointer;
  EXPECT_EQ(editor->windowTitle(), "QMX 60 Setup");
  auto* name = Child<QLineEdit>(editor, "txtName");
  auto* message = Child<ui::ctlTextInputForScreensView>(editor, "txtMessage");
  auto* test = Child<ui::TestDisplayWidget>(editor, "TestDisplay");
  ASSERT_TRUE(name && message && test);
  EXPECT_EQ(name->text(), "Main");
  EXPECT_EQ(message->toPlainText(), "Pump RUN\n  Speed\n\n");
  EXPECT_EQ(RowsOf(test), (std::vector<std::string>{"Pump RUN         On ", "  Speed      12.3   ",
                                                     std::string(20, ' '), std::string(20, ' ')}));
  Screenshot(editor, "qmx60_editor");

  // Typing a name renames the screen and its icon's label at once.
  Focus(name);
  EXPECT_EQ(name->selectedText(), "Main");  // the box selects its name on focus
  TypeText(name, "Pump Page");
  EXPECT_EQ(main.MyName, "Pump Page");
  EXPECT_EQ(w->Ctl("IconLbl", 1).Caption, "Pump Page");
  // Leaving the box for the message removes the space, with one message.
  QString shown;
  AnswerNextMessage(&shown);
  Focus(message);
  EXPECT_EQ(shown, "Space(s) are not allowed in names! I am removing them.");
  EXPECT_EQ(main.MyName, "PumpPage");
  EXPECT_EQ(name->text(), "PumpPage");

  // Typing in the message redraws the test display.
  Key(message, Qt::Key_End, QString(), Qt::ControlModifier);
  TypeText(message, "Low");
  EXPECT_EQ(main.Message, "Pump RUN\r\n  Speed\r\n\r\nLow");
  EXPECT_EQ(RowsOf(test)[3], "Low" + std::string(17, ' '));

  // Variable 3 becomes a percentage at column 5, row 3.
  auto* type3 = Child<QComboBox>(editor, "lstType", 2);
  ASSERT_NE(type3, nullptr);
  Focus(type3);
  Key(type3, Qt::Key_Down);
  EXPECT_EQ(main.VarType(2), 1);
  auto* x3 = Child<QDoubleSpinBox>(editor, "txtX", 2);
  Focus(x3);
  x3->selectAll();
  TypeText(x3, "5");
  Key(x3, Qt::Key_Return, "\r");
  EXPECT_EQ(main.x(2), 5);
  EXPECT_EQ(RowsOf(test)[2], "    100" + std::string(13, ' '));

  // Variable 2's button turns its state off.
  auto* button = Child<QAbstractButton>(editor, "BtnValue", 1);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "On");
  Click(button, button->rect().center());
  EXPECT_EQ(main.BtnValue(1), 0);
  EXPECT_EQ(button->text(), "Off");
  EXPECT_EQ(RowsOf(test)[0], "Pump RUN         Off");

  // A click on the test display (its focus by the mouse) puts the focus
  // into the message box; Tab passes it by.
  EXPECT_EQ(test->focusPolicy(), Qt::ClickFocus);
  Focus(test);
  EXPECT_EQ(QApplication::focusWidget(), message);
  EXPECT_EQ(e.Focus(), &e.Ctl("txtMessage"));

  // Closing keeps every change; the editor opens again on them.
  editor->close();
  QApplication::processEvents();
  EXPECT_EQ(main.FormPointer, nullptr);
  editor = OpenEditor(module, *w, 1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(Child<QLineEdit>(editor, "txtName")->text(), "PumpPage");
  EXPECT_EQ(Child<QDoubleSpinBox>(editor, "txtX", 2)->value(), 5);
  EXPECT_EQ(Child<QComboBox>(editor, "lstType", 2)->currentText(), "0 to 100%");
  EXPECT_EQ(Child<QAbstractButton>(editor, "BtnValue", 1)->text(), "Off");
  editor->close();

  // The node box: typed, kept when the window closes and opens again.
  auto* node = Child<QDoubleSpinBox>(module, "txtNode");
  ASSERT_NE(node, nullptr);
  Focus(node);
  node->selectAll();
  TypeText(node, "12");
  Key(node, Qt::Key_Return, "\r");
  EXPECT_EQ(w->Node, 12);
  module->close();
  QApplication::processEvents();
  EXPECT_FALSE(w->IsLoaded());
  module = OpenModule("QMX60");
  EXPECT_EQ(Child<QDoubleSpinBox>(module, "txtNode")->value(), 12);
  EXPECT_EQ(module->findChild<ScreenWorkAreaWidget*>("WorkArea")->IconRect(2).topLeft(), QPoint(312, 200));
  module->close();
}

TEST_F(TextDisplayViewTest, CopyAndPasteThroughTheMenus) {
  Open(Section60());
  auto* w = dynamic_cast<frmObjQMX60*>(project->colIcons.Item("QMX60"));
  QWidget* module = OpenModule("QMX60");
  ASSERT_TRUE(w && module);
  auto* work = module->findChild<ScreenWorkAreaWidget*>("WorkArea");
  WhenMenuShows([](QMenu& menu) { ActionOf(menu, "Copy")->trigger(); });
  Click(work, work->IconRect(1).center(), Qt::RightButton);
  EXPECT_EQ(qp.GetClipboardText(), "QMX60Clipboard\r\n" + w->Screen(0).Data_Save());
  WhenMenuShows([](QMenu& menu) {
    EXPECT_TRUE(ActionOf(menu, "Paste Screen")->isVisible());
    ActionOf(menu, "Paste Screen")->trigger();
  });
  Click(work, QPoint(200, 150), Qt::RightButton);
  ASSERT_EQ(w->ScreenCount(), 2);
  EXPECT_EQ(w->Screen(1).MyName, "Main");
  EXPECT_EQ(w->Screen(1).Left, 3000);
  EXPECT_EQ(w->Screen(1).Top, 2250);
  // Delete through the icon menu.
  WhenMenuShows([](QMenu& menu) { ActionOf(menu, "Delete")->trigger(); });
  Click(work, work->IconRect(2).center(), Qt::RightButton);
  EXPECT_EQ(w->ScreenCount(), 1);
  module->close();
}

TEST_F(TextDisplayViewTest, SerialDisplayWindowAndEditor) {
  clsQMX65 s;
  s.MyName = "Serial1";
  s.Message = "Ready";
  s.VarType(0) = 3;  // Supply V
  s.Value(0) = 24;
  s.x(0) = 20;
  s.y(0) = 1;
  Open("Begin QMX-65\r\n\r\n   .MyName  = QMX 65\r\n   .MyTop   = 1200\r\n   .MyLeft  = 3600\r\n\r\n" +
       s.Data_Save() + "\r\nEnd QMX-65\r\n\r\n");
  auto* w = dynamic_cast<frmObjQMX65*>(project->colIcons.Item("QMX65"));
  QWidget* module = OpenModule("QMX65");
  ASSERT_TRUE(w && module);
  EXPECT_EQ(module->windowTitle(), "QMX 65 (Serial Display)");
  EXPECT_FALSE(Child<QWidget>(module, "Frame1")->isVisible());
  Screenshot(module, "qmx65_window");
  QWidget* editor = OpenEditor(module, *w, 1);
  ASSERT_NE(editor, nullptr);
  auto* test = Child<ui::TestDisplayWidget>(editor, "TestDisplay");
  EXPECT_EQ(RowsOf(test), (std::vector<std::string>{"Ready              24.0 ", std::string(24, ' ')}));
  Screenshot(editor, "qmx65_editor");
  // The serial editor's name box does not select on focus.
  auto* name = Child<QLineEdit>(editor, "txtName");
  Focus(name);
  EXPECT_EQ(name->selectedText(), "");
  Key(name, Qt::Key_End);
  TypeText(name, "B");
  EXPECT_EQ(w->Screen(0).MyName, "Serial1B");
  // The test value of the supply voltage.
  auto* value = Child<QDoubleSpinBox>(editor, "txtValue", 0);
  Focus(value);
  value->selectAll();
  TypeText(value, "5");
  Key(value, Qt::Key_Return, "\r");
  EXPECT_EQ(w->Screen(0).Value(0), 5);
  EXPECT_EQ(RowsOf(test)[0], "Ready               5.0 ");
  editor->close();
  editor = OpenEditor(module, *w, 1);
  EXPECT_EQ(Child<QLineEdit>(editor, "txtName")->text(), "Serial1B");
  EXPECT_EQ(Child<QDoubleSpinBox>(editor, "txtValue", 0)->value(), 5);
  editor->close();
  module->close();
}

TEST_F(TextDisplayViewTest, VirtualDisplayWindowAndEditor) {
  clsQMX66 a, b;
  a.MyName = "Overview";
  a.Message = "Virtual display\r\nLine 2";
  a.VarType(0) = 14;  // 0.01 (s)
  a.Value(0) = 50;
  b.MyName = "Alarms";
  b.Top = 120;
  b.Left = 1440;
  Open("Begin QMX-66\r\n\r\n   .MyName  = Virtual Display\r\n   .MyTop   = 1200\r\n   .MyLeft  = 4800\r\n\r\n" +
       a.Data_Save() + "\r\n" + b.Data_Save() + "\r\nEnd QMX-66\r\n\r\n");
  auto* w = dynamic_cast<frmObjQMX66*>(project->colIcons.Item("QMX66"));
  QWidget* module = OpenModule("QMX66");
  ASSERT_TRUE(w && module);
  EXPECT_EQ(module->windowTitle(), "Virtual Display");
  EXPECT_EQ(module->findChild<ScreenWorkAreaWidget*>("WorkArea")->IconRect(2), QRect(96, 8, 45, 45));
  Screenshot(module, "qmx66_window");
  QWidget* editor = OpenEditor(module, *w, 1);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->windowTitle(), "Virtual Display Setup");
  auto* test = Child<ui::TestDisplayWidget>(editor, "TestDisplay");
  ASSERT_EQ(RowsOf(test).size(), 10u);
  EXPECT_EQ(RowsOf(test)[0], "Virtual display  0.50" + std::string(19, ' '));
  Screenshot(editor, "qmx66_editor");
  // A plain multi-line box holds the message.
  auto* message = Child<QPlainTextEdit>(editor, "txtMessage");
  ASSERT_NE(message, nullptr);
  Focus(message);
  // A new third line after "Line 2" (the message holds ten lines as read).
  Key(message, Qt::Key_Home, QString(), Qt::ControlModifier);
  Key(message, Qt::Key_Down);
  Key(message, Qt::Key_End);
  TypeText(message, "\nThird");
  const std::string eight = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
  EXPECT_EQ(w->Screen(0).Message, "Virtual display\r\nLine 2\r\nThird" + eight);
  EXPECT_EQ(RowsOf(test)[2], "Third" + std::string(35, ' '));
  editor->close();
  editor = OpenEditor(module, *w, 1);
  EXPECT_EQ(Child<QPlainTextEdit>(editor, "txtMessage")->toPlainText().toStdString(),
            "Virtual display\nLine 2\nThird\n\n\n\n\n\n\n\n");
  editor->close();
  module->close();
}

// The message box of each display's editor shows every line of its display
// whole, the longest too, inside the box's designed size and without
// scrolling: each line's first and last caret place lies in the viewport.
// The QMX61 and QMX62 windows edit their screens in the QMX60's editor.
TEST_F(TextDisplayViewTest, MessageBoxesShowEveryLineOfTheirDisplay) {
  auto full = [](const DisplayFamily& f) {
    std::string m;
    for (int k = 0; k < f.Lines; ++k) m += (k ? "\r\n" : "") + std::string(f.Width, static_cast<char>('A' + k));
    return m;
  };
  clsQMX60 s60;
  clsQMX65 s65;
  clsQMX66 s66;
  for (clsScreen* s : std::initializer_list<clsScreen*>{&s60, &s65, &s66}) s->Message = full(s->Family());
  Open("Begin QMX-60\r\n\r\n   .MyName  = QMX 60\r\n   .Node     = 5\r\n   .MyTop   = 1200\r\n"
       "   .MyLeft  = 2400\r\n\r\n" + s60.Data_Save() + "\r\nEnd QMX-60\r\n\r\n" +
       "Begin QMX-65\r\n\r\n   .MyName  = QMX 65\r\n   .MyTop   = 1200\r\n   .MyLeft  = 3600\r\n\r\n" +
       s65.Data_Save() + "\r\nEnd QMX-65\r\n\r\n" +
       "Begin QMX-66\r\n\r\n   .MyName  = Virtual Display\r\n   .MyTop   = 1200\r\n   .MyLeft  = 4800\r\n\r\n" +
       s66.Data_Save() + "\r\nEnd QMX-66\r\n\r\n");
  for (const char* key : {"QMX60", "QMX65", "QMX66"}) {
    auto* w = dynamic_cast<frmObjTextDisplay*>(project->colIcons.Item(key));
    ASSERT_NE(w, nullptr) << key;
    QWidget* module = OpenModule(key);
    ASSERT_NE(module, nullptr) << key;
    QWidget* editor = OpenEditor(module, *w, 1);
    ASSERT_NE(editor, nullptr) << key;
    QApplication::processEvents();
    const DisplayFamily& f = w->Screen(0).Family();
    auto* box = Child<QPlainTextEdit>(editor, "txtMessage");
    ASSERT_NE(box, nullptr) << key;
    // The box keeps the size its form gives it.
    const Control& design = w->Screen(0).FormPointer->Ctl("txtMessage");
    EXPECT_EQ(box->size(), QSize((design.Width + 14) / 15, (design.Height + 14) / 15)) << key;
    // The record keeps as many lines as it saves (four on the two-line
    // display); the display's lines show from the top, unscrolled.
    ASSERT_EQ(box->document()->blockCount(), std::max(f.Lines, f.SavedLines)) << key;
    EXPECT_EQ(box->verticalScrollBar()->value(), 0) << key;
    if (f.SavedLines <= f.Lines) {
      EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << key;
    }
    const QRect inside = box->viewport()->rect();
    int n = 1;
    for (QTextBlock b = box->document()->begin(); n <= f.Lines; b = b.next(), ++n) {
      EXPECT_EQ(b.text().size(), f.Width) << key << " line " << n;
      QTextCursor first(b), last(b);
      last.movePosition(QTextCursor::EndOfBlock);
      const QRect a = box->cursorRect(first), z = box->cursorRect(last);
      EXPECT_TRUE(inside.contains(a) && inside.contains(z))
          << key << " line " << n << ": " << a.x() << "," << a.y() << " to " << z.right() << ","
          << z.bottom() << " in " << inside.width() << "x" << inside.height();
    }
    Screenshot(editor, (std::string(key) + "_editor_full_message").c_str());
    editor->close();
    module->close();
  }
}

TEST_F(TextDisplayViewTest, TheNameCheckShowsTheEditorWithItsNameSelected) {
  clsQMX60 a, b;
  a.MyName = "Same";
  b.MyName = "same";
  Open("Begin QMX-60\r\n\r\n   .MyName  = QMX 60\r\n   .Node     = 5\r\n   .MyTop   = 1200\r\n"
       "   .MyLeft  = 2400\r\n\r\n" +
       a.Data_Save() + "\r\n" + b.Data_Save() + "\r\nEnd QMX-60\r\n\r\n");
  auto* w = dynamic_cast<frmObjQMX60*>(project->colIcons.Item("QMX60"));
  ASSERT_NE(w, nullptr);
  Init_Dupe_Check();
  QString shown;
  AnswerNextMessage(&shown);
  EXPECT_TRUE(w->DupeNameCheck());
  EXPECT_EQ(shown, "Same is a duplicate Name");
  QApplication::processEvents();
  clsScreen& second = w->Screen(1);
  ASSERT_NE(second.FormPointer, nullptr);
  QWidget* editor = qp.WindowOf(*second.FormPointer);
  ASSERT_TRUE(editor && editor->isVisible());
  auto* name = Child<QLineEdit>(editor, "txtName");
  EXPECT_EQ(name->text(), "same");
  EXPECT_EQ(name->selectedText(), "same");
  EXPECT_TRUE(qp.WindowOf(*w)->isVisible());
  editor->close();
  qp.WindowOf(*w)->close();
}

// Opening an editor leaves the record alone but for test values beyond
// their type's limits: a "Supply V" test value of 100 (read from the file,
// or a new variable's 100 when the type is chosen) shows as 30 in its box,
// on the test display and in the record, and the save writes 30. A column
// or row beyond its box's range shows as the record holds it.
TEST_F(TextDisplayViewTest, OpeningAnEditorOnScreenShowsOneTestValueEverywhere) {
  // Values the boxes cannot show: a row and column past their limits, a
  // supply voltage above 30, a name longer than the box, a damaged type.
  auto fill = [](clsQMX60& s, int32_t supply, int32_t unused) {
    s.MyName = "A_name_of_twenty_chr";
    s.Message = "  lead\r\ntrail  ";
    s.x(0) = 50;
    s.y(0) = 9;
    s.VarType(1) = 3;
    s.Value(1) = supply;
    s.VarType(2) = 30;
    s.Value(3) = unused;
  };
  clsQMX60 s, expected;
  fill(s, 100, -5);
  fill(expected, 100, -5);  // opening the editor changes nothing
  expected.MyName = "A_name_of_twenty";  // the name is read as its box shows it
  Open("Begin QMX-60\r\n\r\n   .MyName  = QMX 60\r\n   .Node     = 5\r\n   .MyTop   = 1200\r\n"
       "   .MyLeft  = 2400\r\n\r\n" +
       s.Data_Save() + "\r\nEnd QMX-60\r\n\r\n");
  auto* w = dynamic_cast<frmObjQMX60*>(project->colIcons.Item("QMX60"));
  QWidget* module = OpenModule("QMX60");
  ASSERT_TRUE(w && module);
  QWidget* editor = OpenEditor(module, *w, 1);
  ASSERT_NE(editor, nullptr);
  clsScreen& screen = w->Screen(0);
  auto* test = Child<ui::TestDisplayWidget>(editor, "TestDisplay");
  ASSERT_NE(test, nullptr);
  // The boxes show what the record holds, the column past the box's range
  // and the supply voltage above 30 too.
  EXPECT_EQ(Child<QDoubleSpinBox>(editor, "txtX", 0)->value(), 50);
  EXPECT_EQ(Child<QDoubleSpinBox>(editor, "txtX", 0)->text(), "50");
  EXPECT_EQ(Child<QDoubleSpinBox>(editor, "txtY", 0)->text(), "9");
  EXPECT_EQ(Child<QDoubleSpinBox>(editor, "txtValue", 1)->value(), 100);
  EXPECT_EQ(screen.Value(1), 100);
  EXPECT_EQ(Child<QComboBox>(editor, "lstType", 2)->currentIndex(), -1);
  Screenshot(editor, "qmx60_editor_supply_value");
  // Moving through the boxes with the keyboard changes nothing more.
  for (const char* name : {"txtName", "txtX", "txtY", "txtValue"}) {
    QWidget* box = Child<QWidget>(editor, name, std::string(name) == "txtName" ? -1 : 0);
    ASSERT_NE(box, nullptr) << name;
    Focus(box);
  }
  EXPECT_EQ(Bars(screen.Data_Save()), Bars(expected.Data_Save()));

  // A new variable (test value 100) made a supply voltage with the keys.
  auto* type5 = Child<QComboBox>(editor, "lstType", 4);
  ASSERT_NE(type5, nullptr);
  Focus(type5);
  for (int k = 0; k < 3; ++k) Key(type5, Qt::Key_Down);
  EXPECT_EQ(type5->currentText(), "Supply V");
  EXPECT_EQ(Child<QDoubleSpinBox>(editor, "txtValue", 4)->value(), 30);
  EXPECT_EQ(screen.Value(4), 30);
  EXPECT_EQ(RowsOf(test)[screen.y(4) - 1].substr(screen.x(4) - 1, 4), "30.0");
  editor->close();
  QApplication::processEvents();
  expected.VarType(4) = 3;
  expected.Value(4) = 30;
  EXPECT_EQ(Bars(screen.Data_Save()), Bars(expected.Data_Save()));
  module->close();
}

TEST_F(TextDisplayViewTest, DataSheetOnThePrinterBreaksItsPages) {
  // Twelve screens of the Virtual Display: about 420 lines of listing.
  std::string sections = "Begin QMX-66\r\n\r\n   .MyName  = Virtual Display\r\n   .MyTop   = 1200\r\n"
                         "   .MyLeft  = 4800\r\n\r\n";
  for (int k = 1; k <= 12; ++k) {
    clsQMX66 s;
    s.MyName = "Page" + std::to_string(k);
    s.Message = "Screen " + std::to_string(k) + "\r\nSecond line";
    s.VarType(0) = 13;
    sections += s.Data_Save() + "\r\n";
  }
  Open(sections + "End QMX-66\r\n\r\n");
  auto* w = dynamic_cast<frmObjQMX66*>(project->colIcons.Item("QMX66"));
  ASSERT_NE(w, nullptr);
  const char* keep = std::getenv("QMX_SCREENSHOT_DIR");
  const std::filesystem::path pdf =
      keep ? std::filesystem::path(keep) / "qmx66_data_sheet.pdf" : dir / "sheet.pdf";
  qp.PdfOutput = pdf.string();
  w->Data_Print();
  qp.PdfOutput.clear();
  std::ifstream in(pdf, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  const std::string text = bytes.str();
  ASSERT_EQ(text.rfind("%PDF-", 0), 0u);
  // Pages: every page object, not the page tree.
  int pages = 0;
  for (std::size_t at = 0; (at = text.find("/Type /Page", at)) != std::string::npos; at += 11)
    if (text.compare(at, 12, "/Type /Pages") != 0) ++pages;
  EXPECT_GE(pages, 3);
  EXPECT_LE(pages, 12);
}

}  // namespace
}  // namespace qmx::test
