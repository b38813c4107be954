// The Virtual Display's module window (QMX66): 10 lines of 40 characters, 20
// variables a screen, node 64. It is the one text display the work area's
// menu adds.
#pragma once

#include "modules/textdisplays/frmObjTextDisplay.h"

namespace qmx {

class frmObjQMX66 : public frmObjTextDisplay {
 public:
  frmObjQMX66() : frmObjTextDisplay(ModuleKind::QMX66, DisplayKind::QMX66) {}
};

}  // namespace qmx
