// The application simulator's window: its section and its block.
#include "MasterTestSupport.h"

#include "modules/master/frmObjQMX99.h"

namespace qmx::test {
namespace {

using Simulator = MasterTest;

TEST_F(Simulator, SectionKeepsTheNodeWhileTheBlockCarries64) {
  // A saved project holding the new-project master and a QMX-99 section whose node is 12 and whose
  // left position has a fraction.
  const std::string text =
      "Save Format v.3.0\r\n\r\n" + MasterFixture("new_project_master.txt") +
      "\r\nBegin Always\r\nEnd Always\r\n\r\nBegin QMX-99\r\n\r\n   .MyName  = Sim\r\n"
      "   .Node     = 12\r\n   .MyTop   = 2400\r\n   .MyLeft  = 360.5\r\n\r\nEnd QMX-99\r\n";
  int16_t counter = 1;
  LoadResult r = ProjectLoader::Load(text, false, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  auto sim = std::dynamic_pointer_cast<frmObjQMX99>(r.Doc->SingleWindow(ModuleKind::QMX99));
  ASSERT_TRUE(sim);
  EXPECT_EQ(r.Doc->colIcons.KeyAt(2), "QMX99");
  EXPECT_EQ(sim->Tag, "QMX99");
  // Saving writes the section back as it was read, node 12 and the fractional position included.
  EXPECT_EQ(sim->Data_Save(),
            "Begin QMX-99\r\n\r\n   .MyName  = Sim\r\n   .Node     = 12\r\n   .MyTop   = 2400\r\n"
            "   .MyLeft  = 360.5\r\n\r\nEnd QMX-99\r\n");

  auto master = std::dynamic_pointer_cast<frmObjQMX10>(r.Doc->SingleWindow(ModuleKind::Master));
  // The master's pass runs first so that the simulator's words follow its memory; the header is
  // cleared so only the simulator's part is checked.
  MemImage mem = MemImage::Start(544);
  std::string hdr;
  RunPass(*master, mem, hdr, 1);
  hdr.clear();
  RunPass(*sim, mem, hdr, 1);
  EXPECT_EQ(hdr, "");
  // Word 4 points at 878, where the simulator's four words start, so the next free word is 878 + 4
  // = 882.
  EXPECT_EQ(mem.Read_Mem_Word(4), 878);
  EXPECT_EQ(mem.NextWord(), 882);
  // The block carries 64, not the section's node 12.
  const int words[4] = {0, 99, 64, 0};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(mem.Read_Mem_Word(878 + i), words[i]);

  EXPECT_FALSE(sim->DupeNameCheck());
  EXPECT_EQ(sim->PrintName(), "");
  EXPECT_EQ(sim->DiagramName(), "");
  EXPECT_EQ(sim->MyType(), "QMX99");
  // A window closed and shown again is called "QMX 99".
  sim->Unload();
  sim->Show();
  EXPECT_EQ(sim->MyName, "QMX 99");
  EXPECT_EQ(sim->Caption, "QMX Application Simulator");
}

TEST_F(Simulator, InitSetsTheNodeAndTag) {
  frmObjQMX99 sim;
  sim.Init();
  EXPECT_EQ(sim.NodeAddress, 64);
  EXPECT_EQ(sim.Tag, "QMX99");
  sim.MyName = "Application Simulator";
  clsLine bad = Parsed("   .Node     = twelve");
  // A node that is not a number throws and leaves the node at 64.
  EXPECT_THROW(sim.Data_Load(bad), std::runtime_error);
  EXPECT_EQ(sim.NodeAddress, 64);
}

}  // namespace
}  // namespace qmx::test
