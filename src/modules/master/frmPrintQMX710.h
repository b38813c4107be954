// The connector pinout sheet of a type-710 master: the 30-pin connector P1
// and the 18-pin connector P2 seen from the front, with their pin tables.
#pragma once

#include "modules/master/PinoutSheet.h"

namespace qmx {

class frmPrintQMX710 : public PinoutSheet {
 public:
  frmPrintQMX710();
  void Fill(frmObjQMX10& master) override;
};

}  // namespace qmx
