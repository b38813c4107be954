/*
 * Tests for clsQMXOutGroup, a PWM output group with up to two coil outputs, and for
 * AssignAddressConverter. The group is bound to a project type (707 or 710) and an owner kind
 * (master or mixed I/O), and that binding changes its text block, memory record, decoding, header
 * declarations and data sheet. Memory tests check words: names at 16 characters each, the current
 * gain as 8 characters of text, then scaled numbers and a configuration word. Decode tests place a
 * record in a built image, call UnCodeMem, and check which fields come back and which are kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "base/text/SectionValue.h"
#include "base/text/TextConv.h"
#include "FakePlatform.h"
#include "CrLfLines.h"
#include "OutputsTestSupport.h"
#include "channels/outputs/AssignAddressConverter.h"
#include "channels/outputs/clsQMXOutGroup.h"

using namespace qmx;
using qmx::test::Parsed;
using qmx::test::Bind;
using qmx::test::Bound;
using qmx::test::Words;

namespace {

// A group named as a new project names the master's, bound to a type and an
// owner kind.
clsQMXOutGroup MasterGroup(int index, ProjectType type, OwnerKind owner) {
  // Sets the group's name and its two output names as a new project would: group n is PWM_(n+1),
  // with outputs HS(2n+1) and HS(2n+2).
  auto g = Bound<clsQMXOutGroup>(type, owner);
  g.Index = static_cast<int16_t>(index);
  g.MyName = "PWM_" + std::to_string(index + 1);
  g.OutAName = "HS" + std::to_string(2 * index + 1);
  g.OutBName = "HS" + std::to_string(2 * index + 2);
  return g;
}

// The example group: single coil high-side, coil range 2, PWM frequency, dither on.
clsQMXOutGroup ExampleGroup(ProjectType type, OwnerKind owner) {
  clsQMXOutGroup g = MasterGroup(0, type, owner);
  g.InputSelection = 1;
  g.CoilRange = 2;
  g.ProcessSelection = 4;
  g.DitherEnabled = 1;
  return g;
}

// Pads a name of at most 16 characters to exactly 16, the width of each name in the memory record.
std::string Pad16(const std::string& s) { return s + std::string(16 - s.size(), ' '); }

}  // namespace

TEST(OutGroupBlock, NewMasterGroupSavesTheTemplateBlock) {
  EXPECT_EQ(MasterGroup(0, ProjectType::Qmx710, OwnerKind::Master).Data_Save(),
            test::ReadFixture("new_master_group.txt"));
}

TEST(OutGroupBlock, MixedIoModuleAddsTheAssignmentLinesButNeverTheProcessChoice) {
  clsQMXOutGroup g = MasterGroup(0, ProjectType::Qmx710, OwnerKind::MixedIO);
  g.AsnPSEL = 7;
  // AsnPSEL is set here, but the saved block must still match the fixture.
  EXPECT_EQ(g.Data_Save(), test::ReadFixture("new_master_group_mixed_io.txt"));
}

TEST(OutGroupBlock, ReadsItsOwnBlockBack) {
  clsQMXOutGroup g = ExampleGroup(ProjectType::Qmx710, OwnerKind::MixedIO);
  g.MinACur = 0.125f, g.MaxACur = 2.5f, g.DitherHz = 333.3333f, g.RampBUp = 1.5f;
  g.AsnEnable = 3, g.AsnFeedback = 17, g.CurGain = 0.5f;
  g.MyName = "Lift Valve";
  std::string block = g.Data_Save();
  auto r = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::MixedIO);
  size_t from = 0;
  while (from < block.size()) {
    size_t at = block.find("\r\n", from);
    r.Data_Load(Parsed(block.substr(from, at - from)));
    from = at + 2;
  }
  // r keeps Index 0, because the block's .Index line is not loaded, as ReaderRules shows.
  EXPECT_EQ(r.Data_Save(), block);
  EXPECT_EQ(r.Index, 0);
}

TEST(OutGroupBlock, ReaderRules) {
  clsQMXOutGroup g;
  g.Index = 2;
  g.Data_Load(Parsed("        .Name         =   Pump  One  "));
  // Outer spaces are trimmed, while the double spaces inside are kept.
  EXPECT_EQ(g.MyName, "Pump  One");
  g.Data_Load(Parsed("        .name         = other"));  // keys are case-sensitive
  EXPECT_EQ(g.MyName, "Pump  One");
  g.Data_Load(Parsed("        .InputSel     = 2.5"));
  EXPECT_EQ(g.InputSelection, 2);
  g.Data_Load(Parsed("        .InputSel     = 3.5"));
  // Whole-number fields round halves to even: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(g.InputSelection, 4);
  g.Data_Load(Parsed("        .Index        = 7"));
  EXPECT_EQ(g.Index, 2);
  g.Data_Load(Parsed("        .AsnHSB       = 12"));
  EXPECT_EQ(g.AsnHSB, 12);
  g.Data_Load(Parsed("        .AsnPSEL      = 5"));  // never part of the block
  EXPECT_EQ(g.AsnPSEL, 0);
  // A value that does not convert fails the load and keeps the field.
  EXPECT_THROW(g.Data_Load(Parsed("        .MaxACur      = abc")), std::exception);
  EXPECT_FLOAT_EQ(g.MaxACur, 0.5f);
  EXPECT_THROW(g.Data_Load(Parsed("        .CoilRange    = 40000")), std::exception);
  // 40000 does not fit a 16-bit field, so the load fails and CoilRange keeps 0.
  EXPECT_EQ(g.CoilRange, 0);
  EXPECT_THROW(g.Data_Load(Parsed("        .DitherHz     =")), std::exception);
  EXPECT_FLOAT_EQ(g.DitherHz, 100);
}

TEST(OutGroupMemory, DefaultMasterRecordWordByWord) {
  auto g = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  std::string m = g.Mem();
  // 90 bytes is 45 words: three 16-character names (24 words), the gain text (4 words), then words
  // 28 to 44.
  ASSERT_EQ(m.size(), 90u);
  EXPECT_EQ(m.substr(0, 48), std::string(48, ' '));
  EXPECT_EQ(m.substr(48, 8), "0.002441");
  std::vector<int> w = Words(m);
  EXPECT_EQ(std::vector<int>(w.begin() + 28, w.end()),
            (std::vector<int>{0, 500, 0, 500, 0, 10, 0, 10, 10, 20, 20, 1, 0, 0, 0, 0, 0}));
}

// The current gain is held as a text of 8 characters that reads back as the
// gain: within 0.1 %, in a shorter exponent form where the usual one would
// not fit ("1.234568E+08" once became "1.234568", a gain of 1.23).
TEST(OutGroupMemory, CurrentGainTextReadsBackAsTheGain) {
  auto g = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  for (const auto& [gain, text] : {std::pair{123456789.0f, "1.235E+8"}, std::pair{0.0001234f, "1.234E-4"},
                                   std::pair{-0.001234567f, "-1235E-6"}, std::pair{2.5f, "2.5     "}}) {
    g.CurGain = gain;
    const std::string stored = g.Mem().substr(48, 8);
    EXPECT_EQ(stored, text) << gain;
    EXPECT_NEAR(TextConv::TextToDouble(stored, 0), gain, std::fabs(gain) * 0.001) << stored;
  }
  // A gain no 8 characters can hold is refused, naming the group and the key.
  g.CurGain = -1.17549435e-38f;
  try {
    g.CheckMemoryWords();
    ADD_FAILURE();
  } catch (const SectionValueError& e) {
    EXPECT_EQ(e.Key(), ".CurGain");
    EXPECT_EQ(std::string(e.what()).rfind("Output group 1: .CurGain \"-1.17549435082229E-38\" cannot be written in 8 "
                                          "characters that read back within 0.1 %", 0), 0u) << e.what();
  }
}

TEST(OutGroupMemory, ExampleGroupConfigurationWordByProjectType) {
  clsQMXOutGroup g = ExampleGroup(ProjectType::Qmx707, OwnerKind::Master);
  {
    std::string m = g.Mem();
    EXPECT_EQ(m.substr(0, 48), Pad16("PWM_1") + Pad16("HS1") + Pad16("HS2"));
    // The same selections give configuration word 201 under type 707 and 81 under type 710.
    EXPECT_EQ(Words(m)[44], 201);
  }
  {
    Bind(g, ProjectType::Qmx710, OwnerKind::Master);
    EXPECT_EQ(Words(g.Mem())[44], 81);
  }
}

TEST(OutGroupMemory, NumberScaling) {
  struct Case {
    float hz;
    int period;
  } periods[] = {{0, 1000}, {3, 333}, {100, 10}, {1500, 1}, {2500, 0}};
  for (const auto& c : periods) {
    auto g = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
    g.DitherHz = c.hz;
    EXPECT_EQ(Words(g.Mem())[33], c.period) << c.hz;
  }
  auto g = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  g.ProcessITime = 25;
  g.RampAUp = 0.125f;
  g.RampADown = 1.5f;
  g.RampBUp = 0.3f;
  g.RampBDown = 2;
  g.DitherAmp = 10.4f;  // rounded to 10 first: 51.2 -> 51
  g.MinACur = 65.535f;  // the largest current a word holds
  std::vector<int> w = Words(g.Mem());
  // ProcessITime is stored in tens with halves to even: 25 gives 2.5, stored as 2, and 35 gives
  // 3.5, stored as 4.
  EXPECT_EQ(w[39], 2);
  g.ProcessITime = 35;
  EXPECT_EQ(Words(g.Mem())[39], 4);
  // 65.535 A is 65535 mA, the largest value a word holds.
  EXPECT_EQ(w[28], 65535);
  EXPECT_EQ(w[32], 51);
  // A current below 0 is stored as its two's complement, 65535 for -0.001 A;
  // one beyond a word is refused, naming the group and the field.
  g.MyName = "PWM_1";
  g.MinACur = -0.001f;
  EXPECT_EQ(Words(g.Mem())[28], 65535);
  for (const auto& [amps, word] : {std::pair{65.536f, "65536"}, std::pair{-32.769f, "-32769"}}) {
    g.MinACur = amps;
    try {
      g.CheckMemoryWords();
      ADD_FAILURE() << amps;
    } catch (const SectionValueError& e) {
      // 65.536 A gives 65536 mA, which is over 65535, and -32.769 A gives -32769, which is under
      // -32768. In the message, the group is numbered from 1.
      EXPECT_EQ(std::string(e.what()), std::string("Output group 1 (PWM_1): .MinACur gives the memory word ") +
                                           word + ", which lies outside -32768 to 65535");
    }
  }
  g.MinACur = 65.535f;
  // Up before down for each coil.
  EXPECT_EQ(std::vector<int>(w.begin() + 40, w.begin() + 44), (std::vector<int>{12, 150, 30, 200}));
}

TEST(OutGroupMemory, NamesAreTrimmedAndCutToSixteen) {
  auto g = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  g.MyName = "  ABCDEFGHIJKLMNOPQRST";
  g.OutAName = "A  ";
  // The stored names are trimmed and cut to 16 characters, while the record's own MyName keeps all
  // 22 characters.
  EXPECT_EQ(g.Mem().substr(0, 32), "ABCDEFGHIJKLMNOP" + Pad16("A"));
  EXPECT_EQ(g.MyName, "  ABCDEFGHIJKLMNOPQRST");  // the record keeps its name
}

TEST(OutGroupMemory, NegativeSelectionIsNeverEncoded) {
  clsQMXOutGroup g;
  g.ProcessSelection = -1;
  {
    Bind(g, ProjectType::Qmx710, OwnerKind::Master);
    // A ProcessSelection of -1 adds nothing to the word, so with InputSelection 0 and dither off
    // it stays 0.
    EXPECT_EQ(Words(g.Mem())[44], 0);
  }
  {
    Bind(g, ProjectType::Qmx707, OwnerKind::Master);
    g.InputSelection = 3;
    g.DitherEnabled = 1;
    // Under type 707, InputSelection 3 plus the dither bit 64 gives 67.
    EXPECT_EQ(Words(g.Mem())[44], 3 + 64);
  }
  {
    Bind(g, ProjectType::Qmx710, OwnerKind::MixedIO);
    EXPECT_EQ(Words(g.Mem())[44], 0);
  }
}

TEST(OutGroupMemory, MixedIoRecordCarriesTheAssignments) {
  clsQMXOutGroup g = ExampleGroup(ProjectType::Qmx710, OwnerKind::MixedIO);
  g.AsnEnable = 1, g.AsnDir = 10, g.AsnHSA = 20, g.AsnHSB = 0;
  g.AsnCommand = 23, g.AsnFeedback = 9, g.AsnPSEL = 17;
  std::string m = g.Mem();
  // A mixed I/O record is 55 words, ten more than a master record.
  ASSERT_EQ(m.size(), 110u);
  std::vector<int> w = Words(m);
  // From word 44 the record holds 4, then 81, then the enable, direction, HSA and HSB choices as
  // digital addresses, then the command, feedback and PSEL choices as analog addresses, then two
  // zero words.
  EXPECT_EQ(std::vector<int>(w.begin() + 44, w.end()),
            (std::vector<int>{4, 81, 32768 + 5, 32768 + 3 * 1024 + 14, 32768 + 8 * 1024 + 15, 0, 18,
                              6, 123, 0, 0}));
  // Mem does not change the assignment fields it encodes.
  EXPECT_EQ(g.AsnEnable, 1);
  EXPECT_EQ(g.AsnPSEL, 17);
}

TEST(AssignAddress, DigitalAndAnalogChoices) {
  struct Case {
    int choice;
    int digital;
    int analog;
  } cases[] = {
      {0, 0, 0},
      {1, 32768 + 5, 26},
      {8, 32768 + 7 * 1024 + 5, 33},
      {9, 32768 + 14, 6},                  // analog input 1 direction; its value
      {10, 32768 + 3 * 1024 + 14, 7},      // analog input 1 dead band
      {15, 32768 + 12 * 1024 + 14, 12},    // analog input 4 direction; pulse input 1 RPM
      {16, 32768 + 15 * 1024 + 14, 13},    // analog input 4 dead band; pulse input 2 RPM
      {17, 32768 + 15, 123},               // pulse input 1 direction; function 1 output
      {18, 32768 + 3 * 1024 + 15, 125},
      {19, 32768 + 5 * 1024 + 15, 127},
      {20, 32768 + 8 * 1024 + 15, 129},
      {22, 0, 133},
      {23, 0, 18},
      {25, 0, 20},
      {26, 0, 0},
      {-1, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AssignAddressConverter::Convert_Digital_Addr(c.choice), c.digital) << c.choice;
    EXPECT_EQ(AssignAddressConverter::Convert_Analog_Addr(c.choice), c.analog) << c.choice;
  }
}

namespace {
// An image whose word 1 points at a master block at word 4 holding group
// record `rec` for group `index`.
std::string ImageWithGroup(const std::string& rec, int index) {
  // The image holds 4 leading words and 502 words before the group records, then three records of
  // 45 words (the 90 bytes of a master Mem), plus 10 spare bytes.
  std::string img(2 * (4 + 502 + 45 * 3) + 10, '\0');
  img[2] = 4;
  img.replace(2 * (4 + 502 + 45 * index), rec.size(), rec);
  return img;
}
}  // namespace

TEST(OutGroupDecode, MadeValuesComeBack) {
  clsQMXOutGroup g = ExampleGroup(ProjectType::Qmx707, OwnerKind::Master);
  g.Index = 1;
  // Trailing blanks are trimmed when the name is decoded.
  g.MyName = "Boom Up   ";
  g.MinACur = 0.25f, g.MaxACur = 1.75f, g.MinBCur = 0.1f, g.MaxBCur = 0.9f;
  g.DitherAmp = 10, g.DitherHz = 250, g.CurrentP = 30, g.CurrentI = 40;
  g.ProcessP = 50, g.ProcessI = 60, g.ProcessITime = 15, g.RampAUp = 1.25f, g.RampBDown = 3;
  g.CurGain = 0.75f;
  auto r = Bound<clsQMXOutGroup>(ProjectType::Qmx707, OwnerKind::Master);
  r.Index = 1;
  r.CoilRange = 0;
  r.CurGain = 0.5f;
  ASSERT_TRUE(r.UnCodeMem(ImageWithGroup(g.Mem(), 1)));
  EXPECT_EQ(r.MyName, "Boom Up");
  EXPECT_EQ(r.OutAName, "HS1");
  EXPECT_FLOAT_EQ(r.MinACur, 0.25f);
  EXPECT_FLOAT_EQ(r.MaxACur, 1.75f);
  EXPECT_FLOAT_EQ(r.MinBCur, 0.1f);
  EXPECT_FLOAT_EQ(r.MaxBCur, 0.9f);
  // The dither amplitude is stored × 5.12 and rounded: 10 gives 51.2, stored as 51, which decodes
  // to 51 / 5.12 = 9.960938.
  EXPECT_FLOAT_EQ(r.DitherAmp, 9.960938f);
  EXPECT_FLOAT_EQ(r.DitherHz, 250);
  EXPECT_FLOAT_EQ(r.CurrentP, 30);
  // 15 is stored as 1.5, rounded to 2, and read back × 10 as 20.
  EXPECT_FLOAT_EQ(r.ProcessITime, 20);
  EXPECT_FLOAT_EQ(r.RampAUp, 1.25f);
  EXPECT_FLOAT_EQ(r.RampBDown, 3);
  EXPECT_EQ(r.InputSelection, 1);
  // Under type 707 the coil range is read back from the configuration word.
  EXPECT_EQ(r.CoilRange, 2);
  EXPECT_EQ(r.ProcessSelection, 4);
  EXPECT_EQ(r.DitherEnabled, 1);
  EXPECT_FLOAT_EQ(r.CurGain, 0.5f);  // not read back
}

TEST(OutGroupDecode, CommonEncodingKeepsTheCoilRange) {
  clsQMXOutGroup g = ExampleGroup(ProjectType::Qmx710, OwnerKind::Master);
  auto r = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  r.CoilRange = 3;
  ASSERT_TRUE(r.UnCodeMem(ImageWithGroup(g.Mem(), 0)));
  EXPECT_EQ(r.ProcessSelection, 4);
  // The type 710 configuration word carries no coil range, so decoding keeps r's 3.
  EXPECT_EQ(r.CoilRange, 3);
  EXPECT_EQ(r.InputSelection, 1);
}

TEST(OutGroupDecode, ZeroDitherPeriodKeepsTheFrequencyAndReadsTheRest) {
  auto made = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  made.DitherHz = 2500;  // period 0
  made.RampBDown = 2;
  made.ProcessSelection = 2;
  auto r = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  r.DitherHz = 125;
  ASSERT_TRUE(r.UnCodeMem(ImageWithGroup(made.Mem(), 0)));
  // A period of 0 cannot be turned back into a frequency, so r keeps its 125 Hz while the fields
  // after it are still decoded.
  EXPECT_FLOAT_EQ(r.DitherHz, 125);
  EXPECT_FLOAT_EQ(r.RampBDown, 2);
  EXPECT_EQ(r.ProcessSelection, 2);
}

TEST(OutGroupDecode, ShortImageChangesNothing) {
  clsQMXOutGroup made = ExampleGroup(ProjectType::Qmx710, OwnerKind::Master);
  std::string img = ImageWithGroup(made.Mem(), 2);
  // Only 40 of group 2's 45 words are present, so UnCodeMem fails and r keeps every field.
  img.resize(2 * (4 + 502 + 45 * 2 + 40));
  auto r = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  r.Index = 2;
  r.MyName = "Keep";
  EXPECT_FALSE(r.UnCodeMem(img));
  EXPECT_EQ(r.MyName, "Keep");
  EXPECT_EQ(r.InputSelection, 0);
}

TEST(OutGroupDeclarations, FirstMasterGroupDefaults) {
  clsQMXOutGroup g = MasterGroup(0, ProjectType::Qmx710, OwnerKind::Master);
  int32_t h = 61;
  EXPECT_EQ(g.Hdr(h, "Main"), test::ReadFixture("master_group1_decl.hdr"));
  // h advances by 17 words per group.
  EXPECT_EQ(h, 78);
}

TEST(OutGroupDeclarations, ByArrangementAndNames) {
  int32_t h = 100;
  auto none = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  EXPECT_EQ(none.Hdr(h, "Main"), "");
  // An unnamed group with a coil selection declares nothing but still uses its 17 words.
  EXPECT_EQ(h, 117);

  auto onlyB = Bound<clsQMXOutGroup>(ProjectType::Qmx710, OwnerKind::Master);
  onlyB.Index = 1;
  onlyB.InputSelection = 3;
  onlyB.OutBName = " Horn ";
  h = 0x100;
  // The bits word sits at h + 16 (0x100 + 16 = @0110). Its name is the section text with
  // characters other than name characters removed, then the 1-based group number: "Pump (2)" and
  // group 2 give Pump22Bits.
  EXPECT_EQ(onlyB.Hdr(h, "Pump (2)"),
            "Unsigned Int QMX710.Pump22Bits @0110\r\n"
            "#Bit Horn             QMX710.Pump22Bits.2\r\n"
            "#Bit Horn.Short       QMX710.Pump22Bits.5\r\n"
            "#Bit Horn.Open        QMX710.Pump22Bits.7\r\n"
            "#Bit Horn.OpenDisable QMX710.Pump22Bits.14\r\n");

  clsQMXOutGroup low = MasterGroup(2, ProjectType::Qmx710, OwnerKind::Master);
  low.InputSelection = 2;
  low.ProcessSelection = 4;
  low.OutBName = "";
  h = 0;
  std::string text = low.Hdr(h, "P");
  EXPECT_NE(text.find("Unsigned Int PWM_3.Dutycycle      @0000\r\n"), std::string::npos);
  EXPECT_NE(text.find("Unsigned Int PWM_3.Frequency      @0006\r\n"), std::string::npos);
  EXPECT_NE(text.find("Unsigned Int PWM_3.Freqerror      @0003\r\n"), std::string::npos);
  EXPECT_NE(text.find("Unsigned Int PWM_3.Pro            @0006\r\n"), std::string::npos);
  EXPECT_NE(text.find("Unsigned Int PWM_3.Config         @0280\r\n"), std::string::npos);
  EXPECT_NE(text.find("Unsigned Int PWM_3.RampUp   @027C\r\nUnsigned Int PWM_3.RampDown @027D\r\n"
                      "#Bit HS5             QMX710.P3Bits.1\r\n#Bit HS5.Short"),
            std::string::npos);
  // With OutBName empty, no HS6 line is written.
  EXPECT_EQ(text.find("HS6"), std::string::npos);
}

// Every output selection with the group's name present and absent (a name
// of one blank, as a type-707 master leaves its third group, is absent):
// each line names a word that a line before it declares, and a group
// without a name under a coil selection declares nothing at all. The
// regulator and parameter words of a named coil group are the fixture's
// first 28 lines, as the first master group's defaults give them.
TEST(OutGroupDeclarations, EachSelectionWithAndWithoutNames) {
  // Cuts the fixture after its first 28 lines, ending at the group's Short bit.
  const std::string fixture = test::ReadFixture("master_group1_decl.hdr");
  std::size_t cut = 0;
  for (int line = 0; line < 28; ++line) cut = fixture.find("\r\n", cut) + 2;
  const std::string words = fixture.substr(0, cut);  // ends with "#Bit PWM_1.Short ..."
  const std::string rampsN = "Unsigned Int PWM_1.RampUp   @0222\r\nUnsigned Int PWM_1.RampDown @0223\r\n";
  const std::string linesA =
      "#Bit HS1.Short       QMX710.Main1Bits.4\r\n"
      "#Bit HS1.Open        QMX710.Main1Bits.6\r\n"
      "#Bit HS1.OpenDisable QMX710.Main1Bits.13\r\n";
  const std::string linesB =
      "#Bit HS2.Short       QMX710.Main1Bits.5\r\n"
      "#Bit HS2.Open        QMX710.Main1Bits.7\r\n"
      "#Bit HS2.OpenDisable QMX710.Main1Bits.14\r\n";
  const std::string outA = "#Bit HS1             QMX710.Main1Bits.1\r\n";
  const std::string outB = "#Bit HS2             QMX710.Main1Bits.2\r\n";
  const std::string bitsWord = "Unsigned Int QMX710.Main1Bits @004D\r\n";
  struct Case {
    int selection;
    const char* name;
    const char* a;
    const char* b;
    std::string expected;
  };
  const Case cases[] = {
      {0, "", "HS1", "HS2", ""},
      {0, " ", "HS1", "HS2", ""},
      {1, " ", "HS1", "HS2", ""},
      {2, "", "HS1", "HS2", ""},
      {0, "", "", "", ""},
      {4, "PWM_1", "HS1", "HS2", ""},
      {3, "", "", "", bitsWord},
      {3, " ", "", "HS2", bitsWord + outB + linesB},
      {3, "PWM_1", "HS1", "HS2", bitsWord + outA + linesA + outB + linesB},
      {0, "PWM_1", "HS1", "HS2", fixture},
      {0, "PWM_1", "", "HS2",
       words + "#Bit PWM_1.Dir     QMX710.Main1Bits.0\r\n" +
           "Unsigned Int HS2.RampUp   @0224\r\nUnsigned Int HS2.RampDown @0225\r\n" + linesB +
           "#DEFINE HS2 65535\r\n"},
      {0, "PWM_1", "", "", words + "#Bit PWM_1.Dir     QMX710.Main1Bits.0\r\n"},
      {1, "PWM_1", "HS1", "HS2", words + rampsN + linesA + outB + linesB},
      {2, "PWM_1", "HS1", "", words + rampsN + outA + linesA},
      {2, " PWM_1 ", "", " HS2", words + rampsN + outB + linesB},
  };
  for (const Case& c : cases) {
    clsQMXOutGroup g = MasterGroup(0, ProjectType::Qmx710, OwnerKind::Master);
    g.InputSelection = static_cast<int16_t>(c.selection);
    g.MyName = c.name;
    g.OutAName = c.a;
    g.OutBName = c.b;
    int32_t h = 61;
    EXPECT_EQ(test::CrLfLines(g.Hdr(h, "Main")), test::CrLfLines(c.expected))
        << "selection " << c.selection << ", name \"" << c.name << "\", A \"" << c.a << "\", B \"" << c.b << "\"";
    EXPECT_EQ(h, 78);
  }
}

TEST(OutGroupDataSheet, ByArrangement) {
  clsQMXOutGroup g = MasterGroup(1, ProjectType::Qmx710, OwnerKind::Master);
  g.DitherEnabled = 1;
  g.DitherAmp = 12.5f;
  g.ProcessSelection = 2;
  g.RampADown = 1.5f;
  // Dual coil prints both current and ramp rows and, with dither enabled, the dither row. The
  // process row appears only for ProcessSelection 1.
  EXPECT_EQ(g.Data_Print(),
            "2: Input Selection = Dual Coil HighSide\r\n"
            "     PWM 2 = PWM_2\tHighSide 3 = HS3\tHighSide 4 = HS4\r\n"
            "     Min A Cur = 0 A\tMax A Cur = 0.5 A\r\n"
            "     Min B Cur = 0 A\tMax B Cur = 0.5 A\r\n"
            "     Dither Amp = 12.5 %\tDither Hz = 100\tDither FeedForward = 0\r\n"
            "     Current P = 10\tCurrent Index = 10\r\n"
            "     Ramp A Down = 1.5\tRamp A Up = 0\r\n"
            "     Ramp B Down = 0\tRamp B Up = 0\r\n"
            "\r\n");
  g.InputSelection = 2;
  // Single Coil LowSide keeps only the A rows and drops the dither row, even with dither enabled.
  EXPECT_EQ(g.Data_Print(),
            "2: Input Selection = Single Coil LowSide\r\n"
            "     PWM 2 = PWM_2\tHighSide 3 = HS3\tHighSide 4 = HS4\r\n"
            "     Min A Cur = 0 A\tMax A Cur = 0.5 A\r\n"
            "     Current P = 10\tCurrent Index = 10\r\n"
            "     Ramp A Down = 1.5\tRamp A Up = 0\r\n"
            "\r\n");
  g.InputSelection = 0;
  g.DitherEnabled = 0;
  g.ProcessSelection = 1;
  g.ProcessITime = 30;
  EXPECT_EQ(g.Data_Print().find("     Process P = 20\tProcess Index = 20\tProcess Index Time = 30\r\n\r\n") !=
                std::string::npos,
            true);
  g.InputSelection = 3;
  // Selection 3 prints only the two high-side names.
  EXPECT_EQ(g.Data_Print(),
            "2: Input Selection = PWM Disabled \r\n"
            "     HighSide 3 = HS3\t     HighSide 4 = HS4\r\n"
            "\r\n");
}
