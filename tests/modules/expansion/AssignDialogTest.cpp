// The assignment dialog driven through its controls and handlers, opened
// from a mixed I/O module window's "IO Assignments" button.
#include <functional>

#include "ExpansionTestSupport.h"
#include "modules/expansion/frmAssign50.h"
#include "modules/expansion/frmObjQMX750.h"

namespace qmx::test {
namespace {

class AssignDialog : public ::testing::Test {
 protected:
  void SetUp() override { w.Init(); }
  void TearDown() override {
    if (d().IsLoaded()) d().Raise("cmdCancel_Click");
  }
  static frmAssign50& d() { return frmAssign50::Shared(); }
  void Open() { w.AssignIO_Click(); }
  void Tab(int tab) { d().Ctl("Tab1").SetValue(tab); }
  Control& Row(const char* name, int row) { return d().Ctl(name, row); }
  bool Shown(int row) { return Row("Combo1", row).Visible && Row("txtName", row).Visible; }
  void Pick(int row, int entry) { Row("Combo1", row).SetListIndex(entry); }

  FakePlatform fake;
  frmObjQMX750 w;
};

TEST_F(AssignDialog, ChoiceListsFollowTheModulesNames) {
  w.DigIn(0).MyName = "Start";
  w.AnaIn(1).MyName = "Lvl";
  w.UniIn(0).MyName = "Spd";
  w.OutGroup(2).MyName = "Fan";
  w.IOFx(5).MyName = "Curve";
  Open();
  EXPECT_EQ(d().Ctl("List1").ListCount(), 41);
  const auto digital = d().DigitalChoices();
  ASSERT_EQ(digital.size(), 20u);
  EXPECT_EQ(digital[0], "QMX750.Start");
  EXPECT_EQ(digital[1], "QMX750.");
  EXPECT_EQ(digital[10], "QMX750.Lvl.Dir");
  EXPECT_EQ(digital[11], "QMX750.Lvl.DeadBand");
  EXPECT_EQ(digital[16], "QMX750.Spd.Dir");
  const auto analog = d().AnalogChoices();
  ASSERT_EQ(analog.size(), 25u);
  EXPECT_EQ(analog[0], "QMX750.Mail_Input1");
  EXPECT_EQ(analog[9], "QMX750.Lvl");
  EXPECT_EQ(analog[12], "QMX750.Spd");
  EXPECT_EQ(analog[14], "QMX750.Spd.RealRPM");
  EXPECT_EQ(analog[21], "QMX750.Curve.Out");
  EXPECT_EQ(analog[24], "QMX750.Fan");
  // The rows offer them.
  EXPECT_EQ(Row("Combo1", 0).Items, digital);
  EXPECT_EQ(Row("Combo1", 4).Items, analog);
}

TEST_F(AssignDialog, NewModuleOpensOnGroupOne) {
  Open();
  EXPECT_TRUE(d().Visible);
  EXPECT_EQ(d().Caption, "QMX 750: Assign Input / Output Logic");
  EXPECT_EQ(d().ShownTab(), 1);
  EXPECT_EQ(d().Ctl("Frame1").Caption, frmAssign50::kFrameCaptions[0]);
  EXPECT_EQ(Row("txtName", 0).Text(), "QMX750..Enable");
  EXPECT_EQ(Row("txtName", 5).Text(), "QMX750..Feedback");
  // Dual coil, no process loop: enable, direction and command.
  EXPECT_TRUE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_FALSE(Shown(3));
  EXPECT_TRUE(Shown(4));
  EXPECT_FALSE(Shown(5));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Row("Check1", i).Value(), 0) << i;
    EXPECT_EQ(Row("Combo1", i).ListIndex(), -1) << i;
  }
  // The command row is always assigned; its box is locked, and with no
  // choice stored it shows the first entry, the first mail input.
  EXPECT_FALSE(Row("Check1", 4).Enabled);
  EXPECT_EQ(Row("Check1", 4).Value(), 1);
  EXPECT_EQ(Row("Combo1", 4).ListIndex(), 0);
  EXPECT_EQ(Row("Combo1", 4).Text(), "QMX750.Mail_Input1");
}

TEST_F(AssignDialog, CoilAndProcessSelectionDecideTheRows) {
  w.OutGroup(0).ProcessSelection = 1;
  w.OutGroup(1).InputSelection = 3;
  w.OutGroup(2).InputSelection = 2;
  Open();
  // Process loop on: the feedback row shows.
  EXPECT_TRUE(Shown(5));
  Tab(2);
  EXPECT_EQ(d().ShownTab(), 2);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Shown(i), i == 2 || i == 3) << i;
  Tab(3);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Shown(i), i == 0 || i == 2 || i == 3 || i == 4) << i;
}

TEST_F(AssignDialog, PicksSurviveTabChangesAndOkStoresThem) {
  Open();
  Pick(0, 4);  // opening the list ticks the box; the pick stands
  EXPECT_EQ(Row("Check1", 0).Value(), 1);
  Row("Check1", 1).SetValue(1);  // ticking starts on the first entry
  EXPECT_EQ(Row("Combo1", 1).ListIndex(), 0);
  Tab(4);
  Tab(1);
  EXPECT_EQ(Row("Combo1", 0).ListIndex(), 4);
  EXPECT_EQ(Row("Combo1", 1).ListIndex(), 0);
  d().Raise("cmdAccept_Click");
  EXPECT_FALSE(d().IsLoaded());
  EXPECT_EQ(w.Assignments().AsnEnable[0], 5);
  EXPECT_EQ(w.Assignments().AsnDir[0], 1);
}

TEST_F(AssignDialog, CancelKeepsTheRecordAsItWas) {
  Open();
  Pick(0, 4);
  Tab(6);
  Row("txtName", 0).SetText("Tank");
  Tab(5);
  d().Raise("cmdCancel_Click");
  EXPECT_EQ(w.Assignments().AsnEnable[0], 0);
  EXPECT_EQ(w.Assignments().MailInput[0], "Mail_Input1");
}

TEST_F(AssignDialog, ClearingABoxStoresZero) {
  w.Assignments().AsnEnable[0] = 5;
  Open();
  EXPECT_EQ(Row("Combo1", 0).ListIndex(), 4);
  Row("Check1", 0).SetValue(0);
  EXPECT_EQ(Row("Combo1", 0).ListIndex(), -1);
  d().Raise("cmdAccept_Click");
  EXPECT_EQ(w.Assignments().AsnEnable[0], 0);
}

// A row the user never touched stores what it loaded, except that a locked
// row holding 0 shows the first entry of its list and stores it (1): its
// box is always ticked. A locked row holding a value with no entry keeps it.
TEST_F(AssignDialog, OkWithoutEditsStoresWhatWasLoadedAndLockedZerosAsOne) {
  clsQMX50& r = w.Assignments();
  r.AsnIn[2] = 0;         // a locked row holding no choice
  r.AsnUser[1] = 0;       // likewise
  r.AsnCommand[0] = 0;    // a new module's command
  r.AsnFeedback[0] = 30;  // no such entry (an edited file)
  r.AsnCommand[1] = 7;
  r.AsnEnable[1] = 99;
  w.OutGroup(0).ProcessSelection = 1;
  const clsQMX50 before = r;
  Open();
  EXPECT_EQ(Row("Combo1", 4).ListIndex(), 0);
  EXPECT_EQ(Row("Check1", 5).Value(), 1);
  EXPECT_EQ(Row("Combo1", 5).ListIndex(), -1);
  for (int tab : {2, 3, 4, 5, 6, 1}) Tab(tab);
  d().Raise("cmdAccept_Click");
  clsQMX50 expected = before;
  for (auto& v : expected.AsnIn) v = v == 0 ? 1 : v;
  for (int i = 0; i < 4; ++i) expected.AsnUser[i] = expected.AsnUser[i] == 0 ? 1 : expected.AsnUser[i];
  EXPECT_EQ(r.AsnIn, expected.AsnIn);
  EXPECT_EQ(r.AsnUser, expected.AsnUser);
  EXPECT_EQ(r.AsnCommand, (std::array<int16_t, 3>{1, 7, 1}));
  EXPECT_EQ(r.AsnFeedback, (std::array<int16_t, 3>{30, 1, 1}));
  EXPECT_EQ(r.AsnEnable, before.AsnEnable);
  EXPECT_EQ(r.AsnDir, before.AsnDir);
  EXPECT_EQ(r.AsnHSA, before.AsnHSA);
  EXPECT_EQ(r.AsnHSB, before.AsnHSB);
  EXPECT_EQ(r.MailInput, before.MailInput);
  EXPECT_EQ(r.MailOutput, before.MailOutput);
}

TEST_F(AssignDialog, MailNamesShowInTheListsAsTyped) {
  Open();
  Tab(6);
  EXPECT_TRUE(Row("txtName", 8).Visible);
  EXPECT_FALSE(Row("Combo1", 0).Visible);
  Row("txtName", 0).SetText("Tank");
  Row("txtName", 9).SetText("Out Two");
  Tab(5);
  EXPECT_EQ(Row("Combo1", 0).Items[0], "QMX750.Tank");
  EXPECT_EQ(Row("txtName", 1).Text(), "QMX750.Out Two");
  EXPECT_TRUE(fake.MessageTexts().empty());
  EXPECT_FALSE(Row("txtName", 8).Visible);
  d().Raise("cmdAccept_Click");
  EXPECT_EQ(w.Assignments().MailInput[0], "Tank");
  EXPECT_EQ(w.Assignments().MailOutput[1], "Out Two");
}

TEST_F(AssignDialog, TheCloseBoxKeepsTheEdits) {
  Open();
  Tab(4);
  Pick(2, 16);
  d().Unload(0);
  EXPECT_EQ(w.Assignments().AsnIn[2], 17);
}

TEST_F(AssignDialog, OpeningForAnotherModuleCommitsTheFirst) {
  frmObjQMX750 second;
  second.Init();
  second.MyName = "Other";
  second.Assignments().AsnIn[0] = 22;
  Open();
  Tab(4);
  Pick(0, 2);
  second.AssignIO_Click();
  EXPECT_EQ(w.Assignments().AsnIn[0], 3);
  EXPECT_EQ(d().ClassPointer, &second.Assignments());
  EXPECT_EQ(d().ShownTab(), 1);
  Tab(4);
  EXPECT_EQ(Row("Combo1", 0).ListIndex(), 21);
  EXPECT_EQ(Row("txtName", 0).Text(), "Other..In");
}

TEST_F(AssignDialog, AModuleThatGoesAwayTakesTheDialogWithIt) {
  {
    frmObjQMX750 gone;
    gone.Init();
    gone.AssignIO_Click();
    EXPECT_TRUE(d().IsLoaded());
  }
  EXPECT_FALSE(d().IsLoaded());
  EXPECT_EQ(d().ClassPointer, nullptr);
}

// The dialog serves every later opening: left on its mail names by any way
// out, or by its owner going away, it opens again with the first tab's rows
// alone, the mail output names' column hidden, and the owner's record
// keeps a name typed there only when the way out keeps edits.
TEST_F(AssignDialog, LeftOnTheMailNamesAnyWayItOpensAgainWithTheFirstTabsRowsOnly) {
  struct Way {
    const char* name;
    std::function<void(frmAssign50&)> leave;
    bool keeps;
  };
  const Way ways[] = {
      {"OK", [](frmAssign50& f) { f.Raise("cmdAccept_Click"); }, true},
      {"Cancel", [](frmAssign50& f) { f.Raise("cmdCancel_Click"); }, false},
      {"close box", [](frmAssign50& f) { f.Unload(0); }, true},
  };
  for (const Way& way : ways) {
    w.Assignments().MailOutput[0] = "Mail_Output1";
    Open();
    Tab(6);
    Row("txtName", 8).SetText("Typed");
    way.leave(d());
    EXPECT_FALSE(d().IsLoaded()) << way.name;
    EXPECT_EQ(w.Assignments().MailOutput[0], way.keeps ? "Typed" : "Mail_Output1") << way.name;
    Open();
    EXPECT_EQ(d().ShownTab(), 1) << way.name;
    for (int i = 8; i < 12; ++i) EXPECT_FALSE(Row("txtName", i).Visible) << way.name << " " << i;
    for (int i : {0, 1, 4}) EXPECT_TRUE(Shown(i)) << way.name << " " << i;
    d().Raise("cmdCancel_Click");
  }
  // The owner goes away while the dialog shows its mail names.
  {
    frmObjQMX750 gone;
    gone.Init();
    gone.AssignIO_Click();
    Tab(6);
  }
  Open();
  for (int i = 8; i < 12; ++i) EXPECT_FALSE(Row("txtName", i).Visible) << "after the owner went, " << i;
  for (int i : {0, 1, 4}) EXPECT_TRUE(Shown(i)) << "after the owner went, " << i;
}

}  // namespace
}  // namespace qmx::test
