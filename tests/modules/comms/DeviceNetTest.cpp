// The DeviceNet slave module: its section, its block with the byte words at
// their offsets, its declarations and name check, the page lists and name
// rows of its window, its presets and its data sheet; and what a section
// may not hold.
#include <algorithm>
#include <limits>

#include "DeviceNetTestSupport.h"
#include "modules/comms/frmObjQMX90.h"

namespace qmx::test {
namespace {


// The name a header line declares: the word after "Unsigned Int " or "#Bit ".
std::string DeclaredNameOf(const std::string& line) {
  const std::size_t from = line.rfind("Unsigned Int ", 0) == 0 ? 13 : 5;
  return line.substr(from, line.find(' ', from) - from);
}

class DeviceNet : public ModuleTest<frmObjQMX90> {
 protected:
  // The page list entries of one side.
  std::vector<std::string> Pages(const char* list) { return w.Ctl(list).Items; }
  // The captions of the rows shown on one side.
  std::vector<std::string> RowsShown(const char* label) {
    std::vector<std::string> shown;
    for (int r = 0; r < 8; ++r)
      if (w.Ctl(label, r).Visible) shown.push_back(w.Ctl(label, r).Caption);
    return shown;
  }
};

TEST_F(DeviceNet, NewModuleSavesEveryDefault) {
  EXPECT_EQ(w.MyType(), "DeviceNet");
  EXPECT_EQ(w.Tag, "Count");
  EXPECT_EQ(w.DiagramName(), "");
  EXPECT_EQ(w.Data_Save(), DevnetFixture("new.section"));
}

TEST_F(DeviceNet, SectionComesBackWhole) {
  LoadSection(w, DevnetFixture("dnet1.section"));
  EXPECT_EQ(w.MyName, "Dnet1");
  EXPECT_EQ(w.mMacID, 12);
  // A rate read from a file stays as read until the window is opened.
  EXPECT_EQ(w.mPollRate, 35);
  EXPECT_EQ(w.mConsumeName[3], "Spare4");
  EXPECT_EQ(w.Data_Save(), DevnetFixture("dnet1.section"));
}

TEST_F(DeviceNet, BlockHoldsAWordForEveryByteAndDeclaresTheNamedOnes) {
  LoadSection(w, DevnetFixture("dnet1.section"));
  MemImage image;
  EXPECT_EQ(Compiled(0x120, &image), DevnetFixture("dnet1.hdr"));
  // Link, type, MAC ID, status, 35 ms / 10 = 3.5 to the even 4, the two
  // counts, three zero words, three consume and two produce words.
  EXPECT_EQ(Words(image, 0x120, 15),
            (std::vector<int32_t>{0, 90, 12, 0, 4, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(image.NextWord(), 0x120 + 15);
  EXPECT_EQ(image.Read_Mem_Word(1), 0x120);

  // Opening the window rounds the rate down to its 10 ms step: word 4 is 3.
  w.Show();
  EXPECT_EQ(w.Ctl("txtPollRate").Value(), 30);
  EXPECT_EQ(w.mPollRate, 30);
  MemImage again;
  Compiled(0x120, &again);
  EXPECT_EQ(again.Read_Mem_Word(0x124), 3);
}

TEST_F(DeviceNet, NoBytesAndAllBytes) {
  w.MyName = "D";
  w.mXmitBytes = 0;
  w.mRecvBytes = 128;
  MemImage image;
  const std::vector<std::string> lines = CrLfLines(Compiled(0x300, &image));
  EXPECT_EQ(image.NextWord(), 0x300 + 10 + 128);
  ASSERT_EQ(lines.size(), 1u + 128 * 9);
  EXPECT_EQ(lines[1], "Unsigned Int D.Produce1 @030A");
  EXPECT_EQ(lines[1 + 127 * 9], "Unsigned Int D.Produce128 @0389");
  // An empty module name leaves every declared name beginning with ".".
  w.MyName.clear();
  w.mRecvBytes = 1;
  EXPECT_EQ(CrLfLines(Compiled(0x300))[0], "Unsigned Int .STATUS @0303");
}

TEST_F(DeviceNet, PresetsSetNamesCountsAndMacIdThroughTheirBoxes) {
  w.Show();
  w.mMacID = 40;
  w.Ctl("txtNode").SetValue(40);
  w.Ctl("txtPollRate").SetValue(120);

  // No: nothing changes.
  const std::string before = w.Data_Save();
  fake.Answers.push_back(MsgResult::No);
  w.Raise("preRadio_Click");
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text, "This action will overwrite all names");
  EXPECT_EQ(fake.Messages[0].Title, "PreLoad");
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::YesNo);
  EXPECT_EQ(w.Data_Save(), before);

  fake.Answers.push_back(MsgResult::Yes);
  w.Raise("preRadio_Click");
  EXPECT_EQ(w.MyName, "Radio");
  EXPECT_EQ(w.Ctl("txtName").Text(), "Radio");
  EXPECT_EQ(w.mMacID, 23);
  EXPECT_EQ(w.Ctl("txtNode").Value(), 23);
  EXPECT_EQ(w.mPollRate, 120);
  EXPECT_FALSE(w.Ctl("consume").Visible);
  EXPECT_TRUE(RowsShown("lblConsume").empty());
  EXPECT_EQ(Pages("produce"), (std::vector<std::string>{"Produce Names 1 - 8", "Produce Names 9 - 16"}));
  EXPECT_EQ(w.Ctl("txtProduce", 3).Text(), "Transmitter");
  std::string hdr = "Unsigned Int Radio.STATUS @0203\r\n";
  // No consume bytes: produce byte j lies at 0x200 + 10 + j.
  const std::pair<const char*, const char*> radio[] = {
      {"SwBank1", "020A"},  {"SwBank2", "020B"},     {"SwBank3", "020C"}, {"Transmitter", "020D"},
      {"Receiver", "020E"}, {"Spare_TBD", "020F"},   {"Analog1", "0210"}, {"Analog2", "0211"},
      {"Analog3", "0212"},  {"Analog4", "0213"},     {"Analog5", "0214"}, {"Analog6", "0215"},
      {"Analog7", "0216"},  {"Analog8", "0217"}};
  for (const auto& [name, at] : radio) {
    const std::string q = std::string("Radio.") + name;
    hdr += "Unsigned Int " + q + " @" + at + "\r\n";
    for (int k = 0; k < 8; ++k) hdr += "#Bit " + q + ".Bit" + std::to_string(k) + " " + q + "." + std::to_string(k) + "\r\n";
  }
  MemImage image;
  EXPECT_EQ(Compiled(0x200, &image), hdr);
  EXPECT_EQ(Words(image, 0x200, 7), (std::vector<int32_t>{0, 90, 23, 0, 12, 0, 14}));
  EXPECT_EQ(w.mConsumeName[0], "");

  // "QMX 50": produce byte 2 keeps its word but is not declared.
  fake.Answers.push_back(MsgResult::Yes);
  w.Raise("preQMX50_Click");
  EXPECT_EQ(w.MyName, "DNET50");
  EXPECT_EQ(w.mXmitBytes, 18);
  EXPECT_EQ(w.mRecvBytes, 40);
  const std::vector<std::string> lines = CrLfLines(Compiled(0x200));
  ASSERT_EQ(lines.size(), 1u + (18 + 39) * 9);
  EXPECT_EQ(lines[1], "Unsigned Int DNET50.CommandsA @020A");
  EXPECT_EQ(lines[1 + 17 * 9], "Unsigned Int DNET50.Mail_Input8H @021B");
  EXPECT_EQ(lines[1 + 18 * 9], "Unsigned Int DNET50.Digitals @021C");
  EXPECT_EQ(lines[1 + 19 * 9], "Unsigned Int DNET50.Ana_1L @021E");
  EXPECT_EQ(lines.back(), "#Bit DNET50.Mail_Output4H.Bit7 DNET50.Mail_Output4H.7");

  // "Generic" brings back the defaults and keeps the MAC ID.
  w.Ctl("txtNode").SetValue(7);
  fake.Answers.push_back(MsgResult::Yes);
  w.Raise("preGeneric_Click");
  w.Ctl("txtName").SetText("");
  w.MyTop = 0;
  w.MyLeft = 0;
  std::string generic = DevnetFixture("new.section");
  generic.replace(generic.find("   .MyAddress  = 23"), 19, "   .MyAddress  = 7");
  generic.replace(generic.find("   .PollRate = 20"), 17, "   .PollRate = 120");
  EXPECT_EQ(w.Data_Save(), generic);
}

TEST_F(DeviceNet, PageListsFollowTheCounts) {
  w.Show();
  EXPECT_EQ(Pages("consume"), (std::vector<std::string>{"Consume Names 1 - 8"}));
  EXPECT_EQ(RowsShown("lblConsume"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));

  // Nine bytes: a second page for 9 to 16 with one row.
  w.Ctl("txtXmitBytes").SetValue(9);
  EXPECT_EQ(Pages("consume"), (std::vector<std::string>{"Consume Names 1 - 8", "Consume Names 9 - 16"}));
  w.Ctl("consume").SetListIndex(1);
  EXPECT_EQ(RowsShown("lblConsume"), (std::vector<std::string>{"9"}));
  EXPECT_EQ(w.Ctl("txtConsume", 0).Text(), "Consume9");

  // 128 bytes: sixteen pages, the last for 121 to 128.
  w.Ctl("txtXmitBytes").SetValue(128);
  ASSERT_EQ(Pages("consume").size(), 16u);
  EXPECT_EQ(Pages("consume").back(), "Consume Names 121 - 128");

  // Lowering a count below the selected page selects a page near its end.
  struct Case {
    int from, page, to, selected;
  } cases[] = {{24, 2, 12, 0}, {24, 2, 15, 1}, {24, 1, 20, 1}, {128, 15, 127, 15}};
  for (const auto& c : cases) {
    w.Ctl("txtXmitBytes").SetValue(c.from);
    w.Ctl("consume").SetListIndex(c.page);
    w.Ctl("txtXmitBytes").SetValue(c.to);
    EXPECT_EQ(w.Ctl("consume").ListIndex(), c.selected) << c.from << " -> " << c.to;
    EXPECT_TRUE(w.Ctl("consume").Visible);
  }
  // None: the list and every row are hidden; the produce side is untouched.
  w.Ctl("txtXmitBytes").SetValue(0);
  EXPECT_FALSE(w.Ctl("consume").Visible);
  EXPECT_TRUE(RowsShown("lblConsume").empty());
  EXPECT_EQ(RowsShown("lblProduce").size(), 8u);
  // Raised again, the earlier names come back.
  w.Ctl("txtXmitBytes").SetValue(10);
  EXPECT_TRUE(w.Ctl("consume").Visible);
  EXPECT_EQ(w.Ctl("consume").ListIndex(), 0);
  EXPECT_EQ(w.Ctl("txtConsume", 1).Text(), "Consume2");
}

TEST_F(DeviceNet, BoxesKeepTheirRangesAndSteps) {
  w.Show();
  struct Box {
    const char* name;
    double min, max, step;
  } boxes[] = {{"txtNode", 0, 63, 1}, {"txtPollRate", 10, 10000, 10},
               {"txtXmitBytes", 0, 128, 1}, {"txtRecvBytes", 0, 128, 1}};
  for (const auto& b : boxes) {
    const Control& c = w.Ctl(b.name);
    EXPECT_EQ(c.Min, b.min) << b.name;
    EXPECT_EQ(c.Max, b.max) << b.name;
    EXPECT_EQ(c.Increment, b.step) << b.name;
  }
  // A value past a box's end (the largest 32-bit unsigned, or below zero)
  // is held at the end, never wrapped.
  const double huge = 4294967295.0;
  w.Ctl("txtNode").SetValue(huge);
  w.Ctl("txtPollRate").SetValue(huge);
  w.Ctl("txtXmitBytes").SetValue(huge);
  w.Ctl("txtRecvBytes").SetValue(-5);
  EXPECT_EQ(w.mMacID, 63);
  EXPECT_EQ(w.mPollRate, 10000);
  EXPECT_EQ(w.mXmitBytes, 128);
  EXPECT_EQ(w.mRecvBytes, 0);
  EXPECT_EQ(w.Ctl("txtXmitBytes").Value(), 128);
  EXPECT_EQ(Pages("consume").size(), 16u);
  // The rate goes down to its 10 ms step.
  for (auto [typed, kept] : {std::pair{15, 10}, {19, 10}, {20, 20}, {9999, 9990}}) {
    w.Ctl("txtPollRate").SetValue(typed);
    EXPECT_EQ(w.mPollRate, kept) << typed;
  }
}

TEST_F(DeviceNet, NameBoxesStoreIntoTheirPageAndOnlyTheModuleNameLosesSpaces) {
  w.MyName = "Dn";
  w.mXmitBytes = 20;
  w.Show();
  w.Ctl("consume").SetListIndex(1);
  w.Ctl("txtConsume", 2).SetText("Speed");
  EXPECT_EQ(w.mConsumeName[10], "Speed");
  // A byte name is taken as typed: leaving its box keeps its spaces.
  w.Ctl("txtProduce", 4).SetText("Set Point");
  EventArgs left;
  left.Index = 4;
  w.Raise("txtProduce_LostFocus", left);
  EXPECT_EQ(w.mProduceName[4], "Set Point");
  EXPECT_TRUE(fake.MessageTexts().empty());
  // Closing the window (its close box) while the module name is being typed
  // drops only the blanks at the name's ends, with no message: leaving the
  // box for another control of the window is what removes every space.
  w.Ctl("txtConsume", 3).SetText("Run Mode");
  w.Ctl("txtName").SetFocus();
  w.Ctl("txtName").SetText("Dn 2 ");
  w.Unload(0);
  EXPECT_EQ(w.mConsumeName[11], "Run Mode");
  EXPECT_EQ(w.MyName, "Dn 2");
  EXPECT_TRUE(fake.MessageTexts().empty());
  w.Show();
  w.Ctl("txtName").SetFocus();
  w.Raise("txtName_LostFocus");
  EXPECT_EQ(w.MyName, "Dn2");
  EXPECT_EQ(fake.MessageTexts(),
            (std::vector<std::string>{"Space(s) are not allowed in names! I am removing them."}));
}

TEST_F(DeviceNet, NameCheckRegistersExactlyWhatIsDeclared) {
  LoadSection(w, DevnetFixture("dnet1.section"));
  // Blanks around a name read from a file are not part of the declared name.
  w.mProduceName[1] = "  Level ";
  const std::vector<std::string> before = Dupe_Declared_Names();
  EXPECT_FALSE(w.DupeNameCheck());
  std::vector<std::string> registered(Dupe_Declared_Names().begin() + static_cast<long>(before.size()),
                                      Dupe_Declared_Names().end());
  // The module's name, then every name the header declares.
  std::vector<std::string> declared{"Dnet1"};
  for (const std::string& line : CrLfLines(Compiled(0x120)))
    declared.push_back(DeclaredNameOf(line));
  EXPECT_EQ(declared.size(), 1u + 1 + 4 * 9);
  EXPECT_EQ(declared[2 + 3 * 9], "Dnet1.Level");
  EXPECT_EQ(registered, declared);
  EXPECT_FALSE(w.Visible);
}

TEST_F(DeviceNet, DuplicateIsShownOnItsPage) {
  w.MyName = "Dnet1";
  w.mXmitBytes = 12;
  w.mConsumeName[2] = "Cmd";
  w.mConsumeName[10] = "cmd ";
  EXPECT_TRUE(w.DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"Dnet1.Cmd is a duplicate Name"}));
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Ctl("consume").ListIndex(), 1);
  EXPECT_EQ(w.Focus(), &w.Ctl("txtConsume", 2));

  // A byte named like the status word clashes with it.
  Init_Dupe_Check();
  fake.Messages.clear();
  frmObjQMX90 other;
  other.Init();
  other.MyName = "Pump";
  other.mProduceName[5] = "Status";
  EXPECT_TRUE(other.DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"Pump.STATUS is a duplicate Name"}));
  EXPECT_EQ(other.Focus(), &other.Ctl("txtProduce", 5));

  // The module's own name first.
  Init_Dupe_Check();
  fake.Messages.clear();
  Add_Name("pump");
  EXPECT_TRUE(other.DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"pump is a duplicate Name"}));
  EXPECT_EQ(other.Focus(), &other.Ctl("txtName"));
}

TEST_F(DeviceNet, NameWithASpaceStopsTheMake) {
  LoadSection(w, DevnetFixture("dnet1.section"));
  w.mProduceName[1] = "Tank Level";
  const NameRefusal refused = CheckDeclaredNames(w);
  EXPECT_EQ(refused.Message,
            "The DeviceNet module \"Dnet1\": its produce byte 2 name \"Tank Level\" holds a "
            "space, which a declared name may not hold. Remove the space and make again.");
  // Mending opens the window on that very box.
  ASSERT_TRUE(refused.Mend);
  refused.Mend();
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Focus(), &w.Ctl("txtProduce", 1));
  // Above the count it is neither declared nor checked.
  w.mRecvBytes = 1;
  EXPECT_FALSE(CheckDeclaredNames(w));
}

TEST_F(DeviceNet, SectionValuesOutsideTheModelRefuseTheFile) {
  const std::string section = DevnetFixture("dnet1.section");
  ExpectEachRefused(section, {
      {"   .XmitBytes = 3", "   .XmitBytes = 129", "\".XmitBytes\" needs a whole number from 0 to 128, not \"129\""},
      {"   .RecvBytes = 2", "   .RecvBytes = -1", "\".RecvBytes\" needs a whole number from 0 to 128, not \"-1\""},
      {"   .MyAddress  = 12", "   .MyAddress  = 64", "\".MyAddress\" needs a whole number from 0 to 63"},
      {"   .PollRate = 35", "   .PollRate = fast", "\".PollRate\" needs a whole number from 10 to 10000"},
      {"   .PollRate = 35", "   .PollRate = 4294967295", "\".PollRate\" needs a whole number from 10 to 10000"},
      {"   .MyTop   = 3600", "   .MyTop   = top", "\".MyTop\" needs a number of the single-precision range, not \"top\""},
      {"   .Consume3 = Spare4", "   .Consume129 = Spare4", "\".Consume129\" names no consume byte"},
      {"   .Produce2 = Old", "   .ProduceX = Old", "\".ProduceX\" names no produce byte"},
      {"   .Produce2 = Old", "   .Produce = Old", "\".Produce\" names no produce byte"},
  });
  // The whole section as written loads.
  ExpectLoadsAsWritten<frmObjQMX90>(section, "L0");
}

TEST_F(DeviceNet, DataSheetListsTheNamedBytes) {
  LoadSection(w, DevnetFixture("dnet1.section"));
  EXPECT_EQ(w.PrintName(), "DeviceNet: Dnet1, Data");
  RecordingPrinter p;
  w.Print_Data_Sheet(p);
  EXPECT_EQ(p.Texts, (std::vector<std::string>{
                         "", "", "Program Name:           DeviceNet Module: ", "", "Mac ID: 12", "", "",
                         "   Polled I/O Bytes Consumed3", "", "   Polled I/O Bytes Produced2", "",
                         "Dnet1.Cmd", "", "Dnet1.", "", "Dnet1.Mode", "", "Dnet1.State", "",
                         "Dnet1.Level", ""}));
  EXPECT_EQ(p.ScaleWidth(), 850);
  EXPECT_EQ(p.ScaleHeight(), 1100);
  EXPECT_EQ(p.FontName, "Courier New");
  EXPECT_TRUE(p.Ended);
  EXPECT_EQ(p.Pages, 1);

  // 256 names run onto further pages, none lost.
  w.mXmitBytes = 128;
  w.mRecvBytes = 128;
  RecordingPrinter full;
  w.Print_Data_Sheet(full);
  EXPECT_GT(full.Pages, 1);
  EXPECT_EQ(std::count_if(full.Texts.begin(), full.Texts.end(),
                          [](const std::string& t) { return t.rfind("Dnet1.", 0) == 0; }),
            256);
}

}  // namespace
}  // namespace qmx::test
