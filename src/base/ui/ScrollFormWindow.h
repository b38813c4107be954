// A top-level window that shows a form's generic rendering inside a scroll
// area: the form keeps its design size, and the window may be made smaller
// (scroll bars appear) or larger. The window takes the form's caption; the
// platform shows and hides it and turns its close box into Form::Unload.
#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include "base/ui/FormView.h"

namespace qmx {
class Form;
}

class QScrollArea;

namespace qmx::ui {

class ScrollFormWindow : public QWidget {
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

 private:
  void formChanged();

  Form* form_;
  Style style_;
  int subscription_ = 0;
  QScrollArea* area_;
  QPointer<FormView> view_;
};

}  // namespace qmx::ui
