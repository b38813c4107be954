// The QMX65 serial display's module window: 2 lines of 24 characters, 4
// variables a screen, node 64.
#pragma once

#include "modules/textdisplays/frmObjTextDisplay.h"

namespace qmx {

class frmObjQMX65 : public frmObjTextDisplay {
 public:
  frmObjQMX65() : frmObjTextDisplay(ModuleKind::QMX65, DisplayKind::QMX65) {}
};

}  // namespace qmx
