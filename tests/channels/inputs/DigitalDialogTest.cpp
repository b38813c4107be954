/*
 * Exercises the digital-input dialog against bound records and a fake owner that counts caption
 * updates. Open copies a record into the controls, and nothing reaches the record while the dialog
 * is open. OK and the close box write the edits back and notify the owner, while Cancel leaves the
 * record alone. For a type-707 master, OK, Cancel and the close box all check the pulse ranges
 * first. Opening another channel stores the open one first, or stays on it when its values fail
 * the check.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "TestSupport.h"
#include "channels/inputs/frmQMX_DigInput.h"

using namespace qmx;
using qmx::test::FakeOwner;
using qmx::test::Bind;
using qmx::test::Bound;

namespace {

struct DigFixture {
  test::FakePlatform fake;
  FakeOwner owner;
  frmQMX_DigInput dlg;
  // Three records are bound alike, indexed 0 to 2 and named Dig_1 to Dig_3, so a test can switch
  // between channels.
  clsQMXDigIn rec[3];
  DigFixture(ProjectType type, OwnerKind kind) {
    for (int i = 0; i < 3; ++i) {
      Bind(rec[i], type, kind);
      rec[i].Index = static_cast<int16_t>(i);
      rec[i].MyName = "Dig_" + std::to_string(i + 1);
    }
  }
  // Open takes the record, the owner, the caption and the index, and returns false when it refuses
  // to leave the dialog that is already open.
  bool open(int i) { return dlg.Open(rec[i], owner, "QMX710: Digital Input " + std::to_string(i + 1), static_cast<int16_t>(i)); }
};

}  // namespace

TEST(DigitalDialog, EditOkCommitsAndReopenShowsTheValues) {
  DigFixture f(ProjectType::Qmx710, OwnerKind::Master);
  ASSERT_TRUE(f.open(1));
  EXPECT_EQ(f.dlg.Caption, "QMX710: Digital Input 2");
  // A type-710 master opens the narrow form, and a type-707 master opens the wide form with its
  // pulse settings.
  EXPECT_EQ(f.dlg.Width, frmQMX_DigInput::kNarrowWidth);
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "Dig_2");
  f.dlg.Ctl("txtName").SetText("Horn");
  f.dlg.Ctl("DebounceTime").SetValue(250);
  // LostFocus is raised as it would be when a user leaves the box.
  f.dlg.Raise("DebounceTime_LostFocus");
  f.dlg.Ctl("lstInputPolarity").SetListIndex(1);
  f.dlg.Ctl("lstToggle").SetListIndex(1);
  EXPECT_EQ(f.rec[1].MyName, "Dig_2");  // nothing reaches the record while open
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.rec[1].MyName, "Horn");
  EXPECT_EQ(f.rec[1].Debounce, 250);
  EXPECT_EQ(f.rec[1].InputPol, 1);
  EXPECT_EQ(f.rec[1].Toggle, 1);
  // Debounce 250 with polarity 1 and toggle 1 gives bytes 19 C0 after the 16-byte name, which is
  // the word 49177 that the record test expects for the same values.
  EXPECT_EQ(f.rec[1].Mem().substr(16), std::string("\x19\xC0", 2));
  // Committing notifies the owner once to update its caption.
  EXPECT_EQ(f.owner.captionCalls, 1);
  ASSERT_TRUE(f.open(1));
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "Horn");
  EXPECT_EQ(f.dlg.Ctl("DebounceTime").Value(), 250);
  EXPECT_EQ(f.dlg.Ctl("lstInputPolarity").ListIndex(), 1);
  EXPECT_EQ(f.dlg.Ctl("lstToggle").ListIndex(), 1);
}

TEST(DigitalDialog, CancelDiscardsAndCloseBoxCommits) {
  DigFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.open(0);
  f.dlg.Ctl("txtName").SetText("X");
  f.dlg.Ctl("lstToggle").SetListIndex(1);
  f.dlg.Raise("cmdCancel_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.rec[0].MyName, "Dig_1");
  EXPECT_EQ(f.rec[0].Toggle, 0);
  // Cancel does not notify the owner.
  EXPECT_EQ(f.owner.captionCalls, 0);
  f.open(0);
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "Dig_1");
  f.dlg.Ctl("txtName").SetText("Y");
  // Unload(0) returns true when the window closes, and it commits the edits as OK does.
  EXPECT_TRUE(f.dlg.Unload(0));  // the window's close box
  EXPECT_EQ(f.rec[0].MyName, "Y");
}

TEST(DigitalDialog, NameLosesItsSpacesWithOneMessage) {
  DigFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.open(2);
  f.dlg.Ctl("txtName").SetText("Big Red Button");
  // Leaving the name box strips the spaces and shows the message once, and OK then stores the
  // cleaned name.
  f.dlg.Raise("txtName_LostFocus");
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "BigRedButton");
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.rec[2].MyName, "BigRedButton");
  EXPECT_EQ(f.fake.MessageTexts(),
            std::vector<std::string>{"Space(s) are not allowed in names! I am removing them."});
}

TEST(DigitalDialog, SysDisableIsOfferedToTheFirstInputAndRenamesIt) {
  // The toggle list has a third entry, SysDisable, only for input 0 of a master owner whose module
  // kind is Master or QMX721. The second input, a mixed-IO owner and the other modules get two
  // entries.
  struct Case {
    OwnerKind kind;
    ModuleKind module;
    int index;
    int entries;
  } cases[] = {{OwnerKind::Master, ModuleKind::Master, 0, 3},  {OwnerKind::Master, ModuleKind::Master, 1, 2},
               {OwnerKind::MixedIO, ModuleKind::QMX750, 0, 2}, {OwnerKind::Master, ModuleKind::QMX722, 0, 2},
               {OwnerKind::Master, ModuleKind::QMX725, 0, 2},  {OwnerKind::Master, ModuleKind::QMX721, 0, 3}};
  for (const Case& c : cases) {
    test::FakePlatform fake;
    FakeOwner owner(c.module);
    frmQMX_DigInput dlg;
    auto rec = Bound<clsQMXDigIn>(ProjectType::Qmx710, c.kind);
    rec.Index = static_cast<int16_t>(c.index);
    dlg.Open(rec, owner, "caption", rec.Index);
    EXPECT_EQ(dlg.Ctl("lstToggle").ListCount(), c.entries) << KindInfo(c.module).TypeWord << " " << c.index;
  }
  DigFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.open(0);
  // Choosing SysDisable appends _SysDisable to the default name Dig_1, and choosing another entry
  // removes it again. A name that differs from the default, even only in case, is left alone.
  f.dlg.Ctl("lstToggle").SetListIndex(2);
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "Dig_1_SysDisable");
  f.dlg.Ctl("lstToggle").SetListIndex(1);
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "Dig_1");
  f.dlg.Ctl("txtName").SetText("dig_1");
  f.dlg.Ctl("lstToggle").SetListIndex(2);
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "dig_1");
  f.dlg.Raise("cmdAccept_Click");
  // The SysDisable entry is stored as Toggle 2.
  EXPECT_EQ(f.rec[0].Toggle, 2);
}

TEST(DigitalDialog, Type707MasterShowsPulseSettingsAndChecksTheirRanges) {
  DigFixture f(ProjectType::Qmx707, OwnerKind::Master);
  f.rec[0].InputType = 1;
  f.rec[0].RPMCallibrationMin = 100;
  f.rec[0].RPMCallibrationMax = 100;
  f.rec[0].RPMLimitMin = 0;
  f.rec[0].RPMLimitMax = 3000;
  f.rec[0].PulseTimeOut = 3;
  f.open(0);
  EXPECT_EQ(f.dlg.Width, frmQMX_DigInput::kWideWidth);
  // With calibration min and max both at 100, the dialog shows a max of 105, which a later OK
  // stores.
  EXPECT_EQ(f.dlg.Ctl("txtMaxRPM").Value(), 105);
  EXPECT_TRUE(f.dlg.Ctl("txtPulseTimeOut").Enabled);
  // In pulse mode the pulse time-out box is enabled and the debounce box is disabled.
  EXPECT_FALSE(f.dlg.Ctl("DebounceTime").Enabled);
  // The pulse time-out shows and steps the whole seconds the record holds,
  // from 1 to 10 s.
  EXPECT_EQ(f.dlg.Ctl("txtPulseTimeOut").Digits, 0);
  EXPECT_EQ(f.dlg.Ctl("txtPulseTimeOut").Increment, 1);
  EXPECT_EQ(f.dlg.Ctl("txtPulseTimeOut").Min, 1);
  EXPECT_EQ(f.dlg.Ctl("txtPulseTimeOut").Max, 10);
  // A min limit equal to the max limit of 3000 is refused.
  f.dlg.Ctl("txtMinLimit").SetValue(3000);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_TRUE(f.dlg.IsLoaded());
  EXPECT_EQ(f.fake.MessageTexts(), std::vector<std::string>{"RPM Limits: Min must be less than Max"});
  // Cancel and the close box are checked as well, and refused alike.
  f.dlg.Raise("cmdCancel_Click");
  EXPECT_TRUE(f.dlg.IsLoaded());
  EXPECT_FALSE(f.dlg.Unload(0));
  // The refused OK, Cancel and close box each show one message.
  EXPECT_EQ(f.fake.MessageTexts(), std::vector<std::string>(3, "RPM Limits: Min must be less than Max"));
  // Mended after a refused Cancel, the range lets OK close the dialog, and
  // the record keeps its old values.
  f.dlg.Ctl("txtMinLimit").SetValue(50);
  f.dlg.Ctl("txtName").SetText("Wheel");
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.rec[0].RPMCallibrationMax, 100);
  EXPECT_EQ(f.rec[0].RPMLimitMin, 0);
  EXPECT_EQ(f.rec[0].MyName, "Dig_1");
  EXPECT_EQ(f.owner.captionCalls, 0);
  // After a refused OK, correcting the values makes the next OK store them.
  f.open(0);
  f.dlg.Ctl("txtMinLimit").SetValue(3000);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_TRUE(f.dlg.IsLoaded());
  f.dlg.Ctl("txtMinLimit").SetValue(50);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(f.dlg.IsLoaded());
  EXPECT_EQ(f.rec[0].RPMCallibrationMax, 105);
  EXPECT_EQ(f.rec[0].RPMLimitMin, 50);
  EXPECT_EQ(f.rec[0].InputType, 1);
  // Counter mode checks the count range alone.
  f.open(0);
  // Entry 2 of the input selection is counter mode, where the range is titled Count Limits and
  // shown as plain four-digit counts; entry 1 shows rpm.
  f.dlg.Ctl("lstInputSelection").SetListIndex(2);
  EXPECT_EQ(f.dlg.Ctl("RPMCal").Caption, "Count Limits");
  EXPECT_EQ(f.dlg.FormatOf("txtMinRPM").Pattern, "####");
  f.dlg.Ctl("txtMaxRPM").SetValue(100);
  // Calibration min and max are now both 100 and pass, because counter mode checks only the
  // limits. The min limit of 9000, above the max limit of 3000, is refused.
  f.dlg.Ctl("txtMinLimit").SetValue(9000);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.fake.MessageTexts().back(), "Count Limits: Min must be less than Max");
  f.dlg.Ctl("lstInputSelection").SetListIndex(1);
  EXPECT_EQ(f.dlg.FormatOf("txtMinRPM").Unit, "rpm");
}

TEST(DigitalDialog, OtherProjectTypesStoreDigitalAndDefaultRpmSpans) {
  DigFixture f(ProjectType::Qmx710, OwnerKind::Master);
  // A type-710 record loaded with InputType 2 is stored as InputType 0 by OK, and its calibration
  // and limit maxima become 5.
  f.rec[1].InputType = 2;
  f.open(1);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.rec[1].InputType, 0);
  EXPECT_EQ(f.rec[1].RPMCallibrationMax, 5);
  EXPECT_EQ(f.rec[1].RPMLimitMax, 5);
}

TEST(DigitalDialog, AnOpenDialogThatRefusesToCloseKeepsItsRecord) {
  DigFixture f(ProjectType::Qmx707, OwnerKind::Master);
  f.rec[0].InputType = 1;
  f.open(0);
  // A calibration min of 500 above a max of 400 makes the open dialog fail its check.
  f.dlg.Ctl("txtMinRPM").SetValue(500);
  f.dlg.Ctl("txtMaxRPM").SetValue(400);
  f.dlg.Ctl("txtName").SetText("Edited");
  // Opening the third channel fails, so the dialog keeps record 0, its caption and the unsaved
  // name, and shows the calibration message.
  EXPECT_FALSE(f.open(2));
  EXPECT_TRUE(f.dlg.IsLoaded());
  EXPECT_EQ(f.dlg.ClassPointer, &f.rec[0]);
  EXPECT_EQ(f.dlg.Caption, "QMX710: Digital Input 1");
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "Edited");
  EXPECT_EQ(f.fake.MessageTexts(), std::vector<std::string>{"RPM Calibration: Min must be less than Max"});
  // A valid open dialog is stored first, then shows the next channel.
  f.dlg.Ctl("txtMaxRPM").SetValue(600);
  EXPECT_TRUE(f.open(2));
  EXPECT_EQ(f.rec[0].MyName, "Edited");
  EXPECT_EQ(f.dlg.Ctl("txtName").Text(), "Dig_3");
  EXPECT_EQ(f.dlg.Index, 2);
}

TEST(DigitalDialog, UnofferedListValuesFromAFileAreKept) {
  DigFixture f(ProjectType::Qmx710, OwnerKind::Master);
  f.rec[1].Toggle = 2;     // no "SysDisable" on the second input
  f.rec[1].InputPol = 5;   // any non-zero polarity is active low
  f.open(1);
  // Polarity 5 is shown as entry 1.
  EXPECT_EQ(f.dlg.Ctl("lstInputPolarity").ListIndex(), 1);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.rec[1].Toggle, 2);
  EXPECT_EQ(f.rec[1].InputPol, 5);  // shown as active low, kept as stored
  // Choosing an entry stores its position.
  f.open(1);
  f.dlg.Ctl("lstInputPolarity").SetListIndex(0);
  f.dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(f.rec[1].InputPol, 0);
}
