// The 4 x 20 QMX60 display's screen editor (also the QMX61 and QMX62 screens').
#pragma once

#include "modules/textdisplays/frmScreenSetup.h"

namespace qmx {

class frmQMX60Setup : public frmScreenSetup {
 public:
  frmQMX60Setup() : frmScreenSetup(DisplayKind::QMX60) {}
};

}  // namespace qmx
