// The data logger's windows as the user meets them: opened from the logger's
// icon on the work area, driven with real mouse clicks and key presses on
// the rendered widgets, closed and opened again. With QMX_SCREENSHOT_DIR set,
// a picture of each window is saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <QToolButton>
#include <cstdlib>

#include "../LoggerTestSupport.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "modules/comms/frmQMX_LogInput.h"
#include "modules/comms/frmQMX_MessageEdit.h"
#include "modules/comms/ui/LoggerMessageListWidget.h"
#include "modules/comms/ui/LoggerViews.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"
#include "ui/ComboList.h"
#include "ui/FormControls.h"
#include "ui/GuiEvents.h"
#include "ui/Screenshot.h"
#include "ui/ShownProject.h"

namespace qmx::test {
namespace {


class LoggerViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::frmProjectView::Register();
    ui::LoggerViews::Register();
    tmp.Put("PUMP.TXT", "1, Default\r\n2,Pump on\r\n");
    const std::string file = tmp.Put("PUMP.QMX", LoggerFixture("PUMP.QMX"));
    main = OpenInProjectWindow(platform, project, file, tmp.dir.string(), tmp.Path("user/program"));
    ASSERT_NE(main, nullptr);
    logger = dynamic_cast<frmObjQMX70*>(project->colIcons.Item("QMX70"));
    ASSERT_NE(logger, nullptr);
  }
  void TearDown() override {
    project.reset();
    QApplication::processEvents();
  }

  // Double-clicks the logger's icon on the work area; returns its window.
  QWidget* OpenFromIcon() {
    auto* work = main->findChild<ui::WorkAreaWidget*>("WorkArea");
    EXPECT_NE(work, nullptr);
    int icon = -1;
    for (const auto& [index, tag] : project->IconTag)
      if (tag == "QMX70") icon = index;
    EXPECT_GE(icon, 0);
    QTest::mouseDClick(work, Qt::LeftButton, Qt::NoModifier, work->IconRect(icon).center());
    QWidget* w = platform.WindowOf(*logger);
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(w && w->isVisible());
    return w;
  }

  ui::QtPlatform platform;
  TempFolder tmp;
  std::unique_ptr<frmProject> project;
  QWidget* main = nullptr;
  frmObjQMX70* logger = nullptr;
};

TEST_F(LoggerViewTest, LoggerWindowFromItsIcon) {
  QWidget* w = OpenFromIcon();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "QMX 70: PumpLog");
  EXPECT_EQ(Widget<QAbstractButton>(w, "LogIn", 0)->text(), "1: Oil");
  EXPECT_EQ(Widget<QLineEdit>(w, "AllocatedMem", 2)->text(), "3072");
  EXPECT_EQ(Widget<QLineEdit>(w, "UsedMem")->text(), "4608");
  EXPECT_EQ(Widget<QLineEdit>(w, "FreeMem")->text(), "512");
  Screenshot(w, "logger_window");

  // Only a name's characters get into the name box.
  Retype(Widget<QLineEdit>(w, "txtNameLog1"), "Tank-Log!");
  EXPECT_EQ(logger->MyName, "TankLog");
  EXPECT_EQ(w->windowTitle(), "QMX 70: TankLog");
  auto* node = Widget<QDoubleSpinBox>(w, "txtNodeAddress");
  QLineEdit* nodeEdit = node->findChild<QLineEdit*>();
  QTest::mouseClick(nodeEdit, Qt::LeftButton);
  QTest::keyClick(nodeEdit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(nodeEdit, "45");
  QTest::keyClick(nodeEdit, Qt::Key_Return);
  EXPECT_EQ(logger->NodeAddress, 45);
  QTest::keyClick(nodeEdit, Qt::Key_Up);
  EXPECT_EQ(logger->NodeAddress, 46);

  // Closed with its close box and opened again, it shows what was typed.
  w->close();
  EXPECT_FALSE(logger->Visible);
  QWidget* again = OpenFromIcon();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Widget<QLineEdit>(again, "txtNameLog1")->text(), "TankLog");
  EXPECT_EQ(Widget<QDoubleSpinBox>(again, "txtNodeAddress")->value(), 46);
  EXPECT_NE(project->Build_Save_Text().find("    .MyName  = TankLog\r\n"), std::string::npos);
}

TEST_F(LoggerViewTest, AllocationDialogOkKeepsCancelDiscards) {
  QWidget* w = OpenFromIcon();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(Widget<QAbstractButton>(w, "LogIn", 3), Qt::LeftButton);
  frmQMX_LogInput& form = logger->LogInputDialog();
  QWidget* d = platform.WindowOf(form);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->windowTitle(), "QMX 70 \"PumpLog\" : Log Input 4");

  Retype(Widget<QLineEdit>(d, "txtNameLog"), "Alarms");
  QTest::mouseClick(Widget<QRadioButton>(d, "optEvent"), Qt::LeftButton);
  EXPECT_FALSE(Widget<QWidget>(d, "cmbScaleFactor", 0)->isVisible());
  EXPECT_FALSE(Widget<QWidget>(d, "txtVar1", 5)->isVisible());
  auto* count = Widget<QDoubleSpinBox>(d, "txtVarNum");
  QTest::mouseClick(count->findChild<QLineEdit*>(), Qt::LeftButton);
  QTest::keyClick(count->findChild<QLineEdit*>(), Qt::Key_Up);
  QTest::keyClick(count->findChild<QLineEdit*>(), Qt::Key_Up);
  EXPECT_TRUE(Widget<QWidget>(d, "txtVar1", 1)->isEnabled());
  EXPECT_FALSE(Widget<QWidget>(d, "txtVar1", 2)->isEnabled());
  Retype(Widget<QLineEdit>(d, "txtVar1", 1), "Overheat");
  auto* memory = Widget<QComboBox>(d, "cmbMemAmount");
  memory->setFocus(Qt::TabFocusReason);
  QTest::keyClick(memory, Qt::Key_Down);  // 0k -> 128k
  EXPECT_EQ(memory->currentText(), "128k");
  Screenshot(d, "allocation_dialog");

  QTest::mouseClick(Widget<QAbstractButton>(d, "cmdAccept"), Qt::LeftButton);
  EXPECT_FALSE(d->isVisible());
  const clsQMXLogIn& r = logger->LogIn(3);
  EXPECT_EQ(r.MyName, "Alarms");
  EXPECT_TRUE(r.LEvent);
  EXPECT_EQ(r.VarNum, 2);
  EXPECT_EQ(r.Var1[1], "Overheat");
  EXPECT_EQ(r.MemAmount, 1);
  EXPECT_EQ(Widget<QAbstractButton>(w, "LogIn", 3)->text(), "4: Alarms");
  EXPECT_EQ(Widget<QLineEdit>(w, "FreeMem")->text(), "384");

  // Reopened, it shows the allocation; Cancel throws the edits away.
  QTest::mouseClick(Widget<QAbstractButton>(w, "LogIn", 3), Qt::LeftButton);
  ASSERT_TRUE(d->isVisible());
  EXPECT_EQ(Widget<QLineEdit>(d, "txtNameLog")->text(), "Alarms");
  EXPECT_TRUE(Widget<QRadioButton>(d, "optEvent")->isChecked());
  EXPECT_EQ(Widget<QLineEdit>(d, "txtVar1", 1)->text(), "Overheat");
  Retype(Widget<QLineEdit>(d, "txtNameLog"), "Discarded");
  QTest::mouseClick(Widget<QRadioButton>(d, "optTrend"), Qt::LeftButton);
  EXPECT_TRUE(Widget<QWidget>(d, "cmbScaleFactor", 9)->isVisible());
  EXPECT_EQ(Widget<QComboBox>(d, "cmbScaleFactor", 1)->currentText(), "None");
  Screenshot(d, "allocation_dialog_trend");
  QTest::mouseClick(Widget<QAbstractButton>(d, "cmdCancel"), Qt::LeftButton);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(r.MyName, "Alarms");
  EXPECT_TRUE(r.LEvent);
  EXPECT_FALSE(r.Trend());
  EXPECT_EQ(Widget<QAbstractButton>(w, "LogIn", 3)->text(), "4: Alarms");
}

// The scan rate is taken when its box is left: a rate typed and left with
// Tab is the one OK stores, and the saved section holds it.
TEST_F(LoggerViewTest, ScanRateTypedAndLeftWithTabIsStored) {
  QWidget* w = OpenFromIcon();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(Widget<QAbstractButton>(w, "LogIn", 0), Qt::LeftButton);
  QWidget* d = platform.WindowOf(logger->LogInputDialog());
  ASSERT_TRUE(d && d->isVisible());
  Retype(Widget<QLineEdit>(d, "txtNameLog"), "Trends");
  QTest::mouseClick(Widget<QRadioButton>(d, "optTrend"), Qt::LeftButton);
  auto* scan = Widget<QDoubleSpinBox>(d, "txtScanRate");
  ASSERT_TRUE(scan && scan->isEnabled());
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  QTest::mouseClick(scan->findChild<QLineEdit*>(), Qt::LeftButton);
  ASSERT_TRUE(scan->hasFocus());
  QTest::keyClick(scan, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(scan, "2.5");
  QTest::keyClick(scan, Qt::Key_Tab);
  EXPECT_EQ(scan->text(), "2.5 s");  // tenths, as the allocation holds it
  QTest::mouseClick(Widget<QAbstractButton>(d, "cmdAccept"), Qt::LeftButton);
  ASSERT_FALSE(d->isVisible());
  EXPECT_EQ(logger->LogIn(0).Scan, 25);
  EXPECT_NE(logger->Data_Save().find("      .Scan = 2.5\r\n"), std::string::npos);
}

// Enter in the opened "Memory Allocation" list takes the entry and leaves the
// dialog open, Escape there closes only the list; Enter on the closed list
// is the dialog's OK.
TEST_F(LoggerViewTest, EnterInAnOpenListPicksTheEntryOnly) {
  QWidget* w = OpenFromIcon();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(Widget<QAbstractButton>(w, "LogIn", 3), Qt::LeftButton);
  QWidget* d = platform.WindowOf(logger->LogInputDialog());
  ASSERT_TRUE(d && d->isVisible());
  const clsQMXLogIn& r = logger->LogIn(3);
  const int stored = r.MemAmount;
  auto* memory = Widget<QComboBox>(d, "cmbMemAmount");
  Focus(memory);
  const int before = memory->currentIndex();
  OpenedList opened;
  ASSERT_NO_FATAL_FAILURE(EnterOnTheNextEntryOfTheOpenedList(memory, opened));
  QAbstractItemView* popup = opened.Popup;
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(memory->currentIndex(), before + 1);
  EXPECT_EQ(r.MemAmount, stored);  // nothing committed yet
  // Escape in the opened list closes the list, not the dialog.
  QTest::keyClick(memory, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(popup->isVisible());
  QTest::keyClick(opened.Window, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(popup->isVisible());
  EXPECT_TRUE(d->isVisible());
  // Enter on the closed list presses OK.
  QTest::keyClick(memory, Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(r.MemAmount, before + 1);
}

TEST_F(LoggerViewTest, MessageEditorAddsSearchesAndWritesOnOk) {
  QWidget* w = OpenFromIcon();
  ASSERT_NE(w, nullptr);
  QTest::mouseClick(Widget<QAbstractButton>(w, "cmdMessage"), Qt::LeftButton);
  frmQMX_MessageEdit& form = logger->MessageEditor();
  QWidget* e = platform.WindowOf(form);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->windowTitle(), "Message Editor ");
  auto* listWidget = Widget<ui::LoggerMessageListWidget>(e, "CmbMessage");
  ASSERT_NE(listWidget, nullptr);
  QListWidget* list = listWidget->List();
  QLineEdit* listEdit = listWidget->Edit();
  EXPECT_EQ(list->count(), 2);

  Retype(Widget<QLineEdit>(e, "txtMsgNum"), "3");
  Retype(Widget<QLineEdit>(e, "txtMsg"), "Pump off, now");
  QTest::mouseClick(Widget<QAbstractButton>(e, "cmdAdd"), Qt::LeftButton);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(2)->text(), "3,Pump off, now");
  EXPECT_EQ(Widget<QLineEdit>(e, "txtMsgNum")->text(), "");

  // Typing into the list finds the entry and drops the list down; the keys
  // go on reaching the search while it is down.
  QTest::mouseClick(listEdit, Qt::LeftButton);
  QTest::keyClick(listEdit, Qt::Key_3);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(listEdit->text(), "3,Pump off, now");
  Screenshot(e, "message_editor");
  QTest::keyClick(listEdit, Qt::Key_Return);
  EXPECT_FALSE(list->isVisible());
  EXPECT_TRUE(e->isVisible());  // Enter takes the entry, it does not close the editor
  // Edit brings the whole message back into the boxes.
  QTest::mouseClick(Widget<QAbstractButton>(e, "cmdEdit"), Qt::LeftButton);
  EXPECT_EQ(Widget<QLineEdit>(e, "txtMsgNum")->text(), "3");
  EXPECT_EQ(Widget<QLineEdit>(e, "txtMsg")->text(), "Pump off, now");
  // A click on an entry of the dropped list selects it.
  QTest::mouseClick(listWidget->DropButton(), Qt::LeftButton);
  ASSERT_TRUE(list->isVisible());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->item(1)).center());
  EXPECT_FALSE(list->isVisible());
  EXPECT_EQ(listEdit->text(), "2,Pump on");

  QTest::mouseClick(Widget<QAbstractButton>(e, "cmdOK"), Qt::LeftButton);
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(tmp.Read("PUMP.TXT"), "1, Default\r\n2,Pump on\r\n3,Pump off, now\r\n");

  // Opened again, it reads the list it wrote.
  QTest::mouseClick(Widget<QAbstractButton>(w, "cmdMessage"), Qt::LeftButton);
  QWidget* again = platform.WindowOf(form);
  ASSERT_TRUE(again && again->isVisible());
  EXPECT_EQ(Widget<ui::LoggerMessageListWidget>(again, "CmbMessage")->List()->count(), 3);
  // Its close box writes the list as OK does.
  again->close();
  EXPECT_FALSE(form.Visible);
}

}  // namespace
}  // namespace qmx::test
