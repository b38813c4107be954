// A project holding the graphical display, loaded from its file, saved and
// made whole: the section comes back as read, the module's block lies in
// the memory image's chain with both screens' records behind its runtime
// words, and the header declares the words and the screens at its address.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "FakePlatform.h"
#include "FileText.h"
#include "Qmx64TestSupport.h"
#include "image/MemImage.h"
#include "modules/graphicdisplays/clsQMX64.h"
#include "modules/graphicdisplays/frmObjQMX64.h"
#include "workspace/MakeDriver.h"
#include "workspace/frmProject.h"

namespace qmx::test {
namespace {

std::string Hex4(int32_t v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(v));
  return buf;
}

TEST(Qmx64Make, LoadSaveAndMakeAProject) {
  FakePlatform fake;
  const auto dir = std::filesystem::temp_directory_path() / ("qmx_qmx64_make_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string section = Qmx64Fixture("section.txt");
  {
    std::ofstream out(dir / "PANEL.QMX", std::ios::binary);
    out << frmProject::NewProjectTemplate() << section;
  }

  frmProject project;
  project.Form_Load((dir / "PANEL.QMX").string());
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  frmObjQMX64* display = nullptr;
  for (const auto& e : project.Doc().colIcons)
    if (auto* d = dynamic_cast<frmObjQMX64*>(e.Window.get())) display = d;
  ASSERT_NE(display, nullptr);
  ASSERT_EQ(display->ScreenCount(), 2);
  EXPECT_EQ(project.Doc().DisplayType, 1);

  project.Doc().ListingsOn = true;
  const MakeResult result = project.Maker->Run();
  ASSERT_TRUE(result.Ok()) << result.Message;

  // The saved file holds the section as it was read.
  EXPECT_NE(ReadFile(dir / "PANEL.QMX").find(section), std::string::npos);

  const std::string mem = ReadFile(dir / "PANEL.MEM");
  const std::string hdr = ReadFile(dir / "PANEL.HDR");
  int32_t at = Read_Mem_Word(1, mem), block = -1;
  for (int guard = 0; at != 0 && guard < 100; ++guard) {
    if (Read_Mem_Word(at + 1, mem) == 64) block = at;
    at = Read_Mem_Word(at, mem);
  }
  ASSERT_GT(block, 0);
  EXPECT_EQ(Read_Mem_Word(block + 2, mem), 1);  // the display type
  for (int k = 3; k < 39; ++k) EXPECT_EQ(Read_Mem_Word(block + k, mem), 0) << k;
  clsQMX64 first, speed;
  first.MyName = "Screen1";
  MakeSpeed(speed);
  const std::string records = first.Static_Mem() + speed.Static_Mem();
  EXPECT_EQ(Hex(mem.substr(2 * (block + 39), records.size())), Hex(records));

  for (const std::string& line :
       {"Unsigned Int Panel.Status @" + Hex4(block + 3), "Unsigned Int Panel.V9  @" + Hex4(block + 13),
        "Unsigned Int Panel.V10 @" + Hex4(block + 14), "Unsigned Int Panel.Setting @" + Hex4(block + 38),
        "#DEFINE Screen1 " + std::to_string(block + 39), "#DEFINE Speed " + std::to_string(block + 39 + 49)})
    EXPECT_NE(hdr.find(line + "\r\n"), std::string::npos) << line;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qmx::test
