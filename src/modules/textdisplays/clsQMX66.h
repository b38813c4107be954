// A screen of the 10 x 40 Virtual Display (20 variables).
#pragma once

#include "modules/textdisplays/clsScreen.h"

namespace qmx {

class clsQMX66 : public clsScreen {
 public:
  clsQMX66() : clsScreen(DisplayKind::QMX66) {}
};

}  // namespace qmx
