// A screen of the 2 x 24 serial display (4 variables).
#pragma once

#include "modules/textdisplays/clsScreen.h"

namespace qmx {

class clsQMX65 : public clsScreen {
 public:
  clsQMX65() : clsScreen(DisplayKind::QMX65) {}
};

}  // namespace qmx
