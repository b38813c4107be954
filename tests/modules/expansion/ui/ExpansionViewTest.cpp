// The expansion module windows and the assignment dialog as a user works
// them: opened by a double click on the module's icon in the project window,
// edited with mouse clicks and typed keys on the widgets the renderer made,
// closed by OK or the close box, and opened again.
//
// With QMX_SCREENSHOT_DIR set a picture of each window is kept there; with
// QMX_EXPANSION_PDF_DIR set the module's data and pinout sheets are printed
// there as PDF files.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "modules/expansion/frmAssign50.h"
#include "modules/expansion/frmObjQMX10to10.h"
#include "modules/expansion/frmObjQMX21.h"
#include "modules/expansion/frmObjQMX41.h"
#include "modules/expansion/frmObjQMX750.h"
#include "modules/expansion/ui/ExpansionViews.h"
#include "modules/expansion/ui/WorkAreaWindow.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"
#include "ui/ComboList.h"
#include "ui/GuiEvents.h"

namespace qmx::test {
namespace {

using ui::FormView;

void Screenshot(QWidget* w, const std::string& name) {
  const char* dir = std::getenv("QMX_SCREENSHOT_DIR");
  if (!dir || !w) return;
  w->grab().save(QDir(dir).filePath(QString::fromStdString(name) + ".png"));
}

void Mouse(QWidget* w, QEvent::Type type, QPoint at) {
  QMouseEvent e(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Click(QWidget* w, QPoint at) {
  Mouse(w, QEvent::MouseButtonPress, at);
  Mouse(w, QEvent::MouseButtonRelease, at);
}
void Click(QWidget* w) { Click(w, w->rect().center()); }

void DoubleClick(QWidget* w, QPoint at) {
  Click(w, at);
  Mouse(w, QEvent::MouseButtonDblClick, at);
  Mouse(w, QEvent::MouseButtonRelease, at);
}

void Key(QWidget* w, int key, const QString& text = "") {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &release);
}

// Gives a widget of an active window the keyboard focus, as a click does.
void Focus(QWidget* w) {
  w->window()->activateWindow();
  QApplication::setActiveWindow(w->window());
  QApplication::processEvents();
  w->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
}

// Clears a line edit with End and backspaces, then types text, as a user.
void Retype(QWidget* w, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(w);
  ASSERT_NE(edit, nullptr);
  Click(edit);
  Key(edit, Qt::Key_End);
  for (int n = static_cast<int>(edit->text().size()); n > 0; --n) Key(edit, Qt::Key_Backspace, "\b");
  for (QChar c : text) Key(edit, c.toUpper().unicode(), QString(c));
}

using MessageAnswers = MessageBoxAnswers;

class ExpansionView : public ::testing::Test {
 protected:
  void SetUp() override {
    platform = std::make_unique<ui::QtPlatform>();
    ui::frmProjectView::Register();
    ui::ExpansionViews::Register();
    project = std::make_unique<frmProject>();
    project->Form_Load("");
    project->Show(false);
    // The work-area menu's items are run directly.
    project->PopupMenu = [](const std::string&) {};
    QWidget* main = platform->WindowOf(*project);
    ASSERT_NE(main, nullptr);
    main->resize(800, 600);
    work = main->findChild<ui::WorkAreaWidget*>();
    ASSERT_NE(work, nullptr);
  }
  void TearDown() override {
    if (frmAssign50::Shared().IsLoaded()) frmAssign50::Shared().Raise("cmdCancel_Click");
    project.reset();
    platform.reset();
  }

  // Adds a module from the work-area menu at a point of the work area.
  ModuleWindow& Add(const std::string& item, float left, float top) {
    EventArgs e;
    e.Button = 2;
    e.X = left;
    e.Y = top;
    project->Raise("WorkArea_MouseDown", e);
    key = "L" + std::to_string(project->WindowCounter);
    project->Raise(item + "_Click");
    return *project->colIcons.Item(key);
  }
  // Double-clicks the module's icon; returns the window that opened.
  QWidget* OpenFromIcon(ModuleWindow& w) {
    int icon = -1;
    for (const auto& [i, tag] : project->IconTag)
      if (tag == key) icon = i;
    work->Refresh();
    DoubleClick(work, work->IconRect(icon).center());
    QWidget* window = platform->WindowOf(w);
    if (window) QApplication::processEvents();
    return window && window->isVisible() ? window : nullptr;
  }
  static QWidget* Control(QWidget* window, const std::string& name, int index = -1) {
    return FormView::FindControl(window, name, index);
  }
  // Prints a sheet into a PDF file when QMX_EXPANSION_PDF_DIR names a folder.
  template <class Print>
  void Pdf(const std::string& name, Print print) {
    const char* dir = std::getenv("QMX_EXPANSION_PDF_DIR");
    if (!dir) return;
    platform->PdfOutput = std::string(dir) + "/" + name + ".pdf";
    if (PrinterSurface* p = platform->StartPrintJob(name)) print(*p);
    platform->PdfOutput.clear();
  }

  std::unique_ptr<ui::QtPlatform> platform;
  std::unique_ptr<frmProject> project;
  ui::WorkAreaWidget* work = nullptr;
  std::string key;
};

TEST_F(ExpansionView, TwelveOutputWindow) {
  auto& w = dynamic_cast<frmObjQMX41&>(Add("mnuAddQMX741", 1200, 1200));
  QWidget* window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_NE(qobject_cast<ui::WorkAreaWindow*>(window), nullptr);
  EXPECT_EQ(window->windowTitle(), "QMX741: QMX741");
  Retype(Control(window, "txtValveName", 0), "Pump");
  Click(Control(window, "chkLED", 0));
  Retype(Control(window, "txtName"), "Lamps");
  EXPECT_EQ(window->windowTitle(), "QMX741: Lamps");
  Screenshot(window, "qmx741_window");
  // The close box keeps every edit.
  window->close();
  EXPECT_EQ(w.OutputName[0], "Pump");
  EXPECT_EQ(w.LEDOutput[0], 1);
  EXPECT_EQ(w.MyName, "Lamps");

  window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(window, "txtValveName", 0))->text(), "Pump");
  EXPECT_TRUE(qobject_cast<QCheckBox*>(Control(window, "chkLED", 0))->isChecked());
  EXPECT_FALSE(qobject_cast<QCheckBox*>(Control(window, "chkLED", 1))->isChecked());

  // An output name is taken as typed; a module name typed with a space
  // loses it when its box is left, with the message.
  {
    MessageAnswers answers;
    Retype(Control(window, "txtValveName", 1), "Work Light");
    Retype(Control(window, "txtName"), "Lamp Rack");
    QTest::keyClick(Control(window, "txtName"), Qt::Key_Tab);
    QApplication::processEvents();
    window->close();
    EXPECT_EQ(answers.Texts,
              (std::vector<std::string>{"Space(s) are not allowed in names! I am removing them."}));
  }
  EXPECT_EQ(w.OutputName[1], "Work Light");
  EXPECT_EQ(w.MyName, "LampRack");
  w.MasterProgramName = [] { return std::string("ProgramName_v000"); };
  Pdf("qmx741_data", [&](PrinterSurface& p) { w.Print_Data_Sheet(p); });
  Pdf("qmx741_pinout", [&](PrinterSurface& p) { w.Print_Pinout_Sheet(p); });
}

// The Mac ID check runs again whenever the user turns to another window of
// the tool: a node of 32 the window opened with is caught then, once.
TEST_F(ExpansionView, TwelveOutputWindowChecksItsMacIdWhenTheUserTurnsAway) {
  auto& w = dynamic_cast<frmObjQMX41&>(Add("mnuAddQMX741", 1200, 1200));
  w.Node = 32;  // as a project file may hold it
  MessageAnswers answers;
  QWidget* window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* box = qobject_cast<QDoubleSpinBox*>(Control(window, "txtNodeAddress"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->value(), 32);
  EXPECT_TRUE(answers.Texts.empty());
  QWidget* main = platform->WindowOf(*project);
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.Texts.empty(); }, 3000));
  EXPECT_EQ(answers.Texts, (std::vector<std::string>{"Do not use Mac ID = 32"}));
  QApplication::processEvents();
  EXPECT_EQ(w.Node, 33);
  EXPECT_EQ(box->value(), 33);
  EXPECT_TRUE(window->isVisible());
  // Back and away again: 33 passes.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  QTest::qWait(100);
  EXPECT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(w.Node, 33);
}

// "Clear Errors Only On Power Cycle" stands left of its box, and a click on
// the box ticks it.
TEST_F(ExpansionView, TwelveOutputWindowShowsTheClearErrorsCaptionLeftOfItsBox) {
  auto& w = dynamic_cast<frmObjQMX41&>(Add("mnuAddQMX741", 1200, 1200));
  QWidget* window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  auto* check = qobject_cast<QCheckBox*>(Control(window, "ClearErrors"));
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->text(), "Clear Errors Only On Power Cycle");
  QStyleOptionButton opt;
  opt.initFrom(check);
  opt.text = check->text();
  const QRect indicator = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &opt, check);
  const QRect caption = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check);
  EXPECT_GE(indicator.left(), caption.left() + QFontMetrics(check->font()).horizontalAdvance(check->text()));
  QTest::mouseClick(check, Qt::LeftButton, {}, indicator.center());
  EXPECT_EQ(w.ClearErrorsByReset, 1);
  Screenshot(window, "qmx741_clear_errors");
  window->setWindowState(Qt::WindowMaximized);
  QApplication::processEvents();
  Screenshot(window, "qmx741_window_maximised");
}

// The mixed I/O window's caption: "QMX750: " and the name as it opens
// with no name; the name box's change gives "QMX 750: " and the name.
TEST_F(ExpansionView, MixedIOWindowCaption) {
  auto& w = dynamic_cast<frmObjQMX750&>(Add("mnuAddQMX750", 3600, 1200));
  w.MyName = "";
  QWidget* window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "QMX750: ");
  Retype(Control(window, "txtName"), "Pump");
  EXPECT_EQ(window->windowTitle(), "QMX 750: Pump");
  window->close();
  window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "QMX 750: Pump");
  Retype(Control(window, "txtName"), "");
  EXPECT_EQ(window->windowTitle(), "QMX 750: ");
  window->close();
  window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "QMX750: ");
  Screenshot(window, "qmx750_window_unnamed");
  window->setWindowState(Qt::WindowMaximized);
  QApplication::processEvents();
  Screenshot(window, "qmx750_window_maximised");
}

TEST_F(ExpansionView, FortyInputWindowAndItsInputDialog) {
  auto& w = dynamic_cast<frmObjQMX21&>(Add("mnuAddQMX722", 2400, 1200));
  QWidget* window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "QMX722: QMX722");
  Screenshot(window, "qmx722_window");
  Click(Control(window, "DigIn", 4));
  QWidget* dialog = platform->WindowOf(w.DigInputDialog());
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "QMX722 \"QMX722\" : Digital Input 5");
  Retype(Control(dialog, "txtName"), "Door");
  Screenshot(dialog, "qmx722_input_dialog");
  Click(Control(dialog, "cmdAccept"));
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(w.DigIn(4).MyName, "Door");
  EXPECT_EQ(qobject_cast<QPushButton*>(Control(window, "DigIn", 4))->text(), "5: Door");

  // Cancel discards what was typed.
  Click(Control(window, "DigIn", 4));
  Retype(Control(dialog, "txtName"), "Gate");
  Click(Control(dialog, "cmdCancel"));
  EXPECT_EQ(w.DigIn(4).MyName, "Door");

  window->close();
  window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(qobject_cast<QPushButton*>(Control(window, "DigIn", 4))->text(), "5: Door");
  w.MasterProgramName = [] { return std::string("ProgramName_v000"); };
  Pdf("qmx722_data", [&](PrinterSurface& p) { w.Print_Data_Sheet(p); });
  Pdf("qmx722_pinout", [&](PrinterSurface& p) { w.Print_Pinout_Sheet(p); });
}

TEST_F(ExpansionView, MixedIOWindowAndTheAssignmentDialog) {
  auto& w = dynamic_cast<frmObjQMX750&>(Add("mnuAddQMX750", 3600, 1200));
  w.DigIn(0).MyName = "Start";
  w.AnaIn(0).MyName = "Lvl";
  w.OutGroup(0).MyName = "Valve";
  w.OutGroup(0).OutAName = "VA";
  w.OutGroup(0).OutBName = "VB";
  QWidget* window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "QMX 750: QMX750");
  EXPECT_EQ(qobject_cast<QPushButton*>(Control(window, "btnOutGroup", 0))->text().remove('\r'),
            "1: Valve\nVA\nVB");
  Screenshot(window, "qmx750_window");

  frmAssign50& d = frmAssign50::Shared();
  Click(Control(window, "AssignIO"));
  QWidget* dialog = platform->WindowOf(d);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "QMX 750: Assign Input / Output Logic");
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(dialog, "txtName", 0))->text(), "QMX750.Valve.Enable");
  Screenshot(dialog, "assign_dialog_group1");
  auto* tabs = dialog->findChild<QTabBar*>("Tab1_tabs");
  ASSERT_NE(tabs, nullptr);
  // Tick the enable row: it takes the first digital input.
  Click(Control(dialog, "Check1", 0));
  Click(tabs, tabs->tabRect(5).center());
  EXPECT_EQ(d.ShownTab(), 6);
  Retype(Control(dialog, "txtName", 0), "Tank");
  Screenshot(dialog, "assign_dialog_mail_names");
  Click(Control(dialog, "cmdAccept"));
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(w.Assignments().MailInput[0], "Tank");
  EXPECT_EQ(w.Assignments().AsnEnable[0], 1);

  // Opened again it shows the stored names; Cancel drops new edits.
  Click(Control(window, "AssignIO"));
  ASSERT_TRUE(dialog->isVisible());
  Click(tabs, tabs->tabRect(5).center());
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(dialog, "txtName", 0))->text(), "Tank");
  Retype(Control(dialog, "txtName", 0), "Silo");
  Click(tabs, tabs->tabRect(3).center());
  Screenshot(dialog, "assign_dialog_functions");
  Click(Control(dialog, "cmdCancel"));
  EXPECT_EQ(w.Assignments().MailInput[0], "Tank");

  // The node box takes a typed value; the window keeps it when reopened.
  auto* node = qobject_cast<QDoubleSpinBox*>(Control(window, "txtNodeAddress"));
  ASSERT_NE(node, nullptr);
  QLineEdit* nodeText = node->findChild<QLineEdit*>();
  Click(nodeText);
  Key(nodeText, Qt::Key_End);
  Key(nodeText, Qt::Key_Backspace, "\b");
  Key(nodeText, Qt::Key_Backspace, "\b");
  Key(nodeText, Qt::Key_1, "1");
  Key(nodeText, Qt::Key_2, "2");
  Key(nodeText, Qt::Key_Return, "\r");
  EXPECT_EQ(w.Node, 12);
  window->close();
  window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(qobject_cast<QDoubleSpinBox*>(Control(window, "txtNodeAddress"))->value(), 12);
  Pdf("qmx750_channels", [&](PrinterSurface& p) { w.Print_Channel_Sheet(p); });
  Pdf("qmx750_functions", [&](PrinterSurface& p) { w.Print_Transfer_Sheet(p); });
  Pdf("qmx750_pinout", [&](PrinterSurface& p) { w.Print_Pinout_Sheet(p); });
}

// A new module's assignment dialog as the user meets it: every locked row
// shows the first entry of its list and stores it with OK, the free rows
// stay unassigned, the focus starts on a control the user can work, and the
// row captions, which are never read, take no typing.
TEST_F(ExpansionView, AssignmentDialogLockedRowsShowTheirFirstEntryAndTheFocusStartsOnARow) {
  auto& w = dynamic_cast<frmObjQMX750&>(Add("mnuAddQMX750", 3600, 1200));
  w.OutGroup(0).ProcessSelection = 1;  // the feedback row shows too
  // A transfer function input and a mail output left without a choice, as
  // a project file may hold them.
  w.Assignments().AsnIn[2] = 0;
  w.Assignments().AsnUser[1] = 0;
  const clsQMX50 before = w.Assignments();
  QWidget* window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  frmAssign50& d = frmAssign50::Shared();
  Click(Control(window, "AssignIO"));
  QWidget* dialog = platform->WindowOf(d);
  ASSERT_TRUE(dialog && dialog->isVisible());
  // The dialog takes the keyboard as a window manager gives it to a new
  // window (offscreen, the window that opened it keeps it otherwise).
  {
    QWidget other;
    other.show();
    (void)QTest::qWaitForWindowActive(&other);
  }
  dialog->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
  ASSERT_EQ(QApplication::activeWindow(), dialog);
  auto combo = [&](int row) { return qobject_cast<QComboBox*>(Control(dialog, "Combo1", row)); };
  auto check = [&](int row) { return qobject_cast<QCheckBox*>(Control(dialog, "Check1", row)); };

  // The command and feedback rows: ticked, locked, on the first mail input.
  for (int row : {4, 5}) {
    ASSERT_TRUE(combo(row) && check(row)) << row;
    EXPECT_TRUE(check(row)->isChecked()) << row;
    EXPECT_FALSE(check(row)->isEnabled()) << row;
    EXPECT_EQ(combo(row)->currentText().toStdString(), "QMX750.Mail_Input1") << row;
  }
  // The free rows: clear, nothing chosen.
  EXPECT_FALSE(check(0)->isChecked());
  EXPECT_EQ(combo(0)->currentIndex(), -1);

  // The first focus is the first row's box, which the space bar ticks.
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus, check(0)) << focus->objectName().toStdString() << " "
                             << focus->property("index").toInt();
  Screenshot(dialog, "assign_dialog_new_module");
  QTest::keyClick(focus, Qt::Key_Space);
  EXPECT_TRUE(check(0)->isChecked());
  EXPECT_EQ(combo(0)->currentIndex(), 0);
  // The row captions are read-only: a click and keys change nothing.
  auto* caption = qobject_cast<QLineEdit*>(Control(dialog, "txtName", 0));
  ASSERT_NE(caption, nullptr);
  EXPECT_TRUE(caption->isReadOnly());
  QTest::mouseClick(caption, Qt::LeftButton);
  QTest::keyClicks(caption, "Xy");
  EXPECT_EQ(caption->text().toStdString(), "QMX750..Enable");
  // The mail names are typed in the same boxes, which then look editable.
  auto* tabs = dialog->findChild<QTabBar*>("Tab1_tabs");
  ASSERT_NE(tabs, nullptr);
  const QColor captionBack = caption->palette().color(QPalette::Base);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(5).center());
  EXPECT_FALSE(caption->isReadOnly());
  EXPECT_NE(caption->palette().color(QPalette::Base), captionBack);

  // The transfer function input and the mail output without a choice show
  // the first entry once their tabs are shown, and store it; the rows that
  // hold a choice keep it.
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
  EXPECT_TRUE(caption->isReadOnly());
  EXPECT_EQ(caption->palette().color(QPalette::Base), captionBack);
  EXPECT_EQ(combo(2)->currentText().toStdString(), "QMX750.Mail_Input1");
  EXPECT_EQ(combo(0)->currentIndex(), before.AsnIn[0] - 1);
  Screenshot(dialog, "assign_dialog_functions_new_module");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
  EXPECT_EQ(combo(1)->currentText().toStdString(), "QMX750.Mail_Input1");
  EXPECT_EQ(combo(0)->currentIndex(), before.AsnUser[0] - 1);
  QTest::mouseClick(qobject_cast<QPushButton*>(Control(dialog, "cmdAccept")), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  const clsQMX50& r = w.Assignments();
  EXPECT_EQ(r.AsnCommand[0], 1);
  EXPECT_EQ(r.AsnFeedback[0], 1);
  clsQMX50 expected = before;
  expected.AsnIn[2] = 1;
  expected.AsnUser[1] = 1;
  EXPECT_EQ(r.AsnIn, expected.AsnIn);
  EXPECT_EQ(r.AsnUser, expected.AsnUser);
  // The ticked row stores its first entry; free rows and the tabs never
  // shown keep what they held.
  EXPECT_EQ(r.AsnEnable[0], 1);
  EXPECT_EQ(r.AsnDir[0], 0);
  EXPECT_EQ(r.AsnCommand[1], 0);
  EXPECT_EQ(r.AsnCommand[2], 0);
}

// Enter in an opened list of the assignment dialog takes the entry and keeps
// the dialog open; Enter on the closed list is the dialog's OK.
TEST_F(ExpansionView, EnterInAnOpenAssignmentListPicksTheEntryOnly) {
  auto& w = dynamic_cast<frmObjQMX750&>(Add("mnuAddQMX750", 3600, 1200));
  w.DigIn(0).MyName = "Start";
  w.DigIn(1).MyName = "Stop";
  QWidget* window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  frmAssign50& d = frmAssign50::Shared();
  Click(Control(window, "AssignIO"));
  QWidget* dialog = platform->WindowOf(d);
  ASSERT_TRUE(dialog && dialog->isVisible());
  Click(Control(dialog, "Check1", 0));  // the enable row takes the first entry
  auto* list = qobject_cast<QComboBox*>(Control(dialog, "Combo1", 0));
  ASSERT_NE(list, nullptr);
  Focus(list);
  const int before = list->currentIndex();
  ASSERT_LT(before + 1, list->count());
  OpenedList opened;
  ASSERT_NO_FATAL_FAILURE(EnterOnTheNextEntryOfTheOpenedList(list, opened));
  QAbstractItemView* popup = opened.Popup;
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(list->currentIndex(), before + 1);
  EXPECT_EQ(d.Ctl("Combo1", 0).ListIndex(), before + 1);
  EXPECT_EQ(w.Assignments().AsnEnable[0], 0);  // nothing stored yet
  // Enter on the closed list presses OK: the row's choice is stored.
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(w.Assignments().AsnEnable[0], before + 2);
}

TEST_F(ExpansionView, LinkWindow) {
  auto& w = dynamic_cast<frmObjQMX10to10&>(Add("mnuAddQMX10to10", 4800, 1200));
  EXPECT_EQ(w.MyName, "MastertoMaster");
  QWidget* window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "QMX to QMX");
  Retype(Control(window, "txtName"), "Link2");
  Retype(Control(window, "txtSendDataName", 0), "Cmd");
  Retype(Control(window, "txtReceiveDataName", 3), "Ack");
  Screenshot(window, "link_window");
  window->close();
  EXPECT_EQ(w.MyName, "Link2");
  EXPECT_EQ(w.SendName[0], "Cmd");
  EXPECT_EQ(w.ReceiveName[3], "Ack");
  // The icon's caption follows the name.
  int icon = -1;
  for (const auto& [i, tag] : project->IconTag)
    if (tag == key) icon = i;
  EXPECT_EQ(project->Ctl("IconLbl", icon).Caption, "Link2");
  window = OpenFromIcon(w);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control(window, "txtReceiveDataName", 3))->text(), "Ack");
  w.MasterProgramName = [] { return std::string("ProgramName_v000"); };
  Pdf("link_data", [&](PrinterSurface& p) { w.Print_Data_Sheet(p); });
}

// Every window opens at a size that shows its whole layout: no scroll bar,
// not even a strip of one along its edge.
TEST_F(ExpansionView, WindowsOpenWithoutScrollBars) {
  const std::pair<const char*, float> kinds[] = {
      {"mnuAddQMX750", 1200}, {"mnuAddQMX722", 3600},
      {"mnuAddQMX725", 4800}, {"mnuAddQMX741", 6000}, {"mnuAddQMX745", 7200},
      {"mnuAddQMX10to10", 8400}};
  for (const auto& [item, left] : kinds) {
    ModuleWindow& w = Add(item, left, 2400);
    auto* window = qobject_cast<ui::WorkAreaWindow*>(OpenFromIcon(w));
    ASSERT_NE(window, nullptr) << item;
    // A window manager may still place and size the window.
    QTest::qWait(100);
    // Typing into the window changes its form, and the view follows it.
    if (QWidget* name = Control(window, "txtName")) Retype(name, "Unit1");
    QApplication::processEvents();
    Screenshot(window, std::string("first_size_") + item);
    EXPECT_FALSE(window->Area()->horizontalScrollBar()->isVisible()) << item;
    EXPECT_FALSE(window->Area()->verticalScrollBar()->isVisible()) << item;
    EXPECT_EQ(window->Area()->viewport()->size(), window->View()->size()) << item;
    window->close();
  }
}

// A window made smaller than its layout scrolls instead of cutting off.
TEST_F(ExpansionView, SmallWindowScrolls) {
  auto& w = Add("mnuAddQMX745", 1200, 2400);
  auto* window = qobject_cast<ui::WorkAreaWindow*>(OpenFromIcon(w));
  ASSERT_NE(window, nullptr);
  window->resize(200, 150);
  QApplication::processEvents();
  EXPECT_TRUE(window->Area()->verticalScrollBar()->isVisible());
  EXPECT_TRUE(window->Area()->horizontalScrollBar()->isVisible());
  EXPECT_GT(window->View()->height(), 150);
}

}  // namespace
}  // namespace qmx::test
