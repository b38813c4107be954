// One adapter per control kind, between a control model and the widget that
// shows it: the adapter makes the widget, copies the model's state into it
// (with the widget's signals blocked, so that no handler runs for a change
// the model made) and forwards the user's actions on it to the form's named
// handlers through its ControlSite. The form view takes the adapter of a
// control from one table keyed by the control kind (ControlAdapter::For), or
// wraps the widget another part of the tool registered for the control
// (ControlAdapter::ForCustom); keys, focus and mouse events of every widget
// go through the view's own forwarding, which asks the adapter what the
// widget does with them.
#pragma once

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "base/forms/Control.h"

class QAction;
class QColor;
class QKeyEvent;
class QPainter;
class QMenu;

namespace qmx {
struct EventArgs;
}  // namespace qmx

namespace qmx::ui {

// What an adapter reaches of the view that shows its control.
class ControlSite {
 public:
  virtual ~ControlSite() = default;

  // The control shown; nullptr once it is gone or the view let go of its
  // form.
  virtual Control* Model() const = 0;
  // True when a widget's signal is the user's doing: the control is shown
  // and the view is not copying the model into its widgets.
  virtual bool Live() const = 0;
  // True while the view shows one of its menus as a pop-up.
  virtual bool PoppingUp() const = 0;
  // Whether the form has a handler for "<control>_<event>".
  virtual bool Handles(const std::string& event) const = 0;
  // Raises "<control>_<event>" for the user with the control's index, then
  // refreshes the view unless a handler did; returns whether a handler ran.
  virtual bool Raise(const std::string& event, EventArgs& args) = 0;
  bool Raise(const std::string& event);
  // Makes a change of the model the user asked for (a setter raises the
  // control's event), then refreshes the view unless a handler did.
  virtual void UserChange(const std::function<void(Control&)>& change) = 0;
  // Sends the keys, focus changes and mouse events of a part of the widget
  // (an inner line edit, a viewport) through the view's forwarding.
  virtual void Watch(QObject* part) = 0;
};

using SitePtr = std::shared_ptr<ControlSite>;

class ControlAdapter {
 public:
  virtual ~ControlAdapter() = default;

  // The adapter of a control kind.
  static std::unique_ptr<ControlAdapter> For(ControlKind kind);
  // An adapter around a widget made by a factory of the view registry; it
  // places the widget and refreshes it when it implements ControlWidget.
  // The widget forwards its user's actions itself. The kind decides only
  // how the widget lies among the others.
  static std::unique_ptr<ControlAdapter> ForCustom(QWidget* widget, ControlKind kind);

  // Makes the control's widget as a child of the view, which receives its
  // signals (nullptr for a control with no widget: a timer, a menu item).
  // The site stays alive as long as the widget's connections hold it.
  QWidget* Create(Control& control, QWidget* view, const SitePtr& site);
  // Copies the model's state into the widget: its place and size, the
  // shared properties (visible, enabled, tip, font, colours), then what the
  // kind shows; the widget's signals are blocked meanwhile.
  void Refresh(Control& control);
  QWidget* Widget() const { return widget_; }

  // The widget that holds the controls whose Container names this one
  // (frame, picture area, tab strip); nullptr for the others.
  virtual QWidget* Content() const { return nullptr; }
  // Whether the view forwards a mouse event of the widget (MouseButtonPress,
  // MouseButtonRelease, MouseMove, MouseButtonDblClick) as MouseDown,
  // MouseUp, MouseMove or DblClick.
  virtual bool ForwardsMouse(QEvent::Type type) const {
    (void)type;
    return true;
  }
  // Whether a left-button release inside the widget is a Click.
  virtual bool ClicksOnRelease() const { return false; }
  // Whether the widget lies beneath the other widgets of its container.
  virtual bool Graphical() const { return false; }
  // A menu item's action, and its menu when it holds items.
  virtual QAction* Action() const { return nullptr; }
  virtual QMenu* Menu() const { return nullptr; }
  // The view lets go of the form: whatever runs by itself stops.
  virtual void Stop() {}
  // Hands the form what the user typed into the widget and has not yet
  // committed (a numeric box's text), as leaving the widget does; the view
  // calls it before the control's Validate and LostFocus run, and before
  // the window's close box unloads the form.
  virtual void Commit() {}
  // The control is gone: its objects go once the running event is over.
  virtual void Dispose();
  // Whether a BackColor fills the widget's background.
  virtual bool FillsBackground() const { return true; }

 protected:
  virtual QWidget* Make(Control& control, QWidget* view, const SitePtr& site) = 0;
  // What the kind shows (the widget exists, its signals are blocked).
  virtual void Apply(Control& control) = 0;
  // Places the widget at the control's twip geometry.
  virtual void Place(const Control& control, QWidget& widget);
  // False for the kinds that have no widget; their Apply always runs.
  virtual bool HasWidget() const { return true; }

  template <class W>
  W& widget() const {
    return *static_cast<W*>(widget_.data());
  }

 private:
  void applyShared(const Control& control, QWidget& widget);

  QPointer<QWidget> widget_;
};

// Conversions the view and the adapters share.
QColor ColorOf(unsigned bgr);  // 0xBBGGRR
Qt::Alignment AlignmentOf(Alignment align);
int ShiftState(Qt::KeyboardModifiers modifiers);  // 1 Shift, 2 Ctrl, 4 Alt
int MouseButtonCode(Qt::MouseButtons buttons);    // 1 left, 2 right, 4 middle, or'ed

// The lines a word-wrapped label draws its text in at a width: broken at
// its line breaks and at blanks, and a word longer than the width is broken
// where it reaches the edge rather than cut there.
QStringList WrappedLines(const QString& text, const QFont& font, int width);

// The mark of the control that has the focus: a dotted frame round r (its
// last row and column inside r). The style marks the focus only once the
// user has moved it with the keyboard, so a window that opens would show
// no focus at all; every control that takes the focus draws this frame
// whenever it has it.
void DrawFocusFrame(QPainter& painter, const QRect& r, const QColor& color);

// A push button of a window, as a dialog's buttons work: Enter clicks the
// button that has the focus, as Space does (it takes the key before the
// window's default button could). The button is the window's default
// (QPushButton::isDefault, which is how it is drawn) while it holds the
// window's focus, and the form's default button is while the focus is in a
// control that does not take Enter itself: only the button Enter presses
// is, and looks, the default.
class WindowButton : public QPushButton {
 public:
  explicit WindowButton(QWidget* parent = nullptr);
  ~WindowButton() override;
  // Marks the button as the form's default button.
  void SetFormDefault(bool isDefault);
  bool FormDefault() const { return formDefault_; }
  // Whether the button is the one Enter presses while the window has the
  // keyboard, from where the window's focus stands now.
  bool ShownAsDefault() const;
  // Makes the button the window's default, or not, as ShownAsDefault says.
  void FollowFocus();

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool formDefault_ = false;
  QMetaObject::Connection focusWatch_;
};

}  // namespace qmx::ui
