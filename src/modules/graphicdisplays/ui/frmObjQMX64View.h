// Plugs the graphical display's views into the form renderer: the module
// window's work area with its screen icons (the window itself is drawn by
// the generic renderer), the screen icons' picture, and the script
// editor's window with its two code boxes.
#pragma once

namespace qmx::ui {

class frmObjQMX64View {
 public:
  static void Register();
};

}  // namespace qmx::ui
