// A top-level window that shows a form's generic rendering inside a scroll
// area: the form keeps its design size, and the window may be made smaller
// (scroll bars appear) or larger. The window takes the form's caption; the
// platform shows and hides it and turns its close box into Form::Unload.
#pragma once

#include <QPointer>
#include <QWidget>

#include "base/ui/FormView.h"

namespace qmx {
class Form;
}

class QScrollArea;

namespace qmx::ui {

class WorkAreaWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WorkAreaWindow(Form& form, QWidget* parent = nullptr);
  ~WorkAreaWindow() override;

  FormView* View() const { return view_; }
  QScrollArea* Area() const { return area_; }

 private:
  void formChanged();

  Form* form_;
  int subscription_ = 0;
  QScrollArea* area_;
  QPointer<FormView> view_;
};

}  // namespace qmx::ui
