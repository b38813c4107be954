// Implemented by a custom widget that another part of the tool registers for
// one control (ViewRegistry::RegisterControlWidget): the form view calls
// Refresh after every change of the form, so the widget can copy the
// control's state. A custom widget forwards the user's actions itself, with
// control.Owner()->RaiseFor(control.Name(), control.Index(), "Click", args).
// A widget that other controls may lie on (their Container names its
// control) returns the widget that holds them from Content.
#pragma once

class QWidget;

namespace qmx {
class Control;
}

namespace qmx::ui {

class ControlWidget {
 public:
  virtual ~ControlWidget() = default;
  virtual void Refresh(Control& control) = 0;
  virtual QWidget* Content() { return nullptr; }
};

}  // namespace qmx::ui
