#include "modules/master/MasterTypeSwitch.h"

namespace qmx {

namespace {

constexpr int16_t kQuadrature = 3;
constexpr int16_t kZeroToFiveVolts = 1;

}  // namespace

void MasterTypeSwitch::Switch(ProjectType before, ProjectType now, clsQMXOutGroup& group3,
                              std::array<clsQMXUniInput, kUniversalCount>& uni) {
  if (before == now) return;
  const Records found{group3, uni};
  clsQMXUniInput& second = uni[1];
  clsQMXUniInput& third = uni[2];
  const bool wayBack = last_ && last_->Now == before && last_->Before == now;
  if (wayBack) {
    // Each record takes back what the last switch found, where it still
    // holds all the last switch left in it.
    const Records& gone = last_->Left;
    const Records& back = last_->Found;
    group3.TakeSwitchedFields(gone.Group3, back.Group3);
    for (int i = 0; i < kUniversalCount; ++i)
      uni[static_cast<std::size_t>(i)].TakeSwitchedFields(gone.Uni[static_cast<std::size_t>(i)],
                                                          back.Uni[static_cast<std::size_t>(i)]);
    // Input 3 follows input 2 in quadrature: where input 2 keeps a range
    // other than the one it had, input 3 takes it, as the master's window
    // gives it.
    if (second.InputSelection == kQuadrature && second.VoltageRange != back.Uni[1].VoltageRange)
      third.VoltageRange = second.VoltageRange;
  } else if (now == ProjectType::Qmx707) {
    // What a 707's windows commit, set at once so that looking at them
    // changes nothing; inputs 1 and 2 on 0 to 5 V (Update_Voltage_Range).
    group3.TakeFixedHighSidePair();
    uni[0].VoltageRange = kZeroToFiveVolts;
    second.VoltageRange = kZeroToFiveVolts;
    if (second.InputSelection == kQuadrature) third.VoltageRange = second.VoltageRange;
  }
  last_ = Done{before, now, wayBack, found, Records{group3, uni}};
}

}  // namespace qmx
