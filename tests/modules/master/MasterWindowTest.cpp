// The master window as a form: its boxes' rules, what opening it shows and
// never changes, the layout per project type, the channel buttons and their
// captions.
#include "MasterTestSupport.h"

#include "channels/inputs/frmQMX_DigInput.h"
#include "channels/inputs/frmQMX_UniInput.h"
#include "channels/outputs/frmQMX_OutputGroup.h"

namespace qmx::test {
namespace {

using MasterWindow = MasterTest;

// Types one key into a text box of the form as a user would: the key press
// handler may refuse it; otherwise it replaces the selection.
void Type(Form& f, const std::string& box, int key) {
  Control& c = f.Ctl(box);
  EventArgs e;
  e.KeyAscii = key;
  f.Raise(box + "_KeyPress", e);
  if (e.KeyAscii == 0) return;
  std::string t = c.Text();
  if (e.KeyAscii == 8) {
    if (c.SelLength > 0) t.erase(c.SelStart, c.SelLength);
    else if (!t.empty()) t.pop_back();
  } else {
    t.replace(c.SelStart, c.SelLength, 1, static_cast<char>(e.KeyAscii));
  }
  c.SelStart = c.SelStart + (e.KeyAscii == 8 ? 0 : 1);
  c.SelLength = 0;
  c.SetText(t);
}

TEST_F(MasterWindow, NameBoxRules) {
  auto m = NewMaster();
  m->Show();
  Control& box = m->Ctl("txtName");
  EXPECT_EQ(m->Caption, "QMX710: ProgramName_v000");
  box.SelStart = 16;
  Type(*m, "txtName", 'X');  // a 17th character
  EXPECT_EQ(box.Text(), "ProgramName_v000");
  Type(*m, "txtName", 8);
  EXPECT_EQ(m->ProgramName, "ProgramName_v00");
  box.SelStart = 15;
  Type(*m, "txtName", '\'');
  Type(*m, "txtName", ',');
  EXPECT_EQ(box.Text(), "ProgramName_v00");
  Type(*m, "txtName", ' ');
  EXPECT_EQ(m->ProgramName, "ProgramName_v00 ");
  // With a selection the key replaces it, even at 16 characters.
  box.SelStart = 0;
  box.SelLength = 7;
  Type(*m, "txtName", 'Q');
  EXPECT_EQ(m->ProgramName, "QName_v00 ");
  // Pasted text is cut to 16 characters, quotes and commas included.
  box.SetText("Pump,'Line'_12345678");
  EXPECT_EQ(box.Text(), "Pump,'Line'_1234");
  EXPECT_EQ(m->ProgramName, "Pump,'Line'_1234");
  EXPECT_EQ(m->Caption, "QMX710: Pump,'Line'_1234");
}

TEST_F(MasterWindow, CaptionPrefixByType) {
  const std::pair<int, const char*> cases[] = {{101, "QMX710: Pump"}, {7, "QMX707:Pump"}, {0, "QMX10: Pump"}};
  for (auto [type, caption] : cases) {
    auto m = NewMaster();
    m->Doc().Type = ProjectTypeFromCode(type).value();
    m->ProgramName = "Pump";
    m->Show();
    EXPECT_EQ(m->Caption, caption);
    m->Ctl("txtName").SetText("Pump2");
    EXPECT_EQ(m->Caption, std::string(caption) + "2");
  }
}

TEST_F(MasterWindow, PasswordBoxesAreMaskedAndKeepSixteenCharacters) {
  auto m = NewMaster();
  m->SendPass = "0123456789ABCDEF";
  m->Show();
  for (const char* b : {"txtSendPass", "txtAppPass", "txtBiosPass"})
    EXPECT_TRUE(m->Ctl(b).PasswordMask) << b;
  m->Ctl("chkShowPasswords").SetValue(1);
  EXPECT_FALSE(m->Ctl("txtAppPass").PasswordMask);
  m->Ctl("chkShowPasswords").SetValue(0);
  EXPECT_TRUE(m->Ctl("txtAppPass").PasswordMask);

  Control& send = m->Ctl("txtSendPass");
  send.SelStart = 0;
  send.SelLength = 4;  // even with a selection
  Type(*m, "txtSendPass", 'z');
  EXPECT_EQ(m->SendPass, "0123456789ABCDEF");
  send.SelLength = 0;
  send.SelStart = 16;
  Type(*m, "txtSendPass", 8);
  EXPECT_EQ(m->SendPass, "0123456789ABCDE");

  // A character whose scrambled code would pass 255 is refused when typed
  // and when pasted.
  Type(*m, "txtAppPass", 0xF5);
  Type(*m, "txtAppPass", 'k');
  EXPECT_EQ(m->AppPass, "k");
  m->Ctl("txtBiosPass").SetText("a\xFB" "b");
  EXPECT_EQ(m->BiosPass, "ab");
  m->Ctl("txtBiosPass").SetText("12345678901234567890");
  EXPECT_EQ(m->BiosPass, "1234567890123456");
}

TEST_F(MasterWindow, NumberBoxesWriteTheirSettings) {
  auto m = NewMaster();
  m->ProcessTime = 105;
  m->Doc().Type = ProjectType::Qmx707;
  m->Show();
  EXPECT_DOUBLE_EQ(m->Ctl("txtProcessTime").Value(), 10.5);
  m->Ctl("txtProcessTime").SetValue(12.3);
  EXPECT_EQ(m->ProcessTime, 123);
  m->Ctl("txtProcessTime").SetValue(250);  // above the box's range
  EXPECT_EQ(m->ProcessTime, 1000);
  m->Ctl("txtPowerLEDTime").SetValue(7);
  EXPECT_EQ(m->PowerLEDTime, 7);
  m->Ctl("chkLEDDirection").SetValue(1);
  EXPECT_EQ(m->LEDDirection, 1);
  // Stored values outside the boxes' ranges show as they are.
  m->Unload(1);
  m->ProcessTime = 5;
  m->PowerLEDTime = 250;
  m->Show();
  EXPECT_DOUBLE_EQ(m->Ctl("txtProcessTime").Value(), 0.5);
  EXPECT_DOUBLE_EQ(m->Ctl("txtPowerLEDTime").Value(), 250);
  EXPECT_EQ(m->ProcessTime, 5);
  EXPECT_EQ(m->PowerLEDTime, 250);
}

TEST_F(MasterWindow, OpeningTheWindowChangesNoSetting) {
  auto m = NewMaster();
  m->ProgramName = "ANameLongerThan16Chars";
  m->ProcessTime = 0;      // below the box's range
  m->PowerLEDTime = 150;   // above it
  m->LEDDirection = 3;
  m->AppPass = "A123456789012345678";
  m->Doc().Type = ProjectType::Qmx707;
  m->Update_Captions();  // output group 3 of a 707 takes its one-blank name
  const std::string before = m->Data_Save();
  m->Show();
  m->Unload();
  m->Show();
  EXPECT_EQ(m->Data_Save(), before);
  EXPECT_EQ(m->Ctl("chkLEDDirection").Value(), 0);  // ticked only for 1
}

TEST_F(MasterWindow, LayoutByProjectType) {
  struct Case {
    int type;
    int digitalButtons, analogButtons;
    bool ledSettings, reverseBox;
  };
  for (Case c : {Case{101, 8, 3, false, true}, Case{7, 3, 2, true, true}, Case{0, 8, 3, false, false}}) {
    auto m = NewMaster();
    m->Doc().Type = ProjectTypeFromCode(c.type).value();
    m->LEDDirection = 1;
    m->PowerLEDTime = 9;
    clsQMXDigIn& first = m->DigIn(0);
    first.Owner = OwnerKind::MixedIO;  // left bound to another owner
    m->Show();
    EXPECT_EQ(first.Owner, OwnerKind::Master);
    int dig = 0, ana = 0;
    for (int i = 0; i < 8; ++i) dig += m->Ctl("btnDigIn", i).Visible;
    for (int i = 0; i < 3; ++i) ana += m->Ctl("btnAnalogIn", i).Visible;
    EXPECT_EQ(dig, c.digitalButtons) << c.type;
    EXPECT_EQ(ana, c.analogButtons) << c.type;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(m->Ctl("btnUniAnalogIn", i).Visible);
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(m->Ctl("btnIOFx", i).Visible);
    EXPECT_EQ(m->Ctl("frameLED").Visible, c.ledSettings) << c.type;
    EXPECT_EQ(m->Ctl("txtPowerLEDTime").Visible, c.ledSettings) << c.type;
    EXPECT_EQ(m->Ctl("chkLEDDirection").Visible, c.reverseBox) << c.type;
    if (c.reverseBox) {
      EXPECT_EQ(m->Ctl("chkLEDDirection").Value(), 1);
      EXPECT_EQ(m->Ctl("txtPowerLEDTime").Value(), 9);
    }
    EXPECT_EQ(m->Ctl("Label5").Caption, "Universal Inputs");
    EXPECT_FALSE(m->Ctl("HScroll").Visible || m->Ctl("VScroll").Visible || m->Ctl("Corner").Visible);
    EXPECT_EQ(m->Ctl("Picture1").Left, 100);
  }
}

TEST_F(MasterWindow, QuadratureModeLocksTheThirdUniversalInput) {
  auto m = NewMaster();
  m->UniIn(1).InputSelection = 3;
  m->UniIn(1).VoltageRange = 2;
  m->Show();
  EXPECT_FALSE(m->Ctl("btnUniAnalogIn", 2).Enabled);
  EXPECT_EQ(m->UniIn(2).VoltageRange, 2);
  m->UniIn(1).InputSelection = 0;
  m->Form_Activate();
  EXPECT_TRUE(m->Ctl("btnUniAnalogIn", 2).Enabled);
}

TEST_F(MasterWindow, Captions) {
  auto m = NewMaster();
  m->AnaIn(0).CenterEnabled = 1;
  m->UniIn(2).CenterEnabled = 1;
  m->UniIn(2).UpperName = "";
  m->OutGroup(1).InputSelection = 3;
  m->OutGroup(2).MyName = "";
  m->DigIn(4).MyName = "";
  m->Update_Captions();
  EXPECT_EQ(m->Ctl("btnDigIn", 0).Caption, "1: Dig_1");
  EXPECT_EQ(m->Ctl("btnDigIn", 4).Caption, "5: ");
  EXPECT_EQ(m->Ctl("btnAnalogIn", 0).Caption, "1: Ana_1\r\nAna_1L\r\nAna_1R");
  EXPECT_EQ(m->Ctl("btnAnalogIn", 1).Caption, "2: Ana_2");
  EXPECT_EQ(m->Ctl("btnUniAnalogIn", 2).Caption, "3: Uni_3\r\nLowerUni_3");
  EXPECT_EQ(m->Ctl("btnOutGroup", 0).Caption, "1: PWM_1\r\nHS1\r\nHS2");
  EXPECT_EQ(m->Ctl("btnOutGroup", 1).Caption, "2: \r\nHS3\r\nHS4");
  EXPECT_EQ(m->Ctl("btnOutGroup", 2).Caption, "3: ");
  EXPECT_EQ(m->Ctl("btnIOFx", 7).Caption, "8: Fx_8");
  EXPECT_EQ(m->DigName(7), "Dig_8");
  EXPECT_EQ(m->OGHSBName(2), "HS6");

  // In a 707 project group 3 shows a blank head and a blank name; the
  // record keeps its own name, which the make declares.
  m->Doc().Type = ProjectType::Qmx707;
  m->OutGroup(2).MyName = "PWM_3";
  m->Update_Captions();
  EXPECT_EQ(m->Ctl("btnOutGroup", 2).Caption, "  \r\nHS5\r\nHS6");
  EXPECT_EQ(m->OutGroup(2).MyName, "PWM_3");
  m->clearnames();
  m->Update_Captions();
  EXPECT_EQ(m->OutGroup(2).MyName, "");
  // A blank head, the blank name, and two empty output names.
  EXPECT_EQ(m->Ctl("btnOutGroup", 2).Caption, "  \r\n\r\n");
  EXPECT_EQ(m->Ctl("btnDigIn", 3).Caption, "4: ");
  EXPECT_EQ(m->Ctl("btnAnalogIn", 0).Caption, "1: ");
  EXPECT_EQ(m->ProgramName, "ProgramName_v000");  // clearnames keeps it
}

TEST_F(MasterWindow, ButtonsOpenTheirDialogInTheMasterForm) {
  auto m = NewMaster();
  m->Show();
  clsQMXDigIn& second = m->DigIn(1);
  second.Owner = OwnerKind::MixedIO;  // left bound to another owner
  EventArgs click;
  click.Index = 1;
  m->Raise("btnDigIn_Click", click);
  EXPECT_EQ(second.Owner, OwnerKind::Master);
  frmQMX_DigInput& dig = m->DigInputDialog();
  EXPECT_EQ(dig.ClassPointer, &m->DigIn(1));
  EXPECT_EQ(dig.Caption, "QMX710: Digital Input 2");
  dig.Ctl("txtName").SetText("Start");
  EXPECT_EQ(m->Ctl("btnDigIn", 1).Caption, "2: Dig_2");  // not before the commit

  // Another digital button closes (commits) the open dialog first.
  clsQMXDigIn& fifth = m->DigIn(4);
  fifth.Owner = OwnerKind::MixedIO;
  m->btnDigIn_Click(4);
  EXPECT_EQ(fifth.Owner, OwnerKind::Master);
  EXPECT_EQ(m->DigIn(1).MyName, "Start");
  EXPECT_EQ(m->Ctl("btnDigIn", 1).Caption, "2: Start");
  EXPECT_EQ(dig.ClassPointer, &m->DigIn(4));
  EXPECT_EQ(dig.Caption, "QMX710: Digital Input 5");

  m->Doc().Type = ProjectType::Qmx707;
  m->btnUniAnalogIn_Click(1);
  EXPECT_EQ(m->UniInputDialog().Caption, "QMX707: Universal Input 2");
  m->btnOutGroup_Click(2);
  EXPECT_EQ(m->OutputGroupDialog().Caption, "QMX707: Output Group 3");
  EXPECT_EQ(m->OutputGroupDialog().ClassPointer, &m->OutGroup(2));

  // Closing the master closes its dialogs.
  EXPECT_TRUE(m->Unload());
  EXPECT_FALSE(dig.IsLoaded());
  EXPECT_FALSE(m->UniInputDialog().IsLoaded());
  EXPECT_FALSE(m->OutputGroupDialog().IsLoaded());
}

}  // namespace
}  // namespace qmx::test
