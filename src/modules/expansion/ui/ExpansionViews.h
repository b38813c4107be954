// The Qt side of the expansion modules: their module windows show their
// form in a scrolling work area, so a window made smaller than its layout
// scrolls instead of cutting its controls off. The assignment dialog and
// the channel dialogs keep the generic fixed-size window. Called once at
// start, before any of these windows is shown.
#pragma once

namespace qmx::ui {

class ExpansionViews {
 public:
  static void Register();
};

}  // namespace qmx::ui
