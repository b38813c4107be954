// The two-state button of a screen editor's variable row ("BtnValue"): a
// toggle button showing the caption its control holds (the on caption while
// pressed in, the off caption while out). A click turns its control's value
// between 1 and 0, which runs the form's handler; Enter clicks it while it
// has the focus, as Space does.
#pragma once

#include "base/ui/ControlAdapter.h"
#include "base/ui/ControlWidget.h"

namespace qmx {
class Control;
class Form;
}  // namespace qmx

namespace qmx::ui {

class TwoStateButton : public WindowButton, public ControlWidget {
  Q_OBJECT
 public:
  TwoStateButton(Control& control, QWidget* parent = nullptr);
  void Refresh(Control& control) override;

 private:
  Control* control_;
  Form* form_;
};

}  // namespace qmx::ui
