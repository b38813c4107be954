// The generic renderer of a form model: one widget per control, named by the
// control (objectName = the control's name; an element of a control array
// carries its index in the widget property "index", -1 elsewhere), placed at
// the control's twip geometry (15 twips a pixel) inside its container
// (frame, picture area or tab strip). After every change of the form the
// model's state is copied into the widgets with their signals blocked; the
// user's actions are forwarded to the form's handlers by name
// ("<control>_Click", "_DblClick", "_Change", "_KeyPress", "_KeyDown",
// "_KeyUp", "_GotFocus", "_LostFocus", "_ValueChanged", "_Scroll",
// "_MouseDown", "_MouseUp", "_Timer" ...; Form::EventsOf lists them by kind).
//
// What a kind of control does is its adapter's (ControlAdapter, one a kind);
// the view keeps the widgets in step with the form's controls, places them
// in their containers, and forwards the keys, focus changes and mouse events
// of every widget.
//
// Menu items (ControlKind::MenuItem) become a QMenuBar / QMenu tree: an
// item's Container names its parent menu, "" the menu bar; a caption "-" is a
// separator. The host window places MenuBar(); hidden top-level menus serve as
// pop-up menus (PopupMenu).
#pragma once

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QMenuBar>
class QMenu;
class QAction;
class QKeyEvent;

namespace qmx {
class Form;
class Control;
struct EventArgs;
}  // namespace qmx

namespace qmx::ui {

class FormView : public QWidget {
  Q_OBJECT
 public:
  // What a view shows of its form: every control, or only its menus (for a
  // window that draws the form's other controls itself, as the project
  // window's work area draws its icons: no widget is made for them).
  enum class Shows { Everything, MenusOnly };
  explicit FormView(Form& form, QWidget* parent = nullptr, Shows shows = Shows::Everything);
  ~FormView() override;

  Form* form() const { return form_; }

  // Copies the model into the widgets (creating and removing widgets and
  // menus as controls come and go).
  void Refresh();

  // The widget of a control (nullptr if none), and the same search over the
  // children of any widget by objectName and "index" property.
  QWidget* WidgetFor(const std::string& name, int index = -1) const;
  static QWidget* FindControl(const QWidget* root, const std::string& name, int index = -1);

  // The menu bar of the form's visible top-level menus; nullptr when the
  // form has no menu items. The host takes it into its layout.
  QMenuBar* MenuBar() const { return menuBar_; }
  QAction* MenuAction(const std::string& name, int index = -1) const;
  QMenu* Menu(const std::string& name, int index = -1) const;
  // Shows a menu's items as a pop-up at the mouse pointer; returns when the
  // menu closes (after the chosen item's handler ran).
  void PopupMenu(const std::string& name);

  // Clicks the form's default button (escape false) or its cancel button
  // (escape true), when it is shown and enabled, giving it the focus first;
  // returns whether there was one to click.
  bool PressKeyButton(bool escape);
  // Hands the form what the user typed into the control that has the focus
  // and has not committed yet (a numeric box's text), as leaving the
  // control would; the window's close box does so before the form unloads.
  void CommitTyped();

  // The client size that shows the form: its design size less a frame,
  // grown to hold every visible control.
  QSize DesignSize() const;

  // Forget the form (it is being destroyed): no more refreshes or events.
  void Detach();
  // Detaches every view of a form; called when the form is destroyed.
  static void DetachAll(Form& form);
  static std::vector<FormView*> ViewsOf(const Form& form);

  static int Px(double twips);
  static double Twips(int px) { return px * 15.0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  QSize sizeHint() const override { return DesignSize(); }

 private:
  // A control shown by the view: its adapter and what the adapter reaches
  // of the view (ControlSite).
  struct Entry;

  void syncStructure();
  std::shared_ptr<Entry> makeEntry(Control& c);
  void syncMenus();
  // Links the focusable widgets in the form's tab order: by TabIndex, the
  // form's order among equals.
  void syncTabOrder();
  void applyFocus();
  Entry* entryFor(const Control* c) const;
  std::shared_ptr<Entry> entryOfObject(QObject* o) const;
  void watch(QObject* o, const std::shared_ptr<Entry>& e);

  // Forwarding of the user's actions.
  void afterUserAction(unsigned serialBefore);
  bool raise(Entry& e, const std::string& event, EventArgs& args);
  bool raise(Entry& e, const std::string& event);
  bool keyEvent(Entry& e, QObject* watched, QKeyEvent* ke);
  // Tab or Enter in the only control of the window that Tab reaches
  // (OnlyTabStop): the control is left and reached again, as the focus
  // going round the window back to it (what was typed is taken, Validate,
  // LostFocus and GotFocus run).
  void goRound(Entry& e);
  bool mouseEvent(Entry& e, QEvent* ev);

  Form* form_;
  int subscription_ = 0;
  unsigned serial_ = 0;
  bool refreshing_ = false;
  Shows shows_ = Shows::Everything;
  bool injecting_ = false;
  bool popping_ = false;
  std::vector<std::shared_ptr<Entry>> entries_;
  std::map<const Control*, Entry*> byControl_;
  std::map<QObject*, std::shared_ptr<Entry>> watched_;
  std::vector<std::shared_ptr<Entry>> menus_;
  std::string menuSignature_;
  std::vector<QPointer<QWidget>> tabOrder_;
  QPointer<QMenuBar> menuBar_;
  Control* appliedFocus_ = nullptr;
  Control* focusControl_ = nullptr;
  // The control that received the last Ctrl+Tab press.
  QPointer<QObject> ctrlTabPressedIn_;
};

}  // namespace qmx::ui
