// The input dialogs as the generic form renderer shows them: every named
// control is there at its place, and a click in the window reaches the
// dialog's model. With QMX_SCREENSHOT_DIR set, a picture of each window is
// saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <string>
#include <vector>

#include "channels/inputs/InputOwner.h"
#include "channels/inputs/ReferenceCurrentCheck.h"
#include "channels/inputs/frmQMX_AnaInput.h"
#include "channels/inputs/frmQMX_Calculate.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "channels/inputs/frmQMX_UniInput.h"
#include "RecordBinding.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "ui/GuiEvents.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

class Owner : public InputOwner, public ReferenceCurrentCheck {
 public:
  ModuleKind OwnerModule() const override { return ModuleKind::Master; }
  void Update_Captions() override { ++Captions; }
  int Captions = 0;
  bool CheckQMX7MaxCurrent(const ReferenceCurrentCandidate&) override { return true; }
  bool CheckQMX710MaxCurrent(const ReferenceCurrentCandidate&) override { return true; }
};

void screenshot(QWidget* w, const char* name) {
  const char* dir = std::getenv("QMX_SCREENSHOT_DIR");
  if (!dir || !w) return;
  QDir().mkpath(dir);
  w->grab().save(QDir(dir).filePath(QString(name) + ".png"));
}

// The widget of a control sits where the model puts it (15 twips a pixel).
void expectPlaced(QWidget* window, const Form& form, const char* name) {
  QWidget* w = FormView::FindControl(window, name);
  ASSERT_NE(w, nullptr) << name;
  const Control& c = form.Ctl(name);
  EXPECT_EQ(w->x(), c.Left / 15) << name;
  EXPECT_EQ(w->y(), c.Top / 15) << name;
  EXPECT_EQ(w->width(), c.Width / 15) << name;
}

// Answers every message box that comes up with the Return key, as a user
// does, keeping its text.
class MessageAnswers : public test::MessageBoxAnswers {
 public:
  // The window that has the focus again once a message box is answered.
  static QWidget* Focused(QWidget* window) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return window->focusWidget() ? window->focusWidget() : window;
  }
};

// A type-707 master's digital input "Dig_1" of the type "RPM Pulse Input".
clsQMXDigIn RpmInput(int calibrationMax, int limitMax) {
  clsQMXDigIn rec;
  test::Bind(rec, ProjectType::Qmx707, OwnerKind::Master);
  rec.MyName = "Dig_1";
  rec.InputType = 1;
  rec.RPMCallibrationMax = calibrationMax;
  rec.RPMLimitMax = limitMax;
  return rec;
}

// The dialog opened on rec as the master opens it: its window, active.
QWidget* OpenActive(QtPlatform& platform, frmQMX_DigInput& dlg, clsQMXDigIn& rec, Owner& owner) {
  if (!dlg.Open(rec, owner, "QMX707: Digital Input 1", 0)) return nullptr;
  QWidget* w = platform.WindowOf(dlg);
  if (w == nullptr) return nullptr;
  w->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
  return w;
}

}  // namespace

TEST(InputDialogsView, DigitalInputDialogOfAType707Master) {
  QtPlatform platform;
  Owner owner;
  clsQMXDigIn rec = RpmInput(3000, 3500);
  frmQMX_DigInput dlg;
  QWidget* w = OpenActive(platform, dlg, rec, owner);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "QMX707: Digital Input 1");
  for (const char* n : {"txtName", "DebounceTime", "lstInputPolarity", "lstToggle", "lstInputSelection",
                        "RPMCal", "rpmLimits", "txtPulseTimeOut", "txtPulsesPerRev", "cmdAccept", "cmdCancel"})
    expectPlaced(w, dlg, n);
  auto* types = qobject_cast<QListWidget*>(FormView::FindControl(w, "lstInputSelection"));
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->count(), 3);
  EXPECT_EQ(types->currentRow(), 1);
  screenshot(w, "digital_input_707");
  // A click on OK in the window closes the dialog and stores the record.
  auto* ok = qobject_cast<QAbstractButton*>(FormView::FindControl(w, "cmdAccept"));
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_FALSE(dlg.IsLoaded());
  EXPECT_EQ(rec.RPMCallibrationMax, 3000);
}

TEST(InputDialogsView, AnalogAndUniversalInputDialogs) {
  QtPlatform platform;
  Owner owner;
  clsQMXAnaIn ana;
  test::Bind(ana, ProjectType::Qmx710, OwnerKind::Master);
  ana.MyName = "Ana_1";
  ana.CenterEnabled = 1;
  frmQMX_AnaInput anaDlg;
  ASSERT_TRUE(anaDlg.Open(ana, owner, &owner, "QMX710: Analog Input 1", 0));
  QWidget* aw = platform.WindowOf(anaDlg);
  ASSERT_NE(aw, nullptr);
  for (const char* n : {"txtName", "VoltCal", "VoltLimit", "maxCurrentFrame", "AutoSetVoltageLimits",
                        "txtDeadband", "chkCenterEnabled", "chkInvertOutput", "Scaling", "cmdCalculator",
                        "chkActiveLow", "cmdAccept", "cmdCancel"})
    expectPlaced(aw, anaDlg, n);
  EXPECT_FALSE(FormView::FindControl(aw, "RefLimit")->isVisible());
  EXPECT_FALSE(FormView::FindControl(aw, "lower")->isVisible());
  screenshot(aw, "analog_input_710");

  clsQMXUniInput uni;
  test::Bind(uni, ProjectType::Qmx710, OwnerKind::Master);
  uni.MyName = "Uni_2";
  frmQMX_UniInput uniDlg;
  ASSERT_TRUE(uniDlg.Open(uni, owner, &owner, "QMX710: Universal Input 2", 1));
  QWidget* uw = platform.WindowOf(uniDlg);
  ASSERT_NE(uw, nullptr);
  for (const char* n : {"txtName", "VoltCal", "VoltLimit", "maxCurrentFrame", "AutoSetDutyCycleLimits",
                        "txtDeadband", "chkCenterEnabled", "chkInvertOutput", "Scaling", "cmdCalculator",
                        "cmdAccept", "cmdCancel", "lstInputSelection", "lstVoltageRange", "txtPulseTimeOut",
                        "txtPulsesPerRev", "chkActiveLow"})
    expectPlaced(uw, uniDlg, n);
  auto* types = qobject_cast<QListWidget*>(FormView::FindControl(uw, "lstInputSelection"));
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->count(), 6);
  screenshot(uw, "universal_input_710");
  // Choosing "Counter Mode" in the window runs the type reaction.
  types->setCurrentRow(2);
  auto* cal = qobject_cast<QGroupBox*>(FormView::FindControl(uw, "VoltCal"));
  ASSERT_NE(cal, nullptr);
  EXPECT_EQ(cal->title(), "Count Limits");
  EXPECT_EQ(uniDlg.TmpClassPntr->InputSelection, 2);
  screenshot(uw, "universal_input_710_counter");

  uniDlg.Raise("cmdCalculator_Click");
  QWidget* cw = platform.WindowOf(*uniDlg.CalculatorWindow());
  ASSERT_NE(cw, nullptr);
  for (const char* n : {"FrameInput", "txtHEIn", "txtHEEngUnits", "txtLEIn", "txtLEEngUnits", "cmdCalculate",
                        "txtGain", "txtOffset", "cmdCancel", "cmdAccept"})
    expectPlaced(cw, *uniDlg.CalculatorWindow(), n);
  screenshot(cw, "calculator");
  uniDlg.CancelClose();
  EXPECT_FALSE(cw->isVisible());
  anaDlg.CancelClose();
}

// Enter in the gain and offset calculator is its OK, as in every dialog of
// the tool with an OK: the values typed reach the carrier and the window
// closes.
TEST(InputDialogsView, CalculatorTakesEnterAsOk) {
  QtPlatform platform;
  Owner owner;
  clsQMXAnaIn ana;
  test::Bind(ana, ProjectType::Qmx710, OwnerKind::Master);
  frmQMX_AnaInput anaDlg;
  ASSERT_TRUE(anaDlg.Open(ana, owner, &owner, "QMX710: Analog Input 1", 0));
  anaDlg.Raise("cmdCalculator_Click");
  frmQMX_Calculate& calc = *anaDlg.CalculatorWindow();
  QWidget* cw = platform.WindowOf(calc);
  ASSERT_NE(cw, nullptr);
  cw->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(cw));
  QWidget* high = FormView::FindControl(cw, "txtHEIn");
  ASSERT_NE(high, nullptr);
  QTest::mouseClick(high, Qt::LeftButton);
  QTest::keyClicks(high, "5");
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(cw->isVisible());
  // Only OK writes the carrier (the dialog, active again, may have read
  // and cleared its accepted flag already).
  ASSERT_NE(calc.ClassPtr, nullptr);
  EXPECT_EQ(calc.ClassPtr->InputHighValue, 5);
  anaDlg.CancelClose();
}

TEST(InputDialogsView, UniversalInputOfAType10Master) {
  QtPlatform platform;
  Owner owner;
  clsQMXUniInput uni;
  test::Bind(uni, ProjectType::Qmx10, OwnerKind::Master);
  uni.MyName = "Uni_1";
  frmQMX_UniInput dlg;
  ASSERT_TRUE(dlg.Open(uni, owner, &owner, "QMX10: Universal Input 1", 0));
  QWidget* w = platform.WindowOf(dlg);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(FormView::FindControl(w, "RefLimit")->isVisible());
  EXPECT_FALSE(FormView::FindControl(w, "maxCurrentFrame")->isVisible());
  screenshot(w, "universal_input_10");
  dlg.CancelClose();
}

// A type-707 master input of type "RPM Pulse Input" whose calibration range
// is made empty (Min and Max both 0): OK, Escape, Cancel and the close box
// are all refused with the range's message, and the dialog stays open with
// the user's values. Once the range is mended, OK closes the dialog, and
// since Cancel was pressed the record keeps its old values.
TEST(InputDialogsView, DigitalInputDialogRefusesEveryCloseWhileARangeIsInvalid) {
  QtPlatform platform;
  Owner owner;
  clsQMXDigIn rec = RpmInput(0, 3000);
  frmQMX_DigInput dlg;
  QWidget* w = OpenActive(platform, dlg, rec, owner);
  ASSERT_NE(w, nullptr);
  auto* max = qobject_cast<QDoubleSpinBox*>(FormView::FindControl(w, "txtMaxRPM"));
  ASSERT_NE(max, nullptr);
  EXPECT_EQ(max->value(), 5);  // the load step's Min + 5
  QTest::mouseClick(max, Qt::LeftButton);
  for (int i = 0; i < 5; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(max->value(), 0);

  MessageAnswers answers;
  const std::string refused = "RPM Calibration: Min must be less than Max";
  auto* ok = qobject_cast<QAbstractButton*>(FormView::FindControl(w, "cmdAccept"));
  auto* cancel = qobject_cast<QAbstractButton*>(FormView::FindControl(w, "cmdCancel"));
  ASSERT_TRUE(ok && cancel);
  QTest::mouseClick(ok, Qt::LeftButton);
  QTest::keyClick(MessageAnswers::Focused(w), Qt::Key_Escape);
  QTest::mouseClick(cancel, Qt::LeftButton);
  EXPECT_FALSE(w->close());  // the window's close box
  QApplication::processEvents();
  EXPECT_EQ(answers.Texts, std::vector<std::string>(4, refused));
  EXPECT_TRUE(dlg.IsLoaded());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(max->value(), 0);

  // Mending the range lets the dialog close; Cancel had been pressed, so
  // nothing is stored and the owner is not called back.
  MessageAnswers::Focused(w);
  QTest::mouseClick(max, Qt::LeftButton);
  for (int i = 0; i < 10; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  EXPECT_EQ(max->value(), 100);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(answers.Texts.size(), 4u);
  EXPECT_FALSE(dlg.IsLoaded());
  EXPECT_EQ(rec.RPMCallibrationMax, 0);
  EXPECT_EQ(owner.Captions, 0);

  // The next opening stores again: Escape on a valid range closes without
  // a message, and OK after an edit commits it.
  w = OpenActive(platform, dlg, rec, owner);
  ASSERT_NE(w, nullptr);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(dlg.IsLoaded());
  ASSERT_TRUE(dlg.Open(rec, owner, "QMX707: Digital Input 1", 0));
  w = platform.WindowOf(dlg);
  max = qobject_cast<QDoubleSpinBox*>(FormView::FindControl(w, "txtMaxRPM"));
  ok = qobject_cast<QAbstractButton*>(FormView::FindControl(w, "cmdAccept"));
  ASSERT_TRUE(max && ok);
  QTest::mouseClick(max, Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_FALSE(dlg.IsLoaded());
  EXPECT_EQ(rec.RPMCallibrationMax, 15);
  EXPECT_EQ(owner.Captions, 1);
  EXPECT_EQ(answers.Texts.size(), 4u);
}

// A refused close leaves the focus in the field the user was typing in, by
// the mouse or by the keyboard: the message answered, the next keys land in
// that field, and the value typed there is what OK then stores.
TEST(InputDialogsView, DigitalInputRefusedCloseLeavesTheFocusInTheField) {
  QtPlatform platform;
  Owner owner;
  clsQMXDigIn rec = RpmInput(0, 3000);
  frmQMX_DigInput dlg;
  QWidget* w = OpenActive(platform, dlg, rec, owner);
  ASSERT_NE(w, nullptr);
  auto* max = qobject_cast<QDoubleSpinBox*>(FormView::FindControl(w, "txtMaxRPM"));
  auto* ok = qobject_cast<QAbstractButton*>(FormView::FindControl(w, "cmdAccept"));
  ASSERT_TRUE(max && ok);
  auto typeOver = [&](const QString& text) {
    QWidget* at = QApplication::focusWidget();
    QTest::keyClick(at, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(at, text);
  };
  MessageAnswers answers;
  const std::string refused = "RPM Calibration: Min must be less than Max";

  // By the mouse: the typed 0 is an empty range.
  QTest::mouseClick(max, Qt::LeftButton);
  typeOver("0");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(answers.Texts, std::vector<std::string>{refused});
  MessageAnswers::Focused(w);
  EXPECT_TRUE(max->hasFocus());
  EXPECT_EQ(dlg.Focus(), &dlg.Ctl("txtMaxRPM"));

  // By the keyboard: Enter presses OK, which is refused again; the keys
  // typed next go on into the box.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(answers.Texts, std::vector<std::string>(2, refused));
  MessageAnswers::Focused(w);
  ASSERT_TRUE(max->hasFocus());
  typeOver("250");
  EXPECT_EQ(max->text(), "250 rpm");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_FALSE(dlg.IsLoaded());
  EXPECT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(rec.RPMCallibrationMax, 250);
  EXPECT_EQ(owner.Captions, 1);
}

// The analog input's close refused by the master's reference-current check
// (no box at fault) leaves the focus in the box the user left for OK: the
// gain typed there was taken, and the next keys go on into that box.
TEST(InputDialogsView, AnalogInputRefusedByTheCurrentCheckKeepsTheFocus) {
  class Refusing : public Owner {
   public:
    bool CheckQMX710MaxCurrent(const ReferenceCurrentCandidate&) override { return false; }
  };
  QtPlatform platform;
  Refusing owner;
  clsQMXAnaIn ana;
  test::Bind(ana, ProjectType::Qmx710, OwnerKind::Master);
  ana.MyName = "Ana_1";
  frmQMX_AnaInput dlg;
  ASSERT_TRUE(dlg.Open(ana, owner, &owner, "QMX710: Analog Input 1", 0));
  QWidget* w = platform.WindowOf(dlg);
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  auto* gain = qobject_cast<QDoubleSpinBox*>(FormView::FindControl(w, "txtGain"));
  auto* ok = qobject_cast<QAbstractButton*>(FormView::FindControl(w, "cmdAccept"));
  ASSERT_TRUE(gain && ok);
  QTest::mouseClick(gain->findChild<QLineEdit*>(), Qt::LeftButton);
  ASSERT_TRUE(gain->hasFocus());
  QTest::keyClick(gain, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(gain, "2.5");
  MessageAnswers answers;
  QTest::mouseClick(ok, Qt::LeftButton);
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_TRUE(dlg.IsLoaded());
  EXPECT_DOUBLE_EQ(dlg.TmpClassPntr->Gain, 2.5);  // the gain typed was taken
  MessageAnswers::Focused(w);
  EXPECT_TRUE(gain->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "4");
  EXPECT_EQ(gain->text(), "4");
  dlg.CancelClose();
}
