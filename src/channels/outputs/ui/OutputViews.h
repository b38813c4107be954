// Plugs the output dialogs' own widgets into the form renderer: the
// transfer function dialog's graph. Called once at start, before either
// dialog is shown.
#pragma once

namespace qmx::ui {

class OutputViews {
 public:
  static void Register();
};

}  // namespace qmx::ui
