/*
 * Checks the digital input record: its saved block and reload through Data_Load, the rules for
 * reading numbers from a file, the 18-byte memory record of name and configuration word, its bit
 * declaration, its decoding from a master's image, and its data-sheet row. The configuration word
 * keeps the debounce, in tenths, in its low ten bits, with flag bits above it. A value from a file
 * that cannot fit its field is refused on load.
 */
#include <gtest/gtest.h>

#include "base/text/SectionValue.h"
#include "TestSupport.h"
#include "channels/inputs/InputText.h"
#include "channels/inputs/clsQMXDigIn.h"
#include "base/text/clsLine.h"

using namespace qmx;
using qmx::test::Fixture;
using qmx::test::Padded;
using qmx::test::Bound;
using qmx::test::Words;

TEST(DigitalRecord, NewRecordSavesItsSixteenLineBlock) {
  clsQMXDigIn r;
  EXPECT_EQ(r.Data_Save(), Fixture("digital_new.blk"));
}

TEST(DigitalRecord, BlockLoadsBackEveryField) {
  clsQMXDigIn a;
  a.MyName = "Pump";
  a.Debounce = 250;
  a.InputPol = 1;
  a.Toggle = 2;
  a.Enable = 1;
  a.InputType = 1;
  a.PulseTimeOut = 3;
  a.PulsesPerRev = 4;
  a.RPMCallibrationMin = 100;
  a.RPMCallibrationMax = 2000;
  a.RPMLimitMin = 50;
  a.RPMLimitMax = 2500;
  clsQMXDigIn b;
  std::string block = a.Data_Save();
  size_t start = 0;
  // Each CRLF-ended line that has an equals sign is split there, and its key and value are trimmed
  // and passed to Data_Load.
  while (start < block.size()) {
    size_t e = block.find("\r\n", start);
    std::string line = block.substr(start, e - start);
    size_t eq = line.find('=');
    if (eq != std::string::npos)
      b.Data_Load(InputText::Trim(line.substr(0, eq)), InputText::Trim(line.substr(eq + 1)));
    start = e + 2;
  }
  EXPECT_EQ(b.Data_Save(), block);
  EXPECT_EQ(b.PulsesPerRev, 4);
  // Data_Load ignores .Index, so b keeps 0.
  EXPECT_EQ(b.Index, 0);  // the owner reads .Index
}

TEST(DigitalRecord, ReadingRoundsHalvesToEvenIgnoresUnknownKeysAndRefusesBadNumbers) {
  clsQMXDigIn r;
  // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  r.Data_Load(".Debounce", "2.5");
  EXPECT_EQ(r.Debounce, 2);
  r.Data_Load(".Debounce", "3.5");
  EXPECT_EQ(r.Debounce, 4);
  r.Data_Load(".PulseTimeOut", "7");  // only ".PulseTimeout" is a key
  EXPECT_EQ(r.PulseTimeOut, 0);
  r.Data_Load(".Index", "5");
  EXPECT_EQ(r.Index, 0);
  // Text that is not a number, and 32768, which is beyond a 16-bit value, both throw.
  EXPECT_THROW(r.Data_Load(".Toggle", "abc"), SectionValueError);
  EXPECT_THROW(r.Data_Load(".Toggle", "32768"), SectionValueError);
}

TEST(DigitalRecord, ValuesBeyondTheirWordsAreRefusedFromAFile) {
  // The debounce goes in tenths into a ten-bit field; the pulse settings go
  // into words of the master's runtime block (the time-out in tenths). A
  // value beyond them is refused with the line, and the field keeps its
  // value.
  struct Case {
    const char* key;
    const char* value;
    const char* message;
  } cases[] = {
      {".Debounce", "20000", "\".Debounce\" needs a whole number from 0 to 10230, not \"20000\""},
      {".Debounce", "-100", "\".Debounce\" needs a whole number from 0 to 10230, not \"-100\""},
      {".PulseTimeout", "6554", "\".PulseTimeout\" needs a whole number from 0 to 6553, not \"6554\""},
      {".PulsesPerRev", "-4", "\".PulsesPerRev\" needs a whole number from 0 to 32767, not \"-4\""},
      {".RPMLimitMax", "-1", "\".RPMLimitMax\" needs a whole number from 0 to 32767, not \"-1\""},
  };
  for (const Case& c : cases) {
    clsQMXDigIn r;
    try {
      r.Data_Load(c.key, c.value);
      ADD_FAILURE() << c.key << " " << c.value;
    } catch (const SectionValueError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // A refused value leaves every field at its default, as the unchanged saved block shows.
    EXPECT_EQ(r.Data_Save(), clsQMXDigIn().Data_Save()) << c.key;
  }
  // The edges are taken.
  clsQMXDigIn r;
  // 10230 is 1023 tenths, the largest value the ten-bit field holds. 6553 is the largest time-out
  // because 6553 × 10 = 65530 still fits a word, while 6554 × 10 = 65540 does not.
  r.Data_Load(".Debounce", "10230");
  r.Data_Load(".PulseTimeout", "6553");
  EXPECT_EQ(r.Debounce, clsQMXDigIn::MaxDebounce);
  EXPECT_EQ(r.PulseTimeOut, 6553);
  EXPECT_EQ(r.ConfigWord(), 1023);
  r.Debounce = 32767;  // set by code: still no spill into the flag bits
  r.Toggle = 0;
  EXPECT_EQ(r.ConfigWord(), 1023);
}

TEST(DigitalRecord, MemoryRecordHoldsNameAndConfigurationWord) {
  // The debounce is stored in tenths, rounded half to even: 10 gives 1, 15 gives 1.5 and so 2, and
  // 25 gives 2.5 and so 2. Toggle 2 sets 8192, input types 1 and 2 set 2048 and 4096, and 250 with
  // polarity 1 and toggle 1 gives 25 + 49152.
  struct Case {
    int16_t debounce, pol, toggle, type;
    int word;
  } cases[] = {
      {10, 0, 0, 0, 1},
      {250, 1, 1, 0, 49177},
      {15, 0, 0, 0, 2},
      {25, 0, 0, 0, 2},
      {0, 0, 2, 0, 8192},
      {0, 0, 0, 1, 2048},
      {0, 0, 0, 2, 4096},
  };
  for (const Case& c : cases) {
    clsQMXDigIn r;
    // The name is trimmed before it is padded to 16 bytes, and a longer name is cut at 16.
    r.MyName = "  Dig_1 ";
    r.Debounce = c.debounce;
    r.InputPol = c.pol;
    r.Toggle = c.toggle;
    r.InputType = c.type;
    EXPECT_EQ(r.Mem(), Padded("Dig_1", 16) + Words({c.word})) << c.debounce << "/" << c.toggle;
  }
  clsQMXDigIn longName;
  longName.MyName = "ABCDEFGHIJKLMNOPQRS";
  EXPECT_EQ(longName.Mem().substr(0, 16), "ABCDEFGHIJKLMNOP");
}

TEST(DigitalRecord, DeclaresItsBitOnlyForTheMaster) {
  auto r = Bound<clsQMXDigIn>(ProjectType::Qmx710, OwnerKind::Master);
  r.MyName = "ABCDEFGHIJKLMNOPQRS";
  r.Index = 4;
  int32_t adr = 77;
  // The bit is declared under the full, uncut name, and Hdr leaves the address as it was.
  EXPECT_EQ(r.Hdr(adr), "#Bit ABCDEFGHIJKLMNOPQRS DIGBITS.4\r\n");
  EXPECT_EQ(adr, 77);
  // A mixed-IO owner declares no bit.
  r.Owner = OwnerKind::MixedIO;
  EXPECT_EQ(r.Hdr(adr), "");
  r.Owner = OwnerKind::Master;
  r.Type = ProjectType::Qmx707;
  EXPECT_EQ(r.Hdr(adr), "");  // index 3 to 7 in type 707
  r.Index = 2;
  EXPECT_EQ(r.Hdr(adr), "#Bit ABCDEFGHIJKLMNOPQRS DIGBITS.2\r\n");
  // Pulse input type 1 suppresses the declaration, and so does a blank name.
  r.InputType = 1;
  EXPECT_EQ(r.Hdr(adr), "");
  r.MyName = "   ";
  r.InputType = 0;
  EXPECT_EQ(r.Hdr(adr), "");
}

TEST(DigitalRecord, DecodesItselfFromTheMastersFrontBlock) {
  clsQMXDigIn made[2];
  made[1].Index = 1;
  made[1].MyName = "Door";
  made[1].Debounce = 15;
  made[1].InputPol = 1;
  made[1].Toggle = 2;
  made[1].InputType = 2;
  // Word 1 points at the master's block at word 4; digital records from B+124.
  std::string image = Words({544, 4, 0, 0});
  // 124 words of padding after the four header words put record 0 at B+124. Each record is 18
  // bytes, so index 1 starts 18 bytes later.
  image += std::string(2 * 124, '\0');
  image += made[0].Mem() + made[1].Mem();
  clsQMXDigIn back;
  back.Index = 1;
  back.PulsesPerRev = 9;
  back.UnCodeMem(image);
  EXPECT_EQ(back.MyName, "Door");
  // A debounce of 15 was stored as 2 tenths, so it decodes as 20.
  EXPECT_EQ(back.Debounce, 20);
  EXPECT_EQ(back.InputPol, 1);
  EXPECT_EQ(back.Toggle, 2);
  EXPECT_EQ(back.InputType, 2);
  // Fields outside the memory record, such as PulsesPerRev, keep their values.
  EXPECT_EQ(back.PulsesPerRev, 9);
  clsQMXDigIn beyond;
  beyond.Index = 2;
  // Index 2 would need bytes past the end of the image, so it throws.
  EXPECT_THROW(beyond.UnCodeMem(image), std::out_of_range);
}

TEST(DigitalRecord, DataSheetRow) {
  clsQMXDigIn r;
  r.Index = 0;
  r.MyName = "Dig_1";
  r.Debounce = 10;
  // The row shows Index + 1, the name padded or cut to 16 characters, the debounce, the polarity
  // as High or Low, and finally No or Yes. With polarity 1 and toggle 2 it reads Low and Yes.
  EXPECT_EQ(r.Data_Print(), "1: Dig_1           \t10     \tHigh\t\t\tNo \r\n");
  r.MyName = "ABCDEFGHIJKLMNOPQRS";
  r.InputPol = 1;
  r.Toggle = 2;
  r.Index = 7;
  EXPECT_EQ(r.Data_Print(), "8: ABCDEFGHIJKLMNOP\t10     \tLow \t\t\tYes\r\n");
}

TEST(DigitalRecord, TakesTheParsedLinesItsOwnerRoutes) {
  clsQMXDigIn r;
  for (const char* text : {"        .Name     = Start Button ", "        .Debounce = 40",
                           "    End Digital Input"}) {
    clsLine line;
    line.SetLine(text);
    // The clsLine overload takes raw file lines: the name loses its outer spaces but keeps the
    // inner one, and the End line is ignored without an error.
    r.Data_Load(line);
  }
  EXPECT_EQ(r.MyName, "Start Button");
  EXPECT_EQ(r.Debounce, 40);
}
