// A project holding one module of each expansion kind, made by the qmxmake
// harness as a user's make would: every block is linked into the chain in
// project order with its type and length, the header holds every module's
// declarations at its block's addresses, and a name that cannot be declared
// stops the make with a message naming the module and the name.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "ExpansionTestSupport.h"
#include "base/text/mPublicFunctions.h"

namespace qmx::test {
namespace {

struct ToolRun {
  int Status = 0;
  std::string Errors;
};

class ExpansionMake : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("qmx_expansion_make_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  ToolRun Make(const std::string& text) {
    std::ofstream(dir / "ALL.QMX", std::ios::binary) << text;
    const std::string cmd = std::string("\"") + QMX_MAKE_TOOL +
                            "\" --listings --stamp \"03/7/2024 9:05:07\" \"" +
                            (dir / "ALL.QMX").string() + "\" 2>\"" + (dir / "errors.txt").string() +
                            "\"";
    const int rc = std::system(cmd.c_str());
    ToolRun r;
    r.Status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.Errors = ReadFile(dir / "errors.txt");
    return r;
  }
  std::filesystem::path dir;
};

std::string Hex(int32_t address) { return To_Hex4(address); }

TEST_F(ExpansionMake, EveryModuleIsLinkedAndDeclared) {
  const ToolRun run = Make(Fixture("all_modules.qmx"));
  ASSERT_EQ(run.Status, 0) << run.Errors;
  const std::string mem = ReadFile(dir / "ALL.MEM");
  const std::string hdr = ReadFile(dir / "ALL.HDR");
  ASSERT_FALSE(mem.empty());
  ASSERT_FALSE(hdr.empty());

  // The chain from word 1: the master's front block at word 4, then the
  // modules in project order, then the EEPROM variable block.
  std::vector<int32_t> starts;
  for (int32_t at = Read_Mem_Word(1, mem); at != 0; at = Read_Mem_Word(at, mem)) {
    starts.push_back(at);
    ASSERT_LT(starts.size(), 20u);
  }
  ASSERT_EQ(starts.size(), 9u);
  EXPECT_EQ(starts[0], 4);
  const int32_t types[] = {50, 21, 22, 25, 41, 45, 11, 1};
  const int32_t lengths[] = {729, 375, 375, 375, 112, 112};
  EXPECT_EQ(starts[1], 878);  // right behind the master's front block
  for (int k = 0; k < 8; ++k) EXPECT_EQ(Read_Mem_Word(starts[k + 1] + 1, mem), types[k]) << k;
  for (int k = 0; k < 6; ++k) EXPECT_EQ(starts[k + 2] - starts[k + 1], lengths[k]) << k;
  const std::map<std::string, int32_t> at = {{"Mix", starts[1]},   {"Panel", starts[2]},
                                             {"Doors", starts[3]}, {"Gates", starts[4]},
                                             {"Out1", starts[5]},  {"Lamps", starts[6]},
                                             {"Link2", starts[7]}};
  // Node words as the sections give them.
  EXPECT_EQ(Read_Mem_Word(at.at("Mix") + 2, mem), 50);
  EXPECT_EQ(Read_Mem_Word(at.at("Link2") + 2, mem), 12);

  auto M = [&at](const std::string& m, int k) { return Hex(at.at(m) + k); };
  const std::vector<std::string> expected = {
      "Unsigned Int Mix.STATUS    @" + M("Mix", 3),
      "Unsigned Int Mix.CMDBits   @" + M("Mix", 25),
      "Unsigned Int Mix.Mail_Input8  @" + M("Mix", 33),
      "Unsigned Int Mix.Lvl @" + M("Mix", 7),
      "Unsigned Int Mix.Valve.Demand  @" + M("Mix", 18),
      "#Define Mix.VB 1",
      "Unsigned Int Panel.STATUS @" + M("Panel", 3),
      "Unsigned Int PanelBITS2 @" + M("Panel", 6),
      "#Bit 721Dig_40 PanelBITS2.7",
      "#Bit Panel.721Dig_40 PanelBITS2.7",
      "Unsigned Int Doors.STATUS @" + M("Doors", 3),
      "#Bit Door DoorsBITS1.1",
      "#Bit Doors.Door DoorsBITS1.1",
      "Unsigned Int GatesBITS0 @" + M("Gates", 4),
      "#Bit Gates.Gate1 GatesBITS0.0",
      "Unsigned Int Out1.STATUS @" + M("Out1", 3),
      "Unsigned Int Out1BITS0 @" + M("Out1", 4),
      "Unsigned Int Out1BITS1 @" + M("Out1", 5),
      "Unsigned Int Out1BITS2 @" + M("Out1", 6),
      "#Bit Pump Out1BITS0.0",
      "#Bit Pump.short Out1BITS1.0",
      "#Bit Pump.open Out1BITS2.0",
      "#Bit Out1.Pump Out1BITS0.0",
      "#Bit Out1.Pump.short Out1BITS1.0",
      "#Bit Out1.Pump.open Out1BITS2.0",
      "Unsigned Int Lamps.STATUS @" + M("Lamps", 3),
      "Unsigned Int LampsBITS2 @" + M("Lamps", 6),
      "Unsigned Int Link2.STATUS @" + M("Link2", 3),
      "Unsigned Int Link2.Cmd          @" + M("Link2", 4),
      "#Bit Link2.Cmd.Bit15 Link2.Cmd.15",
      "Unsigned Int Link2.Ack          @" + M("Link2", 10),
  };
  const std::vector<std::string> lines = CrLfLines(hdr);
  for (const auto& line : expected)
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  // The Out1 module's ten lines stand together, in order.
  const auto first = std::find(lines.begin(), lines.end(), expected[15]);
  ASSERT_NE(first, lines.end());
  EXPECT_EQ(std::vector<std::string>(first, first + 10),
            std::vector<std::string>(expected.begin() + 15, expected.begin() + 25));
}

TEST_F(ExpansionMake, ANameWithASpaceStopsTheMake) {
  std::string text = Fixture("all_modules.qmx");
  const std::string from = "    .MyName  = Lamps", to = "    .MyName  = Lamp Rack";
  text.replace(text.find(from), from.size(), to);
  const ToolRun run = Make(text);
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Errors.find("The QMX745 module \"Lamp Rack\": its module name \"Lamp Rack\" holds "
                            "a space, which a declared name may not hold."),
            std::string::npos)
      << run.Errors;
  EXPECT_FALSE(std::filesystem::exists(dir / "ALL.MEM"));
}

// A negative count is stored in two's complement (a master's analog input
// and the mixed I/O module's: -0.5 V gives -102, the word 65434), and the
// make changes nothing else in the image.
TEST_F(ExpansionMake, ANegativeVoltageIsStoredInTwosComplement) {
  const std::string original = Fixture("all_modules.qmx");
  ASSERT_EQ(Make(original).Status, 0);
  const std::string before = ReadFile(dir / "ALL.MEM");
  std::string text = original;
  const std::string limit = "        .MinLimitVolts = 0\r\n";
  const std::size_t master = text.find(limit);
  const std::size_t mixed = text.find(limit, text.find("Begin QMX-750"));
  ASSERT_NE(mixed, std::string::npos);
  for (std::size_t at : {mixed, master}) text.replace(at, limit.size(), "        .MinLimitVolts = -0.5\r\n");
  const ToolRun run = Make(text);
  ASSERT_EQ(run.Status, 0) << run.Errors;
  const std::string after = ReadFile(dir / "ALL.MEM");
  ASSERT_EQ(after.size(), before.size());
  // The master's first analog record starts after its link word, 123
  // runtime words and eight 9-word digital records; the limit is its word 26.
  const std::size_t masterWord = 2 * static_cast<std::size_t>(Read_Mem_Word(1, before) + 124 + 72 + 26);
  const int32_t mix = Read_Mem_Word(Read_Mem_Word(1, before), before);
  // Within the master's and the mixed I/O module's blocks only the two
  // limit words change (the image's closing text carries the make's stamp
  // and checksum).
  std::vector<std::size_t> changed;
  for (std::size_t k = 0; k < 2 * static_cast<std::size_t>(mix + 729); ++k)
    if (after[k] != before[k]) changed.push_back(k);
  ASSERT_EQ(changed.size(), 4u);
  EXPECT_EQ(changed[0], masterWord);
  EXPECT_EQ(changed[1], masterWord + 1);
  EXPECT_GT(changed[2], 2 * static_cast<std::size_t>(mix));
  EXPECT_LT(changed[2], 2 * static_cast<std::size_t>(mix + 729));
  EXPECT_EQ(changed[3], changed[2] + 1);
  for (std::size_t k : {changed[0], changed[2]}) {
    EXPECT_EQ(after.substr(k, 2), "\x9A\xFF");
    EXPECT_EQ(before.substr(k, 2), std::string("\0\0", 2));
  }
}

// A count beyond a word stops the make's load at the value's line, found once
// the channel block is whole.
TEST_F(ExpansionMake, ACountBeyondAWordIsRefusedWithItsLine) {
  const std::string original = Fixture("all_modules.qmx");
  const std::string limit = "        .MinLimitVolts = 0\r\n";
  for (const char* volts : {"-160.1613", "320.313"}) {
    std::string text = original;
    const std::size_t at = text.find(limit);
    text.replace(at, limit.size(), std::string("        .MinLimitVolts = ") + volts + "\r\n");
    int end = 1;
    for (std::size_t k = 0; k < at; ++k) end += text[k] == '\n';
    const ToolRun run = Make(text);
    EXPECT_NE(run.Status, 0) << volts;
    EXPECT_NE(run.Errors.find("at line " + std::to_string(end) + ": Analog input 1 (Ana_1): .MinLimitVolts "
                              "gives the memory word " + (volts[0] == '-' ? "-32769" : "65536") +
                              ", which lies outside -32768 to 65535."),
              std::string::npos)
        << run.Errors;
    EXPECT_FALSE(std::filesystem::exists(dir / "ALL.MEM")) << volts;
  }
}

}  // namespace
}  // namespace qmx::test
