// The widget of a name box (a control of kind NameBox): a one-line edit
// field that forwards the user's character keys and edits to the control,
// whose own rules (key filter, length, change handling) decide, and then
// shows what the control holds. Keys that type no character (Delete, the
// arrows, Home, End and their Shift forms) edit as in any text box; Enter
// and Escape type nothing and go on to the window's default and cancel
// buttons. The generic form view makes one for every name box; a custom
// widget that carries a name box of its form uses one too.
#pragma once

#include <QLineEdit>
#include <functional>

class QKeyEvent;

namespace qmx {
class Control;
}

namespace qmx::ui {

class ctlTextInputView : public QLineEdit {
  Q_OBJECT

 public:
  // The name box shown: nullptr once it is gone.
  using BoxOf = std::function<Control*()>;
  // Runs a change the user made to the box; a view wraps it in its own
  // bookkeeping (refreshing itself afterwards). The plain form runs it.
  using UserAction = std::function<void(const std::function<void(Control&)>&)>;

  ctlTextInputView(BoxOf box, UserAction act = nullptr, QWidget* parent = nullptr);

  // The name box shown (nullptr once it is gone).
  Control* Box() const { return box_(); }
  // Copies the box's text and selection into the widget, raising nothing.
  void SyncFromModel();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void act(const std::function<void(Control&)>& change);
  void edited(const QString& text);
  void selectionToModel();

  BoxOf box_;
  UserAction act_;
  bool syncing_ = false;
};

}  // namespace qmx::ui
