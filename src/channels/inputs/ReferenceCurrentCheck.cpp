/*
 * Adds up the milliamps drawn from the master's reference across its analog and universal records,
 * using the pending values of the record being edited in place of its stored ones.
 */
#include "channels/inputs/ReferenceCurrentCheck.h"

#include "channels/inputs/clsQMXAnaIn.h"
#include "channels/inputs/clsQMXUniInput.h"

namespace qmx {

int ReferenceCurrentCheck::SumReferenceCurrent(const clsQMXAnaIn* const* analogs, int analogCount,
                                               const clsQMXUniInput* const* universals,
                                               int universalCount,
                                               const ReferenceCurrentCandidate* candidate) {
  int sum = 0;
  for (int i = 0; i < analogCount; ++i) {
    const clsQMXAnaIn* a = analogs[i];
    if (!a) continue;
    int16_t use = a->UsingRefVoltage, mA = a->MilliAmpsUsedFromReference;
    // The candidate is matched by address, so it replaces exactly its own record. With analog 1 at
    // 100 mA and a candidate for analog 2 at 200 mA, both using the reference, the sum is 300.
    if (candidate && candidate->Analog == a) {
      use = candidate->UsingRefVoltage;
      mA = candidate->MilliAmpsUsedFromReference;
    }
    if (use == 1) sum += mA;
  }
  for (int i = 0; i < universalCount; ++i) {
    const clsQMXUniInput* u = universals[i];
    if (!u) continue;
    int16_t use = u->UsingRefVoltage, mA = u->MilliAmpsUsedFromReference;
    // A universal input counts only when its reference use is 1 and EnableMaxCurrent is set; a
    // candidate supplies all three values.
    bool counted = u->EnableMaxCurrent;
    if (candidate && candidate->Universal == u) {
      use = candidate->UsingRefVoltage;
      mA = candidate->MilliAmpsUsedFromReference;
      counted = candidate->EnableMaxCurrent;
    }
    if (use == 1 && counted) sum += mA;
  }
  return sum;
}

}  // namespace qmx
