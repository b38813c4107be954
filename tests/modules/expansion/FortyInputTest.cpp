// The forty-input modules (QMX721, QMX722, QMX725): their sections, blocks,
// declarations, name check, dialog and printouts, kind by kind.
#include <algorithm>

#include "LoadSupport.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "modules/expansion/frmObjQMX21.h"

namespace qmx::test {
namespace {

class FortyInput : public ::testing::Test {
 protected:
  // Resets the shared duplicate-name list before each test, so names declared by one test's
  // windows cannot clash with another test's.
  void SetUp() override { Init_Dupe_Check(); }
  // A window as the project window makes it from its menu.
  static std::unique_ptr<frmObjQMX21> Added(ModuleKind kind, const std::string& name) {
    auto w = std::make_unique<frmObjQMX21>(kind);
    w->Init();
    w->MyName = name;
    return w;
  }
  // Collects the message boxes the windows raise; the duplicate-name test reads them back through
  // MessageTexts.
  FakePlatform fake;
};

TEST_F(FortyInput, NewModulesSaveTheirSections) {
  for (auto [kind, file] : {std::pair{ModuleKind::QMX722, "qmx722_new.section"},
                            std::pair{ModuleKind::QMX725, "qmx725_new.section"}}) {
    // The QMX722 and QMX725 are named with their kind's type word, and the saved text, window
    // position included, must match the fixture exactly.
    auto w = Added(kind, KindInfo(kind).TypeWord);
    w->MyTop = 1200;
    w->MyLeft = 2400;
    EXPECT_EQ(w->Data_Save(), Fixture(file)) << file;
    EXPECT_EQ(w->Tag, "Count");
  }
  // The QMX721 names its inputs itself; its name comes from the file.
  auto w = Added(ModuleKind::QMX721, "Panel");
  w->MyTop = 120;
  w->MyLeft = 240;
  EXPECT_EQ(w->Data_Save(), Fixture("qmx721_panel.section"));
}

TEST_F(FortyInput, SectionReadsBackInAnyOrder) {
  auto w = Added(ModuleKind::QMX722, "QMX722");
  w->DigIn(7).MyName = "Door";
  w->DigIn(7).InputPol = 1;
  w->DigIn(39).Toggle = 1;
  w->Node = 9;
  std::string text = w->Data_Save();
  // The block of input 8 moved to the end of the section.
  const std::size_t from = text.find("\r\n    Begin Digital Input\r\n        .Index    = 7\r\n");
  const std::size_t to = text.find("\r\n    Begin Digital Input\r\n        .Index    = 8\r\n");
  const std::string block = text.substr(from, to - from);
  text.erase(from, block.size());
  // substr(2) drops that leading CRLF, and the appended CRLF ends the moved block just before the
  // End line.
  text.insert(text.find("End QMX-722"), block.substr(2) + "\r\n");
  auto back = std::make_unique<frmObjQMX21>(ModuleKind::QMX722);
  back->Init();
  LoadSection(*back, text);
  // Saving the reloaded window must give the original text, so the order of input blocks in a file
  // does not change what is stored.
  EXPECT_EQ(back->Data_Save(), w->Data_Save());
  EXPECT_EQ(back->DigIn(7).MyName, "Door");
  EXPECT_EQ(back->Node, 9);

  // Without a ".Node" line the default stays; a block without ".Index"
  // fills the input of the last one (input 1 when none came).
  auto bare = std::make_unique<frmObjQMX21>(ModuleKind::QMX721);
  bare->Init();
  LoadSection(*bare, "Begin QMX-21\r\n    Begin Digital Input\r\n        .Name     = First\r\n"
                     "    End Digital Input\r\nEnd QMX-21\r\n");
  // 21 is the QMX721's node default, kept because no .Node line came; input 2 was not in the
  // section and keeps its default name.
  EXPECT_EQ(bare->Node, 21);
  EXPECT_EQ(bare->DigIn(0).MyName, "First");
  EXPECT_EQ(bare->DigIn(1).MyName, "721Dig_2");
}

TEST_F(FortyInput, BadValuesStopTheLoadAtTheirLine) {
  const std::string section = Fixture("qmx722_new.section");
  struct Case {
    std::string from, to, says;
  } cases[] = {
      {"        .Index    = 39", "        .Index    = 40",
       "\".Index\" needs a whole number from 0 to 39, not \"40\""},
      {"        .Index    = 2", "        .Index    = -1", "\".Index\" needs a whole number from 0 to 39, not \"-1\""},
      {"    .Node     = 22", "    .Node     = 2 2", "\".Node\" needs a whole number"},
      {"        .Index    = 4\r\n        .Name     = \r\n        .Toggle   = 0\r\n        .Debounce = 10",
       "        .Index    = 4\r\n        .Name     = \r\n        .Toggle   = 0\r\n        .Debounce = -5",
       "\".Debounce\" needs a whole number from 0 to 32767, not \"-5\""},
  };
  for (const auto& c : cases) {
    std::string s = section;
    const std::size_t at = s.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    s.replace(at, c.from.size(), c.to);
    const std::string text = ProjectWith(s);
    // In the multi-line case only the last line carries the bad value, so that line's number is
    // the one the message must give.
    const std::string bad = CrLfLines(c.to).back();
    const int line = LineNumberOf(text, bad);
    LoadResult r = LoadProject(text);
    // A refused load yields no document at all.
    EXPECT_EQ(r.Doc, nullptr) << c.to;
    EXPECT_NE(r.Message.find("at line " + std::to_string(line) + ": " + c.says), std::string::npos)
        << r.Message;
  }
}

TEST_F(FortyInput, BlocksOfNewModules) {
  for (ModuleKind kind : {ModuleKind::QMX721, ModuleKind::QMX722, ModuleKind::QMX725}) {
    const FortyInputKind& row = frmObjQMX21::KindRow(kind);
    frmObjQMX21 w(kind);
    w.Init();
    if (kind == ModuleKind::QMX721) w.MyName = "";  // the QMX721 gets its name from its file
    else w.MyName = "M" + std::to_string(row.TypeCode);
    // Starting at word 300 fixes every address: STATUS at 303 (012F), BITS0-2 at 304-306, forty
    // configuration words from 307, forty 8-word names from 347, and the 8-word module name at
    // 667, ending at 675 = 300 + 375.
    MemImage image = ImageAt(300);
    std::string hdr;
    if (kind == ModuleKind::QMX721) {
      // An unnamed module cannot declare its words: the make refuses it
      // before any block is written.
      EXPECT_EQ(CheckDeclaredNames(w).Message,
                "A QMX721 module: its module name is empty, and every name the module declares begins "
                "with it. Give it a name and make again.");
      w.MyName = "M21";
    }
    w.Compile_Block(image, hdr);
    EXPECT_EQ(image.NextWord(), 300 + 375) << row.TypeCode;
    // Link word 0 (ImageAt leaves the chain ended), the type code twice as type and node word,
    // then the four zero words of STATUS and BITS0-2.
    EXPECT_EQ(Words(image, 300, 7), (std::vector<int32_t>{0, row.TypeCode, row.TypeCode, 0, 0, 0, 0}));
    // Each input's default configuration word is 1, the word ConfigWord gives for a debounce of
    // 10.
    EXPECT_EQ(Words(image, 307, 40), std::vector<int32_t>(40, 1));
    std::string names;
    // Only a kind whose row sets NamedInputs stores default names; the others store 16 blanks for
    // each input.
    for (int i = 0; i < 40; ++i) names += Name16(row.NamedInputs ? "721Dig_" + std::to_string(i + 1) : "");
    EXPECT_EQ(Bytes(image, 347, 320), names);
    EXPECT_EQ(Bytes(image, 667, 8), Name16(w.MyName));
    const std::string M = w.MyName;
    std::string expect = "Unsigned Int " + M + ".STATUS @012F\r\nUnsigned Int " + M +
                         "BITS0 @0130\r\nUnsigned Int " + M + "BITS1 @0131\r\nUnsigned Int " + M +
                         "BITS2 @0132\r\n";
    if (row.NamedInputs)
      for (int i = 0; i < 40; ++i) {
        const std::string n = "721Dig_" + std::to_string(i + 1);
        // Input i lands on word BITS(i/16), bit i%16: i = 39, input 40, gives BITS2.7.
        const std::string bit = M + "BITS" + std::to_string(i / 16) + "." + std::to_string(i % 16);
        // Each input is declared twice, bare and qualified by the module name.
        expect += "#Bit " + n + " " + bit + "\r\n#Bit " + M + "." + n + " " + bit + "\r\n";
      }
    EXPECT_EQ(hdr, expect) << row.TypeCode;
  }
}

TEST_F(FortyInput, ConfigurationWords) {
  struct Case {
    int16_t debounce, pol, toggle;
    int32_t word;
  } cases[] = {{0, 0, 0, 0},    {10, 0, 0, 1},  {15, 0, 0, 2},      {25, 0, 0, 2},
               {5, 0, 0, 0},    {14, 0, 0, 1},  {10, 1, 1, 0xC001}, {9990, 0, 1, 0x8000 + 999},
               {10230, 1, 0, 0x4000 + 1023}};
  // By the cases, debounce is divided by ten with halves going to the even count (15 and 25 give
  // 2, 5 gives 0), polarity adds 0x4000 and toggle 0x8000, so 10 with both set gives 0xC001.
  for (const auto& c : cases) {
    clsQMXDigIn d;
    d.Debounce = c.debounce;
    d.InputPol = c.pol;
    d.Toggle = c.toggle;
    EXPECT_EQ(frmObjQMX21::ConfigWord(d), c.word) << c.debounce;
  }
}

TEST_F(FortyInput, DeclarationsNameEveryInputTwice) {
  auto w = Added(ModuleKind::QMX722, "Panel1");
  w->DigIn(17).MyName = "Door";
  w->DigIn(39).MyName = "Alarm";
  // Starting at word 512 fixes the addresses the fixture header holds.
  MemImage image = ImageAt(512);
  std::string hdr;
  w->Compile_Block(image, hdr);
  EXPECT_EQ(hdr, Fixture("qmx722_panel1.hdr"));

  // Inputs 16, 17, 32, 33 and 40 on their words and bits; a long name is cut
  // in the block and declared whole; names are kept trimmed after the make.
  auto m = Added(ModuleKind::QMX725, " Box ");
  const std::pair<int, std::string> named[] = {{15, "In16"}, {16, "In17"}, {31, "In32"},
                                               {32, "In33"}, {39, "A_Very_Long_Input_Name"}};
  for (const auto& [i, n] : named) m->DigIn(i).MyName = n;
  m->DigIn(0).MyName = " Padded ";
  MemImage second = ImageAt(600);
  std::string lines;
  m->Compile_Block(second, lines);
  EXPECT_EQ(m->MyName, "Box");
  EXPECT_EQ(m->DigIn(0).MyName, "Padded");
  // Index 15 is the last bit of BITS0 and index 16 the first of BITS1; STATUS @025B is 600 + 3.
  for (const char* l : {"#Bit In16 BoxBITS0.15", "#Bit Box.In17 BoxBITS1.0", "#Bit In32 BoxBITS1.15",
                        "#Bit In33 BoxBITS2.0", "#Bit A_Very_Long_Input_Name BoxBITS2.7",
                        "#Bit Box.Padded BoxBITS0.0", "Unsigned Int Box.STATUS @025B"})
    EXPECT_NE(lines.find(std::string(l) + "\r\n"), std::string::npos) << l;
  // Input 40's name lies at 600 + 7 + 40 + 8 × 39: seven leading words, forty configuration words,
  // then 8 words for each earlier name; only its first 16 characters are stored.
  EXPECT_EQ(Bytes(second, 600 + 47 + 8 * 39, 8), "A_Very_Long_Inpu");
}

TEST_F(FortyInput, DuplicateNamesOpenWhereTheyWereTyped) {
  auto first = Added(ModuleKind::QMX721, "Front");
  auto second = Added(ModuleKind::QMX721, "Rear");
  // DupeNameCheck returns true on a clash: the first QMX721 declares its default input names
  // cleanly, and the second, with the same defaults, clashes on input 1.
  EXPECT_FALSE(first->DupeNameCheck());
  EXPECT_TRUE(second->DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"721Dig_1 is a duplicate Name"}));
  EXPECT_TRUE(second->Visible);
  // The check shows the window and opens the input dialog on the clashing input with its name box
  // focused.
  frmQMX_DigInput& dlg = second->DigInputDialog();
  EXPECT_TRUE(dlg.Visible);
  EXPECT_EQ(dlg.ClassPointer, &second->DigIn(0));
  EXPECT_EQ(dlg.Caption, "QMX21 \"Rear\" : Digital Input 1");
  EXPECT_EQ(dlg.Focus(), &dlg.Ctl("txtName"));
  dlg.CancelClose();

  // A module named like a name already taken comes up with its name selected.
  auto third = Added(ModuleKind::QMX722, "Front");
  EXPECT_TRUE(third->DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts().back(), "Front is a duplicate Name");
  EXPECT_EQ(third->Focus(), &third->Ctl("txtName"));
  // A SelLength of 5 is the length of "Front", so the whole module name is selected.
  EXPECT_EQ(third->Ctl("txtName").SelLength, 5);
}

TEST_F(FortyInput, WindowEditsInputsThroughTheDialog) {
  auto w = Added(ModuleKind::QMX722, "Panel");
  w->Show();
  EXPECT_EQ(w->Caption, "QMX722: Panel");
  EXPECT_EQ(w->Ctl("txtNodeAddress").Value(), 22);
  EXPECT_EQ(w->Ctl("DigIn", 4).Caption, "5: ");
  EventArgs click;
  click.Index = 4;
  // Control index 4 opens input 5; captions count inputs from 1.
  w->Raise("DigIn_Click", click);
  frmQMX_DigInput& dlg = w->DigInputDialog();
  EXPECT_EQ(dlg.Caption, "QMX722 \"Panel\" : Digital Input 5");
  // A sinking module offers no system-disable toggle.
  EXPECT_EQ(dlg.Ctl("lstToggle").ListCount(), 2);
  dlg.Ctl("txtName").SetText("Door");
  // Renaming the module renames the open dialog.
  w->Ctl("txtName").SetText("Cab");
  EXPECT_EQ(dlg.Caption, "QMX722 \"Cab\" : Digital Input 5");
  // Closing the window closes the dialog, which commits.
  w->Unload(0);
  EXPECT_FALSE(dlg.Visible);
  EXPECT_EQ(w->DigIn(4).MyName, "Door");
  w->Show();
  EXPECT_EQ(w->Ctl("DigIn", 4).Caption, "5: Door");
  EXPECT_EQ(w->Caption, "QMX722: Cab");
}

TEST_F(FortyInput, DataSheetListsTheNamedInputs) {
  auto w = Added(ModuleKind::QMX725, "Panel");
  w->MasterProgramName = [] { return std::string("Pump_Line_v2"); };
  // Every name is blanked first, so only input 3 is listed: the sheet skips unnamed inputs, and
  // polarity 1 prints as Low.
  for (int i = 0; i < 40; ++i) w->DigIn(i).MyName = "";
  w->DigIn(2).MyName = "Door";
  w->DigIn(2).Debounce = 20;
  w->DigIn(2).InputPol = 1;
  EXPECT_EQ(w->PrintName(), "QMX725: Panel, Data");
  EXPECT_EQ(w->DiagramName(), "QMX725: Panel, Diagram");
  RecordingPrinter p;
  w->Print_Data_Sheet(p);
  EXPECT_EQ(p.Texts, (std::vector<std::string>{
                         "", "", "Program Name: Pump_Line_v2          QMX725: Panel", "", "Mac ID: 25",
                         "", "Digital Inputs:\tDeBounce\tPolarity\t\tToggle",
                         "3: Door            \t20     \tLow \t\t\tNo ", ""}));
  // The printer's scale is left at 850 by 1100 units.
  EXPECT_EQ(p.ScaleWidth(), 850);
  EXPECT_EQ(p.ScaleHeight(), 1100);
  EXPECT_TRUE(p.Ended);
}

TEST_F(FortyInput, PinoutSheetsByKind) {
  for (ModuleKind kind : {ModuleKind::QMX721, ModuleKind::QMX725}) {
    auto w = Added(kind, "Panel");
    w->MasterProgramName = [] { return std::string("Pump_Line_v2"); };
    for (int i = 0; i < 40; ++i) w->DigIn(i).MyName = "";
    w->DigIn(0).MyName = "First";
    w->DigIn(39).MyName = "Last";
    RecordingPrinter p;
    w->Print_Pinout_Sheet(p);
    // The QMX725 is drawn with the QMX-22 connector.
    const std::string model = kind == ModuleKind::QMX721 ? "QMX-21" : "QMX-22";
    auto has = [&p](const std::string& t) {
      return std::find(p.Texts.begin(), p.Texts.end(), t) != p.Texts.end();
    };
    EXPECT_TRUE(has(model + " Connector Pinouts"));
    EXPECT_TRUE(has("front of the " + model));
    EXPECT_TRUE(has("Pump_Line_v2"));
    EXPECT_TRUE(has("Dig1") && has("Dig25") && has("Dig26") && has("Dig40"));
    // Blank input names print no placeholder label.
    EXPECT_FALSE(has("DigName"));
    // Input 1 sits at pin B3 (group 1, sixth row), input 40 at pin E3 of P2.
    auto callOf = [&p](const std::string& t) {
      // Returns the first recorded call ending in the given text, or an empty string when none
      // does.
      for (const auto& c : p.Calls)
        if (c.size() > t.size() && c.compare(c.size() - t.size(), t.size(), t) == 0) return c;
      return std::string();
    };
    // rfind(prefix, 0) == 0 means the call begins with that Print and its coordinates.
    EXPECT_EQ(callOf(": First").rfind("Print 1440,4815 ", 0), 0u) << callOf(": First");
    EXPECT_EQ(callOf(": Last").rfind("Print 7920,7575 ", 0), 0u) << callOf(": Last");
  }
}

}  // namespace
}  // namespace qmx::test
