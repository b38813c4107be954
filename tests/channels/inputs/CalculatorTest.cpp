/*
 * Drives the gain and offset calculator window against a carrier record, through a fake platform
 * that collects message boxes. Each case opens the window on a carrier with a voltage-input range,
 * types two calibration points into four boxes and raises button events by name. Calculate fills
 * the gain and offset boxes. OK checks every box, writes the values to the carrier and closes the
 * window. Cancel closes it without writing anything.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "channels/inputs/frmQMX_Calculate.h"

using namespace qmx;

namespace {

struct Calc {
  test::FakePlatform fake;
  clsQMXCalculate carrier;
  frmQMX_Calculate window;
  // The range is put on the carrier before the window is pointed at it and captioned, because the
  // window reads the range as it opens.
  void open(int16_t range) {
    carrier.intVoltageInput = range;
    window.ClassPtr = &carrier;
    window.SetCaption("Gain / Offset Calculator ");
  }
  void enter(const char* hiIn, const char* hiEng, const char* loIn, const char* loEng) {
    window.Ctl("txtHEIn").SetText(hiIn);
    window.Ctl("txtHEEngUnits").SetText(hiEng);
    window.Ctl("txtLEIn").SetText(loIn);
    window.Ctl("txtLEEngUnits").SetText(loEng);
  }
};

}  // namespace

TEST(Calculator, LineThroughBothCalibrationPoints) {
  // With range 1 a count is 0.00489 units, so gain = (hiEng − loEng) × 0.00489 / (hiIn − loIn).
  // For example, 100 × 0.00489 / 5 = 0.0978. With a low input of 1, the gain is 100 × 0.00489 / 4
  // = 0.12225 and the offset is 100 − 0.12225 × 5 / 0.00489 = −25.
  struct Case {
    const char *hiIn, *hiEng, *loIn, *loEng, *gain, *offset;
  } cases[] = {
      {"5", "100", "0", "0", "0.0978", "0"},
      {"5", "100", "1", "0", "0.12225", "-25"},
      // The low engineering value is the line's value at the low count.
      {"5", "100", "0", "20", "0.07824", "20"},
      {"5abc", "100", "0", "0", "0.0978", "0"},  // the leading number of a text
  };
  for (const Case& c : cases) {
    Calc t;
    t.open(1);
    t.enter(c.hiIn, c.hiEng, c.loIn, c.loEng);
    t.window.Raise("cmdCalculate_Click");
    EXPECT_EQ(t.window.Ctl("txtGain").Text(), c.gain) << c.loEng;
    EXPECT_EQ(t.window.Ctl("txtOffset").Text(), c.offset) << c.loEng;
    // None of these inputs shows a message.
    EXPECT_TRUE(t.fake.Messages.empty());
  }
}

TEST(Calculator, LineReproducesBothEnds) {
  double gain = 0, offset = 0;
  // Compute takes the units per count, the high and low inputs, the high and low engineering
  // values, and the two outputs by reference, and returns whether it succeeded.
  ASSERT_TRUE(frmQMX_Calculate::Compute(0.02158, 20, 4, 300, -40, gain, offset));
  // Each input is first turned into counts by dividing by the units per count, and the line must
  // give back each engineering value from them.
  EXPECT_NEAR(gain * (20 / 0.02158) + offset, 300, 1e-9);
  EXPECT_NEAR(gain * (4 / 0.02158) + offset, -40, 1e-9);
}

TEST(Calculator, ZeroDivideShowsItsMessageAndKeepsTheResults) {
  // Equal inputs and two empty inputs both give a zero count span.
  for (auto [hi, lo] : {std::pair{"3", "3"}, std::pair{"", ""}}) {
    Calc t;
    t.open(1);
    t.enter("5", "100", "0", "0");
    t.window.Raise("cmdCalculate_Click");
    t.enter(hi, "100", lo, "0");
    t.window.Raise("cmdCalculate_Click");
    ASSERT_EQ(t.fake.MessageTexts(), std::vector<std::string>{"Calculation Error: Zero Divide is the likely cause."});
    EXPECT_EQ(t.fake.Messages[0].Buttons, MsgButtons::OK);
    // The failed calculation leaves the gain from the first, good calculation in place.
    EXPECT_EQ(t.window.Ctl("txtGain").Text(), "0.0978");
  }
}

TEST(Calculator, OpeningFollowsTheCarriersRange) {
  Calc a;
  // The out-of-range -1 opens as the 5 V range, with the other two options disabled, and is
  // written back to the carrier as 1.
  a.open(-1);
  EXPECT_EQ(a.window.Ctl("optUpTo5V").Value(), 1);
  EXPECT_FALSE(a.window.Ctl("optUpTo1V").Enabled);
  EXPECT_FALSE(a.window.Ctl("optUpTo20mA").Enabled);
  EXPECT_EQ(a.carrier.intVoltageInput, 1);
  EXPECT_EQ(a.window.Ctl("lblInputUnits").Caption, "Input Volts");
  EXPECT_DOUBLE_EQ(a.window.UnitsPerCount(), 0.00489);
  Calc b;
  // Range 3 is the 20 mA range, labelled in mA and with the 1 V option enabled.
  b.open(3);
  EXPECT_EQ(b.window.Ctl("optUpTo20mA").Value(), 1);
  EXPECT_EQ(b.window.Ctl("lblInputUnits").Caption, "Input mA's");
  EXPECT_TRUE(b.window.Ctl("optUpTo1V").Enabled);
  Calc c;
  // The unknown range 9 gives 0 units per count, so Calculate divides by zero and shows its one
  // message.
  c.open(9);
  EXPECT_EQ(c.window.UnitsPerCount(), 0);
  c.enter("5", "100", "0", "0");
  c.window.Raise("cmdCalculate_Click");
  EXPECT_EQ(c.fake.Messages.size(), 1u);
}

TEST(Calculator, OkHandsEverythingBackAndCancelNothing) {
  Calc t;
  t.carrier.InputHighValue = 5;
  t.carrier.EngUnitHighValue = 100;
  // Opening fills the boxes from the carrier's high values, while the low input and the gain start
  // at 0.
  t.open(1);
  EXPECT_EQ(t.window.Ctl("txtHEIn").Text(), "5");
  EXPECT_EQ(t.window.Ctl("txtHEEngUnits").Text(), "100");
  EXPECT_EQ(t.window.Ctl("txtLEIn").Text(), "0");
  EXPECT_EQ(t.window.Ctl("txtGain").Text(), "0");
  t.enter("4.5", "90", "0.5", "10");
  t.window.Raise("cmdCalculate_Click");
  t.window.Raise("cmdCancel_Click");
  EXPECT_FALSE(t.window.IsLoaded());
  EXPECT_FALSE(t.carrier.CalculationAccepted);
  EXPECT_EQ(t.carrier.Gain, 0);
  t.open(1);
  t.enter("4", "90", "1", "10");
  t.window.Raise("cmdCalculate_Click");
  t.window.Raise("cmdAccept_Click");
  EXPECT_FALSE(t.window.IsLoaded());
  EXPECT_TRUE(t.carrier.CalculationAccepted);
  // The inputs 4 and 1 become 4 / 0.00489 and 1 / 0.00489 counts, so the gain is the 80
  // engineering units spread over 3 / 0.00489 counts.
  EXPECT_NEAR(t.carrier.Gain, 80 / (3.0 / 0.00489), 1e-12);
  EXPECT_NEAR(t.carrier.Offset, 90 - t.carrier.Gain * (4.0 / 0.00489), 1e-9);
  EXPECT_EQ(t.carrier.InputHighValue, 4);
  EXPECT_EQ(t.carrier.InputLowValue, 1);
  EXPECT_EQ(t.carrier.EngUnitHighValue, 90);
  EXPECT_EQ(t.carrier.EngUnitLowValue, 10);
}

// The four values are whole numbers, as the record keeps them and the next
// opening shows them: a fraction, which Calculate uses as it stands, is
// refused at OK as a value beyond the range is, naming the box and leaving
// the focus in it; nothing reaches the carrier. A whole number written
// with a point or an exponent is taken.
TEST(Calculator, OkRefusesAFractionInEachOfTheFourBoxes) {
  struct Case {
    const char *hiIn, *hiEng, *loIn, *loEng;
    const char* box;  // the box refused, "" when OK takes them
    const char* what;
  } cases[] = {
      {"4.5", "90", "0", "10", "txtHEIn", "High End input value"},
      {"5", "90", "0.5", "10", "txtLEIn", "Low End input value"},
      {"5", "90.25", "0", "10", "txtHEEngUnits", "High End engineering value"},
      {"5", "90", "0", "-0.5", "txtLEEngUnits", "Low End engineering value"},
      {"5", "1e2", "0", "-10.0", "", ""},
  };
  for (const Case& c : cases) {
    Calc t;
    t.open(1);
    t.enter(c.hiIn, c.hiEng, c.loIn, c.loEng);
    t.window.Raise("cmdCalculate_Click");
    t.window.Raise("cmdAccept_Click");
    if (*c.box) {
      EXPECT_TRUE(t.window.IsLoaded()) << c.box;
      EXPECT_FALSE(t.carrier.CalculationAccepted) << c.box;
      EXPECT_EQ(t.fake.MessageTexts(),
                std::vector<std::string>{std::string(c.what) + ": please enter a whole number from -32768 to 32767."});
      EXPECT_EQ(t.window.Focus(), &t.window.Ctl(c.box));
    } else {
      EXPECT_FALSE(t.window.IsLoaded());
      EXPECT_TRUE(t.fake.Messages.empty());
      // The text 1e2 is taken as 100 and -10.0 as -10.
      EXPECT_EQ(t.carrier.EngUnitHighValue, 100);
      EXPECT_EQ(t.carrier.EngUnitLowValue, -10);
    }
  }
}

TEST(Calculator, OkWithABadBoxSaysSoAndWritesNothing) {
  Calc t;
  t.open(1);
  // A gain that is not a number is refused with its own message, not the whole-number range
  // message.
  t.window.Ctl("txtGain").SetText("abc");
  t.window.Raise("cmdAccept_Click");
  EXPECT_TRUE(t.window.IsLoaded());
  EXPECT_FALSE(t.carrier.CalculationAccepted);
  EXPECT_EQ(t.fake.MessageTexts(), std::vector<std::string>{"Gain: please enter a number."});
  t.window.Ctl("txtGain").SetText("1");
  // 40000 is above 32767, so the high input is refused even though the gain is now valid, and the
  // focus moves to that box.
  t.window.Ctl("txtHEIn").SetText("40000");
  t.window.Raise("cmdAccept_Click");
  EXPECT_FALSE(t.carrier.CalculationAccepted);
  EXPECT_EQ(t.fake.MessageTexts().back(),
            "High End input value: please enter a whole number from -32768 to 32767.");
  EXPECT_EQ(t.window.Focus(), &t.window.Ctl("txtHEIn"));
}
