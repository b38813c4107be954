// The data logger window: its section, its block and declarations in the
// make, its .inf text, the memory budget, the duplicate-name check and the
// window's own boxes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LoggerTestSupport.h"
#include "base/text/mDupeNameCheck.h"
#include "ImageWords.h"
#include "image/MemImage.h"
#include "modules/comms/frmQMX_LogInput.h"
#include "modules/comms/frmQMX_MessageEdit.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

// An allocation record of the block: flags, memory, threshold, scan, count
// and ten zero data words.
void Record(std::vector<int32_t>& w, int32_t flags, int32_t mem, int32_t threshold, int32_t scan,
            int32_t count) {
  // Each record is fifteen words: the five header values, then ten zero data words, so record n of
  // a block begins fifteen words after record n-1.
  for (int32_t v : {flags, mem, threshold, scan, count}) w.push_back(v);
  w.insert(w.end(), 10, 0);
}

// The fake platform collects any message box the load raises; a clean round trip of the pump
// fixture must raise none and save the same bytes.
TEST(LoggerWindow, SectionComesBackByteForByte) {
  FakePlatform fake;
  const std::string section = LoggerFixture("pump_section.txt");
  auto logger = LoadedLogger(section);
  EXPECT_EQ(logger->MyName, "PumpLog");
  EXPECT_EQ(logger->NodeAddress, 12);
  EXPECT_EQ(logger->MyTop, 2400);
  EXPECT_EQ(logger->LogIn(1).MyName, "Faults");
  EXPECT_EQ(logger->LogIn(1).ScaleFactor[1], "-1");
  EXPECT_EQ(logger->Data_Save(), section);
  EXPECT_TRUE(fake.Messages.empty());
}

TEST(LoggerWindow, NewLoggerSection) {
  frmObjQMX70 logger;
  logger.Init();
  logger.MyName = "Log";
  logger.MyTop = 120;
  logger.MyLeft = 3600;
  const std::string text = logger.Data_Save();
  // Only the logger's own lines are compared, up to the first allocation block; the blank line
  // before it belongs to the header, and a new logger's node is 27.
  EXPECT_EQ(text.substr(0, text.find("   Begin Login")),
            Lines({"Begin QMX-70", "    .Node     = 27", "", "    .MyName  = Log",
                   "    .MyTop   = 120", "    .MyLeft  = 3600", ""}));
  EXPECT_EQ(logger.Tag, "QMX70");
  EXPECT_EQ(logger.MyType(), "QMX70");
  // Init makes every allocation a trend log sampling every half second.
  for (int n = 0; n < 5; ++n) {
    EXPECT_TRUE(logger.LogIn(n).Trend()) << n;
    EXPECT_EQ(logger.LogIn(n).Scan, 5) << n;
    // Init numbers each allocation by its place, so record n reads back n.
    EXPECT_EQ(logger.LogIn(n).Index, n) << n;
  }
  // "End QMX-70\r\n" is twelve characters, hence the last twelve of the text.
  EXPECT_EQ(text.substr(text.size() - 12), "End QMX-70\r\n");
  EXPECT_EQ(logger.PrintName(), "");
  EXPECT_EQ(logger.DiagramName(), "");
}

TEST(LoggerWindow, IndexLinesChooseTheRecordInAnyOrder) {
  auto logger = LoadedLogger(Lines({
      "Begin QMX-70",
      "   Begin Login",
      "      .Name     = First",  // before any ".Index": record 0
      "      .Index    = 3",
      "      .Name     = Three",
      "      .MemAmount = 2",
      "   Begin Login",
      "      .Index    = 1",
      "      .Name     = One",
      "    .Node     = 9",  // inside a block: not the logger's
      "End QMX-70",
  }));
  EXPECT_EQ(logger->LogIn(0).MyName, "First");
  EXPECT_EQ(logger->LogIn(3).MyName, "Three");
  EXPECT_EQ(logger->LogIn(3).MemAmount, 2);
  EXPECT_EQ(logger->LogIn(1).MyName, "One");
  // The ".Node" line came after a "Begin Login", so the block read it and the logger keeps Init's
  // node of 27.
  EXPECT_EQ(logger->NodeAddress, 27);
  EXPECT_EQ(logger->SectionMode, "");
}

TEST(LoggerWindow, OutOfRangeValuesAreReportedWithTheirLine) {
  struct Case {
    std::string line;
    std::string message;
  } cases[] = {
      {"      .Index    = 5", "line 11: \".Index\" needs a whole number from 0 to 4, not \"5\"."},
      {"      .Index    = -1", "line 11: \".Index\" needs a whole number from 0 to 4, not \"-1\"."},
      {"      .NumVariable  = 40", "line 11: \".NumVariable\" needs a whole number from 0 to 10, not \"40\"."},
      {"      .MemAmount = x", "line 11: \".MemAmount\" needs a whole number from -32768 to 32767, not \"x\"."},
  };
  for (const auto& c : cases) {
    const std::string file =
        Lines({"Save Format v.3.0", "", "Begin QMX-710", "   .Project   = 101", "End QMX-710",
               "", "Begin QMX-70", "    .MyName  = Log", "   Begin Login",
               "      .Name     = A", c.line, "End QMX-70"});
    int16_t counter = 0;
    // A bad value must fail the whole load, with the record's message inside the loader's message.
    const LoadResult r = ProjectLoader::Load(file, false, counter);
    EXPECT_EQ(r.Status, LoadStatus::Failed) << c.line;
    EXPECT_NE(r.Message.find(c.message), std::string::npos) << r.Message;
  }
}

TEST(LoggerWindow, NewLoggerBlockAndDeclarations) {
  frmObjQMX70 logger;
  logger.Init();
  logger.MyName = "Log";
  MemImage mem = MemImage::Start(544);
  std::string hdr;
  logger.Compile_Block(mem, hdr);
  ASSERT_FALSE(mem.Failed()) << mem.Error();
  // Word 1 heads the block chain; after the compile it points at word 4, where this block starts.
  EXPECT_EQ(mem.Read_Mem_Word(1), 4);  // linked into the chain
  // The block opens with a zero link (last in the chain), type 70 and the node, then eleven zero
  // words.
  std::vector<int32_t> expected = {0, 70, 27};
  expected.insert(expected.end(), 11, 0);
  // Every record of a new logger has flags 1 (trend), memory 0, threshold 512, scan 5 and no
  // variables.
  for (int n = 0; n < 5; ++n) Record(expected, 1, 0, 512, 5, 0);
  // 3 + 11 + 5 × 15 = 89 words.
  ASSERT_EQ(expected.size(), 89u);
  EXPECT_EQ(WordsFrom(mem, 4), expected);
  EXPECT_EQ(hdr, LoggerFixture("new_logger.hdr"));
}

TEST(LoggerWindow, BlockAndDeclarationsOfItsAllocations) {
  auto logger = LoadedLogger(LoggerFixture("pump_section.txt"));
  // An event log's sixth name is not declared; a blank name declares
  // nothing at all.
  logger->LogIn(1).Var1[5] = "Sixth";
  logger->LogIn(3).MyName = "  ";
  logger->LogIn(3).Var1[0] = "X";
  MemImage mem = MemImage::Start(544);
  std::string hdr;
  logger->Compile_Block(mem, hdr);
  std::vector<int32_t> expected = {0, 70, 12};
  expected.insert(expected.end(), 11, 0);
  Record(expected, 1 + 8 + 16, 8, 819, 5, 2);  // trend, time stamp, alarm; 1024K; 80 %
  Record(expected, 4 + 32, 4, 1023, 12, 3);    // fault, data protection; 512K; 100 %
  Record(expected, 2, 24, 512, 1080, 0);       // event; 3072K
  Record(expected, 1, 0, 512, 5, 0);
  Record(expected, 1, 0, 512, 5, 0);
  EXPECT_EQ(WordsFrom(mem, 4), expected);
  EXPECT_EQ(hdr, LoggerFixture("pump.hdr"));
}

// The header's names are the logger's name, a dot and the member, so an empty logger name leaves
// them starting with "."; the allocation's padded name is used trimmed.
TEST(LoggerWindow, EmptyLoggerNameLeavesItsPartOfTheNamesEmpty) {
  frmObjQMX70 logger;
  logger.Init();
  logger.LogIn(0).MyName = " Oil ";
  MemImage mem = MemImage::Start(544);
  std::string hdr;
  logger.Compile_Block(mem, hdr);
  EXPECT_EQ(hdr.substr(0, hdr.find("Unsigned Int .PercentUsed1")),
            Lines({"Unsigned Int .STATUS @0007", "Unsigned Int .Command @0008",
                   "#Bit Oil.enable  .Command.0", "#Bit Oil.AlarmState  .Command.8"}));
  EXPECT_EQ(hdr.find("ActiveB"), std::string::npos);
  // Addresses are four hex digits: 0x12 = 18 is record 0's first word (block at 4, plus 14), and
  // 0x15 = 21 is its scan word, the fourth of the record.
  EXPECT_NE(hdr.find("Unsigned Int Oil @0012\r\nUnsigned Int Oil.Scan @0015\r\n"), std::string::npos);
}

TEST(LoggerWindow, InfoTextOfTheFiveAllocations) {
  auto logger = LoadedLogger(LoggerFixture("pump_section.txt"));
  // The .inf file holds the text, an empty line and a last line end.
  EXPECT_EQ(logger->QMX70Info() + "\r\n\r\n", LoggerFixture("PUMP.inf"));
}

TEST(LoggerWindow, MemoryBudget) {
  FakePlatform fake;
  frmObjQMX70 logger;
  logger.Init();
  logger.Show();
  EXPECT_EQ(logger.Ctl("UsedMem").Text(), "0");
  EXPECT_EQ(logger.Ctl("FreeMem").Text(), "5120");
  // Codes 6, 6 and 4 convert to 2048 + 2048 + 1024 = 5120, the whole budget, so nothing is left
  // free.
  logger.LogIn(0).MemAmount = 6;
  logger.LogIn(2).MemAmount = 6;
  logger.LogIn(4).MemAmount = 4;
  logger.LogIn(2).MyName = "Pump";
  logger.Update_Captions();
  EXPECT_EQ(logger.Ctl("UsedMem").Text(), "5120");
  EXPECT_EQ(logger.Ctl("FreeMem").Text(), "0");
  EXPECT_EQ(logger.Ctl("AllocatedMem", 0).Text(), "2048");
  EXPECT_EQ(logger.Ctl("AllocatedMem", 1).Text(), "0");
  EXPECT_EQ(logger.Ctl("AllocatedMem", 4).Text(), "1024");
  // Each allocation's button is captioned with its number from one and its name, empty names
  // included.
  EXPECT_EQ(logger.Ctl("LogIn", 2).Caption, "3: Pump");
  EXPECT_EQ(logger.Ctl("LogIn", 1).Caption, "2: ");
  // Code 12 is the largest that converts; 13 converts to nothing.
  EXPECT_EQ(frmObjQMX70::MemConvert(12), 5120);
  EXPECT_EQ(frmObjQMX70::MemConvert(13), 0);
  EXPECT_EQ(logger.memused(4), 4);
}

TEST(LoggerWindow, NameAndNodeBoxes) {
  FakePlatform fake;
  frmObjQMX70 logger;
  logger.Init();
  logger.MyName = "Log";
  Control label(nullptr, ControlKind::Label, "IconLbl", 3);
  // The icon's label follows the logger's name as it is typed.
  logger.DescPointer = &label;
  logger.Show();
  EXPECT_EQ(logger.Caption, "QMX 70: Log");
  EXPECT_EQ(logger.Ctl("txtNameLog1").Text(), "Log");
  EXPECT_EQ(logger.Ctl("txtNodeAddress").Value(), 27);

  // Renaming re-captions the closed allocation dialog without showing it.
  logger.Ctl("txtNameLog1").SetText("Pump Log");
  EXPECT_EQ(logger.MyName, "Pump Log");
  EXPECT_EQ(logger.Caption, "QMX 70: Pump Log");
  EXPECT_EQ(label.Caption, "Pump Log");
  EXPECT_EQ(logger.LogInputDialog().Caption, "QMX 70 \"Pump Log\" : Log Input 1");
  EXPECT_FALSE(logger.LogInputDialog().Visible);
  // Leaving the box strips the spaces and says so in one message.
  logger.Raise("txtNameLog1_LostFocus");
  EXPECT_EQ(logger.MyName, "PumpLog");
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"Space(s) are not allowed in names! I am removing them."});
  // An empty name keeps the icon's caption.
  logger.Ctl("txtNameLog1").SetText("");
  EXPECT_EQ(label.Caption, "PumpLog");

  struct Node {
    double typed;
    int16_t node;
  // A value set from code is kept as given, whole (the box's widget brings
  // a typed value into its range, 0 to 63); a stored 70 opens as 70.
  } nodes[] = {{70, 70}, {-3, -3}, {12.5, 12}, {40, 40}};
  // Each value set from code must land in the logger's node and show again in the box.
  for (const auto& n : nodes) {
    logger.Ctl("txtNodeAddress").SetValue(n.typed);
    EXPECT_EQ(logger.NodeAddress, n.node) << n.typed;
    EXPECT_EQ(logger.Ctl("txtNodeAddress").Value(), n.node) << n.typed;
  }
}

TEST(LoggerWindow, DuplicateNamesOpenWhereTheyAre) {
  FakePlatform fake;
  auto logger = LoadedLogger(LoggerFixture("pump_section.txt"));

  // A clash of an allocation's variable opens its dialog on that row.
  Init_Dupe_Check();
  // "HighTemp" is the second variable of allocation 1, "Faults", so the dialog opens on that
  // record at row 1 and selects the eight characters of the name.
  Add_Name("Faults.HighTemp");
  fake.Messages.clear();
  EXPECT_TRUE(logger->DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Faults.HighTemp is a duplicate Name"});
  EXPECT_TRUE(logger->Visible);
  frmQMX_LogInput& dialog = logger->LogInputDialog();
  EXPECT_TRUE(dialog.Visible);
  EXPECT_EQ(dialog.ClassPointer, &logger->LogIn(1));
  EXPECT_EQ(dialog.Focus(), &dialog.Ctl("txtVar1", 1));
  EXPECT_EQ(dialog.Ctl("txtVar1", 1).SelLength, 8);

  // An allocation's own name.
  Init_Dupe_Check();
  // The clash is found against the registered "Events", so names compare without case, and the
  // message repeats the name as added.
  Add_Name("events");
  fake.Messages.clear();
  EXPECT_TRUE(logger->DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"events is a duplicate Name"});
  EXPECT_EQ(dialog.ClassPointer, &logger->LogIn(2));
  EXPECT_EQ(dialog.Focus(), &dialog.Ctl("txtNameLog"));

  // The logger's name.
  Init_Dupe_Check();
  Add_Name("PumpLog");
  fake.Messages.clear();
  EXPECT_TRUE(logger->DupeNameCheck());
  // A clash of the logger's own name puts the focus in the logger's name box, not the dialog.
  EXPECT_EQ(logger->Focus(), &logger->Ctl("txtNameLog1"));

  // No clash: every name is registered, variables past the count are not.
  Init_Dupe_Check();
  fake.Messages.clear();
  EXPECT_FALSE(logger->DupeNameCheck());
  EXPECT_TRUE(fake.Messages.empty());
  // After a check without a clash the registry holds every name the logger declared, so it can be
  // searched directly.
  const auto& names = Dupe_Declared_Names();
  for (const char* n : {"PumpLog", "Oil", "Oil.OilTemp", "Oil.OilPress", "Faults", "Faults.LowOil",
                        "Faults.HighTemp", "Events"})
    EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
  // Allocation 0 has two variables, so its third name, "Spare", is not registered.
  EXPECT_EQ(std::find(names.begin(), names.end(), "Oil.Spare"), names.end());
}

TEST(LoggerWindow, ClosingCommitsTheDialogAndWritesTheEditorsList) {
  FakePlatform fake;
  TempFolder tmp;
  auto logger = LoadedLogger(LoggerFixture("pump_section.txt"));
  // The editor reads and writes the list file named by the document.
  logger->Doc().TempFileName = tmp.Put("PUMP.TXT", "1, Default\r\n");
  logger->Show();
  logger->LogIn_Click(2);
  logger->LogInputDialog().Ctl("txtNameLog").SetText("Starts");
  logger->cmdMessage_Click();
  frmQMX_MessageEdit& editor = logger->MessageEditor();
  ASSERT_TRUE(editor.Visible);
  // The editor's caption keeps a trailing space.
  EXPECT_EQ(editor.Caption, "Message Editor ");
  editor.AddEntry("2,Pump on");
  EXPECT_TRUE(logger->MessageEditorShown());

  // Closing takes the dialog's typed name into allocation 2, re-captions its button, closes the
  // editor and writes its list, all without a message.
  logger->Unload(0);
  EXPECT_EQ(logger->LogIn(2).MyName, "Starts");
  EXPECT_EQ(logger->Ctl("LogIn", 2).Caption, "3: Starts");
  EXPECT_FALSE(editor.Visible);
  EXPECT_EQ(tmp.Read("PUMP.TXT"), "1, Default\r\n2,Pump on\r\n");
  EXPECT_TRUE(fake.Messages.empty());
}

}  // namespace
}  // namespace qmx::test
