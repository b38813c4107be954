// A top-level window that shows a form's generic rendering inside a scroll
// area: the form keeps its design size, and the window may be made smaller
// (scroll bars appear) or larger. The window takes the form's caption; the
// platform shows and hides it and turns its close box into Form::Unload.
// Every opening takes the window's opening size again (the user's last size
// lasts until the window closes) and gives the focus to the form's first
// field.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include "base/ui/FormView.h"
#include "base/ui/FormWindow.h"

namespace qmx {
class Form;
}

class QScrollArea;

namespace qmx::ui {

class ScrollFormWindow : public QWidget, public FormSizedWindow {
  Q_OBJECT
 public:
  // How a window of this kind behaves.
  struct Style {
    QString AreaName;              // the scroll area's objectName
    bool OpenAtFormSize = false;   // open at the form's Width and Height, else at its layout's size
    bool FollowDesignSize = false; // the view takes the layout's size again when the form changes
  };

  ScrollFormWindow(Form& form, const Style& style, QWidget* parent = nullptr);
  ~ScrollFormWindow() override;

  FormView* View() const { return view_; }
  QScrollArea* Area() const { return area_; }

  // Opens at the form's Width and Height, or at its layout's size (Style).
  void TakeFormSize() override;

 protected:
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void formChanged();
  void focusFirstField();

  Form* form_;
  Style style_;
  int subscription_ = 0;
  QScrollArea* area_;
  QPointer<FormView> view_;
  OpeningFocus focus_;
};

}  // namespace qmx::ui
