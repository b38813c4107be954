// Plugs the text displays' own views into the form renderer: the module
// windows with their screen work areas, the screen editors' windows, their
// message controls, live test displays and two-state buttons, and the
// pictures of the screen icons.
#pragma once

namespace qmx::ui {

class TextDisplayViews {
 public:
  static void Register();
};

}  // namespace qmx::ui
