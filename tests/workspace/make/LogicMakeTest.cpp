// The make with the project's own Always and logic sequence windows, read
// from a project file, and the fake master (whose block is known): the
// whole memory image and program image, derived by hand.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "MakeTestSupport.h"
#include "compiler/SourceStreams.h"

namespace qmx::test {
namespace {

class LogicMake : public MakeTest {
 protected:
  // Loads the sections behind the new project's master, then puts the fake
  // master in the master's place.
  void LoadWithFakeMaster(const std::string& sections) {
    const std::string& t = frmProject::NewProjectTemplate();
    Start(Put("PROJ.QMX", t.substr(0, t.find("Begin Always")) + sections));
    ModuleCollection rebuilt;
    rebuilt.Add(master, "QMX710");
    for (const auto& e : p->colIcons)
      if (e.Key != "QMX710") rebuilt.Add(e.Window, e.Key);
    p->colIcons = std::move(rebuilt);
    Named();
  }
  // Label values of the .MAP file by name.
  std::map<std::string, int> Labels() {
    std::map<std::string, int> out;
    std::istringstream in(Out(".MAP"));
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] != '$') continue;
      if (line.find("SEQ") == std::string::npos && line.find("ALWAYSCODE") == std::string::npos) continue;
      out[line.substr(10, line.size() - 11)] = std::stoi(line.substr(1, 9), nullptr, 16);
    }
    return out;
  }
};

TEST_F(LogicMake, AlwaysCodeWithDeclarationsTimersStringsEememAndAsm) {
  LoadWithFakeMaster(MakeFixture("always.section"));
  p->Doc().ListingsOn = true;
  MakeResult r = Make();
  ASSERT_TRUE(r.Ok()) << r.Message;
  // Speed 7, the timer Delay's link 8 (on word 2) and value 9, "Hi" at 10,
  // the built-ins 12-27, the EEMEM block at 28 (0, 1, 0, N = 1, Saved, the
  // type-101 word, "Saved" NUL and two NULs), the empty logic table at 38.
  std::string image = W({544, 4, 8, 38, 28, 0x1234, 0xABCD, 0, 0, 0}) + std::string("Hi\0\0", 4);
  image += W({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  image += W({0, 1, 0, 1, 0, 0}) + std::string("Saved\0\0\0", 8);
  image += W({0, 0, 0, 0, 0xFFFF});
  // 544+4+8+38+28+0x1234+0xABCD+0x6948+1+1+1+0x6153+0x6576+0x64+0xFFFF.
  EXPECT_EQ(Out(".MEM"), image + Trailer("192742"));

  // MOVI Speed,#5; MOV Saved,Speed; the #ASM line's NOP; END.
  const std::string program = std::string("\x19\x00\x07\x00\x05\x18\x00\x20\x00\x07\x38\x26", 12);
  std::string pre = "&&74795     ";
  pre.push_back('\0');
  EXPECT_EQ(Out(".PGM"), pre + program + "\r\n");

  const std::string hdr = Out(".HDR");
  const std::string head =
            "Unsigned Int Reg @0005\r\nUnsigned Int Speed @0007\r\nUnsigned Int Delay @0009\r\n"
            "#DEFINE Greeting  10 ' \"Hi\"\r\nUnsigned Int LEFTBIT @000C\r\n";
  EXPECT_EQ(hdr.substr(0, head.size()), head);
  const std::string tail =
      "Unsigned Int EECommand @001E\r\n#Define EEWrite 85\r\n#Define EERead 170\r\n"
      "Unsigned Int Saved @0020\r\n";
  EXPECT_EQ(hdr.substr(hdr.size() - tail.size()), tail);
  EXPECT_EQ(Out(".SRC"), hdr + "\r\n" + p->Maker->Streams().CodeStream.File());
  const std::string asmText = Out(".ASM");
  const std::string code =
      "ALWAYSCODE:\r\n;     Speed = 5\r\n    MOVI SPEED,#5\r\n;     Saved = Speed\r\n"
      "    MOV  SAVED,SPEED\r\n        NOP\r\n    END\r\n\r\n";
  EXPECT_EQ(asmText.substr(asmText.size() - code.size()), code);
}

TEST_F(LogicMake, GroupedSequencesHaveTheirStartAddressesPatched) {
  LoadWithFakeMaster(MakeFixture("groups.section"));
  p->Doc().ListingsOn = true;
  MakeResult r = Make();
  ASSERT_TRUE(r.Ok()) << r.Message;
  std::map<std::string, int> labels = Labels();
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels["ALWAYSCODE:"], 0);
  const int a = labels["SEQ0_KEY0:"], b = labels["SEQ1_KEY0:"], c = labels["SEQ2_KEY0:"];
  EXPECT_EQ(a, 1);
  // X at 7, the sequences' Init words 8-10, built-ins 11-26, EEMEM block
  // 27-31, the logic table at 32: three pairs; Seq1 alone first, then
  // group 2 with Seq0 and Seq2 in project order.
  std::string image = W({544, 4, 0, 32, 27, 0x1234, 0xABCD, 0, 0, 0, 0});
  image += W({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  image += W({0, 1, 0, 0, 0});
  image += W({3, 0, a, 0, b, 0, c, 0, 2, 0, 8, 14, 1, 0, 1, 2, 0, 0, 2, 0xFFFF});
  // The checksum was taken with the placeholders 65, 66 and 67.
  const int64_t sum = MakeDriver::Word_Sum(image) - (a + b + c) + 2 * (65 + 66 + 67);
  EXPECT_EQ(Out(".MEM"), image + Trailer(std::to_string(sum)));
  EXPECT_EQ(p->Doc().LastMake.memchecksum, sum);
}

TEST_F(LogicMake, ACompileErrorInTheAlwaysCode) {
  LoadWithFakeMaster(MakeFixture("error.section"));
  MakeResult r = Make();
  EXPECT_EQ(r.Status, MakeStatus::CompileError);
  EXPECT_EQ(r.Message, "Undefined Variable");
  EXPECT_FALSE(Exists(".PGM"));
}

}  // namespace
}  // namespace qmx::test
