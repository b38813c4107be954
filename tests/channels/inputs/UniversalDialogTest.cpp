/*
 * Tests of the universal-input dialog, driven through a fixture that binds a FakeOwner's three
 * records to one project type and owner kind and opens the dialog on one of them. List entries are
 * picked by their item code, not by position, so a test names the type or range it means. Tests
 * then read captions, enabled and visible states, bounds and box values, or raise the accept,
 * cancel and close events and check what the record holds afterwards. The owner counts its caption
 * refreshes and reference-current checks, so a test can also tell whether the dialog called back
 * at all.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "TestSupport.h"
#include "channels/inputs/frmQMX_UniInput.h"

using namespace qmx;
using qmx::test::FakeOwner;
using qmx::test::TypeOf;

namespace {

// Members are built in declaration order, so the fake platform exists before the owner and the
// dialog; tests read the message boxes it collected.
struct UniFixture {
  test::FakePlatform fake;
  FakeOwner owner;
  frmQMX_UniInput dlg;
  // Names are set after binding, so every record opens as Uni_1 to Uni_3 whatever binding did to
  // MyName.
  UniFixture(ProjectType type, OwnerKind kind) {
    owner.BindRecords(type, kind);
    for (int i = 0; i < 3; ++i) owner.universal[i].MyName = "Uni_" + std::to_string(i + 1);
  }
  // The owner is always the record's owner, but it is passed as the reference-current checker only
  // when master is true. The caption carries the 1-based input number, while the last argument is
  // the 0-based index.
  bool open(int i, bool master = true) {
    return dlg.Open(owner.universal[i], owner, master ? &owner : nullptr,
                    "QMX710: Universal Input " + std::to_string(i + 1), static_cast<int16_t>(i));
  }
  // Writes the number straight into the box, as a typed value would be.
  void set(const char* box, double v) { dlg.Ctl(box).SetValue(v); }
  void type(int code) { select("lstInputSelection", code); }
  void range(int code) { select("lstVoltageRange", code); }
  // Scans the item data for the code and selects each entry that carries it. If none does, the
  // selection stays as it was, so picking a code the list lacks does nothing.
  void select(const char* list, int code) {
    Control& c = dlg.Ctl(list);
    for (int i = 0; i < c.ListCount(); ++i)
      if (c.ItemData[i] == code) c.SetListIndex(i);
  }
};

using Codes = std::vector<int>;

}  // namespace

// Each case gives a project type code, an owner kind code and an input index, and expects both
// lists' item codes in list order and whether the range list shows. Only owner kind 10 opens with
// the owner as checker.
TEST(UniversalDialog, ListsOfferTypesAndRangesByOwnerProjectTypeAndInput) {
  struct Case {
    int qmx, owner, index;  // project type and owner kind codes
    Codes types, ranges;
    bool rangeVisible;
  } cases[] = {
      {101, 10, 0, {0, 1, 2, 7, 6}, {0, 1, 2, 3}, true},
      {101, 10, 1, {0, 1, 2, 7, 6, 3}, {0, 1, 2, 3}, true},
      {0, 10, 2, {0, 1, 2, 7, 6}, {0, 1, 2, 3}, true},
      {7, 10, 0, {0, 1, 2}, {1, 3}, true},
      {7, 10, 1, {0, 1, 2, 3}, {1, 3}, true},
      {101, 50, 1, {0, 1, 2}, {0, 1}, false},
      {101, 20, 0, {}, {}, true},  // neither master nor mixed I/O: nothing offered
  };
  for (const Case& c : cases) {
    UniFixture f(TypeOf(c.qmx), static_cast<OwnerKind>(c.owner));
    f.open(c.index, c.owner == 10);
    // The streamed codes name the failing case, since every case runs in the same test.
    EXPECT_EQ(f.dlg.Codes("lstInputSelection"), c.types) << c.qmx << "/" << c.owner << "/" << c.index;
    EXPECT_EQ(f.dlg.Codes("lstVoltageRange"), c.ranges) << c.qmx << "/" << c.owner << "/" << c.index;
    EXPECT_EQ(f.dlg.Ctl("lstVoltageRange").Visible, c.rangeVisible);
  }
}

// Each case sets a project type, input type and range, and expects the frame captions, the unit of
// the minimum box, the enabled and visible states, and the top bound of the centre box.
TEST(UniversalDialog, TypeAndRangeReactions) {
  struct Case {
    int qmx, type, range;
    const char *cal, *limit, *autoSet, *unit;
    bool limitsOn, scalingOn, maxCurrentVisible, maxCurrentOn, refVisible, refOn;
    double centreMax;
  } cases[] = {
      {101, 0, 1, "Voltage Calibration", "Voltage Limits", "Auto Set Voltage Limits", "v", true, true, true, true, false, false, 2.5},
      {101, 0, 2, "Voltage Calibration", "Voltage Limits", "Auto Set Voltage Limits", "v", true, true, true, false, false, false, 5},
      {101, 0, 0, "Voltage Calibration", "Voltage Limits", "Auto Set Voltage Limits", "v", true, true, true, false, false, false, 1},
      {101, 0, 3, "Current Calibration", "Current Limits", "Auto Set Current Limits", "mA", true, true, true, false, false, false, 16},
      {101, 1, 1, "RPM Calibration", "RPM Limits", "Auto Set Voltage Limits", "rpm", true, false, true, false, false, false, 2.5},
      {101, 2, 1, "Count Limits", "Voltage Limits", "Auto Set Voltage Limits", "", false, false, true, false, false, false, 2.5},
      {101, 7, 1, "Duty Cycle Calibration", "Duty Cycle Limits", "Auto Set Duty Cycle Limits", "%", true, true, false, false, false, false, 100},
      {101, 6, 3, "Current Calibration", "Current Limits", "Auto Set Duty Cycle Limits", "%", true, true, true, false, false, false, 100},
      {0, 0, 1, "Voltage Calibration", "Voltage Limits", "Auto Set Voltage Limits", "v", true, true, false, false, true, true, 2.5},
      {0, 0, 2, "Voltage Calibration", "Voltage Limits", "Auto Set Voltage Limits", "v", true, true, false, false, true, false, 5},
      {0, 1, 1, "RPM Calibration", "RPM Limits", "Auto Set Voltage Limits", "rpm", true, false, false, false, true, false, 2.5},
  };
  for (const Case& c : cases) {
    UniFixture f(TypeOf(c.qmx), OwnerKind::Master);
    // Input 1 is used throughout.
    f.open(1);
    // Pass through another type and range so that both reactions run.
    f.type(2);
    // Picks a range other than the target, 1 when the target is 0 and 0 otherwise, so the next
    // pick is a real change and its reaction runs even if the target range was already selected.
    f.range(c.range == 0 ? 1 : 0);
    f.range(c.range);
    // The type goes last, so its reaction sees the target range already in place.
    f.type(c.type);
    std::string where = std::to_string(c.qmx) + "/" + std::to_string(c.type) + "/" + std::to_string(c.range);
    EXPECT_EQ(f.dlg.Ctl("VoltCal").Caption, c.cal) << where;
    EXPECT_EQ(f.dlg.Ctl("VoltLimit").Caption, c.limit) << where;
    EXPECT_EQ(f.dlg.Ctl("AutoSetDutyCycleLimits").Caption, c.autoSet) << where;
    EXPECT_EQ(f.dlg.FormatOf("txtMinVolts").Unit, c.unit) << where;
    EXPECT_EQ(f.dlg.Ctl("txtMinLimit").Enabled, c.limitsOn) << where;
    EXPECT_EQ(f.dlg.Ctl("Scaling").Enabled, c.scalingOn) << where;
    EXPECT_EQ(f.dlg.Ctl("cmdCalculator").Enabled, c.scalingOn) << where;
    EXPECT_EQ(f.dlg.Ctl("maxCurrentFrame").Visible, c.maxCurrentVisible) << where;
    EXPECT_EQ(f.dlg.Ctl("maxCurrentFrame").Enabled, c.maxCurrentOn) << where;
    EXPECT_EQ(f.dlg.Ctl("RefLimit").Visible, c.refVisible) << where;
    EXPECT_EQ(f.dlg.Ctl("RefLimit").Enabled, c.refOn) << where;
    // Pulses per revolution open only for type 1; the pulse time-out opens for every type but 0.
    EXPECT_EQ(f.dlg.Ctl("txtPulsesPerRev").Enabled, c.type == 1) << where;
    EXPECT_EQ(f.dlg.Ctl("txtPulseTimeOut").Enabled, c.type != 0) << where;
    // Type 2 cases skip the centre bound.
    if (c.type != 2) {
      EXPECT_EQ(f.dlg.Ctl("txtCenterVolts").Max, c.centreMax) << where;
    }
    // The dialog's edited record already holds the picks before any accept.
    EXPECT_EQ(f.dlg.TmpClassPntr->InputSelection, c.type);
    EXPECT_EQ(f.dlg.TmpClassPntr->VoltageRange, c.range);
  }
}

// Picking duty cycle type 7 sets the span to 0, 50 and 100 and the maximum limit to 100. Switching
// between 7 and 6 resets the maximum again, and the automatic limits on a 10 to 90 span give 5 and
// 95.
TEST(UniversalDialog, SwitchingToADutyCycleTypeResetsTheSpan) {
  UniFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.owner.universal[1].InputSelection = 7;
  f.owner.universal[1].MinVolts = 12;
  f.owner.universal[1].MaxVolts = 80;
  f.open(1);
  // Input 1 is stored as type 7 with its own span, and opening it shows the stored 12, not the
  // reset 0; Cancel then closes it unchanged.
  EXPECT_EQ(f.dlg.Ctl("txtMinVolts").Value(), 12);  // reopening keeps stored values
  f.dlg.Raise("cmdCancel_Click");
  // Input 0 opens on another type, so picking 7 is a real switch and runs the reset.
  f.open(0);
  f.type(7);
  EXPECT_EQ(f.dlg.Ctl("txtMinVolts").Value(), 0);
  EXPECT_EQ(f.dlg.Ctl("txtCenterVolts").Value(), 50);
  EXPECT_EQ(f.dlg.Ctl("txtMaxVolts").Value(), 100);
  EXPECT_EQ(f.dlg.Ctl("txtMaxLimit").Value(), 100);
  f.set("txtMaxVolts", 90);
  // Moving from 7 to 6 resets the typed 90 back to 100.
  f.type(6);
  EXPECT_EQ(f.dlg.Ctl("txtMaxVolts").Value(), 100);
  f.set("txtMinVolts", 10);
  f.set("txtMaxVolts", 90);
  // Each limit lands 5 outside the span, 5% of the 0 to 100 width: 10 - 5 = 5 and 90 + 5 = 95.
  f.dlg.Raise("AutoSetDutyCycleLimits_Click");
  EXPECT_EQ(f.dlg.Ctl("txtMinLimit").Value(), 5);
  EXPECT_EQ(f.dlg.Ctl("txtMaxLimit").Value(), 95);
  // Accept commits the last type and the automatic maximum limit to input 0.
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.owner.universal[0].InputSelection, 6);
  EXPECT_EQ(f.owner.universal[0].MaxLimit, 95);
}

// The automatic limits widen the typed span by 5% of the range's width on ranges 0 to 2: 1 to 9 V
// on 0 to 10 V gives 0.5 to 9.5, -0.8 to 0.8 on -1 to 1 V gives -0.9 to 0.9, and 0.5 to 4.5 on 0
// to 5 V gives 0.25 to 4.75. Range 3 expects 2 and 21 from 4 to 20.
TEST(UniversalDialog, AutomaticLimits) {
  struct Case {
    int qmx, range;
    double minV, maxV, lo, hi;
  } cases[] = {{101, 2, 1, 9, 0.5, 9.5},
               {101, 0, -0.8, 0.8, -0.9, 0.9},
               {101, 3, 4, 20, 2, 21},
               {101, 1, 0.5, 4.5, 0.25, 4.75},
               {7, 1, 0.5, 4.5, 0.25, 4.75}};  // type 707 uses 5 V as well
  for (const Case& c : cases) {
    UniFixture f(TypeOf(c.qmx), OwnerKind::Master);
    f.open(0);
    f.range(c.range);
    f.set("txtMinVolts", c.minV);
    f.set("txtMaxVolts", c.maxV);
    f.dlg.Raise("AutoSetDutyCycleLimits_Click");
    // The limit boxes hold the singles the record keeps.
    EXPECT_EQ(f.dlg.Ctl("txtMinLimit").Value(), static_cast<float>(c.lo)) << c.qmx << "/" << c.range;
    EXPECT_EQ(f.dlg.Ctl("txtMaxLimit").Value(), static_cast<float>(c.hi)) << c.qmx << "/" << c.range;
  }
}

// With every minimum above its maximum, Accept reports one message per failing check, in order,
// naming the frame by its current caption. The dialog stays loaded, focus goes to the minimum box
// of the last check reported, and the record is not written.
TEST(UniversalDialog, ChecksNameTheFrameAsCaptioned) {
  struct Case {
    int type;
    std::vector<std::string> messages;
    const char* focus;
  } cases[] = {
      {0,
       {"Voltage Calibration: Min is greater than Max", "Voltage Limits: Min is greater than Max",
        "Ref. Limits: Min is greater than Max"},
       "txtMinRefLimitVolts"},
      {1, {"RPM Calibration: Min is greater than Max", "RPM Limits: Min is greater than Max"}, "txtMinLimit"},
      {2, {"Count Limits: Min is greater than Max"}, "txtMinVolts"},
      {7, {"Duty Cycle Calibration: Min is greater than Max"}, "txtMinVolts"},
  };
  for (const Case& c : cases) {
    // In this project type, only the type 0 case also reports the reference limits.
    UniFixture f(ProjectType::Qmx10, OwnerKind::Master);
    f.open(1);
    f.type(c.type);
    f.set("txtMinVolts", 4);
    f.set("txtMaxVolts", 3);
    f.set("txtMinLimit", 4);
    f.set("txtMaxLimit", 3);
    f.set("txtMinRefLimitVolts", 4);
    f.set("txtMaxRefLimitVolts", 3);
    f.dlg.Raise("cmdAccept_Click");
    EXPECT_EQ(f.fake.MessageTexts(), c.messages) << c.type;
    EXPECT_TRUE(f.dlg.IsLoaded());
    // Type 0 stops on the reference limits, type 1 on the limits, and types 2 and 7 on the
    // calibration minimum.
    EXPECT_EQ(f.dlg.Focus(), &f.dlg.Ctl(c.focus)) << c.type;
    EXPECT_EQ(f.owner.universal[1].MinVolts, 0);
  }
}

// Edits reach the record only on Accept, and a reopened dialog shows the committed values, while
// Cancel discards what was typed.
TEST(UniversalDialog, OpenEditOkCancelReopen) {
  UniFixture f(ProjectType::Qmx710, OwnerKind::Master);
  // A long-fraction gain and a float time-out, never edited, must come back bit for bit after the
  // commit.
  f.owner.universal[0].Gain = 0.078240000000001;
  f.owner.universal[0].PulseTimeOut = 0.05f;
  f.open(0);
  EXPECT_EQ(f.dlg.Caption, "QMX710: Universal Input 1");
  f.dlg.Ctl("txtName").SetText("Tank");
  // Typing a name already refreshes the owner's captions before any commit.
  EXPECT_GE(f.owner.captionCalls, 1);  // the master's buttons follow typed names
  int before = f.owner.captionCalls;
  f.range(2);
  f.set("txtMaxVolts", 9);
  f.dlg.Ctl("txtUnits").SetText("m 3");
  f.dlg.Raise("cmdAccept_Click");
  ASSERT_FALSE(f.dlg.IsLoaded());
  const clsQMXUniInput& r = f.owner.universal[0];
  EXPECT_EQ(r.MyName, "Tank");
  EXPECT_EQ(r.VoltageRange, 2);
  EXPECT_EQ(r.MaxVolts, 9);
  EXPECT_EQ(r.Units, "m 3");
  EXPECT_EQ(r.Gain, 0.078240000000001);
  EXPECT_EQ(r.PulseTimeOut, 0.05f);
  // Accept refreshes the captions exactly once more.
  EXPECT_EQ(f.owner.captionCalls, before + 1);
  f.open(0);
  // Reopening selects the committed range and shows the committed maximum.
  EXPECT_EQ(f.dlg.GetHighLitedValue("lstVoltageRange"), 2);
  EXPECT_EQ(f.dlg.Ctl("txtMaxVolts").Value(), 9);
  f.set("txtMaxVolts", 1);
  f.dlg.Raise("cmdCancel_Click");
  // Cancel left the committed 9 in place of the typed 1.
  EXPECT_EQ(r.MaxVolts, 9);
}

// A range a type-707 master's list does not offer (-1 to 1 V, 0 to 10 V:
// a project switched from 710, or a stored 707 file) selects nothing, as
// the list's rule says, and is kept: the boxes take its bounds, OK and the
// close box commit it, and a range the user picks replaces it.
TEST(UniversalDialog, ARangeThe707ListDoesNotOfferIsKeptUntilOneIsPicked) {
  // Each case stores a range, expects the selected code (-1 for none) and the calibration boxes'
  // bounds: -1 to 1 for range 0, 0 to 10 for 2, 0 to 5 for 1 and 0 to 22 for 3.
  struct Case {
    int16_t stored;
    int16_t shown;        // the selected entry's code, -1 for none
    double lowest, highest;  // the calibration boxes' bounds
  } cases[] = {{0, -1, -1, 1}, {2, -1, 0, 10}, {1, 1, 0, 5}, {3, 3, 0, 22}};
  for (const Case& c : cases) {
    // Each stored range is closed once by OK and once by the close box.
    for (const bool byOk : {true, false}) {
      SCOPED_TRACE(std::to_string(c.stored) + (byOk ? " OK" : " close box"));
      UniFixture f(ProjectType::Qmx707, OwnerKind::Master);
      clsQMXUniInput& r = f.owner.universal[2];
      r.VoltageRange = c.stored;
      // 0.5 and 0.75 lie inside every range's bounds, so any change to them on closing would show.
      r.MinVolts = 0.5f;
      r.MaxVolts = 0.75f;
      f.open(2);
      EXPECT_EQ(f.dlg.GetHighLitedValue("lstVoltageRange"), c.shown);
      EXPECT_EQ(f.dlg.Ctl("txtMinVolts").Min, c.lowest);
      EXPECT_EQ(f.dlg.Ctl("txtMaxVolts").Max, c.highest);
      // Only range 3 captions the frame as current calibration.
      EXPECT_EQ(f.dlg.Ctl("VoltCal").Caption, c.stored == 3 ? "Current Calibration" : "Voltage Calibration");
      if (byOk)
        f.dlg.Raise("cmdAccept_Click");
      else
        f.dlg.Unload(0);
      EXPECT_FALSE(f.dlg.IsLoaded());
      // Neither way of closing replaced the stored range or the span.
      EXPECT_EQ(r.VoltageRange, c.stored);
      EXPECT_EQ(r.MinVolts, 0.5f);
      EXPECT_EQ(r.MaxVolts, 0.75f);
    }
  }
  // An unoffered range and an unoffered type together: picking range 3 replaces the range, while
  // the kept type 7 still bounds the boxes at 100.
  UniFixture f(ProjectType::Qmx707, OwnerKind::Master);
  f.owner.universal[0].VoltageRange = 2;
  f.owner.universal[0].InputSelection = 7;  // duty cycle is not offered in type 707
  f.open(0);
  EXPECT_EQ(f.dlg.GetHighLitedValue("lstVoltageRange"), -1);
  EXPECT_EQ(f.dlg.GetHighLitedValue("lstInputSelection"), -1);
  f.range(3);
  EXPECT_EQ(f.dlg.Ctl("txtMaxVolts").Max, 100);  // a duty cycle's boxes
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.owner.universal[0].VoltageRange, 3);
  EXPECT_EQ(f.owner.universal[0].InputSelection, 7);
}

// A type the list does not offer (a duty-cycle input of a type-707 master,
// quadrature on a master's input 1 or 3, quadrature or a duty cycle on the
// mixed I/O module's inputs) selects nothing and is kept: the boxes show
// that type, and neither OK nor the close box replaces it; a type the user
// picks does.
TEST(UniversalDialog, ATypeTheListDoesNotOfferIsKeptUntilOneIsPicked) {
  // Each case gives the owner, the input, a stored type the list lacks and what the boxes show for
  // it: the calibration caption and its maximum's bound.
  struct Case {
    ProjectType type;
    OwnerKind owner;
    int input;
    int16_t stored;
    const char* calibration;  // the calibration frame's caption
    double highest;           // the calibration maximum's bound
  } cases[] = {
      {ProjectType::Qmx707, OwnerKind::Master, 0, 7, "Duty Cycle Calibration", 100},
      {ProjectType::Qmx707, OwnerKind::Master, 1, 6, "Duty Cycle Calibration", 100},
      {ProjectType::Qmx707, OwnerKind::Master, 2, 3, "Count Limits", 65535},
      {ProjectType::Qmx710, OwnerKind::Master, 0, 3, "Count Limits", 65535},
      {ProjectType::Qmx710, OwnerKind::Master, 2, 3, "Count Limits", 65535},
      {ProjectType::Qmx10, OwnerKind::Master, 2, 3, "Count Limits", 65535},
      {ProjectType::Qmx710, OwnerKind::MixedIO, 0, 3, "Count Limits", 65535},
      {ProjectType::Qmx710, OwnerKind::MixedIO, 1, 7, "Duty Cycle Calibration", 100},
      {ProjectType::Qmx710, OwnerKind::Master, 1, 9, "Voltage Calibration", 5},  // no type at all
  };
  for (const Case& c : cases) {
    // Every case is closed by OK, by the close box and by Cancel.
    for (const char* way : {"OK", "close box", "Cancel"}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.owner)) + " input " + std::to_string(c.input + 1) +
                   " type " + std::to_string(c.stored) + " " + way);
      UniFixture f(c.type, c.owner);
      clsQMXUniInput& r = f.owner.universal[c.input];
      r.InputSelection = c.stored;
      r.MinVolts = 10;
      r.MaxVolts = 40;
      // Copy taken before opening, to compare the span and range after closing.
      const clsQMXUniInput before = r;
      f.open(c.input, c.owner == OwnerKind::Master);
      // No entry is selected for a type the list does not offer.
      EXPECT_EQ(f.dlg.GetHighLitedValue("lstInputSelection"), -1);
      EXPECT_EQ(f.dlg.Ctl("VoltCal").Caption, c.calibration);
      EXPECT_EQ(f.dlg.Ctl("txtMaxVolts").Max, c.highest);
      if (std::string(way) == "OK")
        f.dlg.Raise("cmdAccept_Click");
      else if (std::string(way) == "Cancel")
        f.dlg.Raise("cmdCancel_Click");
      else
        f.dlg.Unload(0);
      EXPECT_FALSE(f.dlg.IsLoaded());
      // The unoffered type and its span survive every way of closing.
      EXPECT_EQ(r.InputSelection, c.stored);
      EXPECT_EQ(r.MinVolts, before.MinVolts);
      EXPECT_EQ(r.MaxVolts, before.MaxVolts);
      EXPECT_EQ(r.VoltageRange, before.VoltageRange);
    }
  }
  // A pick replaces the kept type.
  UniFixture f(ProjectType::Qmx707, OwnerKind::Master);
  f.owner.universal[0].InputSelection = 7;
  f.open(0);
  f.type(1);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.owner.universal[0].InputSelection, 1);
}


// The reference-current frame is checked against the owner's 250 mA total only where the dialog
// shows it and only while its panel is on. A refused commit leaves the dialog open with the
// owner's message.
TEST(UniversalDialog, ReferenceCurrentOnlyWhereTheDialogShowsIt) {
  {
    // Type 10 and the mixed I/O module keep the record's reference values.
    for (auto [type, kind] : {std::pair{ProjectType::Qmx10, OwnerKind::Master},
                              std::pair{ProjectType::Qmx710, OwnerKind::MixedIO}}) {
      // Project type Qmx10 and the mixed I/O module keep the stored reference values and never
      // call the check.
      UniFixture f(type, kind);
      clsQMXUniInput& r = f.owner.universal[0];
      r.UsingRefVoltage = 1;
      r.MilliAmpsUsedFromReference = 80;
      r.EnableMaxCurrent = true;
      f.open(0, kind == OwnerKind::Master);
      f.dlg.Raise("cmdAccept_Click");
      EXPECT_FALSE(f.dlg.IsLoaded());
      EXPECT_EQ(r.UsingRefVoltage, 1);
      EXPECT_EQ(r.MilliAmpsUsedFromReference, 80);
      EXPECT_TRUE(r.EnableMaxCurrent);
      EXPECT_EQ(f.owner.checks, 0);
    }
  }
  // Analog input 0 already draws 200 mA, which both of the owner's sums include.
  UniFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.owner.analog[0].MilliAmpsUsedFromReference = 200;
  f.open(2);
  EXPECT_TRUE(f.dlg.Ctl("maxCurrentFrame").Enabled == false);  // a new record does not count
  f.dlg.Ctl("txtMaxCurrent").SetText("60");
  // The panel is off, so Accept closes without a check and the record stays without its
  // maximum-current flag.
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());  // not counted while the panel is off
  EXPECT_FALSE(f.owner.universal[2].EnableMaxCurrent);
  f.owner.universal[2].EnableMaxCurrent = true;
  f.open(2);
  f.dlg.Ctl("txtMaxCurrent").SetText("60");
  // With the flag on, 200 + 60 = 260 mA is over 250, so the commit is refused and the dialog stays
  // open.
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_TRUE(f.dlg.IsLoaded());
  EXPECT_EQ(f.fake.MessageTexts().back(),
            "The total current to be used \r\nexceeds 250mA. Please review\r\n"
            "the maximum current requirements\r\nfor the universal and analog inputs.");
  EXPECT_EQ(f.owner.universal[2].MilliAmpsUsedFromReference, 60);  // from the first commit
  f.dlg.Ctl("txtMaxCurrent").SetText("50");
  // 200 + 50 = 250 mA is allowed, since the owner accepts a sum up to and including 250.
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.owner.universal[2].MilliAmpsUsedFromReference, 50);
}

// Active low narrows the type list to 0, 7 and 6, disables the calibration frame and the
// calculator, and clears the centre check. Clearing active low restores the full list with type 0
// selected.
TEST(UniversalDialog, ActiveLowNarrowsTheTypeListAndRestoresIt) {
  UniFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.open(0);
  f.dlg.Ctl("chkCenterEnabled").SetValue(1);
  f.dlg.Ctl("chkActiveLow").SetValue(1);
  EXPECT_EQ(f.dlg.Codes("lstInputSelection"), (Codes{0, 7, 6}));
  EXPECT_FALSE(f.dlg.Ctl("VoltCal").Enabled);
  EXPECT_FALSE(f.dlg.Ctl("cmdCalculator").Enabled);
  EXPECT_EQ(f.dlg.Ctl("chkCenterEnabled").Value(), 0);
  f.dlg.Ctl("chkActiveLow").SetValue(0);
  EXPECT_EQ(f.dlg.Codes("lstInputSelection"), (Codes{0, 1, 2, 7, 6}));
  EXPECT_EQ(f.dlg.GetHighLitedValue("lstInputSelection"), 0);
  EXPECT_TRUE(f.dlg.Ctl("cmdCalculator").Enabled);
  EXPECT_TRUE(f.dlg.Ctl("VoltCal").Enabled);
  f.dlg.Ctl("chkActiveLow").SetValue(1);
  // The committed record stores active low as digital input enabled with direction 0, and the
  // centre cleared.
  f.dlg.Raise("cmdAccept_Click");
  const clsQMXUniInput& r = f.owner.universal[0];
  EXPECT_EQ(r.DigitalInputEnabled, 1);
  EXPECT_EQ(r.DigitalInputDir, 0);
  EXPECT_EQ(r.CenterEnabled, 0);
  // Reopening shows active low again and keeps the calibration boxes disabled.
  f.open(0);
  EXPECT_EQ(f.dlg.Ctl("chkActiveLow").Value(), 1);
  EXPECT_FALSE(f.dlg.Ctl("txtMinVolts").Enabled);
}

// A mixed I/O input hides active low, maximum current and the reference limits. Its Accept stores
// range 1 over the stored 0, clears the digital input flag and never calls the reference check.
TEST(UniversalDialog, MixedIoModuleInput) {
  UniFixture f(ProjectType::Qmx710, OwnerKind::MixedIO);
  f.owner.universal[1].DigitalInputEnabled = 1;
  f.owner.universal[1].VoltageRange = 0;
  f.open(1, false);
  EXPECT_EQ(f.dlg.Caption, "QMX710: Universal Input 2");
  EXPECT_FALSE(f.dlg.Ctl("chkActiveLow").Visible);
  EXPECT_FALSE(f.dlg.Ctl("maxCurrentFrame").Visible);
  EXPECT_FALSE(f.dlg.Ctl("RefLimit").Visible);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.owner.universal[1].VoltageRange, 1);
  EXPECT_EQ(f.owner.universal[1].DigitalInputEnabled, 0);
  EXPECT_EQ(f.owner.checks, 0);
}

// On range 3 the calculator opens on its 20 mA option. Choosing the 5 V option and a gain of 2
// selects range 1 and fills the gain box, which Accept commits.
TEST(UniversalDialog, CalculatorResultSelectsItsRange) {
  UniFixture f(ProjectType::Qmx707, OwnerKind::Master);
  f.open(0);
  f.range(3);
  f.dlg.Raise("cmdCalculator_Click");
  frmQMX_Calculate* calc = f.dlg.CalculatorWindow();
  EXPECT_EQ(calc->Ctl("optUpTo20mA").Value(), 1);
  EXPECT_EQ(calc->Ctl("lblInputUnits").Caption, "Input mA's");
  calc->Ctl("optUpTo5V").SetValue(1);
  calc->Ctl("txtGain").SetText("2");
  calc->Raise("cmdAccept_Click");
  EXPECT_EQ(f.dlg.GetHighLitedValue("lstVoltageRange"), 1);
  EXPECT_EQ(f.dlg.Ctl("txtGain").Value(), 2);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.owner.universal[0].Gain, 2);
  EXPECT_EQ(f.owner.universal[0].VoltageRange, 1);
}

// A type or range picked after the span was typed brings every span value
// outside the new range to its nearer end, as a value typed there would
// be: 9000 rpm, then an analog input on 0 to 5 V, commits 5 V, which its
// memory word holds. Opening the dialog leaves a record's values as they
// are.
TEST(UniversalDialog, APickedTypeOrRangeKeepsTheSpanInsideItsNewRange) {
  UniFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.owner.universal[1].MinVolts = 7;  // beyond the 0 to 5 V of its analog range
  f.open(1);
  // Opening shows the stored 7 unclamped.
  EXPECT_EQ(f.dlg.Ctl("txtMinVolts").Value(), 7);
  // The rpm type takes 9000 in every span box.
  f.type(1);
  f.set("txtMinVolts", 9000);
  f.set("txtMaxVolts", 9000);
  f.set("txtMaxLimit", 9000);
  // Back on the analog type, each 9000 comes down to 5, the top of the 0 to 5 V range.
  f.type(0);
  EXPECT_EQ(f.dlg.Ctl("txtMinVolts").Value(), 5);
  EXPECT_EQ(f.dlg.Ctl("txtMaxVolts").Value(), 5);
  EXPECT_EQ(f.dlg.Ctl("txtMaxLimit").Value(), 5);
  f.range(2);
  f.set("txtMaxVolts", 10);
  f.set("txtCenterVolts", 5);
  // On 0 to 5 V the maximum 10 becomes 5, and the centre, whose box tops out at 2.5 on this range,
  // becomes 2.5.
  f.range(1);
  EXPECT_EQ(f.dlg.Ctl("txtMaxVolts").Value(), 5);
  EXPECT_EQ(f.dlg.Ctl("txtCenterVolts").Value(), 2.5);
  f.type(2);
  f.set("txtMaxVolts", 65535);
  // The count type's 65535 comes back down to 5 V on the analog type.
  f.type(0);
  // Pulses per revolution up to the most a memory word holds.
  EXPECT_EQ(f.dlg.Ctl("txtPulsesPerRev").Max, 65535);
  f.dlg.Raise("cmdAccept_Click");
  ASSERT_FALSE(f.dlg.IsLoaded());
  // The clamped 5 V is what gets committed, and the memory-word check then passes.
  EXPECT_EQ(f.owner.universal[1].MaxVolts, 5.0f);
  EXPECT_NO_THROW(f.owner.universal[1].CheckMemoryWords());
}
