// The QMX60 text display's module window: 4 lines of 20 characters, 12
// variables a screen, a node address of its own.
#pragma once

#include "modules/textdisplays/frmObjTextDisplay.h"

namespace qmx {

class frmObjQMX60 : public frmObjTextDisplay {
 public:
  frmObjQMX60() : frmObjTextDisplay(ModuleKind::QMX60, DisplayKind::QMX60) {}
};

}  // namespace qmx
