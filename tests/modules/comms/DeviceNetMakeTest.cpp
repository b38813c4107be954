// A whole make of a project holding a DeviceNet slave and the RS232 input,
// whose Always code reads and writes their words, bits and constants: both
// blocks lie in the image's chain one behind the other, the header holds
// their declarations at those blocks' addresses, and the code compiles.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "DeviceNetTestSupport.h"
#include "workspace/MakeDriver.h"

namespace qmx::test {
namespace {

// A fixture's header lines with every "@" address and every "#DEFINE"
// value moved by delta words.
std::string Moved(const std::string& fixture, int32_t delta) {
  std::string out;
  for (std::string line : CrLfLines(fixture)) {
    if (const std::size_t at = line.find('@'); at != std::string::npos) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%04X",
                    static_cast<unsigned>(std::stoul(line.substr(at + 1), nullptr, 16) + delta));
      line = line.substr(0, at + 1) + hex;
    } else if (line.rfind("#DEFINE ", 0) == 0) {
      const std::size_t sp = line.rfind(' ');
      line = line.substr(0, sp + 1) + std::to_string(std::stoi(line.substr(sp + 1)) + delta);
    }
    out += line + "\r\n";
  }
  return out;
}

TEST(DeviceNetMake, BothBlocksAreChainedDeclaredAndUsableInCode) {
  FakePlatform fake;
  const auto dir = std::filesystem::temp_directory_path() /
                   ("qmx_devnet_make_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);

  std::string text = frmProject::NewProjectTemplate();
  const std::size_t from = text.find("Begin Always\r\n");
  const std::size_t to = text.find("End Always\r\n");
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  text.replace(from, to + 12 - from,
               "Begin Always\r\n   .Top  = 120\r\n   .Left = 1200\r\n   Begin Always Code\r\n"
               "      .Line  = Dnet1.Cmd = LCS.Status + RS232InputType\r\n"
               "      .Line  = Dnet1.Level.Bit3 = Dnet1.Cmd.Bit0\r\n"
               "      .Line  = LCS.J = LCS.A + LCS.B + Dnet1.STATUS\r\n"
               "   End Always Code\r\nEnd Always\r\n");
  text += DevnetFixture("dnet1.section") + "\r\n" + Rs232Fixture("lcs.section");
  std::ofstream(dir / "NET.QMX", std::ios::binary) << text;

  frmProject project;
  project.Form_Load((dir / "NET.QMX").string());
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  project.Doc().ListingsOn = true;
  const MakeResult result = project.Maker->Run();
  ASSERT_TRUE(result.Ok()) << result.Message;

  const std::string mem = ReadFile(dir / "NET.MEM");
  const std::string hdr = ReadFile(dir / "NET.HDR");
  int32_t at = Read_Mem_Word(1, mem), s90 = -1, s81 = -1;
  for (int guard = 0; at != 0 && guard < 100; ++guard) {
    if (Read_Mem_Word(at + 1, mem) == 90) s90 = at;
    if (Read_Mem_Word(at + 1, mem) == 81) s81 = at;
    at = Read_Mem_Word(at, mem);
  }
  ASSERT_GT(s90, 0);
  EXPECT_EQ(s81, s90 + 15);
  EXPECT_EQ(Read_Mem_Word(s90, mem), s81);
  EXPECT_EQ(Read_Mem_Word(s90 + 2, mem), 12);
  EXPECT_EQ(Read_Mem_Word(s81 + 2, mem), 64);
  EXPECT_EQ(Read_Mem_Word(s81 + 3, mem), 1);
  for (const auto& [fixture, delta] : {std::pair{DevnetFixture("dnet1.hdr"), s90 - 0x120},
                                       {Rs232Fixture("lcs_at100.hdr"), s81 - 100}}) {
    const std::string want = Moved(fixture, delta);
    EXPECT_NE(hdr.find(want), std::string::npos) << want << "\nin\n" << hdr;
  }

  // A DeviceNet module named like the RS232 input's kind declares its
  // status word a second time: the make stops on the duplicate.
  std::string clash = text;
  clash.replace(clash.find("   .MyName  = Dnet1"), 19, "   .MyName  = LCS");
  const std::size_t always = clash.find("      .Line  = Dnet1");
  clash.erase(always, clash.find("   End Always Code") - always);
  std::ofstream(dir / "CLASH.QMX", std::ios::binary) << clash;
  frmProject second;
  second.Form_Load((dir / "CLASH.QMX").string());
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  EXPECT_FALSE(second.Maker->Run().Ok());
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"LCS.STATUS is a duplicate Name"}));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qmx::test
