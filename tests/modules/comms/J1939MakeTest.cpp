// A type-707 project with a J1939 module, made as the tool makes it: the
// master's runtime block lists the J1939 messages' source-address and
// disable words under the messages' names, and the J1939 module's block
// and declarations follow the chain.
#include <filesystem>
#include <random>

#include "J1939TestSupport.h"
#include "base/text/TextConv.h"
#include "base/text/mPublicFunctions.h"
#include "image/MemImage.h"
#include "workspace/MakeDriver.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

// The word address that the header declares for name, -1 when none.
int32_t Declared(const std::string& hdr, const std::string& name) {
  const std::string head = "Unsigned Int " + name + " @";
  const std::size_t at = hdr.find("\r\n" + head);
  if (at == std::string::npos) return -1;
  uint32_t v = 0;
  if (!TextConv::TryParseHex(hdr.substr(at + 2 + head.size(), 4), v)) return -1;
  return static_cast<int32_t>(v);
}

TEST(J1939Make, Type707HeaderNamesTheMessages) {
  FakePlatform platform;
  std::random_device rd;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qmx_j1939_" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  {
    std::ofstream(dir / "CRANE.QMX", std::ios::binary) << J1939Fixture("engine_707.qmx");
  }
  Project doc;
  const LoadResult loaded = ProjectLoader::Open(doc, (dir / "CRANE.QMX").string());
  ASSERT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Message;
  ASSERT_EQ(doc.Type, ProjectType::Qmx707);
  doc.ListingsOn = true;
  MakeObserver quiet;
  MakeDriver maker(doc, quiet);
  const MakeResult made = maker.Run();
  ASSERT_TRUE(made.Ok()) << made.Message;
  const std::string hdr = "\r\n" + ReadFile(dir / "CRANE.HDR");
  const std::string mem = ReadFile(dir / "CRANE.MEM");
  std::filesystem::remove_all(dir);

  // The master's table: each message's source address and disable word,
  // side by side in message order.
  const int32_t engine = Declared(hdr, "Engine.srcaddr");
  ASSERT_GT(engine, 0) << hdr;
  EXPECT_EQ(Declared(hdr, "Engine.disable"), engine + 1);
  EXPECT_EQ(Declared(hdr, "Gear.srcaddr"), engine + 2);
  EXPECT_EQ(Declared(hdr, "Gear.disable"), engine + 3);

  // The J1939 block in the chain: type 80, two messages, the QMX80 words.
  int32_t block = -1;
  for (int32_t at = Read_Mem_Word(1, mem); at != 0; at = Read_Mem_Word(at, mem))
    if (Read_Mem_Word(at + 1, mem) == 80) block = at;
  ASSERT_GT(block, 0);
  EXPECT_EQ(Read_Mem_Word(block + 4, mem), 2);
  EXPECT_EQ(Read_Mem_Word(block + 5, mem), 12);
  EXPECT_EQ(Declared(hdr, "QMX80.Status"), block + 3);
  EXPECT_EQ(Declared(hdr, "QMX80.Control.Engine"), block + 6);
  EXPECT_EQ(Declared(hdr, "Engine.Rpm         "), block + 13);
  EXPECT_EQ(Declared(hdr, "QMX80.Control.Gear"), block + 21);
  EXPECT_EQ(Read_Mem_Word(block + 6 + 15 + 3, mem), 254);
  EXPECT_NE(hdr.find("\r\n#Bit QMX80.Gear.NoRsp  QMX80.Control.Gear.4\r\n"), std::string::npos);
  EXPECT_EQ(hdr.find(".Disable"), std::string::npos);
}

}  // namespace
}  // namespace qmx::test
