// The generic top-level window of a form: the form's menu bar over a
// FormView, with the border, title-bar buttons and size the form asks for.
// The platform creates it for every form that has no window of its own
// registered (ViewRegistry) and handles showing, hiding and the close box.
//
// What a window does beyond the controls:
// - when it opens, the focus goes to the control the form names
//   (Form::Focus, or else Form::FirstFocus), so the first keys typed land
//   in the first field;
// - Enter clicks the button that has the focus; where the focus is in a
//   control that does not take Enter itself (a box, a list, a check box),
//   or in none, Enter clicks the form's default button, before that control
//   sees the key, as a dialog's keys work; a multi-line box keeps its
//   Enter. Escape clicks the cancel button;
// - a sizable window keeps the form's place, size and window state up to
//   date (twips, as the form's design has them) and raises Form_Resize, so
//   that closing remembers them and the form can lay out its controls (the
//   inner size in pixels in the event's X and Y); it does so also when it
//   opens; maximised, it gives the form its new size (not its place) and
//   the form lays out as for a dragged frame.
//
// Every top-level window of a form opens as its form stands (Open): in the
// normal state unless the form holds another, at the size the form gives
// it (FormSizedWindow), at the form's place or centred on its owner. A form
// that is unloaded goes back to its design place and size (Form::Unload),
// so a window opens afresh after it was closed, however it was sized, and
// a form that keeps a place of its own (the logic windows) gives it back in
// its load step. The size of a window is the form's Width and Height (the
// outer size, twips) less a standard frame (WindowSize, KeepGeometry).
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QShortcut;

namespace qmx {
class Form;
}

namespace qmx::ui {

class FormView;

// The focus of a window's first field as the window opens: the window's
// focus at once (a window not yet active draws its controls for it), and
// given again when the window becomes active, so that the field is told
// (its GotFocus runs, a name box selects its text). The window calls Shown
// from its show event and Handled after each of its events.
class OpeningFocus {
 public:
  void Shown(const QWidget& window, const std::function<void()>& focus);
  void Handled(const QEvent& event, const std::function<void()>& focus);

 private:
  bool pending_ = false;
};

// A top-level window of a form that takes its size from its form as it
// opens.
class FormSizedWindow {
 public:
  virtual ~FormSizedWindow() = default;
  // Sizes the window (not yet shown) for its form.
  virtual void TakeFormSize() = 0;
};

class FormWindow : public QWidget, public FormSizedWindow {
  Q_OBJECT
 public:
  // A form's size is its window's outer size, frame and title bar included:
  // the client area is this much smaller, in pixels, and stands this far
  // from the frame's top left corner.
  static constexpr int kFrameWidth = 8;
  static constexpr int kFrameHeight = 30;
  static constexpr int kFrameLeft = kFrameWidth / 2;
  static constexpr int kFrameTop = kFrameHeight - kFrameWidth / 2;

  explicit FormWindow(Form& form, QWidget* parent = nullptr);

  // Makes a form's window, about to open, stand as its form says: the
  // window state (a form that holds the normal state opens normal, also
  // when its window was closed minimised or maximised), the size
  // (FormSizedWindow), and the place: the form's Left and Top, or centred
  // on `over` (the owner's inside, or the screen's free area) when the form
  // asks to be centred or has no place of its own; the form's place moved
  // as little as it takes for the whole window to stand on the screen.
  static void Open(QWidget& window, Form& form, const QRect& over);
  // The size of a form's window (menu bar included, frame excluded) for
  // the form's Width and Height, within the primary screen's free area.
  static QSize WindowSize(const Form& form);
  // Keeps a form's window state and its normal place and size (twips, the
  // inverse of WindowSize) up to date in the form: a minimised or
  // maximised window changes only the state, so its normal place and size
  // stay for when it is restored or closed.
  static void KeepGeometry(const QWidget& window, Form& form);
  // The form's window state (0 normal, 1 minimised, 2 maximised) of a
  // window.
  static int StateOf(const QWidget& window);
  // Gives the focus to the control the form names (Form::Focus), or else
  // to its first field (Form::FirstFocus), in a view of the form.
  static void FocusFirstField(Form& form, const FormView& view);

  void TakeFormSize() override { ApplyFormState(); }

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
  // when it had that size before, the inner size the form laid out for; at
  // its design size, the size it first opened at. Never larger than the
  // screen's free area holds with the window's frame.
  QSize clientSize() const;
  bool sizable() const;
  void storeGeometry(bool resized);

  Form* form() const;

  FormView* view_;
  // The form's Width and Height as the window was made (its design), and
  // the client size the window first opened at for them: the size of every
  // opening afresh.
  QSize designSize_;
  QSize openedAtDesign_;
  // The form's Width and Height as the window last took or gave them: a
  // form that changes them itself resizes its shown window.
  QSize askedSize_;
  bool applying_ = false;
  OpeningFocus focus_;
  std::vector<QShortcut*> enterKeys_, escapeKeys_;
};

}  // namespace qmx::ui
