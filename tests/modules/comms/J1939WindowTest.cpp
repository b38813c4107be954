// The J1939 module window: its section, its module block and declarations,
// its data sheet, the 255-message limit, the message indexes, icon
// building, the duplicate-name check and the setup windows it opens.
#include "J1939TestSupport.h"
#include "base/forms/Control.h"
#include "base/forms/RecordingPrinter.h"
#include "base/text/TextConv.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"
#include "ImageWords.h"
#include "image/MemImage.h"
#include "modules/comms/frmQMX80Setup.h"

namespace qmx::test {
namespace {

class J1939Window : public ::testing::Test {
 protected:
  frmObjQMX80& W() { return *project.window; }
  // Adds a message from the work-area menu, as a click at x, y does.
  clsQMX80& Add(float x = 3000, float y = 3000) {
    W().ClickX = x;
    W().ClickY = y;
    W().Raise("mnuAddScreen_Click");
    return W().Message(W().MessageCount() - 1);
  }
  FakePlatform platform;
  J1939Project project;
};

TEST_F(J1939Window, SectionWritesAndReadsBack) {
  W().Node = 8;
  W().SrcAddr = 12;
  W().MyTop = 480;
  W().MyLeft = 2400;
  project.Load("   Begin J1939 Message\r\n");
  MakeSpeed(W().Message(0));
  EXPECT_EQ(W().Data_Save(), J1939Fixture("module_section.txt"));

  J1939Project back;
  back.Load(J1939Fixture("module_section.txt"));
  ASSERT_EQ(back.window->MessageCount(), 1);
  EXPECT_EQ(back.window->SrcAddr, 12);
  EXPECT_EQ(back.window->MyTop, 480);
  EXPECT_EQ(back.window->Data_Save(), J1939Fixture("module_section.txt"));
}

TEST_F(J1939Window, InitNamesTheWindowByProjectType) {
  EXPECT_EQ(W().Tag, "J1939");
  EXPECT_EQ(W().Caption, "J1939");
  EXPECT_EQ(W().MyType(), "QMX80");
  EXPECT_EQ(W().PrintName(), "QMX80: J1939, Data");
  EXPECT_EQ(W().DiagramName(), "");
  J1939Project p707(ProjectType::Qmx707);
  EXPECT_EQ(p707.window->Tag, "QMX80");
  // A name read from the file lasts until the window loads.
  p707.Load("   .MyName  = Other\r\n");
  EXPECT_EQ(p707.window->MyName, "Other");
  p707.window->Show();
  EXPECT_EQ(p707.window->MyName, "QMX80");
}

TEST_F(J1939Window, ModuleBlockAndDeclarations) {
  project.Load(J1939Fixture("module_section.txt"));
  W().Message(0).Data_Save();
  MemImage mem = MemImage::Start(544);
  std::string hdr;
  ASSERT_TRUE(W().Compile_Block(mem, hdr)) << mem.Error();
  EXPECT_EQ(mem.Read_Mem_Word(1), 4);  // linked from the chain's head
  const std::vector<int32_t> expected = {0,  80, 8, 0, 1, 12, 0xFF0B, 25, 0, 240, 4,
                                         6, 2,  10, 20, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(WordsFrom(mem, 4), expected);
  EXPECT_EQ(hdr, J1939Fixture("module_710.hdr"));
}

TEST_F(J1939Window, EmptyModuleBlockPerType) {
  for (ProjectType t : {ProjectType::Qmx710, ProjectType::Qmx707, ProjectType::Qmx10}) {
    J1939Project p(t);
    p.window->Node = 9;
    p.window->SrcAddr = 33;
    MemImage mem = MemImage::Start(544);
    std::string hdr;
    ASSERT_TRUE(p.window->Compile_Block(mem, hdr));
    EXPECT_EQ(WordsFrom(mem, 4), (std::vector<int32_t>{0, 80, 9, 0, 0, 33}));
    EXPECT_EQ(hdr, "Unsigned Int " + clsQMX80::ModuleWord(t) + ".Status @0007\r\n");
  }
}

TEST_F(J1939Window, UnnamedMessageStopsTheMake) {
  Add().MyName = "  ";
  EXPECT_EQ(CheckDeclaredNames(W()).Message,
            "The J1939 module \"" + W().MyName +
                "\": its message 1 name is empty, which a declared name may not be. Give it a name and "
                "make again.");
}

TEST_F(J1939Window, DataSheet) {
  project.Load(J1939Fixture("module_section.txt"));
  W().Message(0).Data_Save();
  RecordingPrinter printer;
  W().Print_Data_Sheet(printer);
  // "PUMPS" is the master's program name; this project has no master.
  std::string printed;
  for (const std::string& t : printer.Texts) printed += t + "\r\n";
  std::string expected = J1939Fixture("speed_datasheet.txt");
  expected.replace(expected.find("PUMPS"), 5, "");
  EXPECT_EQ(printed, expected);
  EXPECT_TRUE(printer.Ended);
  EXPECT_EQ(printer.ScaleWidth(), 850);
  EXPECT_EQ(printer.ScaleHeight(), 1100);
}

TEST_F(J1939Window, AddNamesPlacesAndIndexesMessages) {
  W().Show();
  clsQMX80& a = Add(100, 100);
  EXPECT_EQ(a.MyName, "Msg1");
  EXPECT_EQ(a.Top, 0);  // centred on the click, raised to 0
  EXPECT_EQ(a.Left, 0);
  clsQMX80& b = Add(3000, 2000);
  EXPECT_EQ(b.MyName, "Msg2");
  EXPECT_EQ(b.Top, 2000 - 180);
  EXPECT_EQ(b.Left, 3000 - 532.5f);
  clsQMX80& c = Add();
  EXPECT_EQ(c.MsgIndex, 2);
  // Delete the first: the others move up.
  W().SelectedIcon = 1;
  W().Raise("mnuDeleteIcon_Click");
  ASSERT_EQ(W().MessageCount(), 2);
  EXPECT_EQ(W().Message(0).MyName, "Msg2");
  EXPECT_EQ(W().Message(0).MsgIndex, 0);
  EXPECT_EQ(W().Message(1).MsgIndex, 1);
  EXPECT_EQ(Add().MyName, "Msg4");
  // Dragged to the top left corner: no settings strip keeps it below.
  W().IconObj_MouseDown(2, 1, 0, 0);
  W().IconObj_MouseMove(2, 1, -9000, -9000);
  W().IconObj_MouseUp(2, 1, -9000, -9000);
  EXPECT_EQ(W().Message(0).Top, 0);
  EXPECT_EQ(W().Message(0).Left, 0);
}

TEST_F(J1939Window, NegativeStoredTopIsRaisedWhenTheIconsAreBuilt) {
  project.Load(
      "   Begin J1939 Message\r\n      .Name         = Low\r\n      .Top          = -600\r\n"
      "      .Left         = -30\r\n   End J1939 Message\r\n");
  W().Show();
  EXPECT_EQ(W().Message(0).Top, 0);
  EXPECT_EQ(W().Message(0).Left, -30);
  EXPECT_EQ(W().Ctl("IconObj", 1).Top, 0);
}

TEST_F(J1939Window, MessageLimit) {
  W().Show();
  for (int i = 0; i < 254; ++i) Add();
  EXPECT_TRUE(W().Ctl("mnuAddScreen").Enabled);
  Add();
  EXPECT_EQ(W().MessageCount(), 255);
  EXPECT_FALSE(W().Ctl("mnuAddScreen").Enabled);
  W().Raise("mnuAddScreen_Click");
  EXPECT_EQ(W().MessageCount(), 255);
  EXPECT_EQ(W().Message(254).MsgIndex, 254);

  // Paste at the limit: the message, nothing pasted.
  Put_Clipboard_Data("QMX80Clipboard", J1939Fixture("speed_block.txt"));
  W().Raise("mnuPasteScreen_Click");
  EXPECT_EQ(W().MessageCount(), 255);
  EXPECT_EQ(platform.MessageTexts(),
            std::vector<std::string>{"J1939 message limit of 255 exceeded.  Paste ignored."});

  // Delete makes room; a paste then fills the 255th place and disables Add.
  W().SelectedIcon = 7;
  W().Raise("mnuDeleteIcon_Click");
  EXPECT_EQ(W().MessageCount(), 254);
  EXPECT_TRUE(W().Ctl("mnuAddScreen").Enabled);
  W().ClickX = 600;
  W().ClickY = 900;
  W().Raise("mnuPasteScreen_Click");
  ASSERT_EQ(W().MessageCount(), 255);
  EXPECT_FALSE(W().Ctl("mnuAddScreen").Enabled);
  const clsQMX80& pasted = W().Message(254);
  EXPECT_EQ(pasted.MyName, "Speed");
  EXPECT_EQ(pasted.Top, 900);  // the icon's corner on the click point
  EXPECT_EQ(pasted.Left, 600);
  EXPECT_EQ(pasted.MsgIndex, 254);
  EXPECT_EQ(platform.Messages.size(), 1u);
}

TEST_F(J1939Window, AFileWithMoreThanTheLimitLoadsWhole) {
  std::string section;
  for (int i = 0; i < 260; ++i)
    section += "   Begin J1939 Message\r\n      .Name         = M" + std::to_string(i) +
               "\r\n   End J1939 Message\r\n";
  project.Load(section);
  EXPECT_EQ(W().MessageCount(), 260);
  W().Show();
  EXPECT_FALSE(W().Ctl("mnuAddScreen").Enabled);
  W().Raise("mnuAddScreen_Click");
  EXPECT_EQ(W().MessageCount(), 260);
  EXPECT_EQ(W().Message(259).MsgIndex, 259);
}

TEST_F(J1939Window, PasteOfARecordThatCannotBeHeldIsReported) {
  W().Show();
  const std::string bad[] = {
      TextConv::ReplaceAll(J1939Fixture("speed_block.txt"), ".DataLength   = 2", ".DataLength   = 12"),
      TextConv::ReplaceAll(J1939Fixture("speed_block.txt"), ".PDUFormat    = 240", ".PDUFormat    = x"),
      // A byte name the project file could not hold: refused here, not at
      // the project's next opening.
      TextConv::ReplaceAll(J1939Fixture("speed_block.txt"), ".DataName0    = Lo",
                           ".DataName0    = L\x01o"),
  };
  for (const std::string& text : bad) {
    Put_Clipboard_Data("QMX80Clipboard", text);
    W().Raise("mnuPasteScreen_Click");
  }
  EXPECT_EQ(W().MessageCount(), 0);
  ASSERT_EQ(platform.Messages.size(), 3u);
  EXPECT_NE(platform.Messages[0].Text.find("\".DataLength\" needs a whole number from 0 to 8"), std::string::npos)
      << platform.Messages[0].Text;
  EXPECT_NE(platform.Messages[1].Text.find("\".PDUFormat\""), std::string::npos)
      << platform.Messages[1].Text;
  EXPECT_NE(platform.Messages[2].Text.find("the line \".DataName0    = L[0x01]o\" holds the control character "
                                           "[0x01], which only a line of code"),
            std::string::npos)
      << platform.Messages[2].Text;
}

TEST_F(J1939Window, SectionValuesThatCannotBeHeldAreReported) {
  EXPECT_THROW(project.Load("   .Node    = eight\r\n"), std::runtime_error);
  EXPECT_THROW(project.Load("   Begin J1939 Message\r\n      .DataLength   = 9\r\n"),
               std::runtime_error);
}

TEST_F(J1939Window, CopyClosesTheSetupWindowFirst) {
  W().Show();
  Add();
  EventArgs dbl;
  dbl.Index = 1;
  W().Raise("IconObj_DblClick", dbl);
  clsQMX80& m = W().Message(0);
  ASSERT_NE(m.FormPointer, nullptr);
  frmQMX80Setup& s = *m.FormPointer;
  s.Ctl("cmboControl").SetListIndex(1);
  s.Ctl("chkSpecificSourceAddress").SetValue(1);
  s.Ctl("cwneSpecSrc").SetValue(77);
  W().SelectedIcon = 1;
  W().Raise("mnuCopyScreen_Click");
  EXPECT_TRUE(W().OpenSetups().empty());
  EXPECT_EQ(m.FormPointer, nullptr);
  const std::string clip = Get_Clipboard_Data("QMX80Clipboard");
  EXPECT_NE(clip.find("      .SpecSrc      = 77\r\n"), std::string::npos) << clip;
}

TEST_F(J1939Window, SaveWithTheSetupWindowOpenUsesItsSource) {
  W().Show();
  Add();
  EventArgs dbl;
  dbl.Index = 1;
  W().Raise("IconObj_DblClick", dbl);
  frmQMX80Setup& s = *W().Message(0).FormPointer;
  s.Ctl("chkSpecificSourceAddress").SetValue(1);
  s.Ctl("cwneSpecSrc").SetValue(5);
  EXPECT_EQ(W().Message(0).SpecSrc, -1);  // the record waits for the close
  EXPECT_NE(W().Data_Save().find("      .SpecSrc      = 5\r\n"), std::string::npos);
  // A second double click brings the same window forward.
  W().Raise("IconObj_DblClick", dbl);
  EXPECT_EQ(W().OpenSetups().size(), 1u);
  // Renaming relabels the icon and re-centres its caption.
  s.Ctl("txtName").SetText("Engine");
  EXPECT_EQ(W().Ctl("IconLbl", 1).Caption, "Engine");
  EXPECT_EQ(W().Message(0).MyName, "Engine");
  // Closing the window closes its setup windows.
  W().Unload(0);
  EXPECT_TRUE(W().OpenSetups().empty());
  EXPECT_EQ(W().Message(0).FormPointer, nullptr);
}

TEST_F(J1939Window, DuplicateNames) {
  struct Msg {
    const char* name;
    std::vector<std::string> bytes;
  };
  auto check = [this](const std::vector<Msg>& msgs) {
    J1939Project p;
    p.window->Show();
    for (const Msg& m : msgs) {
      p.window->Raise("mnuAddScreen_Click");
      clsQMX80& r = p.window->Message(p.window->MessageCount() - 1);
      r.MyName = m.name;
      r.DataLength = static_cast<int16_t>(m.bytes.size());
      for (std::size_t i = 0; i < m.bytes.size(); ++i) r.DataName[i] = m.bytes[i];
    }
    Init_Dupe_Check();
    platform.Messages.clear();
    const bool dupe = p.window->DupeNameCheck();
    std::string focus;
    for (int i = 0; i < p.window->MessageCount(); ++i)
      if (frmQMX80Setup* s = p.window->Message(i).FormPointer)
        if (Control* c = s->Focus()) focus = std::to_string(i) + ":" + c->FullName();
    return std::make_tuple(dupe, platform.MessageTexts(), focus);
  };
  // Equal byte names under two messages do not clash.
  auto [d1, m1, f1] = check({{"Eng", {"Rpm"}}, {"Gear", {"Rpm"}}});
  EXPECT_FALSE(d1);
  EXPECT_TRUE(m1.empty());
  // The same byte name twice in one message does, and its box is shown.
  auto [d2, m2, f2] = check({{"Eng", {"Rpm", "Oil", "Rpm"}}});
  EXPECT_TRUE(d2);
  EXPECT_EQ(m2, std::vector<std::string>{"Eng.Rpm is a duplicate Name"});
  EXPECT_EQ(f2, "0:txtDataName(2)");
  // Two messages of one name: the second one's name box.
  auto [d3, m3, f3] = check({{"Eng", {}}, {"eng", {}}});
  EXPECT_TRUE(d3);
  EXPECT_EQ(m3, std::vector<std::string>{"Eng is a duplicate Name"});
  EXPECT_EQ(f3, "1:txtName");
  // The registered byte names are those declared: trimmed, a line end gone.
  auto [d4, m4, f4] = check({{"Eng", {"Rpm\r", " Rpm"}}});
  EXPECT_TRUE(d4);
  EXPECT_EQ(m4, std::vector<std::string>{"Eng.Rpm is a duplicate Name"});
  // A copied message (its IconIndex cleared) still opens its own window.
  {
    J1939Project p;
    p.window->Show();
    for (int i = 0; i < 2; ++i) p.window->Raise("mnuAddScreen_Click");
    p.window->Message(1).MyName = "Msg1";
    p.window->SelectedIcon = 2;
    p.window->Raise("mnuCopyScreen_Click");
    EXPECT_EQ(p.window->Message(1).IconIndex, 0);
    Init_Dupe_Check();
    EXPECT_TRUE(p.window->DupeNameCheck());
    EXPECT_EQ(p.window->Message(0).FormPointer, nullptr);
    ASSERT_NE(p.window->Message(1).FormPointer, nullptr);
    EXPECT_EQ(p.window->Message(1).FormPointer->Focus(),
              p.window->Message(1).FormPointer->Find("txtName"));
  }
  // A name past the data length is not registered.
  Init_Dupe_Check();
  J1939Project p;
  p.window->Raise("mnuAddScreen_Click");
  clsQMX80& r = p.window->Message(0);
  r.DataLength = 1;
  r.DataName[3] = "Late";
  EXPECT_FALSE(p.window->DupeNameCheck());
  EXPECT_FALSE(Check_Dupe_Name("Msg1.Late"));
}

}  // namespace
}  // namespace qmx::test
