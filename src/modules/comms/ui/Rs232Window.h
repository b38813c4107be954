// The RS232 input's window: the form's work area, larger than the window,
// inside a scroll area. The window opens at the form's own size with the
// settings at the top left of the work area; made larger it shows more of
// the area, and its scroll bars move the area as far as it reaches. The
// window takes the form's caption; the platform shows and hides it and
// turns its close box into Form::Unload.
#pragma once

#include "base/ui/ScrollFormWindow.h"

namespace qmx::ui {

class Rs232Window : public ScrollFormWindow {
  Q_OBJECT
 public:
  explicit Rs232Window(Form& form, QWidget* parent = nullptr);

  // Makes the RS232 input's form ("frmObjNMEA") open in this window. Called
  // once at start, before the window is first shown.
  static void Register();
};

}  // namespace qmx::ui
