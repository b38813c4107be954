// The generic top-level window of a form: the form's menu bar over a
// FormView, with the border, title-bar buttons and size the form asks for.
// The platform creates it for every form that has no window of its own
// registered (ViewRegistry) and handles showing, hiding and the close box.
#pragma once

#include <QWidget>

namespace qmx {
class Form;
}

namespace qmx::ui {

class FormView;

class FormWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FormWindow(Form& form, QWidget* parent = nullptr);

  FormView* View() const { return view_; }
  // Applies the form's caption, icon and border to the window.
  void ApplyFormState();

 private:
  Form* form_;
  FormView* view_;
};

}  // namespace qmx::ui
