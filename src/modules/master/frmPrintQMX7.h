// The connector pinout sheet of a type-707 master: its one 30-pin
// connector P1 seen from the front, with its pin table.
#pragma once

#include "modules/master/PinoutSheet.h"

namespace qmx {

class frmPrintQMX7 : public PinoutSheet {
 public:
  frmPrintQMX7();
  void Fill(frmObjQMX10& master) override;
};

}  // namespace qmx
