/*
 * Tests for frmQMX_OutputGroup, the dialog that edits one clsQMXOutGroup, run against a fake
 * platform and a FakeOwner that counts caption refreshes. Each test opens the dialog the way its
 * owner does, changes controls or raises events, then checks the record. Edits reach the record
 * only on OK or when the dialog is unloaded; Cancel discards them, and both paths refresh the
 * owner's captions. The list selections decide which boxes are enabled, which wiring picture and
 * pin labels show, and what a fixed or unlisted arrangement commits. Dither frequency moves in
 * whole periods, and name boxes filter keys and remove spaces.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "OutputsTestSupport.h"
#include "base/text/TextConv.h"
#include "channels/outputs/frmQMX_OutputGroup.h"

using namespace qmx;
using qmx::test::FakeOwner;
using qmx::test::Bound;

namespace {

// Opens the dialog on a record as its owner does: unload, hand over, caption
// (loads), load once more, show.
void Open(frmQMX_OutputGroup& dlg, clsQMXOutGroup& rec, FakeOwner& owner, int index) {
  // Unloading a dialog that is already open commits its edits to the record it held, as
  // ClosingByTheOwnerCommits shows; the record is then switched.
  dlg.Unload(1);
  dlg.ClassPointer = &rec;
  dlg.FormPointer = &owner;
  dlg.Index = index;
  dlg.SetCaption("Output Group " + std::to_string(index + 1));
  // SetCaption already loads the form, so this second Form_Load checks that loading twice reads
  // the record the same way.
  dlg.Form_Load();
  dlg.Show();
}

// The user types a value into a numeric box and leaves it.
void Type(frmQMX_OutputGroup& dlg, const std::string& box, double value) {
  // Setting a value does not raise LostFocus; only this helper does, so handlers for leaving a box
  // run only through it.
  dlg.Ctl(box).SetValue(value);
  dlg.Raise(box + "_LostFocus");
}

bool On(frmQMX_OutputGroup& dlg, const std::string& box) { return dlg.Ctl(box).Enabled; }

// A group named as the master's, bound to a project type and to the master.
clsQMXOutGroup NamedGroup(int index, ProjectType type) {
  // Names group n PWM_(n+1) with outputs HS(2n+1) and HS(2n+2), as MasterGroup does in the record
  // tests.
  auto g = Bound<clsQMXOutGroup>(type, OwnerKind::Master);
  g.Index = static_cast<int16_t>(index);
  g.MyName = "PWM_" + std::to_string(index + 1);
  g.OutAName = "HS" + std::to_string(2 * index + 1);
  g.OutBName = "HS" + std::to_string(2 * index + 2);
  return g;
}

}  // namespace

TEST(OutputGroupDialog, OpenEditOkCommitsAndReopenShowsIt) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXOutGroup rec = NamedGroup(0, ProjectType::Qmx710);
  frmQMX_OutputGroup dlg;
  Open(dlg, rec, owner, 0);
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "PWM_1");
  EXPECT_EQ(dlg.Ctl("lstInputSelection").ListIndex(), 0);
  // The list shows the record's 0, not the 1 the dialog shows on its first run.
  EXPECT_EQ(dlg.Ctl("lstProcessSelection").ListIndex(), 0);  // the record's, not the first run's 1
  EXPECT_EQ(dlg.Ctl("lstProcessSelection").ListCount(), 5);
  EXPECT_DOUBLE_EQ(dlg.Ctl("txtMaxACur").Value(), 0.5);
  EXPECT_EQ(dlg.Ctl("lblName").Caption, "Low Side A Name");

  dlg.Ctl("txtName").SetText("Lift");
  Type(dlg, "txtMaxACur", 1.25);
  // OK reads the boxes directly, so a value typed and never left is still committed.
  dlg.Ctl("txtCurrentP").SetValue(35);  // typed, never left
  dlg.Ctl("lstProcessSelection").SetListIndex(2);
  dlg.Ctl("chkDitherEnabled").SetValue(1);
  EXPECT_EQ(rec.MyName, "PWM_1");  // nothing reaches the record before the commit
  int before = owner.Captions;
  dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(dlg.IsLoaded());
  EXPECT_FALSE(dlg.Visible);
  // OK closes the dialog and makes the owner refresh at least one caption.
  EXPECT_GT(owner.Captions, before);
  EXPECT_EQ(rec.MyName, "Lift");
  EXPECT_FLOAT_EQ(rec.MaxACur, 1.25f);
  EXPECT_FLOAT_EQ(rec.CurrentP, 35);
  EXPECT_EQ(rec.ProcessSelection, 2);
  EXPECT_EQ(rec.DitherEnabled, 1);
  // The dialog does not change CurGain: 0.002441 is the default gain text.
  EXPECT_FLOAT_EQ(rec.CurGain, 0.002441f);

  Open(dlg, rec, owner, 0);
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "Lift");
  EXPECT_DOUBLE_EQ(dlg.Ctl("txtMaxACur").Value(), 1.25);
  EXPECT_EQ(dlg.Ctl("lstProcessSelection").ListIndex(), 2);
  EXPECT_EQ(dlg.Ctl("chkDitherEnabled").Value(), 1);
  EXPECT_TRUE(fake.Messages.empty());
}

TEST(OutputGroupDialog, CancelDiscardsButStillRefreshesCaptions) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXOutGroup rec = NamedGroup(1, ProjectType::Qmx710);
  frmQMX_OutputGroup dlg;
  Open(dlg, rec, owner, 1);
  dlg.Ctl("txtOutAName").SetText("Horn");
  Type(dlg, "txtMinACur", 0.3);
  dlg.Ctl("lstInputSelection").SetListIndex(3);
  int before = owner.Captions;
  dlg.Raise("cmdCancel_Click");
  EXPECT_FALSE(dlg.IsLoaded());
  // Cancel also refreshes the owner's captions, because a typed name can change them before any
  // commit.
  EXPECT_GT(owner.Captions, before);
  EXPECT_EQ(rec.OutAName, "HS3");
  EXPECT_FLOAT_EQ(rec.MinACur, 0);
  EXPECT_EQ(rec.InputSelection, 0);
  Open(dlg, rec, owner, 1);
  EXPECT_EQ(dlg.Ctl("txtOutAName").Text(), "HS3");
  EXPECT_EQ(dlg.Ctl("lstInputSelection").ListIndex(), 0);
}

TEST(OutputGroupDialog, MinAboveMaxKeepsTheDialogOpen) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXOutGroup rec = NamedGroup(0, ProjectType::Qmx710);
  frmQMX_OutputGroup dlg;
  Open(dlg, rec, owner, 0);
  Type(dlg, "txtMinACur", 0.8);
  dlg.Raise("cmdAccept_Click");
  EXPECT_TRUE(dlg.IsLoaded());
  EXPECT_TRUE(dlg.Visible);
  // A minimum current above its maximum blocks OK with one message, moves focus to the minimum box
  // and leaves the record as it was.
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Min current greater than Max current"});
  EXPECT_EQ(dlg.Focus(), &dlg.Ctl("txtMinACur"));
  EXPECT_FLOAT_EQ(rec.MinACur, 0);

  Type(dlg, "txtMinACur", 0.5);  // equal passes
  dlg.Raise("cmdAccept_Click");
  EXPECT_FALSE(dlg.IsLoaded());
  EXPECT_FLOAT_EQ(rec.MinACur, 0.5f);

  fake.Messages.clear();
  Open(dlg, rec, owner, 0);
  Type(dlg, "txtMinACur", 0.9);
  Type(dlg, "txtMinBCur", 0.9);
  dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(fake.Messages.size(), 2u);
  // A and B both fail, so there are two messages, and focus ends on the B box, the last one
  // checked.
  EXPECT_EQ(dlg.Focus(), &dlg.Ctl("txtMinBCur"));
  // Cancel still closes it.
  dlg.Raise("cmdCancel_Click");
  EXPECT_FALSE(dlg.IsLoaded());
  EXPECT_FLOAT_EQ(rec.MinACur, 0.5f);
}

TEST(OutputGroupDialog, ThirdGroupOfA707MasterIsAFixedHighSidePair) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXOutGroup rec = NamedGroup(2, ProjectType::Qmx707);
  rec.DitherEnabled = 1;
  rec.DitherAmp = 30;
  rec.ProcessSelection = 1;
  rec.MaxACur = 1;
  frmQMX_OutputGroup dlg;
  Open(dlg, rec, owner, 2);
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "");
  // The third group of a type-707 master is a fixed high-side pair: the list shows selection 3 and
  // is disabled, and no process is listed.
  EXPECT_EQ(dlg.Ctl("lstInputSelection").ListIndex(), 3);
  EXPECT_FALSE(dlg.Ctl("lstInputSelection").Enabled);
  EXPECT_EQ(dlg.Ctl("lstProcessSelection").ListIndex(), -1);
  EXPECT_FALSE(dlg.Ctl("lstProcessSelection").Enabled);
  EXPECT_FALSE(dlg.Ctl("chkDitherEnabled").Enabled);
  EXPECT_FALSE(On(dlg, "txtDitherAmp"));
  EXPECT_TRUE(On(dlg, "txtOutAName"));
  dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(rec.MyName, "");
  EXPECT_EQ(rec.InputSelection, 3);
  // No process is selected: the group commits none (-1).
  EXPECT_EQ(rec.ProcessSelection, -1);
  // The disabled current, ramp and timing boxes show 0, and OK commits those zeros. The dither
  // flag and amplitude keep the record's values.
  EXPECT_FLOAT_EQ(rec.MaxACur, 0);
  EXPECT_FLOAT_EQ(rec.CurrentP, 0);
  EXPECT_FLOAT_EQ(rec.RampBUp, 0);
  EXPECT_FLOAT_EQ(rec.ProcessITime, 0);
  EXPECT_FLOAT_EQ(rec.DitherHz, 0);  // as the box shows it, below its 1 Hz
  EXPECT_EQ(rec.DitherEnabled, 1);
  EXPECT_FLOAT_EQ(rec.DitherAmp, 30);
}

TEST(OutputGroupDialog, ProportionalOutputCodeByProjectType) {
  test::FakePlatform fake;
  FakeOwner owner;
  // Opens with no process selected and commits none (-1): the
  // proportional-output code, which is not offered outside type 710, and a
  // code no list entry holds, in type 710 too.
  const struct {
    ProjectType type;
    int16_t code;
  } unlisted[] = {{ProjectType::Qmx707, 5}, {ProjectType::Qmx10, 5}, {ProjectType::Qmx710, 9}};
  for (const auto& c : unlisted) {
    SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << ", code " << c.code);
    clsQMXOutGroup rec = NamedGroup(0, c.type);
    rec.ProcessSelection = c.code;
    frmQMX_OutputGroup dlg;
    Open(dlg, rec, owner, 0);
    // A code the list does not hold leaves no process selected, and OK then commits -1.
    EXPECT_EQ(dlg.Ctl("lstProcessSelection").ListIndex(), -1);
    dlg.Raise("cmdAccept_Click");
    EXPECT_EQ(rec.ProcessSelection, -1);
  }
  {
    // A type-710 group keeps its code and shows the low-side wiring with +5V.
    clsQMXOutGroup rec = NamedGroup(1, ProjectType::Qmx710);
    rec.ProcessSelection = 5;
    frmQMX_OutputGroup dlg;
    Open(dlg, rec, owner, 1);
    EXPECT_EQ(dlg.Ctl("lstProcessSelection").ListIndex(), -1);
    EXPECT_EQ(dlg.Ctl("lstInputSelection").ListIndex(), 2);
    // Code 5 under type 710 shows the low-side arrangement with its picture at 360. Dither and
    // current control are off, and the supply label carries the +5V code.
    EXPECT_EQ(dlg.Ctl("picAll3").Left, 360);
    EXPECT_FALSE(dlg.Ctl("chkDitherEnabled").Enabled);
    EXPECT_FALSE(On(dlg, "txtCurrentP"));
    EXPECT_EQ(dlg.Ctl("Label8").Caption, "+5V:1K = (P2E2)PWM_2");
    EXPECT_EQ(dlg.Ctl("lblPinLS", 2).Caption, "                  Gnd");
    dlg.Raise("cmdAccept_Click");
    // The unlisted code 5 is kept by OK under type 710, unlike the other unlisted cases above.
    EXPECT_EQ(rec.ProcessSelection, 5);
    EXPECT_EQ(rec.InputSelection, 2);
    // Choosing a listed process replaces it.
    Open(dlg, rec, owner, 1);
    dlg.Ctl("lstProcessSelection").SetListIndex(3);
    dlg.Raise("cmdAccept_Click");
    EXPECT_EQ(rec.ProcessSelection, 3);
  }
}

TEST(OutputGroupDialog, FieldStatesFollowTheSelections) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXOutGroup rec = NamedGroup(0, ProjectType::Qmx710);
  frmQMX_OutputGroup dlg;
  Open(dlg, rec, owner, 0);
  Control& out = dlg.Ctl("lstInputSelection");
  Control& proc = dlg.Ctl("lstProcessSelection");

  struct Row {
    int output, process;
    bool minA, minB, curP, dither, procP, rampA, rampB;
  } rows[] = {
      {0, 0, true, true, true, true, false, false, false},
      {0, 1, true, true, true, true, true, false, false},
      {0, 2, true, true, true, true, false, true, true},
      {1, 2, true, false, true, true, false, true, false},
      {2, 2, true, false, true, true, false, true, false},
      {0, 3, false, false, false, false, false, false, false},
      {0, 4, false, false, false, true, false, false, false},
      {1, 0, true, false, true, true, false, false, false},
      {3, 0, false, false, false, false, false, false, false},
  };
  for (const auto& r : rows) {
    out.SetListIndex(r.output);
    // Under output 3 the process list is disabled, so the row's process index is not set.
    if (r.output != 3) proc.SetListIndex(r.process);
    std::string at = "output " + std::to_string(r.output) + " process " + std::to_string(r.process);
    EXPECT_EQ(On(dlg, "txtMinACur"), r.minA) << at;
    EXPECT_EQ(On(dlg, "txtMaxACur"), r.minA) << at;
    EXPECT_EQ(On(dlg, "txtMinBCur"), r.minB) << at;
    EXPECT_EQ(On(dlg, "txtCurrentP"), r.curP) << at;
    EXPECT_EQ(dlg.Ctl("chkDitherEnabled").Enabled, r.dither) << at;
    EXPECT_EQ(On(dlg, "txtProcessITime"), r.procP) << at;
    EXPECT_EQ(On(dlg, "txtRampAUp"), r.rampA) << at;
    EXPECT_EQ(On(dlg, "txtRampBDown"), r.rampB) << at;
    EXPECT_EQ(dlg.Ctl("lblMinACur").ForeColor,
              r.minA ? frmQMX_OutputGroup::kBlack : frmQMX_OutputGroup::kGreyText);
    // An enabled box is white and a disabled one takes the dialog's background colour. An enabled
    // label is black and a disabled one grey.
    EXPECT_EQ(dlg.Ctl("txtMinBCur").BackColor,
              r.minB ? frmQMX_OutputGroup::kWhite : frmQMX_OutputGroup::kDialogBack);
  }
  // High-side only: the process list, its label and the low-side box are off,
  // all three name labels black, the A row above the High Side 1 row.
  EXPECT_FALSE(proc.Enabled);
  EXPECT_FALSE(dlg.Ctl("lblProcessSelection").Enabled);
  EXPECT_FALSE(dlg.Ctl("txtName").Enabled);
  EXPECT_EQ(dlg.Ctl("HS1Group").Top, 1320);
  EXPECT_EQ(dlg.Ctl("HS2Group").Top, 2040);
  // Under output 3 the A name box sits at tab index 9, and it returns to 5 under output 1 below.
  EXPECT_EQ(dlg.Ctl("txtOutAName").TabIndex, 9);
  EXPECT_EQ(dlg.Ctl("picbang").Left, 360);
  EXPECT_EQ(dlg.Ctl("picDual").Left, 10000);
  for (const char* l : {"lblName", "lblOutAName", "lblOutBName"})
    EXPECT_EQ(dlg.Ctl(l).ForeColor, frmQMX_OutputGroup::kBlack);

  out.SetListIndex(1);
  // Under output 1 the names that apply, the group and output A, turn blue, while B stays black.
  EXPECT_EQ(dlg.Ctl("lblName").ForeColor, frmQMX_OutputGroup::kBlue);
  EXPECT_EQ(dlg.Ctl("lblOutAName").ForeColor, frmQMX_OutputGroup::kBlue);
  EXPECT_EQ(dlg.Ctl("lblOutBName").ForeColor, frmQMX_OutputGroup::kBlack);
  EXPECT_EQ(dlg.Ctl("HS2Group").Top, 1320);
  EXPECT_EQ(dlg.Ctl("txtOutAName").TabIndex, 5);

  // Dither ticked with PWM duty cycle control: the box is disabled, amplitude
  // and frequency stay usable.
  out.SetListIndex(0);
  proc.SetListIndex(0);
  dlg.Ctl("chkDitherEnabled").SetValue(1);
  proc.SetListIndex(3);
  // With dither ticked and process 3 selected, the box is disabled, yet the amplitude and
  // frequency boxes stay enabled.
  EXPECT_FALSE(dlg.Ctl("chkDitherEnabled").Enabled);
  EXPECT_TRUE(On(dlg, "txtDitherAmp"));
  EXPECT_TRUE(On(dlg, "txtDitherHz"));
  proc.SetListIndex(4);
  EXPECT_TRUE(dlg.Ctl("chkDitherEnabled").Enabled);
  dlg.Ctl("chkDitherEnabled").SetValue(0);
  // Under process 4 with the box cleared, the frequency box is disabled.
  EXPECT_FALSE(On(dlg, "txtDitherHz"));
}

TEST(OutputGroupDialog, DitherHzSnapsToWholePeriods) {
  test::FakePlatform fake;
  FakeOwner owner;
  struct Case {
    float from;
    double typed, shown;
  } cases[] = {
      {100, 101, 1000.0 / 9},  {100, 99, 1000.0 / 11}, {500, 499, 1000.0 / 3},
      {1000.0f / 3, 300, 250}, {1000.0f / 3, 340, 500}, {1000.0f / 3, 400, 500},
      {1, 2, 2},               {1, 0.5, 1},  // the box never goes below 1 Hz
  };
  for (const auto& c : cases) {
    clsQMXOutGroup rec = NamedGroup(0, ProjectType::Qmx710);
    rec.DitherEnabled = 1;
    rec.DitherHz = c.from;
    frmQMX_OutputGroup dlg;
    Open(dlg, rec, owner, 0);
    // Loading does not snap; the box holds the single of the frequency's
    // saved text, as the group keeps it.
    EXPECT_EQ(dlg.Ctl("txtDitherHz").Value(), TextConv::StoredSingle(c.from));
    dlg.Ctl("txtDitherHz").SetValue(c.typed);
    EXPECT_EQ(dlg.Ctl("txtDitherHz").Value(), TextConv::StoredSingle(c.shown)) << c.from << " -> " << c.typed;
  }
  // A group accepted without edits keeps its stored frequency.
  clsQMXOutGroup rec = NamedGroup(0, ProjectType::Qmx710);
  rec.DitherHz = 123;
  frmQMX_OutputGroup dlg;
  Open(dlg, rec, owner, 0);
  dlg.Raise("cmdAccept_Click");
  // 123 Hz is not a whole period (1000 / 123 = 8.13), yet OK without edits leaves it as stored.
  EXPECT_FLOAT_EQ(rec.DitherHz, 123);
}

TEST(OutputGroupDialog, PinLabelsByProjectTypeAndGroup) {
  test::FakePlatform fake;
  FakeOwner owner;
  struct Case {
    int qmx, index;
    const char *hs1, *hs2, *ls;
  } cases[] = {
      {101, 0, "(P2B1)", "(P2B2)", "(P2B3)"}, {101, 1, "(P2C1)", "(P2C2)", "(P2C3)"},
      {101, 2, "(P2D1)", "(P2D2)", "(P2D3)"}, {7, 0, "(G1)", "(J1)", "(H1)"},
      {7, 1, "(G2)", "(J2)", "(H2)"},         {7, 2, "(H3)", "(J3)", "()"},
      {0, 0, "(P2B1)", "(P2B2)", "(P2A3)"},   {0, 1, "(P2C1)", "(P2C2)", "(P2C3)"},
      {0, 2, "(P2D1)", "(P2D2)", "(P2E2)"},   {5, 0, "", "", ""},  // 5: a code of no type
  };
  for (const auto& c : cases) {
    auto rec = Bound<clsQMXOutGroup>(static_cast<ProjectType>(c.qmx), OwnerKind::Master);
    rec.Index = static_cast<int16_t>(c.index);
    frmQMX_OutputGroup dlg;
    Open(dlg, rec, owner, c.index);
    std::string at = std::to_string(c.qmx) + "/" + std::to_string(c.index);
    // Empty names show the bare codes.
    EXPECT_EQ(dlg.Ctl("lblPinHS1", 0).Caption, c.hs1) << at;
    EXPECT_EQ(dlg.Ctl("lblPinLS", 1).Caption, c.ls) << at;
    // A typed name follows its code at once.
    dlg.Ctl("txtOutAName").SetText("Fan");
    dlg.Ctl("txtOutBName").SetText("Horn");
    dlg.Ctl("txtName").SetText("Valve");
    for (int p = 0; p < 4; ++p) {
      EXPECT_EQ(dlg.Ctl("lblPinHS1", p).Caption, std::string(c.hs1) + "Fan") << at;
      EXPECT_EQ(dlg.Ctl("lblPinHS2", p).Caption, std::string(c.hs2) + "Horn") << at;
    }
    // fixedPair only adds to the failure text, because the low-side labels follow the typed name
    // in every case.
    bool fixedPair = c.qmx == 7 && c.index == 2;  // its low-side box is off but still labels
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(dlg.Ctl("lblPinLS", p).Caption, std::string(c.ls) + "Valve") << at << fixedPair;
    EXPECT_EQ(dlg.Ctl("Label8").Caption, "Power");
  }
}

TEST(OutputGroupDialog, NamesTypedRefreshTheOwnerAndLoseTheirSpaces) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXOutGroup rec = NamedGroup(0, ProjectType::Qmx710);
  frmQMX_OutputGroup dlg;
  Open(dlg, rec, owner, 0);
  int before = owner.Captions;
  dlg.Ctl("txtOutBName").SetText("Aux Pump");
  // Each change to a name box refreshes the owner's captions once, before any commit.
  EXPECT_EQ(owner.Captions, before + 1);
  EXPECT_EQ(dlg.Ctl("lblPinHS2", 0).Caption, "(P2B2)Aux Pump");
  dlg.Raise("txtOutBName_Validate");
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"Space(s) are not allowed in names! I am removing them."});
  // Validation removes the spaces with one message, and OK commits the name without them.
  EXPECT_EQ(dlg.Ctl("txtOutBName").Text(), "AuxPump");
  dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(rec.OutBName, "AuxPump");
}

TEST(OutputGroupDialog, ClosingByTheOwnerCommits) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXOutGroup first = NamedGroup(0, ProjectType::Qmx710);
  clsQMXOutGroup second = NamedGroup(1, ProjectType::Qmx710);
  frmQMX_OutputGroup dlg;
  Open(dlg, first, owner, 0);
  dlg.Ctl("txtName").SetText("Swing");
  Open(dlg, second, owner, 1);  // unloads the open one first
  EXPECT_EQ(first.MyName, "Swing");
  // The first Open's dialog was unloaded and committed "Swing"; the box now shows the second
  // record.
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "PWM_2");
  EXPECT_EQ(dlg.Ctl("lblOutAName").Caption, "High Side 3 Name");
  dlg.Unload(0);  // the close box
  // The close box commits the second record, whose name was never edited.
  EXPECT_EQ(second.MyName, "PWM_2");
  EXPECT_FALSE(dlg.IsLoaded());
}

TEST(OutputGroupDialog, NameBoxesLetOnlyNameCharactersThrough) {
  test::FakePlatform fake;
  FakeOwner owner;
  auto rec = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  rec.MyName = "ABCDEFGHIJKLMNOP";
  frmQMX_OutputGroup dlg;
  Open(dlg, rec, owner, 0);
  auto key = [&](const char* box, int ascii) {
    EventArgs e;
    e.KeyAscii = ascii;
    dlg.RaiseFor(box, -1, "KeyPress", e);
    return e.KeyAscii;
  };
  EXPECT_EQ(key("txtOutAName", 'a'), 'a');
  EXPECT_EQ(key("txtOutAName", '_'), '_');
  // Only letters, digits, underscore and control keys pass; any other key is cleared to 0.
  EXPECT_EQ(key("txtOutAName", '-'), 0);
  EXPECT_EQ(key("txtOutBName", '.'), 0);
  // txtName already holds 16 characters, so a new letter is refused while backspace (8) still
  // passes.
  EXPECT_EQ(key("txtName", 'Q'), 0);  // already 16 characters
  EXPECT_EQ(key("txtName", 8), 8);
}

TEST(OutputGroupDialog, PinLabelsOfTheProportionalOutputInType710) {
  test::FakePlatform fake;
  FakeOwner owner;
  const char* supply[] = {"+5V:1K = (P2A3)", "+5V:1K = (P2E2)", "+5V:1K = (P2E3)"};
  const char* hs1[] = {"(P2B1)", "(P2C1)", "(P2D1)"};
  for (int index = 0; index < 3; ++index) {
    auto rec = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
    rec.Index = static_cast<int16_t>(index);
    rec.MyName = "Valve";
    rec.OutAName = "Fan";
    rec.ProcessSelection = 5;
    frmQMX_OutputGroup dlg;
    Open(dlg, rec, owner, index);
    // Under code 5 and type 710 the supply label shows a +5V code for each group, followed by the
    // group name.
    EXPECT_EQ(dlg.Ctl("Label8").Caption, std::string(supply[index]) + "Valve") << index;
    EXPECT_EQ(dlg.Ctl("lblPinLS", 0).Caption, "Valve") << index;  // no low-side code
    EXPECT_EQ(dlg.Ctl("lblPinLS", 2).Caption, "                  Gnd") << index;
    EXPECT_EQ(dlg.Ctl("lblPinHS1", 2).Caption, std::string(hs1[index]) + "Fan") << index;
    // Another process gives the low side its code back and the supply its plain label.
    dlg.Ctl("lstProcessSelection").SetListIndex(0);
    // Any other process restores the plain "Power" label and gives the low-side labels their code
    // again.
    EXPECT_EQ(dlg.Ctl("Label8").Caption, "Power") << index;
    const char* ls[] = {"(P2B3)", "(P2C3)", "(P2D3)"};
    EXPECT_EQ(dlg.Ctl("lblPinLS", 2).Caption, std::string(ls[index]) + "Valve") << index;
  }
}

// An output arrangement the list does not offer (an edited file, a newer
// version's code) selects nothing, shows no coil diagram and is kept by OK,
// the close box and Cancel alike; an arrangement the user picks replaces it.
TEST(OutputGroupDialog, AnArrangementTheListDoesNotOfferIsKept) {
  for (const int16_t stored : {int16_t{-1}, int16_t{4}, int16_t{7}}) {
    for (const char* way : {"OK", "close box", "Cancel"}) {
      SCOPED_TRACE(std::to_string(stored) + " " + way);
      test::FakePlatform fake;
      FakeOwner owner;
      clsQMXOutGroup rec = NamedGroup(0, ProjectType::Qmx710);
      rec.InputSelection = stored;
      frmQMX_OutputGroup dlg;
      Open(dlg, rec, owner, 0);
      // An arrangement the list does not hold leaves no entry selected and hides all four wiring
      // pictures.
      EXPECT_EQ(dlg.Ctl("lstInputSelection").ListIndex(), -1);
      for (const char* pic : {"picDual", "picSingleHi", "picAll3", "picbang"}) EXPECT_FALSE(dlg.Ctl(pic).Visible) << pic;
      if (std::string(way) == "OK")
        dlg.Raise("cmdAccept_Click");
      else if (std::string(way) == "Cancel")
        dlg.Raise("cmdCancel_Click");
      else
        dlg.Unload(0);
      EXPECT_FALSE(dlg.IsLoaded());
      // OK, the close box and Cancel all keep the unlisted arrangement.
      EXPECT_EQ(rec.InputSelection, stored);
      EXPECT_EQ(rec.MyName, "PWM_1");
    }
  }
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXOutGroup rec = NamedGroup(0, ProjectType::Qmx710);
  rec.InputSelection = 7;
  frmQMX_OutputGroup dlg;
  Open(dlg, rec, owner, 0);
  dlg.Ctl("lstInputSelection").SetListIndex(1);
  EXPECT_TRUE(dlg.Ctl("picSingleHi").Visible);
  dlg.Raise("cmdAccept_Click");
  // Picking a listed arrangement replaces the unlisted 7, and its picture shows at once.
  EXPECT_EQ(rec.InputSelection, 1);
}

// The fixed pair a switch to 707 gives the third group is given back on the
// way back (the switch's fields taken from what it left to what it found)
// where the group still holds all of it; where a field of it was edited
// meanwhile, the group keeps all it holds.
TEST(OutGroupRecord, TheFixedPairIsGivenBackWhereItStillStands) {
  clsQMXOutGroup before = NamedGroup(2, ProjectType::Qmx710);
  before.InputSelection = 1;
  before.ProcessSelection = 2;
  before.MaxACur = 1.25f;
  before.RampAUp = 3;
  before.DitherHz = 50;
  clsQMXOutGroup g = before;
  g.TakeFixedHighSidePair();
  EXPECT_EQ(g.MyName, "");
  EXPECT_EQ(g.InputSelection, 3);
  // TakeFixedHighSidePair clears the name, sets selection 3 and sets no process (-1). As checked
  // further on, it also zeroes fields such as RampAUp.
  EXPECT_EQ(g.ProcessSelection, -1);
  const clsQMXOutGroup left = g;
  clsQMXOutGroup back = g;
  // Every switched field still holds what the switch left, so each one takes its value from
  // before, including CurrentP, which the switch did not change.
  back.TakeSwitchedFields(left, before);
  EXPECT_EQ(back.MyName, "PWM_3");
  EXPECT_EQ(back.InputSelection, 1);
  EXPECT_EQ(back.ProcessSelection, 2);
  EXPECT_FLOAT_EQ(back.MaxACur, 1.25f);
  EXPECT_FLOAT_EQ(back.RampAUp, 3);
  EXPECT_FLOAT_EQ(back.DitherHz, 50);
  EXPECT_FLOAT_EQ(back.CurrentP, before.CurrentP);
  g.MyName = "Boom";
  g.MaxACur = 0.5f;
  g.InputSelection = 0;
  // Name, MaxACur and InputSelection were edited since the switch, so nothing is given back, not
  // even the unedited ProcessSelection and RampAUp.
  g.TakeSwitchedFields(left, before);
  EXPECT_EQ(g.MyName, "Boom");
  EXPECT_FLOAT_EQ(g.MaxACur, 0.5f);
  EXPECT_EQ(g.InputSelection, 0);
  EXPECT_EQ(g.ProcessSelection, -1);
  EXPECT_FLOAT_EQ(g.RampAUp, 0);
}
