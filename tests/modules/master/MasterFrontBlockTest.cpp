// The master's two blocks of the memory image and their declarations: the
// front block of the first pass and the runtime-variable block of the
// second, for the project types 710 and 707.
#include "MasterTestSupport.h"

#include "modules/master/MasterPasswords.h"

namespace qmx::test {
namespace {

using MasterBlocks = MasterTest;

// Each word is two bytes, so a word index w starts at byte 2*w. The 16 bytes read are the eight
// words of one name field.
std::string Field(const MemImage& mem, int word) { return mem.Bytes().substr(2 * word, 16); }

TEST_F(MasterBlocks, FirstPassOfANewProject) {
  auto m = NewMaster();
  std::string hdr;
  MemImage mem = FirstPass(*m, hdr);
  ASSERT_FALSE(mem.Failed()) << mem.Error();
  // The front block ends at word 878: the closing field starts at 870 and spans 8 words.
  EXPECT_EQ(mem.NextWord(), 878);
  // Word 1 points to the first block at word 4. Word 4 is zero because no later block is chained
  // yet.
  EXPECT_EQ(mem.Read_Mem_Word(1), 4);
  EXPECT_EQ(mem.Read_Mem_Word(4), 0);  // the last block of the chain so far
  for (int w = 5; w < 128; ++w)
    EXPECT_EQ(mem.Read_Mem_Word(w), (w == 77 || w == 94 || w == 111) ? 2048 : 0) << w;
  // The channel records at their fixed words.
  EXPECT_EQ(Field(mem, 128), "Dig_1           ");
  // Digital records start at 128 and are 9 words apart, so Dig_8 is at 128 + 63 = 191. Universal
  // records start at 353 and are 51 apart. Output group records start at 506 and are 45 apart. Fx
  // records start at 641 and are 24 apart, so Fx_8 is at 809.
  EXPECT_EQ(Field(mem, 128 + 9 * 7), "Dig_8           ");
  EXPECT_EQ(Field(mem, 200), "Ana_1           ");
  EXPECT_EQ(Field(mem, 353 + 51 * 2), "Uni_3           ");
  EXPECT_EQ(Field(mem, 506 + 45), "PWM_2           ");
  EXPECT_EQ(Field(mem, 641 + 24 * 7), "Fx_8            ");
  EXPECT_EQ(Field(mem, 833), "ProgramName_v000");
  // Words 841 to 845 are zero after the first pass. Runtime words are declared there (BlinkCode at
  // 0x349 = 841), and the second pass fills the link words 844 and 845.
  for (int w = 841; w <= 845; ++w) EXPECT_EQ(mem.Read_Mem_Word(w), 0) << w;
  // Empty passwords are sixteen blanks, not scrambled; then the closing field.
  EXPECT_EQ(Field(mem, 846), std::string(16, ' '));
  EXPECT_EQ(Field(mem, 854), std::string(16, ' '));
  EXPECT_EQ(Field(mem, 862), std::string(16, ' '));
  EXPECT_EQ(Field(mem, 870), "END OF PASSWORDS");
}

TEST_F(MasterBlocks, PasswordsAreScrambledWithTheOffsetFromTheSettings) {
  auto m = NewMaster();
  m->BiosPass = "abc";
  m->AppPass = "0123456789ABCDEF";
  m->SendPass = " x ";
  std::string hdr;
  MemImage mem = FirstPass(*m, hdr);
  // The expected form adds the offset to every character of the password. The blank filler that
  // pads it to 16 is not shifted.
  const char k = MasterPasswords::kDefaultOffset;
  auto s = [k](std::string t) {
    for (char& c : t) c = static_cast<char>(c + k);
    return t;
  };
  EXPECT_EQ(Field(mem, 846), s("abc") + std::string(13, ' '));
  std::string app;
  for (char c : std::string("0123456789ABCDEF")) app += static_cast<char>(c + k);
  EXPECT_EQ(Field(mem, 854), app);  // sixteen characters, no blank
  // Blanks inside the password are scrambled too; only the filler is not.
  EXPECT_EQ(Field(mem, 862), s(" x ") + std::string(13, ' '));

  // Both keys come from the settings store.
  platform().SaveSetting("QMX", "Master", "PasswordOffset", "1");
  platform().SaveSetting("QMX", "Master", "PasswordClosingField", "CLOSE");
  hdr.clear();
  MemImage again = FirstPass(*m, hdr);
  EXPECT_EQ(Field(again, 846), "bcd" + std::string(13, ' '));
  EXPECT_EQ(Field(again, 870), "CLOSE           ");
}

TEST_F(MasterBlocks, PasswordWithoutAScrambledFormStopsTheMake) {
  auto m = NewMaster();
  // The byte 0xF0 is reported as code 240, its unsigned value. The make fails because, after the
  // offset, this character has no storable form.
  m->SendPass = "ok\xF0";
  std::string hdr;
  MemImage mem = FirstPass(*m, hdr);
  EXPECT_TRUE(mem.Failed());
  EXPECT_EQ(mem.Error(),
            "The send password of the master module holds a character (code 240) that the controller cannot "
            "store. Change the password and make again.");
  // The end of the block stays at 878 even on failure, so blocks placed after it keep their
  // addresses.
  EXPECT_EQ(mem.NextWord(), 878);  // the block keeps its layout
}

TEST_F(MasterBlocks, ProgramNameIsTrimmedInTheImageAndTheSetting) {
  auto m = NewMaster();
  m->ProgramName = "  Pump  ";
  std::string hdr;
  MemImage mem = FirstPass(*m, hdr);
  EXPECT_EQ(Field(mem, 833), "Pump            ");
  // Trimming is written back to the record, and the saved project holds the trimmed name.
  EXPECT_EQ(m->ProgramName, "Pump");
  EXPECT_NE(m->Data_Save().find("   .MyName      = Pump\r\n"), std::string::npos);
}

// The declarations of a master whose channels are all unnamed: only the
// runtime words of the master itself (each unnamed analog and universal
// input still ends its part with a line break).
std::string UnnamedHeader(int type) {
  // The six empty lines are the line breaks that three unnamed analog and three unnamed universal
  // inputs still emit.
  std::string h = "Unsigned Int DIGBITS @0005\r\nUnsigned Int Supply @0006\r\n";
  h += "\r\n\r\n\r\n\r\n\r\n\r\n";
  h += "#DEFINE STATUS_ONLINE 0\r\n#DEFINE STATUS_OFFLINE 2\r\nUnsigned Int BlinkCode @0349\r\n";
  // On a 707, 0x34A and 0x34B are counters and the link is named QMX7_IO_Memory_Area_Link. Other
  // types put ShutDown at 0x34A. Both types link at 0x34C = 844, and 0x34D = 845 follows.
  if (type == 7)
    h += "Unsigned Int Counter1 @034A\r\nUnsigned Int Counter2 @034B\r\n"
         "Unsigned Int QMX7_IO_Memory_Area_Link @034C\r\n";
  else
    h += "Unsigned Int ShutDown @034A\r\nUnsigned Int QMX7Memorylink @034C\r\n";
  h += "Unsigned Int BIOSVariable_Memory_Area_Link @034D\r\n";
  return h;
}

TEST_F(MasterBlocks, DeclarationsOfAnUnnamedMasterByType) {
  for (int type : {101, 7, 0}) {
    auto m = NewMaster();
    m->clearnames();
    m->Doc().Type = ProjectTypeFromCode(type).value();
    std::string hdr;
    MemImage mem = FirstPass(*m, hdr);
    EXPECT_EQ(Bars(hdr), Bars(UnnamedHeader(type))) << type;
    EXPECT_EQ(mem.NextWord(), 878) << type;  // the records are always written
  }
}

TEST_F(MasterBlocks, DigitalInputBitsByType) {
  for (int type : {101, 7}) {
    auto m = NewMaster();
    m->Doc().Type = ProjectTypeFromCode(type).value();
    // On a 707, DIGBITS lists only Dig_1 and Dig_3. Input 2 is a pulse input, inputs 4 to 8 are
    // absent, and each bit keeps its input's position, so Dig_3 stays bit 2.
    m->DigIn(1).InputType = 1;  // a pulse input is no DIGBITS bit on a 707
    std::string hdr;
    FirstPass(*m, hdr);
    // The slice runs from the DIGBITS line up to the Supply line. It holds the bit lines that
    // follow DIGBITS.
    const std::size_t from = hdr.find("Unsigned Int DIGBITS @0005\r\n");
    const std::size_t to = hdr.find("Unsigned Int Supply @0006\r\n");
    ASSERT_NE(to, std::string::npos);
    const std::string bits = hdr.substr(from, to - from);
    if (type == 7)
      EXPECT_EQ(bits, "Unsigned Int DIGBITS @0005\r\n#Bit Dig_1 DIGBITS.0\r\n#Bit Dig_3 DIGBITS.2\r\n");
    else
      EXPECT_EQ(bits, Lines({"Unsigned Int DIGBITS @0005", "#Bit Dig_1 DIGBITS.0",
                             "#Bit Dig_2 DIGBITS.1", "#Bit Dig_3 DIGBITS.2", "#Bit Dig_4 DIGBITS.3",
                             "#Bit Dig_5 DIGBITS.4", "#Bit Dig_6 DIGBITS.5", "#Bit Dig_7 DIGBITS.6",
                             "#Bit Dig_8 DIGBITS.7"}));
  }
}

TEST_F(MasterBlocks, NamedChannelsDeclareAtTheirFixedWords) {
  // Output group 1 and transfer function 1 of a new project, as their own
  // declarations give them for runtime words 61 and 112 and records 506 and
  // 641.
  auto read = [](const std::string& name) {
    // Each fixture is read whole, in binary, so its CRLF line ends are kept for the substring
    // match.
    std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/outputs/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  auto m = NewMaster();
  m->ProgramName = "Main";  // the key of the output groups' status words
  std::string hdr;
  FirstPass(*m, hdr);
  EXPECT_NE(hdr.find(read("master_group1_decl.hdr")), std::string::npos);
  EXPECT_NE(hdr.find(read("fx1_decl.hdr")), std::string::npos);
  // Analog input 1 is declared at runtime word 7, with the name padded before the address.
  EXPECT_NE(hdr.find("Unsigned Int Ana_1          @0007\r\n"), std::string::npos);
}

// The 26 runtime variables from word B on.
std::string RuntimeHeader(int B) {
  // The 26 names are declared from B + 4 to B + 29. The double space in most names is part of the
  // expected text.
  const char* names[] = {"Unsigned Int FreeRunningTimer @", "Unsigned Int process_reload_time @",
                         "Unsigned Int  HC_COIL_GAIN_OG1 @", "Unsigned Int  HC_COIL_GAIN_OG2 @",
                         "Unsigned Int  HC_COIL_GAIN_OG3 @", "Unsigned Int  HC_COIL_Offset_OG1 @",
                         "Unsigned Int  HC_COIL_Offset_OG2 @", "Unsigned Int  HC_COIL_Offset_OG3 @",
                         "Unsigned Int  LC_COIL_GAIN_OG1 @", "Unsigned Int  LC_COIL_GAIN_OG2 @",
                         "Unsigned Int  LC_COIL_GAIN_OG3 @", "Unsigned Int  LC_COIL_Offset_OG1 @",
                         "Unsigned Int  LC_COIL_Offset_OG2 @", "Unsigned Int  LC_COIL_Offset_OG3 @",
                         "Unsigned Int  QMX_Temperature @", "Unsigned Int  QMXtestvariable @",
                         "Unsigned Int  macid @", "Unsigned Int  global_error @",
                         "Unsigned Int  LEDDirection @", "Unsigned Int  PowerLEDTime @",
                         "Unsigned Int  reference_error @", "Unsigned Int  qmxspare6variable @",
                         "Unsigned Int  qmxspare7variable @", "Unsigned Int  qmxspare8variable @",
                         "Unsigned Int  qmxspare9variable @", "Unsigned Int  qmxspare10variable @"};
  std::string h;
  char hex[8];
  for (int i = 0; i < 26; ++i) {
    // With B = 878, the first address is 882, formatted as four uppercase hex digits: 0372.
    std::snprintf(hex, sizeof hex, "%04X", B + 4 + i);
    h += std::string(names[i]) + hex + "\r\n";
  }
  return h;
}

// Both passes write into the same image. The header is cleared between them, so only the second
// pass's declarations remain.
MemImage BothPasses(frmObjQMX10& m, std::string& hdr, bool j1939InProject = false) {
  MemImage mem = MemImage::Start(544);
  RunPass(m, mem, hdr, 1, j1939InProject);
  hdr.clear();
  RunPass(m, mem, hdr, 2, j1939InProject);
  return mem;
}

TEST_F(MasterBlocks, RuntimeBlockOfA710Project) {
  auto m = NewMaster();
  m->LEDDirection = 1;
  m->PowerLEDTime = 70000;  // clamped, and the setting takes the clamped value
  m->J1939MessageNames = [] { return std::vector<std::string>{"Engine"}; };
  std::string hdr;
  MemImage mem = BothPasses(*m, hdr, true);
  const int B = 878;
  // The 710 runtime block is 30 words: four zero words, then the 26 variables.
  EXPECT_EQ(mem.NextWord(), B + 30);
  for (int w = B; w < B + 4; ++w) EXPECT_EQ(mem.Read_Mem_Word(w), 0);
  // Word 845 links to the variables at B + 4. Word 844 stays zero because a 710 has no digital
  // area after the block.
  EXPECT_EQ(mem.Read_Mem_Word(845), B + 4);
  EXPECT_EQ(mem.Read_Mem_Word(844), 0);
  EXPECT_EQ(mem.Read_Mem_Word(B + 5), 100);  // 10.0 ms
  // LEDDirection is variable 18, so it is at B + 4 + 18 = B + 22. PowerLEDTime, at B + 23, is
  // clamped from 70000 to 65535 and written back to the record.
  EXPECT_EQ(mem.Read_Mem_Word(B + 22), 1);
  EXPECT_EQ(mem.Read_Mem_Word(B + 23), 65535);
  EXPECT_EQ(m->PowerLEDTime, 65535);
  EXPECT_EQ(Bars(hdr), Bars(RuntimeHeader(B)));  // no J1939 table on a 710
}

TEST_F(MasterBlocks, RuntimeBlockOfA707ProjectWithPulseAndCounterInputs) {
  auto m = NewMaster();
  m->Doc().Type = ProjectType::Qmx707;
  clsQMXDigIn& speed = m->DigIn(1);
  speed.MyName = "Speed";
  speed.InputType = 1;
  speed.PulseTimeOut = 5;
  speed.PulsesPerRev = 60;
  speed.RPMCallibrationMin = 10;
  speed.RPMCallibrationMax = 3000;
  speed.RPMLimitMin = 20;
  speed.RPMLimitMax = 2800;
  clsQMXDigIn& count = m->DigIn(2);
  count.MyName = "Count";
  count.InputType = 2;
  count.PulseTimeOut = 4000;  // 40000 tenths: wide, no overflow
  m->DigIn(0).InputType = 2;  // a counter without a name
  m->DigIn(0).MyName = "";
  m->DigIn(0).PulseTimeOut = 7000;  // clamped to a word
  std::string hdr;
  MemImage mem = BothPasses(*m, hdr);
  const int B = 878, D = B + 60;
  // The layout is the runtime block of 30 words, then a J1939 table of 30 words, which is zero
  // here, then a digital area starting at D. The digital area is 27 words: 9 for each of three
  // inputs.
  EXPECT_EQ(mem.NextWord(), B + 30 + 30 + 27);
  EXPECT_EQ(mem.Read_Mem_Word(844), D);
  for (int w = B + 30; w < D; ++w) EXPECT_EQ(mem.Read_Mem_Word(w), 0) << w;
  // Input 1: unnamed counter: its words, no declarations.
  EXPECT_EQ(mem.Read_Mem_Word(D + 1), 65535);
  // Input 2: pulse input.
  const int P = D + 9;
  // The pulse input's words are: 5 stored as 50, 60 pulses, calibration 10 and 3000, limits 20 and
  // 2800, then two zero words. Those are RealRPM at P + 7 and the flag bits at P + 8.
  const int words[9] = {0, 50, 60, 10, 3000, 20, 2800, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(mem.Read_Mem_Word(P + i), words[i]) << i;
  // Input 3 starts at D + 18. Its time-out of 4000 becomes 40000, which still fits in a word.
  EXPECT_EQ(mem.Read_Mem_Word(D + 18 + 1), 40000);
  char a[8];
  // The at lambda formats a word address as the four hex digits used in the declarations.
  auto at = [&](int w) {
    std::snprintf(a, sizeof a, "%04X", w);
    return std::string(a);
  };
  const std::string expected =
      RuntimeHeader(B) +
      Lines({"Unsigned Int Speed @" + at(P), "Unsigned Int Speed.RealRPM @" + at(P + 7),
             "Unsigned Int Speed.PulseTimeOut @" + at(P + 1),
             "Unsigned Int Speed.PulsesPerRev @" + at(P + 2),
             "Unsigned Int Speed.RPMCallibrationMin @" + at(P + 3),
             "Unsigned Int Speed.RPMCallibrationMax @" + at(P + 4),
             "Unsigned Int Speed.RPMLimitMin @" + at(P + 5),
             "Unsigned Int Speed.RPMLimitMax @" + at(P + 6),
             "Unsigned Int QMX710.DIG2Bits0 @" + at(P + 8),
             "#Bit Speed.MinF QMX710.DIG2Bits0.0", "#Bit Speed.MaxF QMX710.DIG2Bits0.1",
             "#Bit Speed.LOS QMX710.DIG2Bits0.2",
             "Unsigned Int Count @" + at(P + 9), "Unsigned Int Count.Counter @" + at(P + 16),
             "Unsigned Int Count.PulseTimeOut @" + at(P + 10),
             "Unsigned Int Count.PulsesPerRev @" + at(P + 11),
             "Unsigned Int Count.RPMCallibrationMin @" + at(P + 12),
             "Unsigned Int Count.RPMCallibrationMax @" + at(P + 13),
             "Unsigned Int Count.RPMLimitMin @" + at(P + 14),
             "Unsigned Int Count.RPMLimitMax @" + at(P + 15),
             "Unsigned Int QMX710.DIG3Bits0 @" + at(P + 17),
             "#Bit Count.MinF QMX710.DIG3Bits0.0", "#Bit Count.MaxF QMX710.DIG3Bits0.1",
             "#Bit Count.LOS QMX710.DIG3Bits0.2"});
  EXPECT_EQ(Bars(hdr), Bars(expected));
  EXPECT_EQ(count.PulseTimeOut, 4000);  // the record itself is not changed
}

TEST_F(MasterBlocks, J1939TableOfA707Project) {
  struct Case {
    int messages;
    int declared;
    int digitalArea;  // offset of D from B
  };
  // Three messages still take 15 entries of 2 words, so D = B + 60. Twenty messages take 40 words,
  // so D = B + 70. Msg0 starts at 0x38C = 908 = B + 30.
  for (Case c : {Case{3, 3, 60}, Case{20, 20, 70}}) {
    auto m = NewMaster();
    m->Doc().Type = ProjectType::Qmx707;
    m->J1939MessageNames = [&] {
      std::vector<std::string> names;
      for (int i = 0; i < c.messages; ++i) names.push_back("Msg" + std::to_string(i));
      return names;
    };
    std::string hdr;
    MemImage mem = BothPasses(*m, hdr, true);
    const int B = 878;
    EXPECT_EQ(mem.Read_Mem_Word(844), B + c.digitalArea) << c.messages;
    EXPECT_EQ(mem.NextWord(), B + c.digitalArea + 27);
    EXPECT_NE(hdr.find("Unsigned Int Msg0.srcaddr @038C\r\nUnsigned Int Msg0.disable @038D\r\n"),
              std::string::npos);
    EXPECT_NE(hdr.find("Msg" + std::to_string(c.declared - 1) + ".disable"), std::string::npos);
    // No name is declared past the last message, so the table declares exactly c.declared
    // messages.
    EXPECT_EQ(hdr.find("Msg" + std::to_string(c.declared) + "."), std::string::npos);
  }
  // Without the J1939 module the table is fifteen zero entries.
  auto m = NewMaster();
  m->Doc().Type = ProjectType::Qmx707;
  m->J1939MessageNames = [] { return std::vector<std::string>{"Msg"}; };
  std::string hdr;
  MemImage mem = BothPasses(*m, hdr, false);
  // Without the J1939 module, the table is still 30 words, so D = B + 60, but it holds no
  // declarations.
  EXPECT_EQ(mem.Read_Mem_Word(844), 878 + 60);
  EXPECT_EQ(hdr.find("srcaddr"), std::string::npos);
}

TEST_F(MasterBlocks, OtherCallNumbersDoNothing) {
  auto m = NewMaster();
  MemImage mem = MemImage::Start(544);
  std::string hdr;
  // Call number 0 writes nothing: the next word stays at 4, where the chain starts.
  RunPass(*m, mem, hdr, 0);
  EXPECT_EQ(mem.NextWord(), 4);
  EXPECT_EQ(hdr, "");
}

}  // namespace
}  // namespace qmx::test
