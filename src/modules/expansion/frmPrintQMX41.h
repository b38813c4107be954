// The connector pinout sheet of the twelve-output modules (QMX741 and
// QMX745): the twelve high-side outputs, their grounds and supplies on one
// 30-pin connector seen from the front. Loading it puts the master's program
// name on it; the module window sets the 12 output names, prints it and
// drops it.
#pragma once

#include <cstdint>
#include <string>

#include "modules/expansion/ConnectorSheet.h"

namespace qmx {

class frmPrintQMX41 : public ConnectorSheet {
 public:
  static constexpr int kOutputs = 12;

  explicit frmPrintQMX41(const std::string& programName);

  // The Name cell of output Index + 1 (Index 0 to 11); other indexes are
  // ignored.
  void SetName(int16_t Index, const std::string& Value);
};

}  // namespace qmx
