// The input dialogs' number boxes show what the record keeps: a value typed
// with real keys into the rendered dialog and left with Tab shows the text
// that every later opening shows, and OK stores that value. A box over a
// single-precision field shows the single its record will hold (a typed
// 2.675 is held as 2.67499995 and shows "2.67", as the next opening shows
// it); the digital input's Pulse Time Out, a field of whole seconds, shows
// and stores whole seconds within its range.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "RecordBinding.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "channels/inputs/InputOwner.h"
#include "channels/inputs/ReferenceCurrentCheck.h"
#include "channels/inputs/frmQMX_AnaInput.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "channels/inputs/frmQMX_UniInput.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

// An owner that takes every reference current.
class AcceptingOwner : public InputOwner, public ReferenceCurrentCheck {
 public:
  ModuleKind OwnerModule() const override { return ModuleKind::Master; }
  void Update_Captions() override {}
  bool CheckQMX7MaxCurrent(const ReferenceCurrentCandidate&) override { return true; }
  bool CheckQMX710MaxCurrent(const ReferenceCurrentCandidate&) override { return true; }
};

// The dialog's window, shown and active.
QWidget* Active(QtPlatform& platform, Form& dlg) {
  QWidget* w = platform.WindowOf(dlg);
  if (!w) return nullptr;
  // A window shown again right after it was closed may still count as the
  // platform's focus window, which then sends it no activation: it is made
  // the active window by hand once the closing has been handled.
  QApplication::processEvents();
  w->activateWindow();
  if (!QTest::qWaitForWindowActive(w)) return nullptr;
  QApplication::setActiveWindow(w);
  QApplication::processEvents();
  return w;
}

QDoubleSpinBox* Box(QWidget* window, const char* name) {
  return qobject_cast<QDoubleSpinBox*>(FormView::FindControl(window, name));
}

// Clicks into a box, types text over its number and leaves it with Tab.
void Type(QDoubleSpinBox* box, const QString& text) {
  QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
  ASSERT_TRUE(box->hasFocus());
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(box, text);
  QTest::keyClick(box, Qt::Key_Tab);
  QApplication::processEvents();
}

void ClickOk(QWidget* window) {
  QTest::mouseClick(FormView::FindControl(window, "cmdAccept"), Qt::LeftButton);
  QApplication::processEvents();
}

// One box of a dialog over a single-precision field: the text typed, the
// text shown once the box is left and at the next opening, and the field's
// value after OK.
template <class Record>
struct SingleCase {
  const char* box;
  const char* typed;
  const char* shown;
  float Record::*field;
  float stored;
};

// Types every case into the open dialog, commits it with OK, checks the
// record and opens the dialog again to read every box; open() opens the
// dialog on the record.
template <class Record, class Open>
void CheckSingles(QtPlatform& platform, Form& dlg, Record& rec, Open open,
                  const std::vector<SingleCase<Record>>& cases) {
  ASSERT_TRUE(open());
  QWidget* w = Active(platform, dlg);
  ASSERT_NE(w, nullptr);
  for (const auto& c : cases) {
    QDoubleSpinBox* box = Box(w, c.box);
    ASSERT_NE(box, nullptr) << c.box;
    ASSERT_TRUE(box->isEnabled()) << c.box;
    Type(box, c.typed);
    EXPECT_EQ(box->text().toStdString(), c.shown) << c.box << " typed " << c.typed;
  }
  ClickOk(w);
  ASSERT_FALSE(w->isVisible());
  for (const auto& c : cases) EXPECT_EQ(rec.*c.field, c.stored) << c.box << " typed " << c.typed;

  ASSERT_TRUE(open());
  w = Active(platform, dlg);
  ASSERT_NE(w, nullptr);
  for (const auto& c : cases)
    EXPECT_EQ(Box(w, c.box)->text().toStdString(), c.shown) << c.box << " reopened, typed " << c.typed;
  ClickOk(w);
  // Opened and closed again without an edit, the record keeps every value.
  for (const auto& c : cases) EXPECT_EQ(rec.*c.field, c.stored) << c.box << " after a second OK";
}

}  // namespace

// Half a hundredth (or a tenth) typed into a box of two (or one) decimals:
// the single the record keeps lies above or below the half, and the box
// shows the side it lies on, not the even neighbour of the typed digits.
TEST(BoxesShowWhatIsKept, UniversalInputBoxesOverSingles) {
  QtPlatform platform;
  AcceptingOwner owner;
  frmQMX_UniInput dlg;
  clsQMXUniInput uni;
  test::Bind(uni, ProjectType::Qmx710, OwnerKind::Master);
  uni.MyName = "Uni_1";
  uni.InputSelection = 0;
  uni.VoltageRange = 2;  // 0 to 10 V
  auto open = [&] { return dlg.Open(uni, owner, &owner, "QMX710: Universal Input 1", 0); };
  using C = SingleCase<clsQMXUniInput>;
  CheckSingles<clsQMXUniInput>(platform, dlg, uni, open,
                               {C{"txtMinVolts", "1.105", "1.11 v", &clsQMXUniInput::MinVolts, 1.105f},
                                C{"txtMaxVolts", "2.675", "2.67 v", &clsQMXUniInput::MaxVolts, 2.675f},
                                C{"txtMinLimit", "0.015", "0.01 v", &clsQMXUniInput::MinLimit, 0.015f},
                                C{"txtMaxLimit", "3.285", "3.29 v", &clsQMXUniInput::MaxLimit, 3.285f}});

  // The centre boxes, with the centre on.
  uni.CenterEnabled = 1;
  CheckSingles<clsQMXUniInput>(platform, dlg, uni, open,
                               {C{"txtCenterVolts", "2.345", "2.35 v", &clsQMXUniInput::CenterVolts, 2.345f},
                                C{"txtDeadband", "0.35", "0.3 %", &clsQMXUniInput::DeadBand, 0.35f}});

  // A pulse input's time-out in tenths of a second.
  clsQMXUniInput pulse;
  test::Bind(pulse, ProjectType::Qmx710, OwnerKind::Master);
  pulse.MyName = "Uni_2";
  pulse.InputSelection = 1;
  auto openPulse = [&] { return dlg.Open(pulse, owner, &owner, "QMX710: Universal Input 2", 1); };
  CheckSingles<clsQMXUniInput>(
      platform, dlg, pulse, openPulse,
      {C{"txtPulseTimeOut", "0.85", "0.9 s", &clsQMXUniInput::PulseTimeOut, 0.85f},
       // The whole number the memory word takes, a half to the even
       // neighbour.
       C{"txtPulsesPerRev", "2.5", "2", &clsQMXUniInput::PulsesPerRev, 2.0f}});
  CheckSingles<clsQMXUniInput>(
      platform, dlg, pulse, openPulse,
      {C{"txtPulseTimeOut", "1.15", "1.1 s", &clsQMXUniInput::PulseTimeOut, 1.15f}});
}

TEST(BoxesShowWhatIsKept, AnalogInputBoxesOverSingles) {
  QtPlatform platform;
  AcceptingOwner owner;
  frmQMX_AnaInput dlg;
  clsQMXAnaIn ana;
  test::Bind(ana, ProjectType::Qmx710, OwnerKind::Master);
  ana.MyName = "Ana_1";
  auto open = [&] { return dlg.Open(ana, owner, &owner, "QMX710: Analog Input 1", 0); };
  using C = SingleCase<clsQMXAnaIn>;
  CheckSingles<clsQMXAnaIn>(platform, dlg, ana, open,
                            {C{"txtMinVolts", "0.015", "0.01 v", &clsQMXAnaIn::MinVolts, 0.015f},
                             C{"txtMaxVolts", "2.675", "2.67 v", &clsQMXAnaIn::MaxVolts, 2.675f},
                             C{"txtMinLimitVolts", "1.105", "1.11 v", &clsQMXAnaIn::MinLimitVolts, 1.105f},
                             C{"txtMaxLimitVolts", "4.015", "4.01 v", &clsQMXAnaIn::MaxLimitVolts, 4.015f}});
  ana.CenterEnabled = 1;
  CheckSingles<clsQMXAnaIn>(platform, dlg, ana, open,
                            {C{"txtCenterVolts", "2.345", "2.35 v", &clsQMXAnaIn::CenterVolts, 2.345f},
                             C{"txtDeadband", "1.45", "1.5 %", &clsQMXAnaIn::DeadBand, 1.45f}});
}

// The digital input keeps whole seconds: the box shows the whole seconds
// the commit stores, a half to the even neighbour, and nothing below its
// minimum of 1 s or above its 10 s. An arrow steps a whole second.
TEST(BoxesShowWhatIsKept, DigitalPulseTimeOutInWholeSeconds) {
  struct Case {
    const char* typed;  // "" for the up arrow
    const char* shown;
    int16_t stored;
  };
  const Case cases[] = {{"1.5", "2 s", 2},  {"2.5", "2 s", 2},   {"0.25", "1 s", 1}, {"0.5", "1 s", 1},
                        {"0", "1 s", 1},    {"10.4", "10 s", 10}, {"12", "10 s", 10}, {"7", "7 s", 7},
                        {"", "4 s", 4}};
  QtPlatform platform;
  AcceptingOwner owner;
  frmQMX_DigInput dlg;
  for (const Case& c : cases) {
    clsQMXDigIn rec;
    test::Bind(rec, ProjectType::Qmx707, OwnerKind::Master);
    rec.MyName = "Dig_1";
    rec.InputType = 1;  // RPM Pulse Input: the pulse boxes on
    rec.PulseTimeOut = 3;
    rec.RPMCallibrationMax = 3000;
    rec.RPMLimitMax = 3000;
    auto open = [&] { return dlg.Open(rec, owner, "QMX707: Digital Input 1", 0); };
    ASSERT_TRUE(open());
    QWidget* w = Active(platform, dlg);
    ASSERT_NE(w, nullptr);
    QDoubleSpinBox* box = Box(w, "txtPulseTimeOut");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isEnabled());
    EXPECT_EQ(box->text(), "3 s");
    if (*c.typed) {
      Type(box, c.typed);
    } else {
      QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
      QTest::keyClick(box, Qt::Key_Up);
      QTest::keyClick(box, Qt::Key_Tab);
    }
    EXPECT_EQ(box->text().toStdString(), c.shown) << "typed " << c.typed;
    ClickOk(w);
    ASSERT_FALSE(dlg.IsLoaded());
    EXPECT_EQ(rec.PulseTimeOut, c.stored) << "typed " << c.typed;
    ASSERT_TRUE(open());
    w = Active(platform, dlg);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Box(w, "txtPulseTimeOut")->text().toStdString(), c.shown) << "reopened, typed " << c.typed;
    ClickOk(w);
    EXPECT_EQ(rec.PulseTimeOut, c.stored) << "typed " << c.typed;
  }
}

// A record that holds a time-out the box does not offer (0 s, the value of
// a new record, or 20 s from a file) shows it and keeps it through an OK.
TEST(BoxesShowWhatIsKept, DigitalPulseTimeOutOutsideTheBoxIsKept) {
  QtPlatform platform;
  AcceptingOwner owner;
  frmQMX_DigInput dlg;
  for (int16_t held : {int16_t{0}, int16_t{20}}) {
    clsQMXDigIn rec;
    test::Bind(rec, ProjectType::Qmx707, OwnerKind::Master);
    rec.MyName = "Dig_1";
    rec.InputType = 1;
    rec.PulseTimeOut = held;
    rec.RPMCallibrationMax = 3000;
    rec.RPMLimitMax = 3000;
    ASSERT_TRUE(dlg.Open(rec, owner, "QMX707: Digital Input 1", 0));
    QWidget* w = Active(platform, dlg);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Box(w, "txtPulseTimeOut")->text().toStdString(), std::to_string(held) + " s");
    ClickOk(w);
    EXPECT_EQ(rec.PulseTimeOut, held);
  }
}
