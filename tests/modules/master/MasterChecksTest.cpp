// The master's duplicate-name check and its reference-current checks.
#include "MasterTestSupport.h"

#include "channels/inputs/frmQMX_AnaInput.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "channels/inputs/frmQMX_UniInput.h"
#include "channels/outputs/frmQMX_IOFx.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "base/text/mDupeNameCheck.h"

namespace qmx::test {
namespace {

// Each test starts from an empty set of declared names, so names that an earlier test's check
// registered cannot cause or hide a clash here.
class MasterChecks : public MasterTest {
 protected:
  // The base fixture is set up first and the name registry is cleared after it. The case loop in
  // ClashesInCentredAndOutputNames clears the registry again for every case, for the same reason.
  void SetUp() override {
    MasterTest::SetUp();
    Init_Dupe_Check();
  }
};

// This scans Dupe_Declared_Names one by one. The tests use it to see how far DupeNameCheck got: a
// name it would reach only after a clash stays unregistered.
bool Registered(const std::string& name) {
  for (const auto& n : Dupe_Declared_Names())
    if (n == name) return true;
  return false;
}

TEST_F(MasterChecks, NewProjectHasNoDuplicate) {
  auto m = NewMaster();
  // DupeNameCheck returns true on a clash and false otherwise. The default names of a new project
  // never clash, and no message is shown.
  EXPECT_FALSE(m->DupeNameCheck());
  EXPECT_TRUE(fake.Messages.empty());
  for (const char* n : {"Dig_8", "Ana_3", "Uni_1", "Fx_8", "PWM_3", "HS6"}) EXPECT_TRUE(Registered(n)) << n;
  // Lower and upper names count only with centring on.
  EXPECT_FALSE(Registered("Ana_1L"));
  EXPECT_FALSE(Registered("ProgramName_v000"));
}

// The comparison ignores case: "Speed" and "SPEED" clash. The message uses the spelling registered
// first, here the digital input's.
TEST_F(MasterChecks, FirstClashOpensTheChannelWithItsNameSelected) {
  auto m = NewMaster();
  m->DigIn(2).MyName = "Speed";
  clsQMXIOFx& fx = m->IOFx(1);
  fx.MyName = "SPEED";
  fx.Owner = OwnerKind::MixedIO;  // left bound to another owner
  EXPECT_TRUE(m->DupeNameCheck());
  ASSERT_EQ(fake.MessageTexts(), std::vector<std::string>{"Speed is a duplicate Name"});
  frmQMX_IOFx& dlg = m->IOFxDialog();
  EXPECT_TRUE(dlg.IsLoaded());
  EXPECT_EQ(fx.Owner, OwnerKind::Master);  // bound to the master for its dialog
  EXPECT_EQ(dlg.ClassPointer, &m->IOFx(1));
  // IOFx(1) is shown as "Function 2", because the index counts from zero and the caption counts
  // from one.
  EXPECT_EQ(dlg.Caption, "QMX710: Input/Output Function 2");
  const Control& name = dlg.Ctl("txtName");
  EXPECT_EQ(dlg.Focus(), &name);
  EXPECT_EQ(name.SelStart, 0);
  // The selection covers the whole offending name: "SPEED" runs from 0 with a length of 5.
  EXPECT_EQ(name.SelLength, 5);
  // The names after the clash were not registered.
  EXPECT_FALSE(Registered("Fx_3"));
  EXPECT_FALSE(Registered("PWM_1"));
}

TEST_F(MasterChecks, ClashesInCentredAndOutputNames) {
  struct Case {
    std::function<void(frmObjQMX10&)> set;
    bool clash;
    const char* message;
    const char* box;
  };
  // In each case, set changes the master, clash is the expected result, message is the first
  // message, and box is the control expected to hold focus in whichever dialog opens.
  const Case cases[] = {
      // Centring off: the lower name does not count.
      {[](frmObjQMX10& m) { m.AnaIn(1).LowerName = "Dig_1"; }, false, "", ""},
      {[](frmObjQMX10& m) {
         m.AnaIn(1).LowerName = "dig_1";
         m.AnaIn(1).CenterEnabled = 1;
       },
       true, "Dig_1 is a duplicate Name", "txtLowerName"},
      {[](frmObjQMX10& m) { m.OutGroup(2).OutBName = "Fx_4"; }, true, "Fx_4 is a duplicate Name",
       "txtOutBName"},
      {[](frmObjQMX10& m) { m.DigIn(5).MyName = "IF"; }, true, "If is a duplicate Keyword",
       "txtName"},
      // Two empty names never clash.
      {[](frmObjQMX10& m) {
         m.DigIn(0).MyName = "";
         m.DigIn(1).MyName = "";
       },
       false, "", ""},
  };
  for (const auto& c : cases) {
    // Each case builds its own master, so the registry and the message list are reset for each
    // one.
    Init_Dupe_Check();
    fake.Messages.clear();
    auto m = NewMaster();
    c.set(*m);
    EXPECT_EQ(m->DupeNameCheck(), c.clash) << c.message;
    if (!c.clash) {
      EXPECT_TRUE(fake.Messages.empty());
      continue;
    }
    ASSERT_FALSE(fake.Messages.empty());
    EXPECT_EQ(fake.Messages[0].Text, c.message);
    // The dialog is found in this order: analog, then output group, then IOFx. The output group
    // dialog wins if it is loaded as well.
    Form* open = nullptr;
    if (m->AnaInputDialog().IsLoaded()) open = &m->AnaInputDialog();
    if (m->OutputGroupDialog().IsLoaded()) open = &m->OutputGroupDialog();
    if (open == nullptr && m->IOFxDialog().IsLoaded()) open = &m->IOFxDialog();
    // The digital input dialog is looked for only in the txtName case, where none of the other
    // three dialogs is open.
    if (std::string(c.box) == "txtName" && !open) {
      ASSERT_TRUE(m->DigInputDialog().IsLoaded());
      open = &m->DigInputDialog();
    }
    ASSERT_NE(open, nullptr) << c.message;
    EXPECT_EQ(open->Focus(), &open->Ctl(c.box)) << c.message;
  }
}

// Both overloads take int and cast to int16_t, so the tests can store the word limits 32767 and
// -32768.
void SetRef(clsQMXAnaIn& a, int using_, int mA) {
  a.UsingRefVoltage = static_cast<int16_t>(using_);
  a.MilliAmpsUsedFromReference = static_cast<int16_t>(mA);
}
void SetRef(clsQMXUniInput& u, int using_, int mA, bool counted) {
  u.UsingRefVoltage = static_cast<int16_t>(using_);
  u.MilliAmpsUsedFromReference = static_cast<int16_t>(mA);
  u.EnableMaxCurrent = counted;
}

// 100 + 100 + 50 = 250 passes, so the bound is inclusive. Adding UniIn(0)'s 1 mA makes 251, which
// fails.
TEST_F(MasterChecks, ReferenceCurrentBoundIs250Inclusive) {
  auto m = NewMaster();
  SetRef(m->AnaIn(0), 1, 100);
  SetRef(m->AnaIn(1), 1, 100);
  SetRef(m->AnaIn(2), 1, 50);
  EXPECT_TRUE(m->CheckQMX710MaxCurrent());
  SetRef(m->UniIn(0), 1, 1, true);
  EXPECT_FALSE(m->CheckQMX710MaxCurrent());
  // Not counted: an input not using the reference, a universal input whose
  // maximum current is not enabled, analog input 3 on a 707.
  SetRef(m->UniIn(0), 1, 1, false);
  SetRef(m->UniIn(1), 0, 500, true);
  EXPECT_TRUE(m->CheckQMX710MaxCurrent());
  // The 710 sum is now 100 + 100 + 200 = 400 and fails. The 707 check leaves analog input 3 out,
  // giving 200, which passes.
  SetRef(m->AnaIn(2), 1, 200);
  EXPECT_FALSE(m->CheckQMX710MaxCurrent());
  EXPECT_TRUE(m->CheckQMX7MaxCurrent());
}

TEST_F(MasterChecks, LargeCurrentsDoNotWrapRound) {
  auto m = NewMaster();
  // Six times 32767 is 65530 in 16 bits, -6 as a signed word: it must fail.
  for (int i = 0; i < 3; ++i) {
    SetRef(m->AnaIn(i), 1, 32767);
    SetRef(m->UniIn(i), 1, 32767, true);
  }
  // On a 707 the sum is five inputs of 32767, which is still far above 250. Analog input 3 is not
  // counted there.
  EXPECT_FALSE(m->CheckQMX710MaxCurrent());
  EXPECT_FALSE(m->CheckQMX7MaxCurrent());
  // A negative entry is added as it is.
  for (int i = 0; i < 3; ++i) SetRef(m->UniIn(i), 0, 0, false);
  // The sum is -32768 + 200 = -32568, which is within the bound. A negative value lowers the
  // total; it is not rejected.
  SetRef(m->AnaIn(0), 1, -32768);
  SetRef(m->AnaIn(1), 1, 200);
  EXPECT_TRUE(m->CheckQMX7MaxCurrent());
}

// The candidate's values replace the stored record of the input it points to. With AnaIn(0) at 200
// in the record and 251 in the candidate, the check fails, so the stored 200 is not added. The
// universal candidate's 51 meets AnaIn(0)'s stored 200: 251 fails.
TEST_F(MasterChecks, DialogCandidateReplacesItsRecord) {
  auto m = NewMaster();
  SetRef(m->AnaIn(0), 1, 200);
  ReferenceCurrentCandidate c;
  c.Analog = &m->AnaIn(0);
  c.UsingRefVoltage = 1;
  c.MilliAmpsUsedFromReference = 251;
  EXPECT_FALSE(m->CheckQMX710MaxCurrent(c));
  c.MilliAmpsUsedFromReference = 250;
  EXPECT_TRUE(m->CheckQMX710MaxCurrent(c));
  ReferenceCurrentCandidate u;
  u.Universal = &m->UniIn(2);
  u.UsingRefVoltage = 1;
  u.MilliAmpsUsedFromReference = 51;
  u.EnableMaxCurrent = true;
  EXPECT_FALSE(m->CheckQMX7MaxCurrent(u));
  EXPECT_EQ(m->UniIn(2).MilliAmpsUsedFromReference, 0);  // the record is untouched
}

// AnaIn(0) holds 200. The dialog edits AnaIn(1), and 51 makes 251, so Close is refused and the
// dialog stays loaded. With 50 the total is 250, Close succeeds and the value is written to the
// record.
TEST_F(MasterChecks, AnalogDialogRefusesAnOverloadWithTheMessage) {
  auto m = NewMaster();
  SetRef(m->AnaIn(0), 1, 200);
  m->btnAnalogIn_Click(1);
  frmQMX_AnaInput& dlg = m->AnaInputDialog();
  ASSERT_TRUE(dlg.IsLoaded());
  dlg.Ctl("chkUseRefVoltage").SetValue(1);
  dlg.Ctl("txtMaxCurrent").SetText("51");
  dlg.Raise("txtMaxCurrent_LostFocus");
  fake.Messages.clear();
  EXPECT_FALSE(dlg.Close());
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text,
            "The total current to be used \r\nexceeds 250mA. Please review\r\n"
            "the maximum current requirements\r\nfor the universal and analog inputs.");
  EXPECT_TRUE(dlg.IsLoaded());
  dlg.Ctl("txtMaxCurrent").SetText("50");
  EXPECT_TRUE(dlg.Close());
  EXPECT_EQ(m->AnaIn(1).MilliAmpsUsedFromReference, 50);
}

// Only on a 707 does closing warn. The universal inputs make 200 + 51 = 251, counted even with
// EnableMaxCurrent off, and the analog 500 is ignored. Unload still succeeds after the warning.
TEST_F(MasterChecks, CloseTimeWarningOnA707Only) {
  for (int type : {7, 101, 0}) {
    auto m = NewMaster();
    m->Doc().Type = ProjectTypeFromCode(type).value();
    // Counted at closing whatever EnableMaxCurrent says; analog inputs not.
    SetRef(m->UniIn(0), 1, 200, false);
    SetRef(m->UniIn(2), 1, 51, false);
    SetRef(m->AnaIn(0), 1, 500);
    m->Show();
    fake.Messages.clear();
    EXPECT_TRUE(m->Unload());
    if (type == 7) {
      ASSERT_EQ(fake.Messages.size(), 1u);
      EXPECT_EQ(fake.Messages[0].Text,
                "The total current to be used \r\nexceeds 250mA. Please review\r\n"
                "the maximum current requirements\r\nfor the universal inputs.");
    } else {
      EXPECT_TRUE(fake.Messages.empty()) << type;
    }
    EXPECT_FALSE(m->IsLoaded());
  }
}

}  // namespace
}  // namespace qmx::test
