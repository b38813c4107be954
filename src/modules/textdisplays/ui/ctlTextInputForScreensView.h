// The multi-line message control's widget: a plain-text box showing a
// ctlTextInputForScreens and forwarding the user's keys and edits to it.
// Every key passes; Enter starts a new line. The box shows LF where the
// control holds CR LF. Placed on a form as a custom control, it follows the
// control's model after every change of the form.
#pragma once

#include <QPlainTextEdit>

#include "base/ui/ControlWidget.h"

namespace qmx {
class Control;
class Form;
class ctlTextInputForScreens;
}  // namespace qmx

namespace qmx::ui {

class ctlTextInputForScreensView : public QPlainTextEdit, public ControlWidget {
  Q_OBJECT
 public:
  // control (may be null) is the form's control the box stands for; the
  // view lets go of the model when that control's form is destroyed.
  ctlTextInputForScreensView(ctlTextInputForScreens& model, Control* control, QWidget* parent = nullptr);
  ~ctlTextInputForScreensView() override;

  // Copies the model's text, selection, font, colour, enabled state and
  // focus request into the widget.
  void SyncFromModel();
  void Refresh(Control& control) override;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void release();
  void edited();

  ctlTextInputForScreens* model_;
  Form* form_ = nullptr;
  bool syncing_ = false;
};

}  // namespace qmx::ui
