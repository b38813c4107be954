// A top-level window that shows a form's generic rendering inside a scroll
// area: the form keeps its design size, and the window may be made smaller
// (scroll bars appear) or larger. The window takes the form's caption; the
// platform shows and hides it and turns its close box into Form::Unload.
// Every opening takes the window's opening size again (the user's last size
// lasts until the window closes) and gives the focus to the form's first
// field. Its scroll area keeps the control with the focus in sight.
#pragma once

#include <QPointer>
#include <QScrollArea>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

#include "base/ui/FormView.h"
#include "base/ui/FormWindow.h"

namespace qmx {
class Form;
}

namespace qmx::ui {

// A scroll area that keeps the control with the focus in sight. When the
// focus comes to a control inside it other than by a mouse press (Tab,
// Shift+Tab, a control given the focus by the program, the window made
// active again), it scrolls only as far as needed: a control already in
// sight moves nothing; one partly or wholly out of sight is brought in
// whole, with some room round it, or with the content's edge when it shows
// there too. A control comes into sight with the label that stands just
// left of it on its row ("Name:" beside a name box), and controls shown
// together (ShowTogether: a strip of options) as one, where they fit the
// viewport: a control in sight whose label is cut at the viewport's edge
// brings its label back. A control larger than the
// viewport moves nothing while it fills the viewport, else its top left
// part comes into sight. A mouse press moves nothing: the control pressed
// is where the user sees it.
class FocusScrollArea : public QScrollArea {
 public:
  explicit FocusScrollArea(QWidget* parent = nullptr);

  // Scrolls so that the given control inside the area is in sight.
  void KeepInSight(QWidget* control);
  // Makes widgets of an area's content (a box and its label, the option
  // controls of a strip) one that comes into sight whole whenever one of
  // them takes the focus.
  static void ShowTogether(const std::vector<QWidget*>& widgets);

 protected:
  // Moves the focus without the centring scroll of a plain scroll area.
  bool focusNextPrevChild(bool next) override;
};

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
  FocusScrollArea* area_;
  QPointer<FormView> view_;
  OpeningFocus focus_;
};

}  // namespace qmx::ui
