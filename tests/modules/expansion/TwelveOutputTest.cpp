// The twelve-output modules (QMX741, QMX745): their sections, blocks,
// declarations, node check, name check and printouts.
#include <algorithm>

#include "LoadSupport.h"
#include "modules/expansion/frmObjQMX41.h"

namespace qmx::test {
namespace {

// Fixture for the twelve-output tests: each test gets a fresh duplicate-check state from SetUp,
// and the FakePlatform records the messages that the tests later read.
class TwelveOutput : public ::testing::Test {
 protected:
  void SetUp() override { Init_Dupe_Check(); }
  // Builds a module of the given kind and runs Init, then sets MyName so that the given name
  // replaces whatever Init left; the reader tests pass an empty name and let LoadSection fill it.
  static std::unique_ptr<frmObjQMX41> Added(ModuleKind kind, const std::string& name) {
    auto w = std::make_unique<frmObjQMX41>(kind);
    w->Init();
    w->MyName = name;
    return w;
  }
  FakePlatform fake;
};

TEST_F(TwelveOutput, NewModulesSaveTheirSections) {
  // A fresh module at top 600 and left 1800 must save exactly as its fixture, and the fixture
  // loaded into an unnamed module must save back unchanged.
  for (auto [kind, file] : {std::pair{ModuleKind::QMX741, "qmx741_new.section"},
                            std::pair{ModuleKind::QMX745, "qmx745_new.section"}}) {
    auto w = Added(kind, KindInfo(kind).TypeWord);
    w->MyTop = 600;
    w->MyLeft = 1800;
    EXPECT_EQ(w->Data_Save(), Fixture(file)) << file;
    // Read back, it saves the same.
    auto back = Added(kind, "");
    LoadSection(*back, Fixture(file));
    EXPECT_EQ(back->Data_Save(), Fixture(file));
  }
}

TEST_F(TwelveOutput, ReaderRules) {
  auto w = Added(ModuleKind::QMX741, "");
  // The Highside Output block at .Index 4 carries a .Name and a .LEDOutput, and a second
  // .LEDOutput follows at module level; the checks below show that only slot 4 ends up with LED 1.
  LoadSection(*w,
              "Begin QMX-741\r\n    .Name      = Outside\r\n    .Index     = 4\r\n"
              "    Begin Highside Output\r\n        .Name      = Fifth\r\n        .LEDOutput = 1\r\n"
              "    End Highside Output\r\n    .LEDOutput = 1\r\n"
              "    .ClearErrorsByReset = 1\r\n    .MyName  = Out1\r\nEnd QMX-741\r\n");
  EXPECT_EQ(w->OutputName[4], "Fifth");
  EXPECT_EQ(w->LEDOutput[4], 1);
  // Only index 4 is named, so the other eleven of the twelve slots stay empty.
  EXPECT_EQ(std::count(w->OutputName.begin(), w->OutputName.end(), ""), 11);
  EXPECT_EQ(std::count(w->LEDOutput.begin(), w->LEDOutput.end(), 1), 1);
  EXPECT_EQ(w->ClearErrorsByReset, 1);
  EXPECT_EQ(w->MyName, "Out1");

  // Each case swaps one line of the saved fixture for a bad value; the project load must then fail
  // with no document and a message that names the line holding the bad text.
  const std::string section = Fixture("qmx741_new.section");
  struct Case {
    std::string from, to, says;
  } cases[] = {
      {"        .Index     = 11", "        .Index     = 12",
       "\".Index\" needs a whole number from 0 to 11, not \"12\""},
      {"        .LEDOutput = 0", "        .LEDOutput = 2", "\".LEDOutput\" needs 0 or 1, not \"2\""},
      {"    .ClearErrorsByReset = 0", "    .ClearErrorsByReset = yes", "\".ClearErrorsByReset\" needs 0 or 1"},
      {"    .MyLeft  = 1800", "    .MyLeft  = left", "\".MyLeft\" needs a number"},
  };
  for (const auto& c : cases) {
    std::string s = section;
    s.replace(s.find(c.from), c.from.size(), c.to);
    const std::string text = ProjectWith(s);
    LoadResult r = LoadProject(text);
    EXPECT_EQ(r.Doc, nullptr) << c.to;
    // LineNumberOf counts lines in the whole project text, so the expected number includes the
    // project lines that come before the section.
    EXPECT_NE(r.Message.find("at line " + std::to_string(LineNumberOf(text, c.to)) + ": " + c.says),
              std::string::npos)
        << r.Message;
  }
}

TEST_F(TwelveOutput, BlockOfANewModule) {
  for (ModuleKind kind : {ModuleKind::QMX741, ModuleKind::QMX745}) {
    const int32_t type = frmObjQMX41::KindRow(kind).TypeCode;
    auto w = Added(kind, KindInfo(kind).TypeWord);
    MemImage image = ImageAt(0x0120);
    std::string hdr;
    w->Compile_Block(image, hdr);
    // 112 words in all: 8 header words, then 96 words holding the 192 blank name bytes (twelve
    // outputs at 16 bytes each), then 8 words with the module name.
    EXPECT_EQ(image.NextWord(), 0x0120 + 112);
    // The module's type code sits in both header words 1 and 2; the other header words are 0 for a
    // new module.
    EXPECT_EQ(Words(image, 0x0120, 8), (std::vector<int32_t>{0, type, type, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Bytes(image, 0x0128, 96), std::string(192, ' '));
    EXPECT_EQ(Bytes(image, 0x0188, 8), Name16(w->MyName));
    EXPECT_EQ(CrLfLines(hdr).size(), 4u);
  }
}

TEST_F(TwelveOutput, TheExampleModuleHS1) {
  auto w = Added(ModuleKind::QMX741, "HS1");
  w->OutputName[0] = "Pump";
  w->LEDOutput[0] = 1;
  w->LEDOutput[11] = 1;
  w->ClearErrorsByReset = 1;
  // 0x8801 is bit 0 and bit 11 for the two LED outputs plus bit 15, the only bit left over for
  // ClearErrorsByReset.
  EXPECT_EQ(w->ConfigWord(), 0x8801);
  MemImage image = ImageAt(0x0120);
  std::string hdr;
  w->Compile_Block(image, hdr);
  EXPECT_EQ(hdr, Fixture("qmx741_hs1.hdr"));
  // The config word lands in header word 7 (0x0120 + 7), and the first output name starts right
  // after it at 0x0128.
  EXPECT_EQ(image.Read_Mem_Word(0x0127), 0x8801);
  EXPECT_EQ(Bytes(image, 0x0128, 8), Name16("Pump"));
}

TEST_F(TwelveOutput, NamesAreCutInTheBlockAndTrimmedByTheMake) {
  auto w = Added(ModuleKind::QMX745, "Rack ");
  w->OutputName[2] = "A_Very_Long_Output";
  w->OutputName[3] = "Horn ";
  MemImage image = ImageAt(700);
  std::string hdr;
  w->Compile_Block(image, hdr);
  // 700 + 8 header words + 16 words for outputs 0 and 1 lands on output 2's slot, where the name
  // is cut to its first 16 bytes.
  EXPECT_EQ(Bytes(image, 700 + 8 + 16, 8), "A_Very_Long_Outp");
  // The header keeps the full output name but the trimmed module name; output 2's open bit is
  // RackBITS2.2 and output 3's short bit is RackBITS1.3.
  EXPECT_NE(hdr.find("#Bit Rack.A_Very_Long_Output.open RackBITS2.2\r\n"), std::string::npos);
  EXPECT_NE(hdr.find("#Bit Horn.short RackBITS1.3\r\n"), std::string::npos);
  // Compile_Block trims the trailing spaces of MyName and of the output names in the module
  // itself, not only in its output.
  EXPECT_EQ(w->MyName, "Rack");
  EXPECT_EQ(w->OutputName[3], "Horn");
  EXPECT_NE(w->Data_Save().find("    .MyName  = Rack\r\n"), std::string::npos);

  // An inner space cannot be declared: the make stops, naming the output.
  w->OutputName[5] = "Work Light";
  // The message counts outputs from 1, so index 5 is reported as output 6.
  EXPECT_EQ(CheckDeclaredNames(*w).Message,
            "The QMX745 module \"Rack\": its output 6 name \"Work Light\" holds a space, which a "
            "declared name may not hold. Remove the space and make again.");
}

TEST_F(TwelveOutput, WindowStoresEveryEdit) {
  Form project("frmProject");
  Control& label = project.Add(ControlKind::Label, "IconLbl", 1);
  auto w = Added(ModuleKind::QMX741, "QMX741");
  // With DescPointer set to the project's icon label, editing the name box also renames the label.
  w->DescPointer = &label;
  w->Show();
  EXPECT_EQ(w->Caption, "QMX741: QMX741");
  // Frame captions count from 1, so frame index 11 reads "Output 12".
  EXPECT_EQ(w->Ctl("frameOut", 11).Caption, "Output 12");
  w->Ctl("txtName").SetText("Lamps");
  EXPECT_EQ(label.Caption, "Lamps");
  EXPECT_EQ(w->Caption, "QMX741: Lamps");
  w->Ctl("txtValveName", 2).SetText("Beacon");
  w->Ctl("chkLED", 2).SetValue(1);
  w->Ctl("ClearErrors").SetValue(1);
  EXPECT_EQ(w->OutputName[2], "Beacon");
  EXPECT_EQ(w->LEDOutput[2], 1);
  EXPECT_EQ(w->ClearErrorsByReset, 1);
  // Mac ID 32 is the network's own: the box takes 33 instead.
  w->Ctl("txtNodeAddress").SetValue(32);
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"Do not use Mac ID = 32"}));
  EXPECT_EQ(w->Ctl("txtNodeAddress").Value(), 33);
  EXPECT_EQ(w->Node, 33);
  w->Ctl("txtNodeAddress").SetValue(34);
  EXPECT_EQ(w->Node, 34);
  // Setting 34 is accepted without a second message.
  EXPECT_EQ(fake.Messages.size(), 1u);
  // An output name is taken as typed, spaces and all, without a message.
  w->Ctl("txtValveName", 5).SetText("Work Light");
  // The value typed before Unload is kept in OutputName; Show then fills the boxes again from the
  // fields.
  w->Unload(0);
  EXPECT_EQ(w->OutputName[5], "Work Light");
  EXPECT_EQ(fake.Messages.size(), 1u);
  w->Show();
  EXPECT_EQ(w->Ctl("txtValveName", 2).Text(), "Beacon");
  EXPECT_EQ(w->Ctl("chkLED", 2).Value(), 1);
}

TEST_F(TwelveOutput, DuplicateOutputNameIsSelected) {
  auto w = Added(ModuleKind::QMX741, "Lamps");
  w->OutputName[1] = "Beacon";
  w->OutputName[7] = "Beacon";
  // With the name appearing twice, the check returns true, shows the window, puts the focus on the
  // later box (index 7) and selects all 6 characters of "Beacon".
  EXPECT_TRUE(w->DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"Beacon is a duplicate Name"}));
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->Focus(), &w->Ctl("txtValveName", 7));
  EXPECT_EQ(w->Ctl("txtValveName", 7).SelLength, 6);
}

TEST_F(TwelveOutput, DataSheetAndPinoutSheet) {
  auto w = Added(ModuleKind::QMX741, "Lamps");
  w->MasterProgramName = [] { return std::string("Pump_Line_v2"); };
  RecordingPrinter bare;
  w->Print_Data_Sheet(bare);
  // A module straight after Init prints Mac ID 41, and with no output named no output lines
  // appear.
  EXPECT_EQ(bare.Texts, (std::vector<std::string>{"", "", "Program Name: Pump_Line_v2          QMX741: Lamps",
                                                  "", "Mac ID: 41", "", "Clear Errors By Reset: 0", "",
                                                  ""}));
  w->OutputName[0] = "Beacon";
  w->LEDOutput[0] = 1;
  w->OutputName[9] = "Horn";
  RecordingPrinter named;
  w->Print_Data_Sheet(named);
  // Only named outputs print, numbered from 1, with "LED Output" after the name when that output's
  // LED is set; the sheet ends with a blank line.
  const std::vector<std::string> tail(named.Texts.end() - 3, named.Texts.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"1. Beacon  LED Output", "10. Horn  ", ""}));

  RecordingPrinter sheet;
  w->Print_Pinout_Sheet(sheet);
  auto has = [&sheet](const std::string& t) {
    return std::find(sheet.Texts.begin(), sheet.Texts.end(), t) != sheet.Texts.end();
  };
  EXPECT_TRUE(has("QMX 41 Connector Pinouts"));
  EXPECT_TRUE(has("front of the QMX-41"));
  EXPECT_TRUE(has("Pump_Line_v2"));
  EXPECT_TRUE(has("+Power for HS9-HS12"));
  // has() matches whole lines only, so no printed line may be exactly HighSideName.
  EXPECT_FALSE(has("HighSideName"));
  // Output 10 at pin F3: group 2, eighth row of its Name column.
  bool horn = false;
  for (const auto& c : sheet.Calls)
    horn = horn || (c.rfind("Print 4680,5295 ", 0) == 0 && c.find(": Horn") != std::string::npos);
  EXPECT_TRUE(horn);
}

}  // namespace
}  // namespace qmx::test
