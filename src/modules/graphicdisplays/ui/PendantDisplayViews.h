// The Qt views of the QMX61 and QMX62 windows: both are drawn by the
// generic form renderer with the screen icon work area as their "WorkArea"
// (the settings strip lies on it); the QMX61 input dialog needs nothing but
// the generic renderer. Their screen editors are the QMX60 editor's window.
#pragma once

namespace qmx::ui {

class PendantDisplayViews {
 public:
  static void Register();
};

}  // namespace qmx::ui
