// The connector pinout sheet of the mixed I/O module: the 30-pin connector
// P1 with the module's inputs and the 18-pin connector P2 with its output
// groups, seen from the front, headed by the module's own name. The module
// window fills the name labels before printing.
#pragma once

#include "modules/expansion/ConnectorSheet.h"

namespace qmx {

class frmPrintQMX50 : public ConnectorSheet {
 public:
  frmPrintQMX50();
};

}  // namespace qmx
