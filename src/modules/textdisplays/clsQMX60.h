// A screen of the 4 x 20 display (12 variables).
#pragma once

#include "modules/textdisplays/clsScreen.h"

namespace qmx {

class clsQMX60 : public clsScreen {
 public:
  clsQMX60() : clsScreen(DisplayKind::QMX60) {}
};

}  // namespace qmx
