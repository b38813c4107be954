// The connector pinout sheet of a type-10 master: the 30-pin connector P1
// and the 18-pin connector P2 seen from the front, with their pin tables.
#pragma once

#include "modules/master/PinoutSheet.h"

namespace qmx {

class frmPrintQMX10 : public PinoutSheet {
 public:
  frmPrintQMX10();
  void Fill(frmObjQMX10& master) override;
};

}  // namespace qmx
