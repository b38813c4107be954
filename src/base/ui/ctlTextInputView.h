// The name box's widget: a one-line edit field 300 twips high that shows a
// ctlTextInput and forwards the user's keys and edits to it. The model does
// the filtering and corrections; the widget then shows what the model holds.
//
// The model must outlive the view.
#pragma once

#include <QLineEdit>

class QKeyEvent;
class QFocusEvent;

namespace qmx {

class ctlTextInput;

class ctlTextInputView : public QLineEdit {
  Q_OBJECT

 public:
  explicit ctlTextInputView(ctlTextInput& model, QWidget* parent = nullptr);
  ~ctlTextInputView() override;

  ctlTextInput& Model() { return model_; }
  // Copies the model's text, selection, enabled state, colour and focus request into the widget.
  void SyncFromModel();

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  void syncSelectionToModel();
  void onEdited(const QString& text);

  ctlTextInput& model_;
  bool syncing_ = false;
};

}  // namespace qmx
