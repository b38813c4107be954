// The one place that knows what a project-type switch sets in the master's
// records and what its way back gives back: the way back is only the switch
// back to the type the last switch came from, every other switch is a first
// switch, and a first switch to 707 sets the 707 state; a switch and its
// reverse with nothing edited give back the records whichever type they
// started in, a record edited between keeps all it holds, and universal
// input 3 follows input 2 in quadrature through both.
#include <gtest/gtest.h>

#include <array>
#include <vector>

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

// A record is given back whole or not at all: a record in which a switched
// field, or a value that goes with it, was edited between a switch and its
// reverse keeps all it holds, either way round; a record not edited, or
// edited only in fields that do not go with the switch (an output's name),
// comes back.
TEST(MasterTypeSwitch, ARecordEditedBetweenIsKeptWhole) {
  {
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(0, 2, 0);
    sw.Switch(k710, k707, g, uni);
    const clsQMXOutGroup left = g;
    g.MaxACur = 0.25f;
    uni[1].VoltageRange = 3;
    sw.Switch(k707, k710, g, uni);
    clsQMXOutGroup kept = left;
    kept.MaxACur = 0.25f;
    EXPECT_EQ(Block(g), Block(kept));
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{0, 3, 0}));
  }
  {
    // Only an output's name edited: the group comes back with the new name.
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(0, 2, 0);
    sw.Switch(k710, k707, g, uni);
    g.OutAName = "Lamp";
    sw.Switch(k707, k710, g, uni);
    clsQMXOutGroup back = PwmGroup();
    back.OutAName = "Lamp";
    EXPECT_EQ(Block(g), Block(back));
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
    clsQMXOutGroup kept = PwmGroup();
    kept.CurrentP = 33;
    kept.MyName = "Boom";
    EXPECT_EQ(Block(g), Block(kept));
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{2, 0, 0}));
  }
}

// A universal input's range comes back only with everything that goes with
// it as the switch left it: the values a range pick in the dialog sets or
// brings inside the range's bounds (calibration, centre, limits, the Max
// Current panel's state) and the calculator's four values. After 710 to
// 707, 4-20 mA and then 0-5 V picked for input 1 leave the range where the
// switch left it and its limits brought inside 0 to 5 V: the way back keeps
// the input as the user left it. An edit of a value that does not go with
// the range (the name, the gain) leaves the range to come back.
TEST(MasterTypeSwitch, AUniversalInputComesBackWithItsRangeWholeOrNotAtAll) {
  struct Edit {
    const char* what;
    void (*edit)(clsQMXUniInput&);
    bool back;
  };
  const Edit edits[] = {
      {"nothing", [](clsQMXUniInput&) {}, true},
      {"4-20 mA then 0-5 V picked",
       [](clsQMXUniInput& u) {
         u.MaxVolts = 5;
         u.MaxLimit = 5;
         u.EnableMaxCurrent = true;
       },
       false},
      {"MinVolts", [](clsQMXUniInput& u) { u.MinVolts = 0.5f; }, false},
      {"MaxVolts", [](clsQMXUniInput& u) { u.MaxVolts = 4; }, false},
      {"CenterVolts", [](clsQMXUniInput& u) { u.CenterVolts = 2; }, false},
      {"MinLimit", [](clsQMXUniInput& u) { u.MinLimit = 0.5f; }, false},
      {"MaxLimit", [](clsQMXUniInput& u) { u.MaxLimit = 4; }, false},
      {"EnableMaxCurrent", [](clsQMXUniInput& u) { u.EnableMaxCurrent = true; }, false},
      {"InputHighValue", [](clsQMXUniInput& u) { u.SetInputHighValue(4); }, false},
      {"InputLowValue", [](clsQMXUniInput& u) { u.SetInputLowValue(1); }, false},
      {"EngUnitHighValue", [](clsQMXUniInput& u) { u.SetEngUnitHighValue(100); }, false},
      {"EngUnitLowValue", [](clsQMXUniInput& u) { u.SetEngUnitLowValue(10); }, false},
      {"range picked again", [](clsQMXUniInput& u) { u.VoltageRange = 3; }, false},
      {"MyName", [](clsQMXUniInput& u) { u.MyName = "Tank"; }, true},
      {"Gain", [](clsQMXUniInput& u) { u.Gain = 2.5; }, true},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(e.what);
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(2, 2, 2);
    uni[0].MaxVolts = 10;
    uni[0].MaxLimit = 10;
    const clsQMXUniInput found = uni[0];
    sw.Switch(k710, k707, g, uni);
    ASSERT_EQ(uni[0].VoltageRange, 1);
    e.edit(uni[0]);
    const clsQMXUniInput edited = uni[0];
    sw.Switch(k707, k710, g, uni);
    clsQMXUniInput expected = edited;
    if (e.back) expected.VoltageRange = found.VoltageRange;
    EXPECT_EQ(uni[0].Data_Save(), expected.Data_Save());
    EXPECT_EQ(uni[1].VoltageRange, 2);  // not edited: back
  }
}

// The way back is only the switch back to the type the last switch came
// from; any other switch is a first switch. Each path ends with the records
// of its direct path: a first switch to 710 or 10 sets nothing, so 10 to
// 710 to 707 sets the 707 state as 10 to 707 does, and 10 to 707 to 710
// keeps it as a 707 read from a file and switched to 710 does; a way back
// of a way back sets the 707 state again.
TEST(MasterTypeSwitch, TheWayBackIsOnlyTheSwitchBackToTheTypeTheLastCameFrom) {
  struct Path {
    const char* name;
    std::vector<ProjectType> types;  // the start and the switches' types
    bool fixed;                       // ends with the 707 state
    bool wayBack;                     // the last switch is a way back
  };
  const Path paths[] = {
      {"10 710 707", {k10, k710, k707}, true, false},
      {"10 707 710", {k10, k707, k710}, true, false},
      {"710 707 710 707", {k710, k707, k710, k707}, true, true},
      {"707 710 707 710", {k707, k710, k707, k710}, false, true},
      {"10 710 707 710", {k10, k710, k707, k710}, false, true},
      {"10 710 707 710 707", {k10, k710, k707, k710, k707}, true, true},
      {"10 707 710 707", {k10, k707, k710, k707}, true, true},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(0, 3, 2);
    for (std::size_t i = 1; i < p.types.size(); ++i) sw.Switch(p.types[i - 1], p.types[i], g, uni);
    clsQMXOutGroup expected = PwmGroup();
    if (p.fixed) expected.TakeFixedHighSidePair();
    EXPECT_EQ(Block(g), Block(expected));
    EXPECT_EQ(RangesOf(uni), p.fixed ? (std::array<int16_t, 3>{1, 1, 2}) : (std::array<int16_t, 3>{0, 3, 2}));
    EXPECT_EQ(sw.WayBack(), p.wayBack);
  }
}

// A project read from a file holds what it holds: after Forget, a switch
// out of 707 gives nothing back, and a switch to 707 is a first switch that
// sets its rule, though it goes back to the type the switch before the read
// came from.
TEST(MasterTypeSwitch, AProjectReadAfterASwitchGetsNothingBack) {
  {
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(0, 0, 0);
    sw.Switch(k710, k707, g, uni);
    sw.Forget();
    EXPECT_EQ(sw.Found(), nullptr);
    g = PwmGroup();
    uni = Ranges(3, 3, 3);
    sw.Switch(k707, k710, g, uni);
    EXPECT_FALSE(sw.WayBack());
    EXPECT_EQ(Block(g), Block(PwmGroup()));
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{3, 3, 3}));
  }
  {
    MasterTypeSwitch sw;
    clsQMXOutGroup g = PwmGroup();
    Uni uni = Ranges(0, 0, 0);
    sw.Switch(k710, k707, g, uni);
    sw.Switch(k707, k710, g, uni);
    sw.Forget();
    g = PwmGroup();
    uni = Ranges(3, 3, 3);
    sw.Switch(k710, k707, g, uni);
    EXPECT_FALSE(sw.WayBack());
    clsQMXOutGroup fixed = PwmGroup();
    fixed.TakeFixedHighSidePair();
    EXPECT_EQ(Block(g), Block(fixed));
    EXPECT_EQ(RangesOf(uni), (std::array<int16_t, 3>{1, 1, 3}));
  }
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

// The record rules the switch and the open dialogs share. A way back takes
// to's switched fields where every one still holds from's, and nothing where
// any differs; a field outside them neither stops it nor moves. A first
// switch in an open dialog takes the fields the switch changed, whatever
// the working copy holds there, and keeps the rest.
TEST(MasterTypeSwitch, TheRecordsTakeTheSwitchedFieldsWholeOrNotAtAll) {
  clsQMXUniInput from, to;
  from.VoltageRange = 2;
  from.MaxVolts = 10;
  to = from;
  to.VoltageRange = 1;
  clsQMXUniInput u = from;
  u.Gain = 4;
  u.TakeSwitchedFields(from, to);
  EXPECT_EQ(u.VoltageRange, 1);
  EXPECT_FLOAT_EQ(u.MaxVolts, 10);
  EXPECT_EQ(u.Gain, 4);  // not a switched field
  u = from;
  u.MaxLimit = 3;
  u.TakeSwitchedFields(from, to);
  EXPECT_EQ(u.VoltageRange, 2);
  u.TakeSwitchedChange(from, to);
  EXPECT_EQ(u.VoltageRange, 1);
  EXPECT_FLOAT_EQ(u.MaxLimit, 3);
  u.VoltageRange = 3;
  u.TakeSwitchedChange(from, to);
  EXPECT_EQ(u.VoltageRange, 1);
  u.TakeSwitchedChange(to, to);
  EXPECT_EQ(u.VoltageRange, 1);

  const clsQMXOutGroup pwm = PwmGroup();
  clsQMXOutGroup fixed = pwm;
  fixed.TakeFixedHighSidePair();
  clsQMXOutGroup g = fixed;
  g.OutBName = "Horn";
  g.TakeSwitchedFields(fixed, pwm);
  clsQMXOutGroup back = pwm;
  back.OutBName = "Horn";
  EXPECT_EQ(Block(g), Block(back));
  g = fixed;
  g.RampBUp = 2;
  g.TakeSwitchedFields(fixed, pwm);
  clsQMXOutGroup kept = fixed;
  kept.RampBUp = 2;
  EXPECT_EQ(Block(g), Block(kept));
  g = pwm;
  g.MaxACur = 2;     // changed by the switch: takes the fixed pair's
  g.MinACur = 0.2f;  // the same before and after the switch: kept
  g.TakeSwitchedChange(pwm, fixed);
  kept = fixed;
  kept.MinACur = 0.2f;
  EXPECT_EQ(Block(g), Block(kept));
}

}  // namespace
}  // namespace qmx::test
