// The one place that knows what a project-type switch sets in the master's
// records and what its way back gives back: a switch and its reverse with
// nothing edited give back the records whichever type they started in, a
// field edited between keeps its edit, and universal input 3 follows input
// 2 in quadrature through both.
#include <gtest/gtest.h>

#include <array>

#include "modules/master/MasterTypeSwitch.h"

namespace qmx::test {
namespace {

using Uni = std::array<clsQMXUniInput, MasterTypeSwitch::kUniversalCount>;

// A group 3 holding PWM settings, as a 707 file of the template holds it.
clsQMXOutGroup PwmGroup() {
  clsQMXOutGroup g;
  g.Index = 2;
  g.MyName = "PWM_3";
  g.OutAName = "HS5";
  g.OutBName = "HS6";
  g.MaxACur = 0.5f;
  g.MaxBCur = 0.75f;
  g.DitherHz = 100;
  g.CurrentP = 10;
  g.CurrentI = 12;
  g.ProcessSelection = 1;
  g.ProcessP = 20;
  g.RampAUp = 1.5f;
  return g;
}

Uni Ranges(int16_t a, int16_t b, int16_t c) {
  Uni u;
  u[0].VoltageRange = a;
  u[1].VoltageRange = b;
  u[2].VoltageRange = c;
  return u;
}

std::string Block(const clsQMXOutGroup& g) { return g.Data_Save(); }

std::array<int16_t, 3> RangesOf(const Uni& u) { return {u[0].VoltageRange, u[1].VoltageRange, u[2].VoltageRange}; }

constexpr ProjectType k707 = ProjectType::Qmx707, k710 = ProjectType::Qmx710, k10 = ProjectType::Qmx10;

// Both round trips, from 710 and from 707 (or a type-10 file), give back
// the records when nothing is edited between; the first switch to 707 sets
// the fixed pair and 0-5 V, and a first switch out of 707 sets nothing.
TEST(MasterTypeSwitch, ASwitchAndItsReverseGiveBackTheRecordsWhicheverTypeTheyStartedIn) {
  struct Row {
    ProjectType start, other;
  };
  for (const Row& row : {Row{k710, k707}, Row{k707, k710}, Row{k10, k707}}) {
    SCOPED_TRACE(static_cast<int>(row.start));
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(0, 3, 2);
    const std::string group = Block(g);
    sw.Switch(row.start, row.other, g, uni);
    if (row.other == k707) {
      clsQMXOutGroup fixed = PwmGroup();
      fixed.TakeFixedHighSidePair();
      EXPECT_EQ(Block(g), Block(fixed));
      EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{1, 1, 2}));
    } else {
      EXPECT_EQ(Block(g), group);
      EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{0, 3, 2}));
    }
    ASSERT_NE(sw.Found(), nullptr);
    EXPECT_EQ(Block(sw.Found()->Group3), group);
    EXPECT_EQ(Block(sw.Left()->Group3), Block(g));
    sw.Switch(row.other, row.start, g, uni);
    EXPECT_EQ(Block(g), group);
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{0, 3, 2}));
    // And again: the third switch is the way back of the second.
    sw.Switch(row.start, row.other, g, uni);
    sw.Switch(row.other, row.start, g, uni);
    EXPECT_EQ(Block(g), group);
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{0, 3, 2}));
  }
}

// A field edited between a switch and its reverse keeps its edit, either
// way round; the fields not edited come back.
TEST(MasterTypeSwitch, AFieldEditedBetweenKeepsItsEdit) {
  {
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(0, 2, 0);
    sw.Switch(k710, k707, g, uni);
    g.MaxACur = 0.25f;
    uni[1].VoltageRange = 3;
    sw.Switch(k707, k710, g, uni);
    EXPECT_FLOAT_EQ(g.MaxACur, 0.25f);
    EXPECT_EQ(g.MyName, "PWM_3");
    EXPECT_FLOAT_EQ(g.CurrentI, 12);
    EXPECT_EQ(g.ProcessSelection, 1);
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{0, 3, 0}));
  }
  {
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(0, 0, 0);
    sw.Switch(k707, k710, g, uni);
    g.CurrentP = 33;
    g.MyName = "Boom";
    uni[0].VoltageRange = 2;
    sw.Switch(k710, k707, g, uni);
    EXPECT_FLOAT_EQ(g.CurrentP, 33);
    EXPECT_EQ(g.MyName, "Boom");
    EXPECT_FLOAT_EQ(g.CurrentI, 12);
    EXPECT_EQ(g.InputSelection, 0);
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{2, 0, 0}));
  }
}

// A project read from a file holds what it holds: after Forget, a switch
// out of 707 gives nothing back and the next switch to 707 sets its rule.
TEST(MasterTypeSwitch, AProjectReadAfterASwitchGetsNothingBack) {
  MasterTypeSwitch sw;
  clsQMXOutGroup g = PwmGroup();
  Uni uni = Ranges(0, 0, 0);
  sw.Switch(k710, k707, g, uni);
  sw.Forget();
  EXPECT_EQ(sw.Found(), nullptr);
  g = PwmGroup();
  uni = Ranges(3, 3, 3);
  sw.Switch(k707, k710, g, uni);
  EXPECT_EQ(g.MyName, "PWM_3");
  EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{3, 3, 3}));
}

// Input 3 follows input 2 in quadrature (the master window copies input
// 2's range into it on activation): the switch sets and gives back input
// 3's range with input 2's, so a save after the way back is the same
// whether or not the window was activated between; where input 2's range
// was edited between, input 3 takes it.
TEST(MasterTypeSwitch, InputThreeFollowsInputTwoInQuadrature) {
  for (bool activated : {false, true}) {
    SCOPED_TRACE(activated);
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(0, 3, 3);
    uni[1].InputSelection = 3;
    sw.Switch(k710, k707, g, uni);
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{1, 1, 1}));
    if (activated) uni[2].VoltageRange = uni[1].VoltageRange;
    sw.Switch(k707, k710, g, uni);
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{0, 3, 3}));

    sw.Switch(k710, k707, g, uni);
    uni[1].VoltageRange = 0;  // edited in 707
    if (activated) uni[2].VoltageRange = uni[1].VoltageRange;
    sw.Switch(k707, k710, g, uni);
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{0, 0, 0}));
  }
  // Without quadrature input 3 is no concern of the switch.
  MasterTypeSwitch sw;
  clsQMXOutGroup g = PwmGroup();
  Uni uni = Ranges(0, 3, 2);
  sw.Switch(k710, k707, g, uni);
  EXPECT_EQ(uni[2].VoltageRange, 2);
}

// The record rule the switch and the open dialogs share: every field a
// switch sets takes to's value where it still holds from's.
TEST(MasterTypeSwitch, TheRecordsTakeTheSwitchedFieldsWhereTheyStillHoldWhatWasFound) {
  clsQMXUniInput from, to, u;
  from.VoltageRange = 3;
  to.VoltageRange = 1;
  u.VoltageRange = 3;
  u.MaxVolts = 20;
  u.TakeSwitchedFields(from, to);
  EXPECT_EQ(u.VoltageRange, 1);
  EXPECT_FLOAT_EQ(u.MaxVolts, 20);  // not a field the switch sets
  u.VoltageRange = 2;
  u.TakeSwitchedFields(from, to);
  EXPECT_EQ(u.VoltageRange, 2);
}

}  // namespace
}  // namespace qmx::test
