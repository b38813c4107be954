// Reading the master's channel records back from a memory image.
#include "MasterTestSupport.h"

#include "channels/inputs/frmQMX_DigInput.h"
#include "image/MemImport.h"

namespace qmx::test {
namespace {

using MasterImport = MasterTest;

MemImage MakeImage(frmObjQMX10& m) {
  MemImage mem = MemImage::Start(544);
  std::string hdr;
  RunPass(m, mem, hdr, 1);
  RunPass(m, mem, hdr, 2);
  return mem;
}

TEST_F(MasterImport, ImageGivesBackTheChannelSettings) {
  auto source = NewMaster();
  source->DigIn(0).MyName = "Start";
  source->DigIn(0).Debounce = 50;
  source->DigIn(0).Toggle = 1;
  source->DigIn(0).InputPol = 1;
  source->AnaIn(2).MyName = "Level";
  source->UniIn(1).MyName = "Flow";
  source->OutGroup(0).MyName = "Valve";
  source->OutGroup(0).OutAName = "Open";
  source->IOFx(3).MyName = "Curve";
  source->IOFx(3).ypoint[7] = 90;
  source->ProgramName = "Source";
  const std::string image = MakeImage(*source).Bytes();

  auto m = NewMaster();
  m->clearnames();
  m->ProgramName = "Mine";
  m->SendPass = "keep";
  m->ProcessTime = 55;
  m->Show();
  EXPECT_TRUE(m->UnCode_Mem(image));
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(m->DigIn(0).MyName, "Start");
  EXPECT_EQ(m->DigIn(0).Debounce, 50);
  EXPECT_EQ(m->DigIn(0).Toggle, 1);
  EXPECT_EQ(m->DigIn(0).InputPol, 1);
  EXPECT_EQ(m->DigIn(7).MyName, "Dig_8");
  EXPECT_EQ(m->AnaIn(2).MyName, "Level");
  EXPECT_EQ(m->UniIn(1).MyName, "Flow");
  EXPECT_EQ(m->OutGroup(0).OutAName, "Open");
  EXPECT_EQ(m->IOFx(3).MyName, "Curve");
  EXPECT_NEAR(m->IOFx(3).ypoint[7], 90, 0.05);  // as a 10-bit count
  // Only the channel records are read back.
  EXPECT_EQ(m->ProgramName, "Mine");
  EXPECT_EQ(m->SendPass, "keep");
  EXPECT_EQ(m->ProcessTime, 55);
  // The buttons show the imported names.
  EXPECT_EQ(m->Ctl("btnDigIn", 0).Caption, "1: Start");
  EXPECT_EQ(m->Ctl("btnOutGroup", 0).Caption, "1: Valve\r\nOpen\r\nHS2");
}

TEST_F(MasterImport, OpenDialogIsClosedBeforeTheImport) {
  auto source = NewMaster();
  source->DigIn(2).MyName = "Imported";
  const std::string image = MakeImage(*source).Bytes();
  auto m = NewMaster();
  m->btnDigIn_Click(2);
  m->DigInputDialog().Ctl("txtName").SetText("Typed");
  EXPECT_TRUE(m->UnCode_Mem(image));
  EXPECT_FALSE(m->DigInputDialog().IsLoaded());
  EXPECT_EQ(m->DigIn(2).MyName, "Imported");
}

TEST_F(MasterImport, ImagesThatAreNotAMastersAreRefusedWholly) {
  auto source = NewMaster();
  source->DigIn(0).MyName = "New";
  const std::string good = MakeImage(*source).Bytes();
  // Word 1 pointing elsewhere: a block chain that does not start at word 4.
  std::string moved = good;
  moved[2] = 6;
  // Cut inside the front block: the chain is sound but the block is short.
  std::string cut = good.substr(0, 2 * 500);
  Write_Mem_Word(0, 4, cut);
  struct Case {
    std::string image;
    const char* message;
  };
  const Case cases[] = {
      {moved, "The memory image is not valid: it is not a master's memory image: its block chain "
              "starts at word 6, not at word 4."},
      {cut, "The memory image is not valid: it holds 500 words, fewer than the 878 that end the "
            "master's block."},
      {"QMX", "The memory image is not valid: it holds 3 bytes, fewer than the 8 of its fixed "
              "words."},
  };
  for (const auto& c : cases) {
    auto m = NewMaster();
    const std::string before = m->Data_Save();
    EXPECT_FALSE(m->UnCode_Mem(c.image));
    ASSERT_EQ(fake.Messages.size(), 1u);
    EXPECT_EQ(fake.Messages[0].Text, c.message);
    EXPECT_EQ(m->Data_Save(), before);
    fake.Messages.clear();
  }
}

// What an import takes in, the project file gives back: names holding the
// words of the file's own lines are saved and opened again as imported. A
// name no project file holds as it stands (a control character, a tab at
// either end, which the reader passes over) is refused where it comes in,
// with the name named and nothing changed. Before, such a name was taken,
// and the saved project did not open again or opened with another name.
TEST_F(MasterImport, WhatAnImportTakesReadsBackAndTheRestIsRefusedThere) {
  auto source = NewMaster();
  source->DigIn(0).MyName = "X .Y = 1";
  source->AnaIn(0).Units = "End Screen";
  source->OutGroup(0).OutAName = "Begin Bubble";
  auto m = NewMaster();
  EXPECT_TRUE(m->UnCode_Mem(MakeImage(*source).Bytes()));
  EXPECT_TRUE(fake.Messages.empty());
  const std::string saved = m->Doc().Build_Save_Text() + "\r\n";
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(saved, false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  EXPECT_EQ(r.Doc->Build_Save_Text() + "\r\n", saved);
  auto* again = dynamic_cast<frmObjQMX10*>(r.Doc->SingleWindow(ModuleKind::Master).get());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->DigIn(0).MyName, "X .Y = 1");
  EXPECT_EQ(again->AnaIn(0).Units, "End Scre");  // as the image holds it, in 8 characters
  EXPECT_EQ(again->OutGroup(0).OutAName, "Begin Bubble");

  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"Bad\x01Name", "The memory image is not valid: the name of digital input 2 holds the control character "
                      "[0x01], which a project file cannot hold."},
      {"\tTab", "The memory image is not valid: the name of digital input 2 \"[0x09]Tab\" begins or ends with a tab, "
                "which a project file does not read back."},
  };
  for (const Case& c : cases) {
    auto odd = NewMaster();
    odd->DigIn(1).MyName = c.name;
    auto target = NewMaster();
    const std::string before = target->Data_Save();
    EXPECT_FALSE(target->UnCode_Mem(MakeImage(*odd).Bytes()));
    ASSERT_EQ(fake.Messages.size(), 1u);
    EXPECT_EQ(fake.Messages[0].Text, c.message);
    EXPECT_EQ(target->Data_Save(), before);
    fake.Messages.clear();
  }
}

TEST_F(MasterImport, LoadMemFileCommandReadsTheFile) {
  auto source = NewMaster();
  source->IOFx(0).MyName = "FromFile";
  const std::string path = ::testing::TempDir() + "master_import.MEM";
  {
    std::ofstream out(path, std::ios::binary);
    out << MakeImage(*source).Bytes() << "\xFF\xFF";
  }
  auto m = NewMaster();
  fake.FileAnswers.push_back(path);
  EXPECT_TRUE(Load_Mem_File(*m));
  EXPECT_EQ(m->IOFx(0).MyName, "FromFile");
  fake.FileAnswers.push_back("");  // cancelled
  EXPECT_FALSE(Load_Mem_File(*m));
  EXPECT_TRUE(fake.Messages.empty());
}

}  // namespace
}  // namespace qmx::test
