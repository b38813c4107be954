/*
 * Tests the analog input dialog by driving it the way a user would, against a fake platform that
 * records the message boxes and shown windows and a fake owner that holds three analog records.
 * Each test builds a fixture, opens the dialog on one record, writes to controls by name, raises
 * named events such as cmdAccept_Click, and then checks the record, the recorded messages, the
 * focused control and whether the dialog is still loaded. One dialog object is reused across
 * several Open calls, so some tests also check what carries over from one open to the next.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "TestSupport.h"
#include "channels/inputs/frmQMX_AnaInput.h"

using namespace qmx;
using qmx::test::FakeOwner;
using qmx::test::TypeOf;

namespace {

// The dialog is a member, so every open() in a test reuses the same instance; the records are
// named Ana_1 to Ana_3 so that the name box has a known starting text.
struct AnaFixture {
  test::FakePlatform fake;
  FakeOwner owner;
  frmQMX_AnaInput dlg;
  AnaFixture(ProjectType type, OwnerKind kind) {
    owner.BindRecords(type, kind);
    for (int i = 0; i < 3; ++i) owner.analog[i].MyName = "Ana_" + std::to_string(i + 1);
  }
  // Passing master as false gives Open a null owner, as the mixed I/O test needs. The index is
  // passed as int16_t and later shows up as the record's Index. The return value is false when an
  // open dialog refuses to let go of its record.
  bool open(int i, bool master = true) {
    return dlg.Open(owner.analog[i], owner, master ? &owner : nullptr,
                    "QMX710: Analog Input " + std::to_string(i + 1), static_cast<int16_t>(i));
  }
  // Writes a number straight into a control, skipping text entry.
  void set(const char* box, double v) { dlg.Ctl(box).SetValue(v); }
};

// This must match the message exactly, including its \r\n breaks. The tests show the limit is
// strict: 100+100+60 = 260 mA is refused, while 100+100+50 = 250 mA is accepted.
const char* const kCurrent =
    "The total current to be used \r\nexceeds 250mA. Please review\r\n"
    "the maximum current requirements\r\nfor the universal and analog inputs.";

}  // namespace

// MinVolts and Gain are never edited here, so they must come back bit-for-bit after the commit;
// this would fail if Accept re-read every value from its displayed, rounded text. captionCalls
// counts the single commit.
TEST(AnalogDialog, EditOkCommitsReopenShowsAndUneditedValuesKeepFullPrecision) {
  AnaFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.owner.analog[0].MinVolts = 0.123456f;
  f.owner.analog[0].Gain = 0.0782400000001;
  f.owner.analog[0].SetEngUnitHighValue(7);
  f.open(0);
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "Ana_1");
  EXPECT_TRUE(f.dlg.Ctl("maxCurrentFrame").Visible);
  EXPECT_FALSE(f.dlg.Ctl("RefLimit").Visible);
  EXPECT_EQ(f.dlg.Ctl("txtMaxCurrent").Text(), "0");
  EXPECT_EQ(f.dlg.Ctl("chkUseRefVoltage").Value(), 1);
  f.dlg.Ctl("txtName").SetText("Level");
  f.set("txtMaxVolts", 4.5);
  f.dlg.Ctl("chkCenterEnabled").SetValue(1);
  f.set("txtCenterVolts", 2);
  f.dlg.Ctl("txtMaxCurrent").SetText("20");
  f.dlg.Raise("cmdAccept_Click");
  ASSERT_FALSE(f.dlg.IsLoaded());
  const clsQMXAnaIn& r = f.owner.analog[0];
  EXPECT_EQ(r.MyName, "Level");
  EXPECT_EQ(r.MaxVolts, 4.5f);
  EXPECT_EQ(r.CenterEnabled, 1);
  EXPECT_EQ(r.CenterVolts, 2.0f);
  EXPECT_EQ(r.MilliAmpsUsedFromReference, 20);
  EXPECT_EQ(r.MinVolts, 0.123456f);
  EXPECT_EQ(r.Gain, 0.0782400000001);
  EXPECT_EQ(r.EngUnitHighValue(), 7);
  EXPECT_EQ(r.Index, 0);
  EXPECT_EQ(f.owner.captionCalls, 1);
  // Reopening the same record shows the committed values, and a Cancel after an edit leaves the
  // record unchanged.
  f.open(0);
  EXPECT_EQ(f.dlg.Ctl("chkCenterEnabled").Value(), 1);
  EXPECT_EQ(f.dlg.Ctl("txtMaxCurrent").Text(), "20");
  f.dlg.Ctl("txtName").SetText("Other");
  f.dlg.Raise("cmdCancel_Click");
  EXPECT_EQ(r.MyName, "Level");
}

// Centre checks apply only when centreOn is 1: the second case has a centre of 5.5 and raises no
// message. The fifth case, with all values equal, passes, so each comparison is strictly
// greater-than. When two checks fail, focus lands on the field from the later one
// (txtMinLimitVolts).
TEST(AnalogDialog, RangeChecksShowTheirMessagesAndMoveTheFocus) {
  struct Case {
    double minV, maxV, centre;
    int centreOn;
    double minL, maxL, minR, maxR;
    std::vector<std::string> messages;
    const char* focus;
  } cases[] = {
      {0, 5, 5.5, 1, 0, 5, 0, 5, {"Voltage Calibration: Center is greater than Max"}, "txtCenterVolts"},
      {0, 5, 5.5, 0, 0, 5, 0, 5, {}, nullptr},
      {3, 5, 2, 1, 0, 5, 0, 5, {"Voltage Calibration: Min is greater than Center"}, "txtCenterVolts"},
      {4, 3, 2.5, 0, 4, 3, 0, 5,
       {"Voltage Calibration: Min is greater than Max", "Voltage Limits: Min is greater than Max"},
       "txtMinLimitVolts"},
      {2, 2, 2, 1, 1, 1, 3, 3, {}, nullptr},
      {0, 5, 2.5, 0, 0, 5, 4, 3, {"Ref. Limits: Min is greater than Max"}, "txtMinRefLimitVolts"},
  };
  // Each case runs under two project type codes. Focus is checked only when the target control is
  // visible, because which controls are visible depends on the type.
  for (int qmx : {0, 101}) {
    for (const Case& c : cases) {
      AnaFixture f(TypeOf(qmx), OwnerKind::Master);
      f.open(0);
      f.set("txtMinVolts", c.minV);
      f.set("txtMaxVolts", c.maxV);
      f.set("txtCenterVolts", c.centre);
      f.dlg.Ctl("chkCenterEnabled").SetValue(c.centreOn);
      f.set("txtMinLimitVolts", c.minL);
      f.set("txtMaxLimitVolts", c.maxL);
      f.set("txtMinRefLimitVolts", c.minR);
      f.set("txtMaxRefLimitVolts", c.maxR);
      f.dlg.Raise("cmdAccept_Click");
      EXPECT_EQ(f.fake.MessageTexts(), c.messages) << qmx << " " << c.minV;
      EXPECT_EQ(f.dlg.IsLoaded(), !c.messages.empty());
      if (c.focus && f.dlg.Ctl(c.focus).Visible) {
        EXPECT_EQ(f.dlg.Focus(), &f.dlg.Ctl(c.focus));
      }
      if (!c.messages.empty()) {
        // The record still holds its default MinVolts of 0, which shows that a refused OK commits
        // nothing.
        EXPECT_TRUE(f.dlg.AcceptFlag);  // the next OK checks again
        EXPECT_EQ(f.owner.analog[0].MinVolts, 0);
        f.dlg.Raise("cmdCancel_Click");  // Cancel always closes, unchecked
        EXPECT_FALSE(f.dlg.IsLoaded());
        EXPECT_EQ(f.owner.analog[0].MinVolts, 0);
      }
    }
  }
}

TEST(AnalogDialog, ReferenceCurrentIsCheckedOnTheNewValuesBeforeTheCommit) {
  AnaFixture f(ProjectType::Qmx710, OwnerKind::Master);
  int mA[3] = {100, 100, 60};
  for (int i = 0; i < 3; ++i) {
    f.open(i);
    f.dlg.Ctl("txtMaxCurrent").SetText(std::to_string(mA[i]));
    f.dlg.Raise("cmdAccept_Click");
  }
  // Only the third accept (260 mA in total) is refused, so the dialog stays loaded and
  // captionCalls counts just the first two commits.
  EXPECT_TRUE(f.dlg.IsLoaded());
  EXPECT_EQ(f.fake.MessageTexts(), std::vector<std::string>{kCurrent});
  // The refused close leaves the record as it was; Cancel discards.
  EXPECT_EQ(f.owner.analog[2].MilliAmpsUsedFromReference, 0);
  EXPECT_EQ(f.owner.captionCalls, 2);
  f.dlg.Raise("cmdCancel_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.owner.analog[2].MilliAmpsUsedFromReference, 0);
  f.open(2);
  f.dlg.Ctl("txtMaxCurrent").SetText("50");
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.owner.analog[2].MilliAmpsUsedFromReference, 50);
  // Unticking "Using Ref. Voltage" takes the input out of the sum.
  f.open(1);
  f.dlg.Ctl("txtMaxCurrent").SetText("200");
  f.dlg.Ctl("chkUseRefVoltage").SetValue(0);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.owner.analog[1].UsingRefVoltage, 0);
}

// With no master passed, even 900 mA is stored, and the owner's check is never called.
TEST(AnalogDialog, MixedIoModuleInputsStoreWithoutTheCheck) {
  AnaFixture f(ProjectType::Qmx710, OwnerKind::MixedIO);
  f.owner.analog[0].MilliAmpsUsedFromReference = 0;
  f.open(0, false);
  EXPECT_TRUE(f.dlg.Ctl("maxCurrentFrame").Visible);
  f.dlg.Ctl("txtMaxCurrent").SetText("900");
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.owner.checks, 0);
  EXPECT_EQ(f.owner.analog[0].MilliAmpsUsedFromReference, 900);
}

// The record is switched to MixedIO only after Open, yet checks still reaches 1: the kind read at
// load time decides whether the check runs.
TEST(AnalogDialog, TheOwnersKindIsTakenWhenTheDialogLoads) {
  // The record may be bound to another owner kind while its dialog is open:
  // the master's dialog still checks the reference current.
  AnaFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.owner.analog[1].MilliAmpsUsedFromReference = 200;
  f.open(0);
  f.owner.analog[0].Owner = OwnerKind::MixedIO;
  f.dlg.Ctl("txtMaxCurrent").SetText("100");
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_TRUE(f.dlg.IsLoaded());
  EXPECT_EQ(f.owner.checks, 1);
}

// The stored values show rounding of halves to the even number (12.5 gives 12, 13.5 gives 14),
// surrounding spaces trimmed, an empty box read as 0, and anything non-numeric or outside 0 to
// 32767 refused.
TEST(AnalogDialog, MaxCurrentText) {
  struct Case {
    const char* text;
    int stored;  // -1: refused
  } cases[] = {{"", 0}, {"12.5", 12}, {"13.5", 14}, {" 40 ", 40}, {"abc", -1}, {"40000", -1}, {"-5", -1}};
  for (const Case& c : cases) {
    AnaFixture f(ProjectType::Qmx707, OwnerKind::Master);
    f.owner.analog[0].MilliAmpsUsedFromReference = 3;
    f.open(0);
    f.dlg.Ctl("txtMaxCurrent").SetText(c.text);
    f.dlg.Raise("cmdAccept_Click");
    if (c.stored < 0) {
      EXPECT_TRUE(f.dlg.IsLoaded()) << c.text;
      EXPECT_EQ(f.fake.MessageTexts(),
                std::vector<std::string>{"Max Current: please enter a whole number of milliamps from 0 to 32767."});
      EXPECT_EQ(f.dlg.Focus(), &f.dlg.Ctl("txtMaxCurrent"));
      // A refused value leaves the earlier 3 mA in the record.
      EXPECT_EQ(f.owner.analog[0].MilliAmpsUsedFromReference, 3);
    } else {
      EXPECT_EQ(f.owner.analog[0].MilliAmpsUsedFromReference, c.stored) << c.text;
    }
  }
}

// For Qmx10 the max current frame is hidden, yet Accept keeps the hidden UsingRefVoltage and the
// 70 mA as they were and runs no current check.
TEST(AnalogDialog, Type10KeepsTheReferenceCurrentItDoesNotShow) {
  AnaFixture f(ProjectType::Qmx10, OwnerKind::Master);
  f.owner.analog[0].UsingRefVoltage = 0;
  f.owner.analog[0].MilliAmpsUsedFromReference = 70;
  f.open(0);
  EXPECT_TRUE(f.dlg.Ctl("RefLimit").Visible);
  EXPECT_FALSE(f.dlg.Ctl("maxCurrentFrame").Visible);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.owner.analog[0].UsingRefVoltage, 0);
  EXPECT_EQ(f.owner.analog[0].MilliAmpsUsedFromReference, 70);
  EXPECT_EQ(f.owner.checks, 0);
}

// Ticking Active Low clears centre, ramps and invert on the dialog's working copy (TmpClassPntr)
// at once, not only when OK is pressed.
TEST(AnalogDialog, ActiveLowClearsCentreRampsAndInvertAndGreysTheAnalogSettings) {
  AnaFixture f(ProjectType::Qmx710, OwnerKind::Master);
  clsQMXAnaIn& r = f.owner.analog[0];
  r.CenterEnabled = 1;
  r.RampsEnabled = 1;
  r.InvertOutput = 1;
  f.open(0);
  f.dlg.Ctl("chkActiveLow").SetValue(1);
  EXPECT_EQ(f.dlg.Ctl("chkCenterEnabled").Value(), 0);
  EXPECT_EQ(f.dlg.TmpClassPntr->CenterEnabled, 0);
  EXPECT_EQ(f.dlg.TmpClassPntr->RampsEnabled, 0);
  EXPECT_EQ(f.dlg.TmpClassPntr->InvertOutput, 0);
  for (const char* n : {"VoltCal", "VoltLimit", "Scaling", "cmdCalculator", "txtDeadband", "txtMinVolts",
                        "AutoSetVoltageLimits", "chkInvertOutput"})
    EXPECT_FALSE(f.dlg.Ctl(n).Enabled) << n;
  f.dlg.Ctl("chkActiveLow").SetValue(0);
  EXPECT_TRUE(f.dlg.Ctl("VoltCal").Enabled);
  EXPECT_TRUE(f.dlg.Ctl("cmdCalculator").Enabled);
  // Unticking turns the analog groups back on, but the deadband box stays disabled and the centre
  // stays cleared.
  EXPECT_FALSE(f.dlg.Ctl("txtDeadband").Enabled);
  EXPECT_EQ(f.dlg.Ctl("chkCenterEnabled").Value(), 0);
  f.dlg.Ctl("chkActiveLow").SetValue(1);
  f.dlg.Raise("cmdAccept_Click");
  // Committing with Active Low ticked marks the record for digital use, with direction 0.
  EXPECT_EQ(r.DigitalInputEnabled, 1);
  EXPECT_EQ(r.DigitalInputDir, 0);
  EXPECT_EQ(r.CenterEnabled, 0);
  // Reopening a digital-use input ticks the box and clears the centre.
  r.CenterEnabled = 1;
  f.open(0);
  EXPECT_EQ(f.dlg.Ctl("chkActiveLow").Value(), 1);
  EXPECT_EQ(f.dlg.Ctl("chkCenterEnabled").Value(), 0);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(r.CenterEnabled, 0);
}

// Each limit lies halfway between the calibration end and the range end: min 1 gives 0.5, halfway
// to 0, and max 4 gives 4.5, halfway to 5.
TEST(AnalogDialog, AutomaticLimitsLieHalfwayToTheRangeEnds) {
  AnaFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.open(0);
  f.set("txtMinVolts", 1);
  f.set("txtMaxVolts", 4);
  f.dlg.Raise("AutoSetVoltageLimits_Click");
  EXPECT_EQ(f.dlg.Ctl("txtMinLimitVolts").Value(), 0.5);
  EXPECT_EQ(f.dlg.Ctl("txtMaxLimitVolts").Value(), 4.5);
}

// The calculator opens with the 5 V option chosen and the 10 V option disabled. Its accepted
// result (gain 0.0978, high value 100) reaches the dialog's working copy and then the record on
// OK.
TEST(AnalogDialog, CalculatorResultGoesOnlyToItsChannelAndTheCalculatorClosesWithTheDialog) {
  AnaFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.open(0);
  f.dlg.Raise("cmdCalculator_Click");
  frmQMX_Calculate* calc = f.dlg.CalculatorWindow();
  ASSERT_TRUE(calc && calc->IsLoaded());
  EXPECT_EQ(calc->Ctl("optUpTo5V").Value(), 1);
  EXPECT_FALSE(calc->Ctl("optUpTo10V").Enabled);
  calc->Ctl("txtHEIn").SetText("5");
  calc->Ctl("txtHEEngUnits").SetText("100");
  calc->Raise("cmdCalculate_Click");
  calc->Raise("cmdAccept_Click");  // the dialog is activated again and takes the result
  EXPECT_NEAR(f.dlg.Ctl("txtGain").Value(), 0.0978, 1e-12);
  EXPECT_EQ(f.dlg.TmpClassPntr->EngUnitHighValue(), 100);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_NEAR(f.owner.analog[0].Gain, 0.0978, 1e-12);
  EXPECT_EQ(f.owner.analog[0].InputHighValue(), 5);
  // A calculator left open closes with its dialog.
  f.open(1);
  f.dlg.Raise("cmdCalculator_Click");
  f.dlg.Raise("cmdCancel_Click");
  EXPECT_FALSE(f.dlg.CalculatorWindow()->IsLoaded());
  // A result accepted but not yet taken never reaches another channel.
  f.open(1);
  f.dlg.Raise("cmdCalculator_Click");
  f.dlg.CalculatorWindow()->Ctl("txtGain").SetText("9");
  f.dlg.CalculatorWindow()->Close();
  f.dlg.Calculator()->Gain = 9;
  f.dlg.Calculator()->CalculationAccepted = true;
  f.dlg.Raise("cmdAccept_Click");
  f.open(2);
  f.dlg.Raise("Form_Activate");
  EXPECT_EQ(f.dlg.Ctl("txtGain").Value(), 1);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.owner.analog[2].Gain, 1);
  EXPECT_EQ(f.owner.analog[1].Gain, 1);
}

// Min above max is left pending on record 1, so a request for record 2 is refused. The dialog
// keeps its record and its edits and is shown a second time, which brings it to the front.
TEST(AnalogDialog, RefusingDialogComesToTheFrontAndKeepsItsRecord) {
  AnaFixture f(ProjectType::Qmx10, OwnerKind::Master);
  f.open(0);
  f.set("txtMinVolts", 5);
  f.set("txtMaxVolts", 1);
  EXPECT_FALSE(f.open(1));
  EXPECT_EQ(f.dlg.ClassPointer, &f.owner.analog[0]);
  EXPECT_EQ(f.dlg.Ctl("txtMinVolts").Value(), 5);
  EXPECT_EQ(f.fake.Shown.size(), 2u);  // shown again: brought to the front
}
