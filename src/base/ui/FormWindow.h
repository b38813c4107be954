// The generic top-level window of a form: the form's menu bar over a
// FormView, with the border, title-bar buttons and size the form asks for.
// The platform creates it for every form that has no window of its own
// registered (ViewRegistry) and handles showing, hiding and the close box.
//
// What a window does beyond the controls:
// - when it opens, the focus goes to the control the form names
//   (Form::Focus, or else Form::FirstFocus), so the first keys typed land
//   in the first field;
// - Enter clicks the form's default button and Escape its cancel button,
//   before the control that has the focus sees the key (or when no control
//   has it), as a dialog's keys work; a multi-line box keeps its Enter;
// - a sizable window keeps the form's place, size and window state up to
//   date (twips, as the form's design has them) and raises Form_Resize, so
//   that closing remembers them and the form can lay out its controls (the
//   inner size in pixels in the event's X and Y); it does so also when it
//   opens; maximised, it gives the form its new size (not its place) and
//   the form lays out as for a dragged frame.
#pragma once

#include <QWidget>
#include <vector>

class QShortcut;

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
  // The window flags a form asks for: a dialog-type window (it belongs to
  // the project window, which a window manager keeps it above) with the
  // title-bar buttons of the form's border and button settings.
  static Qt::WindowFlags FlagsFor(const Form& form);
  // Gives the focus to the control the form names, or its first field.
  void FocusFirstField();
  // Gives the form its inner size in pixels (Form::ScaleWidth and
  // ScaleHeight) and raises its Form_Resize with that size (X, Y), as every
  // window of a sizable form does when it opens and when it is resized or
  // maximised.
  static void ReportSize(Form& form, QSize inner);

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The client size: for a fixed window large enough for every control;
  // a sizable window takes the form's size (less the frame), grown to hold
  // the controls that do not follow the window (all but custom ones), or,
  // when it had that size before, the inner size the form laid out for.
  QSize clientSize() const;
  bool sizable() const;
  void storeGeometry(bool resized);
  // Clicks the default (Enter) or cancel (Escape) button, if it is shown.
  void pressKeyButton(bool escape);

  Form* form() const;

  FormView* view_;
  bool applying_ = false;
  bool focusPending_ = false;  // shown, the first field to be focused once active
  std::vector<QShortcut*> enterKeys_, escapeKeys_;
};

}  // namespace qmx::ui
