// The expansion modules' window: the form's generic rendering inside a
// scroll area, opening at the size of the form's layout; the view follows
// the layout's size as the form changes (see ScrollFormWindow).
#pragma once

#include "base/ui/ScrollFormWindow.h"

namespace qmx::ui {

class WorkAreaWindow : public ScrollFormWindow {
  Q_OBJECT
 public:
  explicit WorkAreaWindow(Form& form, QWidget* parent = nullptr);
};

}  // namespace qmx::ui
