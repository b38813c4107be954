// A code box of a form shown with the code editor's widget: it tells the
// form when it gets and loses the focus ("<name>_GotFocus",
// "<name>_LostFocus", the form's focus follows), as the form's other boxes
// do; a menu opening over it is no focus change. A right press is the
// host's: the widget shows no pop-up menu of its own.
#pragma once

#include <functional>
#include <memory>

#include "base/ui/ctlCodeBoxView.h"
#include "base/ui/ControlWidget.h"

namespace qmx {
class Control;
}

namespace qmx::ui {

class CodeBoxControlWidget : public ctlCodeBoxView, public ControlWidget {
  Q_OBJECT

 public:
  CodeBoxControlWidget(ctlCodeBox& box, Control& control, QWidget* parent);
  // A box the widget shares: it stays alive until the widget has let go of
  // it (a child object that goes after the widget's own destructor).
  CodeBoxControlWidget(std::shared_ptr<ctlCodeBox> box, Control& control, QWidget* parent);
  // A widget sharing box for an editor form that may go before it: the
  // form's onDestroy hook is chained to release the widget, so it stops
  // sending focus events when the form goes.
  static CodeBoxControlWidget* ForEditor(std::shared_ptr<ctlCodeBox> box, Control& control,
                                         QWidget* parent, std::function<void()>& onDestroy);
  void Refresh(Control& control) override;
  // The form goes: no more focus events to it.
  void Release() { control_ = nullptr; }

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  Control* control_;
};

}  // namespace qmx::ui
