// The 2 x 24 QMX65 serial display's screen editor.
#pragma once

#include "modules/textdisplays/frmScreenSetup.h"

namespace qmx {

class frmQMX65Setup : public frmScreenSetup {
 public:
  frmQMX65Setup() : frmScreenSetup(DisplayKind::QMX65) {}
};

}  // namespace qmx
