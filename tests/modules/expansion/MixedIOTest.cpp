// The mixed I/O module: its window state and captions, its section, its
// 729-word block and declarations, its name check, the make's refusal of
// names that cannot be declared, and its printouts.
#include <algorithm>
#include <functional>

#include "LoadSupport.h"
#include "image/ModuleBlock.h"
#include "base/text/mPublicFunctions.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "modules/expansion/frmAssign50.h"
#include "modules/expansion/frmObjQMX750.h"

namespace qmx::test {
namespace {

constexpr int32_t kAt = 400;  // where the tests' blocks start

class MixedIO : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_Dupe_Check();
    w.Init();
  }
  std::string Compile(frmObjQMX750& m, MemImage& image) {
    std::string hdr;
    m.Compile_Block(image, hdr);
    return hdr;
  }
  // The module named Mix with a channel of each kind named and its groups
  // set up as dual coil, high-side only and single coil high-side.
  void NameMix(frmObjQMX750& m) {
    m.MyName = "Mix";
    m.DigIn(0).MyName = "Start";
    m.AnaIn(1).MyName = "Lvl";
    m.UniIn(0).MyName = "Spd";
    clsQMXOutGroup& valve = m.OutGroup(0);
    valve.MyName = "Valve";
    valve.OutAName = "VA";
    valve.OutBName = "VB";
    clsQMXOutGroup& pumps = m.OutGroup(1);
    pumps.MyName = "Pumps";
    pumps.OutAName = "P1";
    pumps.OutBName = "P2";
    pumps.InputSelection = 3;
    clsQMXOutGroup& fan = m.OutGroup(2);
    fan.MyName = "Fan";
    fan.OutAName = "FanOut";
    fan.InputSelection = 1;
    clsQMX50& a = m.Assignments();
    a.AsnDir[0] = 2;
    a.AsnHSA[1] = 3;
    a.AsnEnable[2] = 5;
    a.MailOutput[2] = "";
    a.MailInput[1] = "Tank";
  }

  FakePlatform fake;
  frmObjQMX750 w;
};

TEST_F(MixedIO, NewModuleShowsItsDefaults) {
  EXPECT_EQ(w.MyName, "QMX750");
  EXPECT_EQ(w.Node, 50);
  EXPECT_EQ(w.Tag, "Count");
  EXPECT_EQ(w.MyType(), "QMX50");
  for (int g = 0; g < 3; ++g) {
    EXPECT_EQ(w.OutGroup(g).AsnCommand, 9 + 2 * g);
    EXPECT_EQ(w.OutGroup(g).AsnFeedback, 10 + 2 * g);
  }
  w.Show();
  EXPECT_EQ(w.Caption, "QMX 750: QMX750");
  EXPECT_EQ(w.Ctl("txtName").Text(), "QMX750");
  EXPECT_EQ(w.Ctl("txtNodeAddress").Value(), 50);
  EXPECT_EQ(w.Ctl("AssignIO").Caption, "IO Assignments");
  for (const char* b : {"btnDigIn", "btnAnalogIn", "btnUniAnalogIn", "btnOutGroup", "btnIOFx"})
    for (int i : w.ArrayIndexes(b)) EXPECT_EQ(w.Ctl(b, i).Caption, std::to_string(i + 1) + ": ") << b;
}

TEST_F(MixedIO, CaptionsShowTheChannels) {
  clsQMXAnaIn& lvl = w.AnaIn(0);
  lvl.MyName = "Lvl";
  lvl.CenterEnabled = 1;
  lvl.LowerName = "Lo";
  clsQMXOutGroup& pump = w.OutGroup(0);
  pump.MyName = "Pump";
  pump.OutAName = "P1";
  pump.OutBName = "P2";
  pump.InputSelection = 3;
  w.OutGroup(1).OutAName = "A";
  w.OutGroup(1).OutBName = "B";
  w.OutGroup(2).MyName = "Fan";
  w.OutGroup(2).OutAName = "F1";
  w.IOFx(3).MyName = "Curve";
  w.Update_Captions();
  EXPECT_EQ(w.Ctl("btnAnalogIn", 0).Caption, "1: Lvl\r\nLo");
  EXPECT_EQ(w.Ctl("btnOutGroup", 0).Caption, "1: \r\nP1\r\nP2");
  EXPECT_EQ(w.Ctl("btnOutGroup", 1).Caption, "2: ");
  EXPECT_EQ(w.Ctl("btnOutGroup", 2).Caption, "3: Fan\r\nF1\r\n");
  EXPECT_EQ(w.Ctl("btnIOFx", 3).Caption, "4: Curve");
}

TEST_F(MixedIO, NameBoxRenamesTheModuleAndItsIcon) {
  Form project("frmProject");
  Control& label = project.Add(ControlKind::Label, "IconLbl", 3);
  label.Caption = "QMX750";
  w.DescPointer = &label;
  w.Show();
  w.Ctl("txtName").SetText("Hyd");
  EXPECT_EQ(w.MyName, "Hyd");
  EXPECT_EQ(w.Caption, "QMX 750: Hyd");
  EXPECT_EQ(label.Caption, "Hyd");
  w.Ctl("txtName").SetText("");
  EXPECT_EQ(w.Caption, "QMX 750: ");
  EXPECT_EQ(label.Caption, "Hyd");
}

// A name loses its spaces, with the message, when its box is left; closing
// a window rewrites no name, so a window opened on a stored name and closed
// leaves it as it was (a make names a spaced name before it declares it).
TEST_F(MixedIO, NamesLoseTheirSpacesWhenTheirBoxIsLeft) {
  w.Show();
  w.Ctl("txtName").SetText("Hyd Unit");
  EXPECT_EQ(w.MyName, "Hyd Unit");
  w.Unload(0);  // the close box, the box never left
  EXPECT_EQ(w.MyName, "Hyd Unit");
  EXPECT_TRUE(fake.MessageTexts().empty());
  w.Show();
  w.Raise("txtName_LostFocus");
  EXPECT_EQ(w.MyName, "HydUnit");
  EXPECT_EQ(fake.MessageTexts(),
            (std::vector<std::string>{"Space(s) are not allowed in names! I am removing them."}));
  // An output group named in its dialog and closed by its close box.
  w.btnOutGroup_Click(1);
  frmQMX_OutputGroup& dlg = w.OutputGroupDialog();
  dlg.Ctl("txtOutAName").SetText("Left Valve");
  dlg.Unload(0);
  EXPECT_EQ(w.OutGroup(1).OutAName, "Left Valve");
}

TEST_F(MixedIO, NewModuleSectionByteForByte) {
  w.MyTop = 2400;
  w.MyLeft = 3600;
  EXPECT_EQ(w.Data_Save(), Fixture("qmx750_new.section"));
}

TEST_F(MixedIO, SectionReadsBackEveryValue) {
  NameMix(w);
  w.Node = 7;
  w.MyTop = 120.5f;
  w.DigIn(3).Debounce = 40;
  w.AnaIn(2).MinVolts = 1.5f;
  w.UniIn(1).PulsesPerRev = 30;
  w.OutGroup(1).ProcessSelection = 2;
  w.IOFx(4).MyName = "Curve";
  clsQMX50& a = w.Assignments();
  a.AsnUser = {1, 2, 3, 4, 5, 6, 7, 8};
  a.AsnIn = {17, 18, 19, 20, 21, 22};
  a.AsnCommand = {23, 0, 9};
  a.AsnFeedback = {12, 13, 14};
  a.AsnHSB[2] = 20;
  const std::string text = w.Data_Save();

  frmObjQMX750 back;
  back.Init();
  LoadSection(back, text);
  EXPECT_EQ(back.Data_Save(), text);
  EXPECT_EQ(back.MyName, "Mix");
  EXPECT_EQ(back.Node, 7);
  EXPECT_EQ(back.DigIn(3).Debounce, 40);
  EXPECT_EQ(back.IOFx(4).MyName, "Curve");
  const clsQMX50& b = back.Assignments();
  EXPECT_EQ(b.AsnUser, a.AsnUser);
  EXPECT_EQ(b.AsnIn, a.AsnIn);
  EXPECT_EQ(b.MailInput, a.MailInput);
  EXPECT_EQ(b.MailOutput, a.MailOutput);
  EXPECT_EQ(b.AsnCommand, a.AsnCommand);
  EXPECT_EQ(b.AsnFeedback, a.AsnFeedback);
  EXPECT_EQ(b.AsnDir, a.AsnDir);
  EXPECT_EQ(b.AsnHSA, a.AsnHSA);
  EXPECT_EQ(b.AsnHSB, a.AsnHSB);
  EXPECT_EQ(b.AsnEnable, a.AsnEnable);
  EXPECT_EQ(b.AsnPSEL, (std::array<int16_t, 3>{0, 0, 0}));
}

TEST_F(MixedIO, ReaderRoutesBlocksByTheirIndex) {
  const std::string section =
      "Begin QMX-750\r\n"
      "    Begin Digital Input\r\n        .Index    = 5\r\n        .Name     = Five\r\n"
      "        .MyName  = Renamed\r\n    End Digital Input\r\n"
      "    Begin Digital Input\r\n        .Name     = AlsoFive\r\n        .Debounce = 30\r\n"
      "    End Digital Input\r\n"
      "    Begin Output Group\r\n        .Index        = 2\r\n        .AsnCommand   = 0\r\n"
      "        .AsnHSA       = 4\r\n    End Output Group\r\n"
      "    Begin Something Else\r\n        .Name     = Ignored\r\n    End Something Else\r\n"
      "End QMX-750\r\n"
      "   .MyName  = AfterTheEnd\r\n";
  LoadSection(w, section);
  EXPECT_EQ(w.DigIn(5).MyName, "AlsoFive");
  EXPECT_EQ(w.DigIn(5).Debounce, 30);
  EXPECT_EQ(w.MyName, "Renamed");
  // Groups whose blocks carry no choices give their own to the record.
  EXPECT_EQ(w.Assignments().AsnCommand, (std::array<int16_t, 3>{9, 11, 0}));
  EXPECT_EQ(w.Assignments().AsnFeedback, (std::array<int16_t, 3>{10, 12, 14}));
  EXPECT_EQ(w.Assignments().AsnHSA[2], 4);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(w.DigIn(i).MyName, i == 5 ? "AlsoFive" : "") << i;
}

// A value the module cannot hold stops the load at its line, and the open
// project stays as it was.
TEST_F(MixedIO, BadSectionValuesAreReportedWithTheirLine) {
  const std::string good = Fixture("qmx750_new.section");
  struct Case {
    std::string from, to, bad, says;
  } cases[] = {
      {"        .Index    = 7\r\n        .Name     = ", "        .Index    = 8\r\n        .Name     = ",
       ".Index    = 8", "\".Index\" needs a whole number from 0 to 7, not \"8\""},
      {"        .Index         = 1\r\n", "        .Index         = one\r\n", ".Index         = one",
       "\".Index\" needs"},
      {"    .Node    = 50", "    .Node    = fifty", ".Node", "\".Node\" needs a whole number"},
      {"   .AsnUser2= 24", "   .AsnUser2= 2x4", ".AsnUser2", "\".AsnUser2\" needs"},
      {"   .MyTop   = 2400", "   .MyTop   = high", ".MyTop", "\".MyTop\" needs a number"},
      {"        .Index    = 3\r\n        .Name     = \r\n        .Toggle   = 0\r\n        .Debounce = 0",
       "        .Index    = 3\r\n        .Name     = \r\n        .Toggle   = 0\r\n        .Debounce = -10",
       ".Debounce = -10", "\".Debounce\" needs a whole number from 0 to 10230, not \"-10\""},
      {"        .Index    = 3\r\n        .Name     = \r\n        .Toggle   = 0\r\n        .Debounce = 0",
       "        .Index    = 3\r\n        .Name     = \r\n        .Toggle   = 0\r\n        .Debounce = 20000",
       ".Debounce = 20000", "\".Debounce\" needs a whole number from 0 to 10230, not \"20000\""},
  };
  for (const auto& c : cases) {
    std::string section = good;
    const std::size_t at = section.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    section.replace(at, c.from.size(), c.to);
    const std::string text = ProjectWith(section);
    const std::size_t pos = text.find(c.to) + c.to.find(c.bad);
    int line = 1;
    for (std::size_t k = 0; k < pos; ++k) line += text[k] == '\n';
    LoadResult r = LoadProject(text);
    EXPECT_EQ(r.Status, LoadStatus::Failed) << c.to;
    EXPECT_EQ(r.Doc, nullptr);
    EXPECT_NE(r.Message.find("at line " + std::to_string(line) + ": " + c.says), std::string::npos)
        << r.Message;
  }
}

TEST_F(MixedIO, BlockOfANewModule) {
  MemImage image = ImageAt(kAt);
  const std::string hdr = Compile(w, image);
  EXPECT_EQ(image.Read_Mem_Word(1), kAt);
  EXPECT_EQ(image.NextWord(), kAt + 729);
  const auto head = Words(image, kAt, 3);
  EXPECT_EQ(head, (std::vector<int32_t>{0, 50, 50}));
  EXPECT_EQ(Words(image, kAt + 3, 131), std::vector<int32_t>(131, 0));
  // Each channel record at its place, as the record builds it.
  int32_t at = kAt + 134;
  auto expectRecord = [&](const std::string& record, const char* what) {
    EXPECT_EQ(Bytes(image, at, static_cast<int32_t>(record.size() / 2)), record) << what;
    at += static_cast<int32_t>(record.size() / 2);
  };
  frmObjQMX750 twin;
  twin.Init();
  for (int i = 0; i < 8; ++i) expectRecord(twin.DigIn(i).Mem(), "digital");
  for (int i = 0; i < 4; ++i) expectRecord(twin.AnaIn(i).Mem(), "analog");
  for (int i = 0; i < 2; ++i) expectRecord(twin.UniIn(i).Mem(), "analog/pulse");
  for (int i = 0; i < 3; ++i) {
    twin.OutGroup(i).AsnCommand = 0;  // the record's choices replace the groups' defaults
    twin.OutGroup(i).AsnFeedback = 0;
    expectRecord(twin.OutGroup(i).Mem(), "output group");
  }
  for (int i = 0; i < 6; ++i) expectRecord(twin.IOFx(i).Mem(), "transfer function");
  EXPECT_EQ(at, kAt + 719);
  EXPECT_EQ(Words(image, kAt + 719, 10), (std::vector<int32_t>{6, 7, 8, 9, 10, 11, 18, 19, 20, 12}));
  EXPECT_EQ(hdr, Fixture("qmx750_new.hdr"));
  // The next block goes behind it and is linked from its first word.
  Begin_Module_Block(image, 41, 41);
  EXPECT_EQ(image.Read_Mem_Word(kAt), kAt + 729);
}

TEST_F(MixedIO, DeclarationsOfANamedModule) {
  NameMix(w);
  MemImage image = ImageAt(kAt);
  EXPECT_EQ(Compile(w, image), Fixture("qmx750_mix.hdr"));
  // The assignment words of the groups' records.
  const int32_t group2 = kAt + 410 + 55;
  EXPECT_EQ(image.Read_Mem_Word(group2 + 48), 32768 + 1024 * 2 + 5);  // output A: digital input 3
  EXPECT_EQ(image.Read_Mem_Word(kAt + 410 + 47), 32768 + 1024 * 1 + 5);  // group 1 direction
  EXPECT_EQ(image.Read_Mem_Word(kAt + 410 + 110 + 46), 32768 + 1024 * 4 + 5);  // group 3 enable
}

// The group's process-selection word is made the same before and after the
// project is saved and read again.
TEST_F(MixedIO, ProcessSelectionWordIsTheSameAfterAReload) {
  w.OutGroup(0).ProcessSelection = 1;
  w.AssignIO_Click();  // the dialog sees the group's process selection
  EXPECT_EQ(w.Assignments().AsnPSEL[0], 1);
  frmAssign50::Shared().Raise("cmdAccept_Click");
  MemImage before = ImageAt(kAt);
  Compile(w, before);
  EXPECT_EQ(before.Read_Mem_Word(kAt + 410 + 52), 0);

  frmObjQMX750 reloaded;
  reloaded.Init();
  LoadSection(reloaded, w.Data_Save());
  MemImage after = ImageAt(kAt);
  Compile(reloaded, after);
  EXPECT_EQ(after.Bytes(), before.Bytes());
}

TEST_F(MixedIO, MakeRefusesNamesThatCannotBeDeclared) {
  struct Case {
    std::function<void(frmObjQMX750&)> set;
    std::string says;
  } cases[] = {
      {[](frmObjQMX750& m) { m.MyName = ""; },
       "A QMX750 module: its module name is empty, and every name the module declares begins "
       "with it. Give it a name and make again."},
      {[](frmObjQMX750& m) { m.MyName = "Hyd Unit"; },
       "The QMX750 module \"Hyd Unit\": its module name \"Hyd Unit\" holds a space, which a "
       "declared name may not hold. Remove the space and make again."},
      {[](frmObjQMX750& m) { m.Assignments().MailInput[1] = "Tank 2"; },
       "its mail input 2 name \"Tank 2\" holds a space"},
      {[](frmObjQMX750& m) { m.DigIn(3).MyName = "St art"; },
       "its digital input 4 name \"St art\" holds a space"},
      {[](frmObjQMX750& m) { m.OutGroup(2).OutBName = "V B"; },
       "its output group 3 output B name \"V B\" holds a space"},
  };
  for (const auto& c : cases) {
    frmObjQMX750 m;
    m.Init();
    EXPECT_FALSE(CheckDeclaredNames(m)) << c.says;
    c.set(m);
    const std::string refused = CheckDeclaredNames(m).Message;
    EXPECT_NE(refused.find(c.says), std::string::npos) << refused;
  }
}

TEST_F(MixedIO, DuplicateNamesReopenWhereTheyWereTyped) {
  frmObjQMX750 first;
  first.Init();
  first.DigIn(0).MyName = "Start";
  EXPECT_FALSE(first.DupeNameCheck());
  EXPECT_EQ(Dupe_Declared_Names().back(), "QMX750.Start");

  // The same channel name on another module is no clash; the same module
  // name is.
  frmObjQMX750 other;
  other.Init();
  other.MyName = "Other";
  other.DigIn(0).MyName = "Start";
  EXPECT_FALSE(other.DupeNameCheck());
  EXPECT_TRUE(w.DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"QMX750 is a duplicate Name"}));
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.Focus(), &w.Ctl("txtName"));
  EXPECT_EQ(w.Ctl("txtName").SelLength, 6);

  // A channel clash opens the channel's dialog with its name selected.
  Init_Dupe_Check();
  frmObjQMX750 clash;
  clash.Init();
  clash.MyName = "Mix";
  clash.OutGroup(1).OutAName = "Out";
  clash.OutGroup(2).OutAName = "Out";
  EXPECT_TRUE(clash.DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts().back(), "Mix.Out is a duplicate Name");
  frmQMX_OutputGroup& dlg = clash.OutputGroupDialog();
  EXPECT_TRUE(dlg.Visible);
  EXPECT_EQ(dlg.ClassPointer, &clash.OutGroup(2));
  EXPECT_EQ(dlg.Focus(), &dlg.Ctl("txtOutAName"));
  dlg.Unload(1);
}

TEST_F(MixedIO, DataSheetListsTheNamedChannels) {
  NameMix(w);
  w.DigIn(2).MyName = "Stop";
  w.DigIn(2).Debounce = 20;
  w.OutGroup(1).MyName = "";
  w.IOFx(2).MyName = "Curve";
  w.IOFx(5).MyName = "Ramp";
  EXPECT_EQ(w.PrintName(), "QMX 50: Mix, Data");
  EXPECT_EQ(w.DiagramName(), "QMX 50: Mix, Diagram");
  RecordingPrinter channels;
  w.Print_Channel_Sheet(channels);
  ASSERT_GE(channels.Texts.size(), 6u);
  EXPECT_EQ(channels.Texts[1], "Module Name: Mix          QMX 50:");
  EXPECT_EQ(channels.Texts[3], "Digital Inputs:\tDeBounce\tPolarity\t\tToggle");
  EXPECT_EQ(channels.Texts[4], w.DigIn(0).Data_Print().substr(0, w.DigIn(0).Data_Print().size() - 2));
  const auto& t = channels.Texts;
  auto has = [&t](const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); };
  EXPECT_TRUE(has("Analog Pulse: "));
  EXPECT_TRUE(has("Analog Inputs: "));
  EXPECT_TRUE(has("Output Groups: "));
  // The high-side-only group is listed though it has no name.
  EXPECT_TRUE(has("2: Input Selection = PWM Disabled "));
  EXPECT_TRUE(channels.Ended);

  RecordingPrinter functions;
  w.Print_Transfer_Sheet(functions);
  EXPECT_EQ(functions.Texts[1], "Module Name: Mix          QMX 50: Input/Output Functions:");
  EXPECT_TRUE(functions.Ended);

  // With no analog/pulse input named their heading and empty line go.
  w.UniIn(0).MyName = "";
  RecordingPrinter without;
  w.Print_Channel_Sheet(without);
  EXPECT_EQ(std::count(without.Texts.begin(), without.Texts.end(), "Analog Pulse: "), 0);
  EXPECT_EQ(std::count(without.Texts.begin(), without.Texts.end(), "Analog Inputs: "), 1);
}

TEST_F(MixedIO, PinoutSheetCarriesTheModulesNames) {
  NameMix(w);
  for (int i = 0; i < 4; ++i) w.AnaIn(i).MyName = "Ana_" + std::to_string(i + 1);
  RecordingPrinter p;
  w.Print_Pinout_Sheet(p);
  auto at = [&p](const std::string& text) {
    for (const auto& c : p.Calls)
      if (c.size() >= text.size() + 2 && c.compare(c.size() - text.size() - 2, std::string::npos,
                                                     ": " + text) == 0)
        return c;
    return std::string();
  };
  EXPECT_NE(at("Module Name:"), "");
  EXPECT_NE(at("QMX 50 Connector Pinouts"), "");
  EXPECT_NE(at("front of the QMX-50"), "");
  // Pin E2 ("Ana1") carries analog input 1, F2 to H2 inputs 2 to 4: the
  // names stand in the Name column of group 2, on the rows of E2 to H2.
  const std::string e2 = at("Ana_1"), h2 = at("Ana_4");
  ASSERT_NE(e2, "");
  ASSERT_NE(h2, "");
  EXPECT_NE(e2.find("Print 4680,"), std::string::npos) << e2;
  EXPECT_NE(at("Valve").find("Print 1440,"), std::string::npos);  // P2 pin A3
  EXPECT_NE(at("Mix"), "");
  EXPECT_TRUE(p.Ended);
}

}  // namespace
}  // namespace qmx::test
