// What the master's three connector pinout sheets share: the connector
// drawing of every pinout sheet (ConnectorSheet), filled from the master
// window before it is printed with Print_Form_Controls. The sheet is never
// shown.
#pragma once

#include <string>

#include "modules/expansion/ConnectorSheet.h"

namespace qmx {

class frmObjQMX10;

class PinoutSheet : public ConnectorSheet {
 public:
  using ConnectorSheet::ConnectorSheet;

  // Fills the sheet's type texts and name labels from the master window.
  virtual void Fill(frmObjQMX10& master) = 0;
};

}  // namespace qmx
