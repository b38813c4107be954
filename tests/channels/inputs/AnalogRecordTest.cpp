/*
 * Checks the analog input record against fixed expectations for each of its outputs: the saved
 * key-value block and its reload, the memory image sent to the controller, the header
 * declarations, decoding back out of a controller image, and the printed data sheet. Records are
 * either default-constructed or bound to a project type and owner kind first. The owner kind
 * decides the image layout: a master image is 102 bytes with its centre word at byte 84, and a
 * mixed-IO image is 68 bytes with it at byte 48.
 */
#include <gtest/gtest.h>

#include "base/text/SectionValue.h"
#include "LoadBlock.h"
#include "TestSupport.h"

using namespace qmx;
using qmx::test::Fixture;
using qmx::test::LoadBlock;
using qmx::test::Padded;
using qmx::test::Bind;
using qmx::test::Bound;
using qmx::test::Words;

TEST(AnalogRecord, NewRecordSavesItsBlock) {
  clsQMXAnaIn r;
  // A default record must reproduce the stored fixture text exactly, so any change to a default
  // value or to the block's wording shows up here.
  EXPECT_EQ(r.Data_Save(), Fixture("analog_new.blk"));
}

TEST(AnalogRecord, BlockLoadsBack) {
  clsQMXAnaIn a;
  a.MyName = "Ana_1";
  a.MinVolts = 0.5f;
  a.MaxVolts = 4.5f;
  a.CenterEnabled = 1;
  a.LowerName = "L";
  a.InvertOutput = 2;
  a.Gain = 0.12225;
  a.Offset = -25;
  a.MilliAmpsUsedFromReference = 12;
  a.SetEngUnitHighValue(100);
  a.SetInputHighValue(5);
  clsQMXAnaIn b;
  // Reloading b from a's block and saving again must give the same text, so every key the block
  // writes has to be read back by Data_Load.
  LoadBlock(b, a.Data_Save());
  EXPECT_EQ(b.Data_Save(), a.Data_Save());
  EXPECT_EQ(b.InvertOutput, 2);
  // InvertOutput keeps the value 2 through the round trip, but the sheet still prints that stored
  // 2 as False.
  EXPECT_NE(b.Data_Print(10).find("Output Inverted = False"), std::string::npos);
  // The text 2.5 is read as 2, and a value too large for the field throws instead of being stored.
  b.Data_Load(".RefmA", "2.5");
  EXPECT_EQ(b.MilliAmpsUsedFromReference, 2);
  EXPECT_THROW(b.Data_Load(".RefmA", "99999"), SectionValueError);
}

TEST(AnalogRecord, NewMasterRecordMemoryWords) {
  auto r = Bound<clsQMXAnaIn>(ProjectType::Qmx710, OwnerKind::Master);
  r.MyName = "Ana_1";
  // A fresh master image has the name in 16 bytes, then 32 blank bytes, six words, three
  // 8-character text fields and nine words, 102 bytes in all.
  std::string expected = Padded("Ana_1", 16) + Padded("", 32) + Words({0, 1023, 0, 1023, 0, 1023}) +
                         "0       " + "1       " + "Unscaled" + Words({512, 51, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(r.Mem(), expected);
}

TEST(AnalogRecord, MixedIoRecordAndEdgeValues) {
  auto r = Bound<clsQMXAnaIn>(ProjectType::Qmx710, OwnerKind::MixedIO);
  r.MinVolts = 0.5f;        // 102.3 rounds to 102
  r.LowerRampUp = 0.005f;   // 0.4999999 rounds down
  r.LowerRampDown = 1.5f;
  r.InvertOutput = 1;
  r.DigitalInputEnabled = 1;
  r.DigitalInputDir = 1;
  // A count is the voltage times 204.6, so 0.5 V gives 102.3 and is stored as 102. LowerRampDown
  // 1.5 becomes 150 and LowerRampUp 0.005 becomes 0, so ramps are stored in hundredths. The last
  // word carries the three flags set above as 1 + 128 + 256.
  std::string expected = Padded("", 16) + Words({102, 1023, 0, 1023}) + "0       " +
                         "1       " + "Unscaled" + Words({512, 51, 0, 150, 0, 0, 0, 0, 0, 1 + 128 + 256});
  std::string m = r.Mem();
  ASSERT_EQ(m.size(), 68u);
  EXPECT_EQ(m, expected);

  // A negative count is stored in two's complement: -0.5 volts gives -102,
  // the word 65434 (bytes 9A FF).
  r.MaxVolts = -0.5f;
  // Bytes 18 and 19 are the second word after the 16-byte name, which holds MaxVolts in a mixed-IO
  // image.
  EXPECT_EQ(r.Mem().substr(18, 2), std::string("\x9A\xFF"));
  // A count beyond a word is refused, never wrapped: 320.5 volts would reach
  // the controller as 38, -161 volts as 32596.
  for (float volts : {-161.0f, 320.5f}) {
    r.MaxVolts = volts;
    try {
      // The message gives the channel, the key and the rounded count. 320.5 × 204.6 = 65574.3
      // gives 65574, and -161 × 204.6 gives -32941; both lie outside -32768 to 65535.
      r.CheckMemoryWords();
      ADD_FAILURE() << volts;
    } catch (const SectionValueError& e) {
      EXPECT_EQ(std::string(e.what()),
                "Analog input 1: .MaxVolts gives the memory word " +
                    std::string(volts < 0 ? "-32941" : "65574") + ", which lies outside -32768 to 65535");
    }
    // Mem runs the same check, so an out-of-range image is never built.
    EXPECT_THROW(r.Mem(), SectionValueError);
  }
  // The highest count that fits: 320.3 volts gives 65533.
  r.MaxVolts = 320.3f;
  // 320.3 × 204.6 = 65533.4, which rounds to 65533 and fits in a word.
  EXPECT_NO_THROW(r.CheckMemoryWords());
}

// The controller reads the centre word only while the centre is on. Off,
// every centre the dialog's Center box takes (0 to 2000 V) is stored as the
// low 16 bits of its count; on, or beyond the box (a hand edit), a count
// beyond a word is refused as every other.
TEST(AnalogRecord, ACentreThatIsOffTakesTheLowBitsOfItsCount) {
  struct Case {
    OwnerKind owner;
    int16_t centreOn;
    float volts;
    int word;  // the word stored, -1 for a refusal
  };
  // With the centre off, 500 V gives 102300, stored as 102300 − 65536 = 36764. 2000 V gives 409200
  // − 6 × 65536 = 15984. 2.5 V gives 511.5, stored as 512, the same value a fresh image holds
  // there.
  const Case cases[] = {
      {OwnerKind::Master, 0, 500, 36764},  // 102300 is stored as its low 16 bits
      {OwnerKind::MixedIO, 0, 500, 36764},
      {OwnerKind::Master, 0, 2000, 15984},  // 409200
      {OwnerKind::MixedIO, 0, 320.3f, 65533},  // a word as it stands
      {OwnerKind::Master, 0, 2.5f, 512},
      {OwnerKind::Master, 1, 500, -1},
      {OwnerKind::MixedIO, 1, 500, -1},
      {OwnerKind::Master, 0, 2000.5f, -1},  // beyond the box
      {OwnerKind::MixedIO, 0, -161, -1},
  };
  for (const Case& c : cases) {
    auto r = Bound<clsQMXAnaIn>(ProjectType::Qmx710, c.owner);
    r.CenterEnabled = c.centreOn;
    r.CenterVolts = c.volts;
    const std::size_t at = c.owner == OwnerKind::Master ? 84 : 48;
    const std::string where = std::to_string(c.volts) + (c.centreOn ? " on" : " off");
    // A refusal makes both the check and Mem throw, so building the image directly cannot bypass
    // it.
    if (c.word >= 0) {
      EXPECT_NO_THROW(r.CheckMemoryWords()) << where;
      EXPECT_EQ(r.Mem().substr(at, 2), Words({c.word})) << where;
    } else {
      EXPECT_THROW(r.CheckMemoryWords(), SectionValueError) << where;
      EXPECT_THROW(r.Mem(), SectionValueError) << where;
    }
  }
}

TEST(AnalogRecord, DeclarationsOfTheFirstMasterInputInType707) {
  auto r = Bound<clsQMXAnaIn>(ProjectType::Qmx707, OwnerKind::Master);
  r.MyName = "Ana_1";
  // Hdr2 is called before each Hdr. Hdr moves rAdr on by 9 for one input: from 7 to 16 here, and
  // from 16 to 25 in the next test.
  r.Hdr2(200);
  int32_t rAdr = 7;
  EXPECT_EQ(r.Hdr(rAdr), Fixture("analog_ana1_707.hdr"));
  EXPECT_EQ(rAdr, 16);
  // Under type 710 the same record declares nothing named .data1.
  r.Type = ProjectType::Qmx710;
  r.Hdr2(200);
  EXPECT_EQ(r.Hdr(rAdr).find(".data1"), std::string::npos);
}

TEST(AnalogRecord, HalfNamesAndUnnamedInput) {
  auto r = Bound<clsQMXAnaIn>(ProjectType::Qmx710, OwnerKind::Master);
  r.Hdr2(200);
  int32_t rAdr = 16;
  // An unnamed input writes only a line break, yet it still advances rAdr by 9.
  EXPECT_EQ(r.Hdr(rAdr), "\r\n");
  EXPECT_EQ(rAdr, 25);
  r.MyName = "A";
  r.Index = 1;
  r.CenterEnabled = 1;
  r.UpperName = "AU";
  r.Hdr2(251);
  rAdr = 16;
  std::string h = r.Hdr(rAdr);
  EXPECT_NE(h.find("Unsigned Int AU   @0012\r\n"), std::string::npos);
  EXPECT_EQ(h.find("@0011"), std::string::npos);
  // Addresses are written as four hex digits: 297 is 0x129.
  EXPECT_NE(h.find("Unsigned Int AU.RampUp   @0129\r\n"), std::string::npos);  // 251 + 46
  EXPECT_EQ(h.find("A.RampUp"), std::string::npos);
  // The deadband bit is still declared under the record's own name A, not the upper name.
  EXPECT_NE(h.find("#Bit A.Deadband QMX710.AI2Bits0.6\r\n"), std::string::npos);
  // A mixed-IO owner declares no ramp addresses.
  r.Owner = OwnerKind::MixedIO;
  r.Hdr2(251);
  rAdr = 16;
  EXPECT_EQ(r.Hdr(rAdr).find("RampUp"), std::string::npos);
}

TEST(AnalogRecord, DecodesTheThirdInputFromByte604) {
  auto made = Bound<clsQMXAnaIn>(ProjectType::Qmx710, OwnerKind::Master);
  made.Index = 2;
  made.MyName = "Ana_3";
  made.MinVolts = 2.5f;
  made.CenterEnabled = 1;
  made.RampsEnabled = 1;
  made.DigitalInputEnabled = 1;
  made.DigitalInputDir = 0;
  made.UpperRampDown = 2;
  made.Gain = 2.5;
  // Word 1 holds 4, which points the decoder at byte 8. The zero padding then puts the third
  // 102-byte master image at byte 604.
  std::string image = Words({544, 4, 0, 0}) + std::string(604 - 8, '\0') + made.Mem();
  auto back = Bound<clsQMXAnaIn>(ProjectType::Qmx710, OwnerKind::Master);
  back.Index = 2;
  back.UnCodeMem(image);
  EXPECT_EQ(back.MyName, "Ana_3");
  // Decoding divides the stored count by 204.6, so 2.5 V comes back from 512 as 512 / 204.6 =
  // 2.502444.
  EXPECT_FLOAT_EQ(back.MinVolts, 2.502444f);
  EXPECT_FLOAT_EQ(back.UpperRampDown, 2);
  EXPECT_EQ(back.Gain, 2.5);
  EXPECT_EQ(back.CenterEnabled, 1);
  EXPECT_EQ(back.RampsEnabled, 1);
  EXPECT_EQ(back.DigitalInputEnabled, 1);
  EXPECT_EQ(back.DigitalInputDir, 0);
  // With one byte short of the whole record, decoding throws std::out_of_range.
  image.resize(image.size() - 1);
  EXPECT_THROW(back.UnCodeMem(image), std::out_of_range);
}

TEST(AnalogRecord, DataSheetFollowsTheOwnersKind) {
  clsQMXAnaIn r;
  r.MyName = "Ana_1";
  r.RampsEnabled = 1;
  r.UsingRefVoltage = 0;
  std::string master =
      "\r\n"
      "1: Ana_1\t\tOutput Inverted = False\r\n"
      "     Min = 0 v\tMin Limit = 0 v\tRef Min Limit = 0 v\r\n"
      "     Max = 5 v\tMax Limit = 5 v\tRef Max Limit = 5 v\r\n"
      "     Center Disabled\r\n"
      "     Lower Ramp Down: 0 s\t     Lower Ramp Up: 0 s\r\n"
      "     Digital Input Disabled\r\n"
      "     Not Using Reference Voltage\r\n"
      "     Gain: 1\tOffset: 0\tUnits: Unscaled\r\n";
  // The kind comes from the caller, whatever owner the record is bound to.
  Bind(r, ProjectType::Qmx710, OwnerKind::MixedIO);
  // Data_Print(10) gives the full master sheet even though the record is bound as mixed-IO.
  // Data_Print(50) drops the reference-limit columns but keeps their tab before each line break.
  EXPECT_EQ(r.Data_Print(10), master);
  std::string mixed = r.Data_Print(50);
  EXPECT_NE(mixed.find("     Min = 0 v\tMin Limit = 0 v\t\r\n     Max = 5 v\tMax Limit = 5 v\t\r\n"),
            std::string::npos);
}
