// The 10 x 40 Virtual Display's screen editor.
#pragma once

#include "modules/textdisplays/frmScreenSetup.h"

namespace qmx {

class frmQMX66Setup : public frmScreenSetup {
 public:
  frmQMX66Setup() : frmScreenSetup(DisplayKind::QMX66) {}
};

}  // namespace qmx
