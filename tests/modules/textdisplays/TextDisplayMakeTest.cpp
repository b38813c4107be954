// A whole make of a project holding the three text displays: their blocks
// lie in the memory image's chain with the screens' records behind their
// runtime words, and the header holds their declarations and screen
// constants at those addresses.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "FileText.h"
#include "TextDisplayTestSupport.h"
#include "modules/textdisplays/clsQMX60.h"
#include "modules/textdisplays/clsQMX65.h"
#include "modules/textdisplays/clsQMX66.h"
#include "workspace/MakeDriver.h"
#include "workspace/frmProject.h"

namespace qmx::test {
namespace {

// The fixture's header lines with every address moved from a block at word
// 300 to one at word start: the "@" addresses and the screens' numbers.
std::string Moved(const std::string& fixture, int32_t start) {
  // Fixture headers assume a block at word 300. For a block at word 400, delta is 100, so an
  // address @0130 (304) becomes @0194 (404).
  const int32_t delta = start - 300;
  // clsFile splits the fixture into lines without their endings, and each line is given CR LF
  // again below.
  clsFile f;
  f.SetFile(fixture);
  std::string out;
  for (int i = 0; i < f.linecount(); ++i) {
    std::string line = f.Line(i).Line();
    if (const std::size_t at = line.find(" @"); at != std::string::npos) {
      // The text after " @" is read as hex, and the line is rebuilt with a four-digit upper-case
      // hex address. Anything after the address is dropped.
      const int32_t address = static_cast<int32_t>(std::stoul(line.substr(at + 2), nullptr, 16)) + delta;
      char hex[8];
      std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(address));
      line = line.substr(0, at + 2) + hex;
    } else if (line.rfind("#DEFINE Main ", 0) == 0 || line.rfind("#DEFINE Alarm ", 0) == 0 ||
               line.rfind("#DEFINE Serial", 0) == 0 || line.rfind("#DEFINE Virtual1 ", 0) == 0) {
      // The screen constant is the last space-separated number, in decimal, and it moves by the
      // same delta as the addresses.
      const std::size_t sp = line.rfind(' ');
      line = line.substr(0, sp + 1) + std::to_string(std::stoi(line.substr(sp + 1)) + delta);
    }
    out += line + "\r\n";
  }
  return out;
}

TEST(TextDisplayMake, BlocksAndDeclarationsInAWholeMake) {
  FakePlatform fake;
  // A directory named after the process id, emptied first, keeps runs in separate processes apart.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("qmx_textdisplays_make_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  clsQMX60 alarm;
  alarm.MyName = "Alarm";
  clsQMX65 s1, s2;
  s1.MyName = "Serial1";
  s2.MyName = "Serial2";
  // Holds a QMX-60 with the fixture's Main screen and a new Alarm screen, a QMX-65 with two new
  // screens and a QMX-66 with its fixture screen.
  const std::string sections =
      "Begin QMX-60\r\n\r\n   .MyName  = QMX 60\r\n   .Node     = 7\r\n   .MyTop   = 120\r\n"
      "   .MyLeft  = 1200\r\n\r\n" +
      Fixture("qmx60_main.blk") + "\r\n" + alarm.Data_Save() + "\r\nEnd QMX-60\r\n\r\n" +
      "Begin QMX-65\r\n" + s1.Data_Save() + s2.Data_Save() + "End QMX-65\r\n\r\n" + "Begin QMX-66\r\n" +
      Fixture("qmx66_new.blk") + "End QMX-66\r\n";
  const std::string text = frmProject::NewProjectTemplate() + sections;
  {
    std::ofstream out(dir / "DISPLAYS.QMX", std::ios::binary);
    out << text;
  }

  frmProject project;
  project.Form_Load((dir / "DISPLAYS.QMX").string());
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  ASSERT_EQ(project.ProjectFileName, (dir / "DISPLAYS.QMX").string());
  project.Doc().ListingsOn = true;
  const MakeResult result = project.Maker->Run();
  ASSERT_TRUE(result.Ok()) << result.Message;

  const std::string mem = ReadFile(dir / "DISPLAYS.MEM");
  const std::string hdr = ReadFile(dir / "DISPLAYS.HDR");
  // Follow the chain of blocks to the displays' blocks.
  int32_t at = Read_Mem_Word(1, mem);
  int32_t s60 = -1, s65 = -1, s66 = -1;
  for (int guard = 0; at != 0 && guard < 100; ++guard) {
    const int32_t type = Read_Mem_Word(at + 1, mem);
    if (type == 60) s60 = at;
    if (type == 65) s65 = at;
    if (type == 66) s66 = at;
    at = Read_Mem_Word(at, mem);
  }
  ASSERT_GT(s60, 0);
  clsQMX60 main;
  LoadBlock(main, Fixture("qmx60_main.blk"));
  const std::string screens60 = main.Static_Mem() + alarm.Static_Mem();
  // The QMX-60 block is 19 header words followed by its screens. mem is in bytes, so the screens
  // take size/2 words.
  EXPECT_EQ(s65, s60 + 19 + static_cast<int32_t>(screens60.size() / 2));
  EXPECT_EQ(s66, s65 + 10 + 24);
  // Byte offsets are twice the word address. The header is the link to the QMX-65 block, type 60,
  // node 7 and 16 zero words.
  EXPECT_EQ(mem.substr(2 * s60, 2 * 19 + screens60.size()),
            Words({s65, 60, 7}) + std::string(32, '\0') + screens60);
  // Starts after the link word: type 65, then 64 and seven zero words, followed by two 24-byte new
  // screens.
  EXPECT_EQ(mem.substr(2 * s65 + 2, 2 * 9 + 48),
            Words({65, 64}) + std::string(14, '\0') + clsQMX65().Static_Mem() + clsQMX65().Static_Mem());
  // 24 words after the link: type 66, then 64 and 22 zero words, followed by the 112-byte new
  // screen.
  EXPECT_EQ(mem.substr(2 * s66 + 2, 2 * 25 + 112 - 2),
            Words({66, 64}) + std::string(44, '\0') + clsQMX66().Static_Mem());

  for (const auto& [fixture, start] :
       {std::pair{"qmx60_at300.hdr", s60}, {"qmx65_at300.hdr", s65}, {"qmx66_at300.hdr", s66}}) {
    const std::string want = Moved(Fixture(fixture), start);
    EXPECT_NE(hdr.find(want), std::string::npos) << fixture << "\n" << Bars(want) << "\nin\n" << Bars(hdr);
  }
  // Reached only when no ASSERT above has returned early.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qmx::test
