// The master-to-master link: its section (and the older section name), its
// 12-word block and declarations, its name check and its data sheet, and the
// name the work-area menu gives it.
#include <algorithm>

#include "LoadSupport.h"
#include "modules/expansion/frmObjQMX10to10.h"
#include "workspace/AddMenu.h"

namespace qmx::test {
namespace {

class Link : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clears the shared declared-name list and readies the window before each test.
    Init_Dupe_Check();
    w.Init();
  }
  FakePlatform fake;
  frmObjQMX10to10 w;
};

TEST_F(Link, NewLinkMakesTwelveWordsAndItsStatus) {
  EXPECT_EQ(w.MyType(), "QMX to QMX");
  EXPECT_EQ(w.Tag, "Count");
  EXPECT_EQ(w.DiagramName(), "");
  w.MyName = "Link1";
  MemImage image = ImageAt(0x200);
  std::string hdr;
  w.Compile_Block(image, hdr);
  // Thirteen words are read, so the word just past the 12-word block is checked too; 11, the
  // default node, is both the type and the node word.
  EXPECT_EQ(Words(image, 0x200, 13), (std::vector<int32_t>{0, 11, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(image.NextWord(), 0x200 + 12);
  // The status word sits at block + 3, 0x203.
  EXPECT_EQ(hdr, "Unsigned Int Link1.STATUS @0203\r\n");
}

TEST_F(Link, NamedWordsAndTheirBits) {
  LoadSection(w, Fixture("link_cmd_ack.section"));
  EXPECT_EQ(w.Data_Save(), Fixture("link_cmd_ack.section"));
  // The fixture's MyAddress of 12 becomes the node word at block + 2.
  EXPECT_EQ(w.MyAddress, 12);
  MemImage image = ImageAt(0x200);
  std::string hdr;
  w.Compile_Block(image, hdr);
  EXPECT_EQ(hdr, Fixture("link_cmd_ack.hdr"));
  EXPECT_EQ(image.Read_Mem_Word(0x202), 12);

  // All eight named: one status line and 17 lines a word.
  for (int i = 0; i < 4; ++i) {
    w.SendName[i] = "S" + std::to_string(i);
    w.ReceiveName[i] = " R" + std::to_string(i) + " ";
  }
  std::string all;
  MemImage second = ImageAt(0x300);
  w.Compile_Block(second, all);
  const auto lines = CrLfLines(all);
  // 137 = 1 + 8 × 17, as each word gives one Unsigned Int line and sixteen #Bit lines; lines[52] =
  // 1 + 3 × 17 is the fourth send word and lines[69] the first receive word.
  EXPECT_EQ(lines.size(), 137u);
  EXPECT_EQ(lines[1], "Unsigned Int Link2.S0          @0304");
  EXPECT_EQ(lines[52], "Unsigned Int Link2.S3          @0307");
  // Send words lie at block + 4 to + 7 and receive words at + 8 to + 11; receive names are
  // declared trimmed.
  EXPECT_EQ(lines[69], "Unsigned Int Link2.R0          @0308");
  EXPECT_EQ(lines[136], "#Bit Link2.R3.Bit15 Link2.R3.15");
}

TEST_F(Link, OlderSectionLoadsAndSavesUnderTheNewName) {
  std::string old = Fixture("link_cmd_ack.section");
  for (const char* line : {"Begin QMX-710 to 710", "End QMX-710 to 710"}) {
    const std::string was = line;
    // Keeps the text before "710" and adds "10 to 10", which gives the older Begin and End lines.
    old.replace(old.find(was), was.size(), was.substr(0, was.find("710")) + "10 to 10");
  }
  LoadResult r = LoadProject(ProjectWith(old));
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  auto* link = WindowOf<frmObjQMX10to10>(r, "L0");
  ASSERT_NE(link, nullptr);
  // The loaded link saves under the new section name, matching the fixture.
  EXPECT_EQ(link->Data_Save(), Fixture("link_cmd_ack.section"));
}

TEST_F(Link, BadKeysAndValuesStopTheLoad) {
  const std::string section = Fixture("link_cmd_ack.section");
  struct Case {
    std::string from, to, says;
  } cases[] = {
      {"   .SendName3 = ", "   .SendName4 = Extra", "\".SendName4\" names no send word"},
      {"   .ReceiveName0 = ", "   .ReceiveNameX = Extra", "\".ReceiveNameX\" names no receive word"},
      {"   .MyAddress  = 12", "   .MyAddress  = twelve", "\".MyAddress\" needs a whole number"},
  };
  // Send and receive names are indexed 0 to 3, so index 4 or X names no word.
  for (const auto& c : cases) {
    std::string s = section;
    s.replace(s.find(c.from), c.from.size(), c.to);
    const std::string text = ProjectWith(s);
    LoadResult r = LoadProject(text);
    EXPECT_EQ(r.Doc, nullptr);
    EXPECT_NE(r.Message.find("at line " + std::to_string(LineNumberOf(text, c.to)) + ": " + c.says),
              std::string::npos)
        << r.Message;
  }
}

TEST_F(Link, NamesAreCheckedQualified) {
  w.MyName = "Link2";
  w.SendName[1] = "Cmd";
  w.ReceiveName[2] = "Ack";
  // The names declared are the module name followed by each word's name qualified by it.
  EXPECT_FALSE(w.DupeNameCheck());
  const auto& names = Dupe_Declared_Names();
  EXPECT_EQ(std::vector<std::string>(names.end() - 3, names.end()),
            (std::vector<std::string>{"Link2", "Link2.Cmd", "Link2.Ack"}));
  frmObjQMX10to10 other;
  other.Init();
  other.MyName = "Other";
  other.SendName[0] = "Cmd";
  // Other.Cmd differs from Link2.Cmd, so the same word name in another link does not clash.
  EXPECT_FALSE(other.DupeNameCheck());
  frmObjQMX10to10 third;
  third.Init();
  third.MyName = "Third";
  third.SendName[0] = "Go";
  third.ReceiveName[3] = "Go";
  // One name on two words of the same link clashes, and focus goes to the later field, receive
  // word 3.
  EXPECT_TRUE(third.DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"Third.Go is a duplicate Name"}));
  EXPECT_TRUE(third.Visible);
  EXPECT_EQ(third.Focus(), &third.Ctl("txtReceiveDataName", 3));
}

TEST_F(Link, WindowNamesAndDefaults) {
  // The work-area menu's name for a new link declares cleanly.
  const AddMenuItem* item = AddMenu::ItemFor("mnuAddQMX10to10");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(AddMenu::NameFor(*item, 101), "MastertoMaster");
  EXPECT_EQ(AddMenu::NameFor(*item, 7), "QMXtoQMX");

  w.MyName = "Link";
  w.Show();
  // The caption holds the type alone, without the module name.
  EXPECT_EQ(w.Caption, "QMX to QMX");
  EXPECT_EQ(w.Ctl("txtNode").Value(), 11);
  EXPECT_EQ(w.Ctl("lblSend", 3).Caption, "Send Uint Name 4:");
  EXPECT_EQ(w.Ctl("lblReceive", 0).Caption, "Receive Uint Name 1:");
  w.Ctl("txtSendDataName", 1).SetText("Set Point");
  w.Ctl("txtNode").SetValue(14);
  // Unloading copies the controls into the fields.
  w.Unload(0);
  // The word names are taken as typed.
  EXPECT_EQ(w.SendName[1], "Set Point");
  EXPECT_EQ(w.MyAddress, 14);
  EXPECT_EQ(w.Caption, "QMX to QMX");
}

TEST_F(Link, DataSheetPrintsEveryLine) {
  LoadSection(w, Fixture("link_cmd_ack.section"));
  w.MasterProgramName = [] { return std::string("Pump_Line_v2"); };
  // The sheet labels words "Byte Name" counted from 0, and its header line ends without the module
  // name even though PrintName carries it.
  EXPECT_EQ(w.PrintName(), "QMX 700/710/10 to QMX 700/710/10: Link2, Data");
  RecordingPrinter p;
  w.Print_Data_Sheet(p);
  EXPECT_EQ(p.Texts, (std::vector<std::string>{
                         "", "", "Program Name: Pump_Line_v2          QMX 700/710/10 to QMX 700/710/10: ",
                         "", "Mac ID: 12", "", "", "Send Byte Name0: Cmd", "", "Send Byte Name1: ", "",
                         "Send Byte Name2: ", "", "Send Byte Name3: ", "", "", "",
                         "Receive Byte Name0: ", "", "Receive Byte Name1: ", "",
                         "Receive Byte Name2: Ack", "", "Receive Byte Name3: ", ""}));
  EXPECT_TRUE(p.Ended);
}

}  // namespace
}  // namespace qmx::test
