// The J1939 message setup window and its extended default data dialog:
// every edit reaches the record at once, the rows follow the data length,
// the send controls follow the control entry, the specific source address
// follows its check box and reaches the record when the window closes,
// the PGN and the DeviceNet offsets are shown, and word and long-word
// defaults are split into the chosen bytes.
#include "J1939TestSupport.h"
#include "base/forms/Control.h"
#include "modules/comms/frmQMX80Setup.h"
#include "modules/comms/frmQMX80SetupData.h"

namespace qmx::test {
namespace {

class J1939Setup : public ::testing::Test {
 protected:
  // Opens a setup window on the record, as the J1939 window does.
  frmQMX80Setup& Open(clsQMX80& r, J1939Project& p) {
    auto s = std::make_unique<frmQMX80Setup>();
    s->ClassPointer = &r;
    r.FormPointer = s.get();
    s->ParentFormPointer = p.window.get();
    s->Show();
    setups.push_back(std::move(s));
    return *setups.back();
  }
  FakePlatform platform;
  J1939Project project;
  std::vector<std::unique_ptr<frmQMX80Setup>> setups;
};

TEST_F(J1939Setup, OpensFilledFromTheRecord) {
  clsQMX80 r;
  MakeSpeed(r);
  frmQMX80Setup& s = Open(r, project);
  EXPECT_EQ(s.Caption, "J1939 Message Setup");
  EXPECT_EQ(s.Ctl("txtName").Text(), "Speed");
  EXPECT_EQ(s.Ctl("txtPGN").Text(), "61444 (0xF004)");
  EXPECT_EQ(s.Ctl("cmboControl").ListIndex(), 1);
  EXPECT_DOUBLE_EQ(s.Ctl("txtMaxTime").Value(), 0.25);
  EXPECT_EQ(s.Ctl("chkSpecificSourceAddress").Value(), 1);
  EXPECT_TRUE(s.Ctl("cwneSpecSrc").Enabled);
  EXPECT_EQ(s.Ctl("cwneSpecSrc").Value(), 255);
  EXPECT_EQ(s.Ctl("txtDataName", 0).Text(), "Lo");
  EXPECT_EQ(s.Ctl("txtByteDefault", 1).Value(), 20);
  EXPECT_FALSE(s.Ctl("txtDataName", 2).Enabled);
  // Opening sets the rows: the defaults past the length are 0, the names
  // stay until the record is saved. Nothing else changed.
  EXPECT_EQ(r.DataDefault[5], 0);
  EXPECT_EQ(r.DataName[5], "Old");
  EXPECT_EQ(r.MaxTime, 25);
  EXPECT_EQ(r.SpecSrc, 255);
  EXPECT_EQ(r.DataLength, 2);
  EXPECT_EQ(r.Control, 1);
}

TEST_F(J1939Setup, DataRowsFollowTheLength) {
  clsQMX80 r;
  r.Control = 1;
  r.DataLength = 8;
  for (int i = 0; i < 8; ++i) {
    r.DataName[i] = "B" + std::to_string(i);
    r.DataDefault[i] = static_cast<int16_t>(i + 1);
  }
  frmQMX80Setup& s = Open(r, project);
  s.Ctl("txtDataLength").SetValue(3);
  EXPECT_EQ(r.DataLength, 3);
  for (int i = 0; i < 8; ++i) {
    const bool on = i < 3;
    EXPECT_EQ(s.Ctl("txtDataName", i).Enabled, on) << i;
    EXPECT_EQ(s.Ctl("lblDataName", i).Enabled, on) << i;
    EXPECT_EQ(s.Ctl("txtByteDefault", i).Enabled, on) << i;
    EXPECT_EQ(s.Ctl("txtDataName", i).Text(), on ? "B" + std::to_string(i) : "") << i;
    EXPECT_EQ(r.DataDefault[i], on ? i + 1 : 0) << i;
    EXPECT_EQ(r.DataName[i], "B" + std::to_string(i)) << i;  // kept until saved
  }
  s.Ctl("txtDataLength").SetValue(5);
  EXPECT_EQ(s.Ctl("txtDataName", 4).Text(), "B4");
  EXPECT_EQ(s.Ctl("txtByteDefault", 4).Value(), 0);
  // A name typed into a disabled box does not reach the record.
  s.Ctl("txtDataName", 6).SetText("Typed");
  EXPECT_EQ(r.DataName[6], "B6");
}

TEST_F(J1939Setup, SendControlsFollowTheControlEntry) {
  clsQMX80 r;
  MakeSpeed(r);
  frmQMX80Setup& s = Open(r, project);
  EXPECT_TRUE(s.Ctl("txtByteDefault", 0).Visible);
  s.Ctl("cmboControl").SetListIndex(0);
  EXPECT_EQ(r.Control, 0);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(s.Ctl("txtByteDefault", i).Visible) << i;
  EXPECT_FALSE(s.Ctl("txtByteDefaultData").Visible);
  EXPECT_FALSE(s.Ctl("btnSetDefaultWord").Visible);
  EXPECT_EQ(r.DataDefault[0], 10);
}

// A control code the list does not offer (an edited file's) selects no
// entry, the send controls follow the list and stay hidden, and the code
// stays in the record when the window closes; an entry picked replaces it.
TEST_F(J1939Setup, AControlCodeTheListDoesNotOfferSelectsNothingAndIsKept) {
  for (int16_t code : {int16_t{2}, int16_t{-1}, int16_t{300}}) {
    clsQMX80 r;
    MakeSpeed(r);
    r.Control = code;
    frmQMX80Setup& s = Open(r, project);
    EXPECT_EQ(s.Ctl("cmboControl").ListIndex(), -1) << code;
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(s.Ctl("txtByteDefault", i).Visible) << code << " " << i;
    EXPECT_FALSE(s.Ctl("txtByteDefaultData").Visible) << code;
    EXPECT_FALSE(s.Ctl("btnSetDefaultWord").Visible) << code;
    s.Unload(1);
    EXPECT_EQ(r.Control, code);

    frmQMX80Setup& again = Open(r, project);
    again.Ctl("cmboControl").SetListIndex(1);
    EXPECT_EQ(r.Control, 1) << code;
    EXPECT_TRUE(again.Ctl("btnSetDefaultWord").Visible) << code;
    again.Unload(1);
  }
}

TEST_F(J1939Setup, SpecificSourceIsWrittenWhenTheWindowCloses) {
  project.window->SrcAddr = 17;
  clsQMX80 r;
  MakeSpeed(r);  // a send message with the specific source address 255
  frmQMX80Setup& s = Open(r, project);
  // Unticked: the disabled box of a send message shows the module's own
  // source address; the record keeps its address until the window closes.
  s.Ctl("chkSpecificSourceAddress").SetValue(0);
  EXPECT_EQ(r.SpecSrc, 255);
  EXPECT_FALSE(s.Ctl("cwneSpecSrc").Enabled);
  EXPECT_TRUE(s.Ctl("cwneSpecSrc").Visible);
  EXPECT_EQ(s.Ctl("cwneSpecSrc").Value(), 17);
  // Ticked again, the box shows the record's address, not the module's.
  s.Ctl("chkSpecificSourceAddress").SetValue(1);
  EXPECT_TRUE(s.Ctl("cwneSpecSrc").Enabled);
  EXPECT_EQ(s.Ctl("cwneSpecSrc").Value(), 255);
  EXPECT_EQ(r.SpecSrc, 255);
  s.Ctl("cwneSpecSrc").SetValue(42);
  EXPECT_EQ(r.SpecSrc, 255);
  s.Unload(0);
  EXPECT_EQ(r.SpecSrc, 42);
  EXPECT_EQ(r.FormPointer, nullptr);
  EXPECT_NE(r.Data_Save().find("      .SpecSrc      = 42\r\n"), std::string::npos);
  // Unticked and closed: none (-1).
  frmQMX80Setup& again = Open(r, project);
  EXPECT_EQ(again.Ctl("cwneSpecSrc").Value(), 42);
  again.Ctl("chkSpecificSourceAddress").SetValue(0);
  EXPECT_EQ(r.SpecSrc, 42);
  again.Unload(0);
  EXPECT_EQ(r.SpecSrc, -1);
}

TEST_F(J1939Setup, ReceiveMessageWithoutSourceHidesTheBox) {
  clsQMX80 r;
  frmQMX80Setup& s = Open(r, project);
  EXPECT_FALSE(s.Ctl("cwneSpecSrc").Visible);
  EXPECT_FALSE(s.Ctl("cwneSpecSrc").Enabled);
  s.Unload(0);
  EXPECT_EQ(r.SpecSrc, -1);
}

TEST_F(J1939Setup, Type707HidesTheTypeSevenTenBoxesButKeepsTheSource) {
  J1939Project p707(ProjectType::Qmx707);
  clsQMX80 r;
  r.SpecSrc = 0;
  frmQMX80Setup& s = Open(r, p707);
  EXPECT_FALSE(s.Ctl("chkSpecificSourceAddress").Visible);
  EXPECT_FALSE(s.Ctl("chkOnCAN2").Visible);
  EXPECT_FALSE(s.Ctl("chkDisable").Visible);
  EXPECT_TRUE(s.Ctl("cwneSpecSrc").Visible);
  EXPECT_TRUE(s.Ctl("cwneSpecSrc").Enabled);
  EXPECT_EQ(s.Ctl("cwneSpecSrc").Value(), 0);
  s.Unload(0);
  EXPECT_EQ(r.SpecSrc, 0);
}

TEST_F(J1939Setup, FieldsWriteTheRecord) {
  clsQMX80 r;
  frmQMX80Setup& s = Open(r, project);
  s.Ctl("txtPDUFormat").SetValue(255);
  s.Ctl("txtPDUSpecific").SetValue(255);
  EXPECT_EQ(s.Ctl("txtPGN").Text(), "65535 (0xFFFF)");
  s.Ctl("txtPriority").SetValue(7);
  s.Ctl("chkDisable").SetValue(1);
  s.Ctl("chkOnCAN2").SetValue(1);
  s.Ctl("txtName").SetText("Brake");
  EXPECT_EQ(r.PDUFormat, 255);
  EXPECT_EQ(r.PDUSpecific, 255);
  EXPECT_EQ(r.Priority, 7);
  EXPECT_EQ(r.SelDisable, 1);
  EXPECT_EQ(r.SelOnCAN2, 1);
  EXPECT_EQ(r.MyName, "Brake");
  s.Ctl("txtPDUFormat").SetValue(0);
  s.Ctl("txtPDUSpecific").SetValue(0);
  EXPECT_EQ(s.Ctl("txtPGN").Text(), "0 (0x0000)");
}

TEST_F(J1939Setup, MaximumTimeIsScaledFromItsDecimalText) {
  clsQMX80 r;
  frmQMX80Setup& s = Open(r, project);
  EXPECT_DOUBLE_EQ(s.Ctl("txtMaxTime").Value(), 1);  // stored 100
  // value shown -> hundredths stored: exact decimal scaling, halves to even.
  const std::pair<double, int> cases[] = {{0.25, 25}, {0.29, 29},  {0.07, 7},   {2.675, 268},
                                          {1.005, 100}, {0.125, 12}, {0.135, 14}, {10, 1000},
                                          {0.01, 1}};
  for (const auto& [shown, stored] : cases) {
    s.Ctl("txtMaxTime").SetValue(shown);
    EXPECT_EQ(r.MaxTime, stored) << shown;
  }
}

TEST_F(J1939Setup, ByteNamesLoseALineEndAndKeepTheirSpaces) {
  clsQMX80 r;
  r.DataLength = 2;
  frmQMX80Setup& s = Open(r, project);
  s.Ctl("txtDataName", 0).SetText("Lo\r");
  EXPECT_EQ(s.Ctl("txtDataName", 0).Text(), "Lo");
  EXPECT_EQ(r.DataName[0], "Lo");
  s.Ctl("txtDataName", 1).SetText("Oil Temp");
  EventArgs left;
  left.Index = 1;
  s.Raise("txtDataName_LostFocus", left);
  // A byte name is taken as typed.
  EXPECT_EQ(r.DataName[1], "Oil Temp");
  EXPECT_TRUE(platform.MessageTexts().empty());
}

TEST_F(J1939Setup, DeviceNetOffsets) {
  clsQMX80 first, third;
  third.MsgIndex = 2;
  frmQMX80Setup& a = Open(first, project);
  frmQMX80Setup& c = Open(third, project);
  EXPECT_EQ(c.Ctl("lblDataName", 0).Caption, "Byte 1 Name:");
  c.Ctl("btnShowDnetInfo").Raise("Click");
  EXPECT_EQ(c.Ctl("btnShowDnetInfo").Caption, "Show Byte Offset");
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(c.Ctl("lblDataName", i).Caption, "Byte " + std::to_string(39 + i) + " Name:");
  a.Ctl("btnShowDnetInfo").Raise("Click");
  EXPECT_EQ(a.Ctl("lblDataName", 0).Caption, "Byte 9 Name:");
  EXPECT_EQ(a.Ctl("lblDataName", 7).Caption, "Byte 16 Name:");
  // Renumbered to position 1 by the window.
  first.MsgIndex = 1;
  a.UpdateDnetInfo(1);
  EXPECT_EQ(a.Ctl("lblDataName", 0).Caption, "Byte 24 Name:");
  a.Ctl("btnShowDnetInfo").Raise("Click");
  EXPECT_EQ(a.Ctl("lblDataName", 0).Caption, "Byte 1 Name:");
  EXPECT_EQ(a.Ctl("btnShowDnetInfo").Caption, "Show Dnet Offset");
}

struct SplitCase {
  bool longWord;
  double value;
  std::vector<int> selections;  // ByteSelection(0..) as byte indexes
  std::vector<int> expected;    // DataDefault(0..7) afterwards
};

TEST_F(J1939Setup, ExtendedDefaultsSplitIntoTheChosenBytes) {
  const SplitCase cases[] = {
      {false, 4660, {}, {52, 18, 0, 0, 0, 0, 0, 0}},
      {true, 65536, {}, {0, 0, 1, 0, 0, 0, 0, 0}},
      {true, 4294967295.0, {}, {255, 255, 255, 255, 0, 0, 0, 0}},
      {true, 305419896, {7, 6, 5, 4}, {0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78}},
      {false, 0x1234, {4, 4}, {0, 0, 0, 0, 0x12, 0, 0, 0}},
  };
  for (const SplitCase& c : cases) {
    clsQMX80 r;
    r.Control = 1;
    r.DataLength = 8;
    frmQMX80Setup& s = Open(r, project);
    s.Ctl("btnSetDefaultWord").Raise("Click");
    frmQMX80SetupData& d = s.DataDialog();
    ASSERT_TRUE(d.Visible);
    EXPECT_EQ(d.Ctl("cmbSize").ListIndex(), 0);
    EXPECT_FALSE(d.Ctl("ByteSelection", 2).Visible);
    d.Ctl("cmbSize").SetListIndex(c.longWord ? 1 : 0);
    EXPECT_EQ(d.Ctl("ByteSelection", 3).Visible, c.longWord);
    for (std::size_t k = 0; k < c.selections.size(); ++k)
      d.Ctl("ByteSelection", static_cast<int>(k)).SetListIndex(c.selections[k]);
    d.Ctl("defaultValue").SetValue(c.value);
    EXPECT_EQ(d.Ctl("defaultValue").Value(), c.value);  // held whole, up to 4294967295
    d.Ctl("cmdAccept").Raise("Click");
    EXPECT_FALSE(d.Visible);
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(r.DataDefault[i], c.expected[i]) << c.value << " byte " << i;
      EXPECT_EQ(s.Ctl("txtByteDefault", i).Value(), c.expected[i]) << c.value << " byte " << i;
    }
    s.Unload(0);
  }
}

TEST_F(J1939Setup, ExtendedDefaultsCancelAndWordLimit) {
  clsQMX80 r;
  r.Control = 1;
  r.DataLength = 2;
  frmQMX80Setup& s = Open(r, project);
  s.Ctl("btnSetDefaultWord").Raise("Click");
  frmQMX80SetupData& d = s.DataDialog();
  d.Ctl("cmbSize").SetListIndex(1);
  d.Ctl("defaultValue").SetValue(70000);
  EXPECT_EQ(d.Ctl("defaultValue").Value(), 70000);
  // Back to a word: the value falls to the word's maximum.
  d.Ctl("cmbSize").SetListIndex(0);
  EXPECT_EQ(d.Ctl("defaultValue").Max, 65535);
  EXPECT_EQ(d.Ctl("defaultValue").Value(), 65535);
  d.Ctl("cmdCancel").Raise("Click");
  EXPECT_FALSE(d.Visible);
  EXPECT_EQ(r.DataDefault[0], 0);
  EXPECT_EQ(r.DataDefault[1], 0);
  // Closing the setup window closes an open dialog with it.
  s.Ctl("btnSetDefaultWord").Raise("Click");
  EXPECT_TRUE(d.Visible);
  EXPECT_EQ(d.Ctl("cmbSize").ListIndex(), 0);
  EXPECT_EQ(d.Ctl("defaultValue").Value(), 0);
  s.Unload(0);
  EXPECT_FALSE(d.Visible);
}

}  // namespace
}  // namespace qmx::test
