// The J1939 message record: its project-file block, its 15-word record of
// the module's memory block, its declaration lines in type 710 and in the
// other types, its data-sheet lines and the PGN text, against fixtures
// written out by hand from the record's rules.
#include <stdexcept>

#include "J1939TestSupport.h"
#include "base/text/mPublicFunctions.h"

namespace qmx::test {
namespace {

std::vector<int32_t> RecordWords(const std::string& bytes) {
  std::vector<int32_t> w;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    w.push_back(static_cast<unsigned char>(bytes[i]) + 256 * static_cast<unsigned char>(bytes[i + 1]));
  return w;
}

TEST(J1939Record, NewRecordSavesItsDefaults) {
  clsQMX80 r;
  EXPECT_EQ(r.Data_Save(), J1939Fixture("new_block.txt"));
}

TEST(J1939Record, BlockClearsBytesPastTheLengthAndReadsBack) {
  clsQMX80 r;
  MakeSpeed(r);
  EXPECT_EQ(r.Data_Save(), J1939Fixture("speed_block.txt"));
  // Byte 5's stale name and default are gone from the record itself.
  EXPECT_EQ(r.DataName[5], "");
  EXPECT_EQ(r.DataDefault[5], 0);

  clsQMX80 back;
  LoadBlock(back, J1939Fixture("speed_block.txt"));
  EXPECT_EQ(back.Data_Save(), J1939Fixture("speed_block.txt"));
  EXPECT_EQ(back.MyName, "Speed");
  EXPECT_EQ(back.SpecSrc, 255);
  EXPECT_EQ(back.DataDefault[1], 20);
}

TEST(J1939Record, ByteNameKeepsItsTrailingBlanksAndKeysAreExact) {
  clsQMX80 r;
  r.Data_Load(Parsed("      .DataName3    = Hi \t"));
  r.Data_Load(Parsed("      .dataname4    = Lost"));
  r.Data_Load(Parsed("      .DataName8    = Lost"));
  r.Data_Load(Parsed("   End J1939 Message"));
  EXPECT_EQ(r.DataName[3], "Hi \t");
  EXPECT_EQ(r.DataName[4], "");
}

TEST(J1939Record, MemoryRecordOfASendMessage) {
  clsQMX80 r;
  MakeSpeed(r);
  r.Data_Save();
  // Send 1 + disable 2 + specific source 8 + 255 in the high byte.
  const std::vector<int32_t> expected = {0xFF0B, 25, 0, 240, 4, 6, 2, 10, 20, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(RecordWords(r.Mem()), expected);
}

TEST(J1939Record, ControlWordBitsAndReceiveDefaults) {
  clsQMX80 r;
  r.DataLength = 3;
  r.DataDefault = {10, 20, 30, 0, 0, 0, 0, 0};
  r.SelOnCAN2 = 1;
  const std::string m = r.Mem();
  ASSERT_EQ(m.size(), 30u);
  const std::vector<int32_t> w = RecordWords(m);
  EXPECT_EQ(w[0], 4);  // receive, CAN2, no specific source: bit 3 and high byte clear
  for (int i = 7; i < 15; ++i) EXPECT_EQ(w[static_cast<std::size_t>(i)], 0) << i;
  // The defaults stay in the block for the bytes below the length.
  EXPECT_NE(r.Data_Save().find("      .DataDefault2 = 30\r\n"), std::string::npos);

  clsQMX80 s;
  s.Control = 1;
  s.SpecSrc = 0;
  EXPECT_EQ(s.ControlWord(), 9);
}

TEST(J1939Record, DeclarationsPerProjectType) {
  clsQMX80 r;
  MakeSpeed(r);
  r.DataName[6] = "Beyond";  // at or past the length: never declared
  int32_t at = 0x123;
  EXPECT_EQ(r.Hdr(at, ProjectType::Qmx710), J1939Fixture("speed_710.hdr"));
  EXPECT_EQ(at, 0x132);
  for (ProjectType t : {ProjectType::Qmx707, ProjectType::Qmx10}) {
    at = 0x123;
    EXPECT_EQ(r.Hdr(at, t), J1939Fixture("speed_707.hdr"));
    EXPECT_EQ(at, 0x132);
  }
}

TEST(J1939Record, DeclaredByteNamesAreCleaned) {
  clsQMX80 r;
  r.MyName = "Eng ";
  r.DataLength = 2;
  r.DataName[0] = " Rpm \r";
  r.DataName[1] = "   ";
  EXPECT_EQ(r.DeclaredName(), "Eng");
  EXPECT_EQ(r.DeclaredByteName(0), "Rpm");
  EXPECT_EQ(r.DeclaredByteName(1), "");
  int32_t at = 16;
  const std::string h = r.Hdr(at, ProjectType::Qmx710);
  EXPECT_NE(h.find("Unsigned Int Eng.Rpm          @0017\r\n"), std::string::npos) << h;
  EXPECT_EQ(h.rfind("Unsigned Int J1939.Control.Eng @0010\r\n", 0), 0u) << h;
}

TEST(J1939Record, PgnText) {
  struct Case {
    int pf, ps;
    const char* text;
  } cases[] = {{240, 4, "61444 (0xF004)"}, {1, 2, "258 (0x0102)"},
               {255, 255, "65535 (0xFFFF)"}, {0, 0, "0 (0x0000)"}};
  for (const Case& c : cases) EXPECT_EQ(clsQMX80::PGNText(c.pf, c.ps), c.text);
}

TEST(J1939Record, DataSheetLines) {
  clsQMX80 r;
  MakeSpeed(r);
  r.DataName[4] = "Past";  // beyond the length: not printed
  EXPECT_EQ(r.Data_Print(),
            "J1939 Message Name: Speed\r\n\r\n     Control Type: Send\r\n     Max Time: 0.25\r\n"
            "     PDU Format: 240\r\n     PDU Specific: 4\r\n     Specific Source Address: 255\r\n"
            "     Disable Selected: 1\r\n     CAN2 Selected: 0\r\n     Data Length: 2\r\n"
            "     Byte 0 Name: Lo\r\n\r\n");
  clsQMX80 q;
  q.MaxTime = 5;
  EXPECT_NE(q.Data_Print().find("     Control Type: Receive\r\n     Max Time: 0.05\r\n"),
            std::string::npos);
}

TEST(J1939Record, ValuesThatCannotBeHeldAreReported) {
  const std::pair<const char*, const char*> cases[] = {
      {"      .DataLength   = 9", "\".DataLength\" needs a whole number from 0 to 8"},
      {"      .DataLength   = -1", "\".DataLength\" needs a whole number from 0 to 8"},
      {"      .MaxTime      = fast", "a whole number"},
      {"      .DataDefault2 = 70000", "a whole number"},
      {"      .Top          = high", "a number"},
  };
  for (const auto& [line, what] : cases) {
    clsQMX80 r;
    try {
      r.Data_Load(Parsed(line));
      ADD_FAILURE() << line;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(what), std::string::npos) << e.what();
    }
    EXPECT_EQ(r.DataLength, 0);
    EXPECT_EQ(r.MaxTime, 100);
  }
}

}  // namespace
}  // namespace qmx::test
