/*
 * Tests of the universal-input record on its own: its saved text block against a fixture and
 * reloaded in any line order, the value-to-count scale of each range, its memory image for master
 * and mixed I/O owners, its configuration word, its declaration lines, its decoding from an image,
 * and its data-sheet text. Records are made with Bound wherever the output depends on project type
 * and owner kind.
 */
#include <gtest/gtest.h>

#include "base/text/SectionValue.h"
#include "LoadBlock.h"
#include "TestSupport.h"
#include "base/forms/RecordingPrinter.h"

using namespace qmx;
using qmx::test::Fixture;
using qmx::test::LoadBlock;
using qmx::test::Padded;
using qmx::test::Bound;
using qmx::test::Words;

// A default record's block matches the fixture byte for byte.
TEST(UniversalRecord, NewRecordSavesItsBlock) {
  clsQMXUniInput r;
  EXPECT_EQ(r.Data_Save(), Fixture("universal_new.blk"));
}

// Values at the edges of float precision and a gain with many digits must be saved so that loading
// them back writes the same block. Loading rejects a bad boolean and an unknown key.
TEST(UniversalRecord, BlockLoadsBackInAnyOrderAndKeepsValuesToTheirPrecision) {
  clsQMXUniInput a;
  a.MyName = "Press";
  a.MinVolts = 0.1f;
  a.MaxVolts = 1234567.f;
  a.MinLimit = 1e-7f;
  a.InputSelection = 7;
  a.VoltageRange = 3;
  a.Gain = 0.07824000000001;
  a.Offset = -25.5;
  a.Units = "bar g";
  a.EnableMaxCurrent = true;
  a.SetEngUnitHighValue(100);
  a.SetInputLowValue(-3);
  std::string block = a.Data_Save();
  EXPECT_NE(block.find("        .MinLimit      = 1E-07\r\n"), std::string::npos);
  EXPECT_NE(block.find("        .Gain          = 0.07824000000001\r\n"), std::string::npos);
  // Reversed line order loads the same record.
  std::string reversed;
  size_t start = 0;
  while (start < block.size()) {
    size_t e = block.find("\r\n", start);
    reversed = block.substr(start, e - start + 2) + reversed;
    start = e + 2;
  }
  clsQMXUniInput b;
  LoadBlock(b, reversed);
  EXPECT_EQ(b.Data_Save(), block);
  EXPECT_THROW(b.Data_Load(".EnableMaxCurrent", "Yes"), SectionValueError);
  EXPECT_THROW(b.Data_Load(".Min", "x"), SectionValueError);
  // The lower-case key neither throws nor sets MinVolts, which keeps its loaded 0.1.
  b.Data_Load(".min", "7");  // keys compare exactly
  EXPECT_EQ(b.MinVolts, 0.1f);
}

// Each range spans 0 to 1023 counts, rounded half to even: 2.5 on 0 to 5 V gives 511.5, rounded to
// 512, and on range 3, 4 x 1023 / 22 = 186 and 20 x 1023 / 22 = 930.
TEST(UniversalRecord, CountsOfTheFourRanges) {
  struct Case {
    int range;
    float value;
    int count;
  } cases[] = {{1, 0, 0},   {1, 2.5f, 512}, {1, 5, 1023},  {0, -1, 0},    {0, 0, 512},
               {0, 1, 1023}, {2, 10, 1023}, {3, 4, 186},  {3, 20, 930}};
  for (const Case& c : cases) {
    EXPECT_EQ(InputText::RoundEven(clsQMXUniInput::Value_To_Count(c.value, c.range)), c.count)
        << c.range << " " << c.value;
  }
}

// The master image is three names padded to 16, six words, the offset, gain and units texts of 8
// characters each, then nine words. The last word is 32, the configuration word of a default
// record. Building the image also trims MyName.
TEST(UniversalRecord, NewMasterRecordMemoryWords) {
  auto r = Bound<clsQMXUniInput>(ProjectType::Qmx710, OwnerKind::Master);
  r.MyName = " Uni_1 ";
  r.LowerName = "LowerUni_1";
  r.UpperName = "UpperUni_1";
  std::string expected = Padded("Uni_1", 16) + Padded("LowerUni_1", 16) + Padded("UpperUni_1", 16) +
                         Words({0, 1023, 0, 1023, 0, 1023}) + "0       " + "1       " + "Unscaled" +
                         Words({512, 51, 0, 0, 0, 0, 60, 300, 32});
  EXPECT_EQ(r.Mem(), expected);
  EXPECT_EQ(r.MyName, "Uni_1");
}

// One 16-character name, four words, three 8-character texts and ten words make 68 bytes, or 34
// words. The last is 32 + 1536, the configuration word of type 7 on range 1.
TEST(UniversalRecord, MixedIoRecordIsThirtyFourWords) {
  auto r = Bound<clsQMXUniInput>(ProjectType::Qmx710, OwnerKind::MixedIO);
  r.InputSelection = 7;
  r.MinVolts = 50;
  r.DeadBand = 5;
  r.LowerRampUp = 0.5f;
  // Duty cycle: span and centre as percent x 1023 / 100 (50 -> 511.5 -> 512,
  // 5 -> 51.15 -> 51, 2.5 -> 25.575 -> 26); word 32 is 0.
  std::string expected = Padded("", 16) + Words({512, 51, 0, 51}) + "0       " + "1       " +
                         "Unscaled" + Words({26, 51, 50, 0, 0, 0, 60, 300, 0, 32 + 1536});
  std::string m = r.Mem();
  ASSERT_EQ(m.size(), 68u);
  EXPECT_EQ(m, expected);
}

TEST(UniversalRecord, ConfigurationWord) {
  struct Case {
    int16_t invert, ramps, centre, sel, range, digEnabled, digDir;
    // Each expected word is written as a sum of parts, so a case shows what its fields add: the
    // last case differs from the first only by the digital input and adds 128.
    int word;
  } cases[] = {
      {0, 0, 0, 0, 1, 0, 1, 32},        {1, 1, 1, 0, 0, 0, 1, 7},
      {0, 0, 0, 3, 2, 0, 1, 24 + 64},   {0, 0, 0, 6, 1, 0, 1, 1024 + 32},
      {0, 0, 0, 7, 3, 1, 1, 1536 + 96 + 128 + 256}, {0, 0, 0, 0, 1, 1, 0, 32 + 128},
  };
  for (const Case& c : cases) {
    clsQMXUniInput r;
    r.InvertOutput = c.invert;
    r.RampsEnabled = c.ramps;
    r.CenterEnabled = c.centre;
    r.InputSelection = c.sel;
    r.VoltageRange = c.range;
    r.DigitalInputEnabled = c.digEnabled;
    r.DigitalInputDir = c.digDir;
    EXPECT_EQ(r.ConfigWord(), c.word) << c.sel << "/" << c.range;
  }
}

// Range codes -1 and 4 make the image throw instead of being encoded.
TEST(UniversalRecord, RangeOutsideTheFourCodesIsNeverEncoded) {
  auto r = Bound<clsQMXUniInput>(ProjectType::Qmx707, OwnerKind::Master);
  r.VoltageRange = -1;
  EXPECT_THROW(r.Mem(), SectionValueError);
  r.VoltageRange = 4;
  EXPECT_THROW(r.Mem(), SectionValueError);
}

// The offset text sits at byte 60 and the gain text at byte 68, 8 characters each. A value too
// wide is cut to four digits and an exponent, so -123456789 becomes -1235E+5, while 12345.678 fits
// as 12345.68.
TEST(UniversalRecord, GainAndOffsetTextsKeepTheirMagnitude) {
  auto r = Bound<clsQMXUniInput>(ProjectType::Qmx710, OwnerKind::Master);
  r.Gain = 0.0978000000000001;
  r.Offset = -123456789.0;
  std::string m = r.Mem();
  EXPECT_EQ(m.substr(60, 8), "-1235E+5");
  EXPECT_EQ(m.substr(68, 8), "0.0978  ");
  r.Gain = 1.23456789e-5;
  r.Offset = 12345.678;
  m = r.Mem();
  EXPECT_EQ(m.substr(60, 8), "12345.68");
  EXPECT_EQ(m.substr(68, 8), "1.235E-5");
}

TEST(UniversalRecord, DeclarationsOfTheFirstMasterInput) {
  auto r = Bound<clsQMXUniInput>(ProjectType::Qmx710, OwnerKind::Master);
  r.MyName = "Uni_1";
  r.LowerName = "LowerUni_1";
  r.UpperName = "UpperUni_1";
  // Hdr2 is called before Hdr and takes its own number.
  r.Hdr2(353);
  int32_t a = 34;
  EXPECT_EQ(r.Hdr(a), Fixture("universal_uni1.hdr"));
  // Hdr advances the address by nine, from 34 to 43.
  EXPECT_EQ(a, 43);
}

TEST(UniversalRecord, DeclarationVariants) {
  auto r = Bound<clsQMXUniInput>(ProjectType::Qmx710, OwnerKind::Master);
  int32_t a = 52;
  // Even an unnamed record moves the address on by nine.
  EXPECT_EQ(r.Hdr(a), "\r\n");  // unnamed: one empty line, still nine words on
  EXPECT_EQ(a, 61);
  r.MyName = "U";
  r.Index = 2;
  r.InputSelection = 6;
  r.CenterEnabled = 1;
  r.UpperName = "Up";
  r.Hdr2(100);
  a = 52;
  std::string h = r.Hdr(a);
  // Type 6 declares its word as a counter and type 1 as RealRPM. With no lower name only the upper
  // half is declared, and the ramp takes the upper name. Index 2 shows as 3 in the bit name.
  EXPECT_NE(h.find("Unsigned Int U.Counter  @003B\r\n"), std::string::npos);
  EXPECT_NE(h.find("Unsigned Int Up   @0036\r\n"), std::string::npos);
  EXPECT_EQ(h.find("@0035"), std::string::npos);  // no lower half
  EXPECT_NE(h.find("Unsigned Int Up.RampUp   @0092\r\n"), std::string::npos);
  EXPECT_EQ(h.find("U.RampUp"), std::string::npos);
  EXPECT_NE(h.find("#Bit U.LOS      QMX710.UAI3Bits0.7\r\n"), std::string::npos);
  r.InputSelection = 1;
  a = 52;
  EXPECT_NE(r.Hdr(a).find("Unsigned Int U.RealRPM  @003B\r\n"), std::string::npos);
}

TEST(UniversalRecord, DecodesItselfFromAnImage) {
  auto made = Bound<clsQMXUniInput>(ProjectType::Qmx710, OwnerKind::Master);
  made.Index = 1;
  made.MyName = "Flow";
  made.LowerName = "Lo";
  made.UpperName = "Hi";
  made.CenterEnabled = 1;
  made.RampsEnabled = 1;
  made.InvertOutput = 1;
  made.VoltageRange = 1;
  made.MinVolts = 1;
  made.MaxVolts = 5;
  made.CenterVolts = 2.5f;
  made.MinRefVolts = 0.5f;
  made.DeadBand = 5;
  made.LowerRampUp = 1.5f;
  made.PulsesPerRev = 12;
  made.PulseTimeOut = 0.25f;
  made.Gain = 0.5;
  made.Offset = -2;
  made.Units = "l/min";
  made.DigitalInputEnabled = 1;
  made.DigitalInputDir = 0;
  auto first = Bound<clsQMXUniInput>(ProjectType::Qmx710, OwnerKind::Master);
  // The record at index 1 is decoded from the slot that follows another master record's image.
  std::string image = Words({544, 4, 0, 0}) + std::string(2 * 349, '\0') + first.Mem() + made.Mem();
  auto back = Bound<clsQMXUniInput>(ProjectType::Qmx710, OwnerKind::Master);
  back.Index = 1;
  // This value is not in the image, so decoding must leave it at 40.
  back.MilliAmpsUsedFromReference = 40;
  back.UnCodeMem(image);
  EXPECT_EQ(back.MyName, "Flow");
  EXPECT_EQ(back.LowerName, "Lo");
  EXPECT_EQ(back.UpperName, "Hi");
  // Span values come back at count precision: 1 V was stored as 205 counts, read as 205 x 5 /
  // 1023.
  EXPECT_FLOAT_EQ(back.MinVolts, static_cast<float>(205 * 5.0 / 1023));
  EXPECT_FLOAT_EQ(back.MaxVolts, 5);
  EXPECT_FLOAT_EQ(back.CenterVolts, static_cast<float>(512 * 5.0 / 1023));
  EXPECT_FLOAT_EQ(back.MinRefVolts, static_cast<float>(102 * 5.0 / 1023));
  // The 5% dead band was stored as 51 counts and reads back as 51 x 100 / 1023.
  EXPECT_FLOAT_EQ(back.DeadBand, static_cast<float>(51 * 100.0 / 1023));
  EXPECT_FLOAT_EQ(back.LowerRampUp, 1.5f);
  EXPECT_FLOAT_EQ(back.PulseTimeOut, 0.25f);
  EXPECT_EQ(back.PulsesPerRev, 12);
  EXPECT_EQ(back.Gain, 0.5);
  EXPECT_EQ(back.Offset, -2);
  EXPECT_EQ(back.Units, "l/min");
  EXPECT_EQ(back.InvertOutput, 1);
  EXPECT_EQ(back.RampsEnabled, 1);
  EXPECT_EQ(back.CenterEnabled, 1);
  EXPECT_EQ(back.DigitalInputEnabled, 1);
  EXPECT_EQ(back.DigitalInputDir, 0);
  EXPECT_EQ(back.MilliAmpsUsedFromReference, 40);
  // Duty cycle types come back from their percent counts.
  made.InputSelection = 7;
  made.MinVolts = 10;
  made.CenterVolts = 50;
  // For duty cycle types, decoding reads the counts back as percents.
  image = Words({544, 4, 0, 0}) + std::string(2 * 349, '\0') + first.Mem() + made.Mem();
  back.UnCodeMem(image);
  EXPECT_EQ(back.InputSelection, 7);
  EXPECT_NEAR(back.MinVolts, 10, 0.05);
  EXPECT_NEAR(back.CenterVolts, 50, 0.05);
}

// Data_Print(10) gives the full block, reference limits included. Print sends the same ten lines
// one at a time, without their line ends.
TEST(UniversalRecord, DataSheetBlockOfAnAnalogInput) {
  clsQMXUniInput r;
  r.MyName = "Uni_1";
  std::string expected =
      "\r\n"
      "1: Uni_1\t\tOutput Inverted = False\r\n"
      "     Range: 0 v to 5 v\t     Min = 0 v\tMin Limit = 0 v\tRef Min Limit = 0 v\r\n"
      "     Max = 5 v\tMax Limit = 5 v\tRef Max Limit = 5 v\r\n"
      "     Center Disabled\r\n"
      "     Ramps Disabled\r\n"
      "     Digital Input Disabled\r\n"
      "     Using Refernce Voltage\r\n"
      "     Maximum current used is 0\r\n"
      "     Gain: 1\tOffset: 0\tUnits: Unscaled\r\n";
  EXPECT_EQ(r.Data_Print(10), expected);
  // The mixed I/O module's inputs print without reference limits.
  std::string mixed = r.Data_Print(50);
  EXPECT_NE(mixed.find("     Range: 0 v to 5 v\t     Min = 0 v\tMin Limit = 0 v\t\r\n"), std::string::npos);
  RecordingPrinter printer;
  r.Print(printer, 10);
  ASSERT_EQ(printer.Texts.size(), 10u);
  EXPECT_EQ(printer.Texts[1], "1: Uni_1\t\tOutput Inverted = False");
}

// An rpm input printed for owner 50 shows rpm units, pulses per revolution and the time-out, and
// ends there. An analog input on range 3 prints mA, and the centre, ramp and digital input lines
// follow once they are enabled.
TEST(UniversalRecord, DataSheetVariants) {
  clsQMXUniInput r;
  r.InputSelection = 1;
  r.VoltageRange = 3;
  r.MinVolts = 100;
  r.MaxVolts = 3000;
  EXPECT_EQ(r.Data_Print(50),
            "\r\n1: \t\tOutput Inverted = False\r\n"
            "     Range: 0 v to 5 v\t     Min = 100 rpm\tMin Limit = 0 rpm\tPulses Per Rev = 60\r\n"
            "     Max = 3000 rpm\tMax Limit = 5 rpm\tPulseTimeOut = 3 s\r\n");
  r.InputSelection = 0;
  r.CenterEnabled = 1;
  r.RampsEnabled = 1;
  r.DigitalInputEnabled = 1;
  r.DigitalInputDir = 0;
  r.UsingRefVoltage = 0;
  std::string s = r.Data_Print(50);
  EXPECT_NE(s.find("     Min = 100 mA\tMin Limit = 0 mA\tRef Min Limit = 0 v\r\n"), std::string::npos);
  EXPECT_NE(s.find("     Lower Name: \tCenter: 2.5 v\r\n     Upper Name: \tDeadBand: 5 %\r\n"),
            std::string::npos);
  EXPECT_NE(s.find("     Lower Ramp Down: 0 s\t     Lower Ramp Up: 0 s\r\nUpper Ramp Down: 0 s\tUpper Ramp Up: 0 s\r\n"),
            std::string::npos);
  EXPECT_NE(s.find("     Digital Input Active Low\r\n     Not Using Reference Voltage\r\n"), std::string::npos);
}
