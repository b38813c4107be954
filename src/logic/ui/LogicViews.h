// Plugs the logic windows' own views into the form renderer: the diagram
// window of a logic sequence, the code boxes of the bubble editor and the
// code box of the Always window. The transition editor needs nothing but the
// generic renderer. It also tells the logic windows the screen's size, two
// thirds of which is their first window size.
#pragma once

namespace qmx::ui {

class LogicViews {
 public:
  static void Register();
};

}  // namespace qmx::ui
