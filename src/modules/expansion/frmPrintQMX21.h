// The connector pinout sheet of the forty-input modules (QMX721, QMX722 and
// QMX725): digital inputs 1 to 25 on the 30-pin connector P1 and 26 to 40 on
// the 18-pin connector P2, seen from the front. Loading it puts the master's
// program name on it; the module window sets the type texts and the 40
// input names, prints it and drops it.
#pragma once

#include <cstdint>
#include <string>

#include "modules/expansion/ConnectorSheet.h"

namespace qmx {

class frmPrintQMX21 : public ConnectorSheet {
 public:
  static constexpr int kInputs = 40;

  explicit frmPrintQMX21(const std::string& programName);

  // 21 gives the QMX-21 titles, any other value the QMX-22 titles.
  void SetType(int16_t Value);
  // The Name cell of input Index + 1 (Index 0 to 39); other indexes are
  // ignored.
  void SetName(int16_t Index, const std::string& Value);
};

}  // namespace qmx
