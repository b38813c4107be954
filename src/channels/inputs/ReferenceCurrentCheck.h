// The master's check of the total current drawn from its 5 V reference
// (at most 250 mA), asked by the analog and universal input dialogs before
// they commit. The dialog passes the values it is about to store for its own
// record, so the master sums the candidate in place of that record's current
// values and the record is never changed by a refused close.
#pragma once

#include <cstdint>

namespace qmx {

class clsQMXAnaIn;
class clsQMXUniInput;

// The reference-current values one input would hold after the commit.
struct ReferenceCurrentCandidate {
  // Exactly one of the two is the record being edited.
  const clsQMXAnaIn* Analog = nullptr;
  const clsQMXUniInput* Universal = nullptr;
  int16_t UsingRefVoltage = 0;
  int16_t MilliAmpsUsedFromReference = 0;
  bool EnableMaxCurrent = false;  // universal inputs only
};

class ReferenceCurrentCheck {
 public:
  virtual ~ReferenceCurrentCheck() = default;
  // True when the sum, with the candidate in place of its record, is at most
  // 250 mA. Type 707 counts analog inputs 1 and 2, type 710 inputs 1 to 3;
  // both count the universal inputs with EnableMaxCurrent set.
  virtual bool CheckQMX7MaxCurrent(const ReferenceCurrentCandidate& candidate) = 0;
  virtual bool CheckQMX710MaxCurrent(const ReferenceCurrentCandidate& candidate) = 0;

  // The sum the two checks compare with 250, for a master that holds
  // `analogCount` analog and `universalCount` universal records: analog inputs
  // count with UsingRefVoltage 1, universal inputs with UsingRefVoltage 1 and
  // EnableMaxCurrent; the candidate replaces its own record's values. Null
  // slots are skipped. The sum is taken wide, so large values cannot wrap
  // round to a small one.
  static int SumReferenceCurrent(const clsQMXAnaIn* const* analogs, int analogCount,
                                     const clsQMXUniInput* const* universals, int universalCount,
                                     const ReferenceCurrentCandidate* candidate);
};

}  // namespace qmx
