// The base of every form's presentation model: the form's own properties, its
// named controls (control arrays keep their index), its event handlers by
// name, showing and hiding through the platform, and change notification for
// views.
//
// A form class registers each handler under its documented name
// ("cmdOK_Click", "txtName_Change", "Form_Unload") with On(). Views forward a
// user's action with Raise(); core code calls the handler methods directly.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/forms/Control.h"

namespace qmx {

// What an event carries. Handlers may set Cancel (Form_QueryUnload,
// Form_Unload) or change KeyAscii (KeyPress: 0 swallows the key).
struct EventArgs {
  int Index = -1;     // control array index of the sender
  int KeyAscii = 0;   // KeyPress
  int KeyCode = 0;    // KeyDown, KeyUp
  int Shift = 0;      // 1 Shift, 2 Ctrl, 4 Alt
  int Button = 0;     // 1 left, 2 right, 4 middle
  double X = 0, Y = 0;  // mouse position in twips
  bool Cancel = false;
  int UnloadMode = 0;  // 0: closed from the control menu, 1: by code
  double Value = 0;    // ValueChanged and similar; a handler may replace it
  double PreviousValue = 0;
  int Pointer = 0;     // the slide pointer that moved
};

enum class FormBorder { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };

class Form {
 public:
  using Handler = std::function<void(EventArgs&)>;

  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& Name() const { return name_; }

  // Form properties (twips).
  std::string Caption;
  int Left = 0, Top = 0, Width = 4800, Height = 3600;
  FormBorder Border = FormBorder::Sizable;
  bool MinButton = true, MaxButton = true, ControlBox = true;
  bool ShowInTaskbar = true;
  bool CenterOnOwner = false;
  bool Visible = false;
  bool Enabled = true;
  bool Modal = false;  // true while shown modally
  std::string Icon;     // a picture name the view resolves
  // 0 normal, 1 minimised, 2 maximised; the window keeps it up to date.
  int WindowState = 0;

  // The inside of the form's window in pixels, less its frame, title bar and
  // menu bar: the size a form that lays out its controls fills. Width and
  // Height are the outer size; the window reports the inside before every
  // Form_Resize (SetScaleSize). Until a window has reported it, the form's
  // size less a standard frame (8 by 30 pixels).
  int ScaleWidth() const;
  int ScaleHeight() const;
  void SetScaleSize(int width, int height);
  // Whether the inside was reported for the form's present Width and
  // Height: the window has that size and the form has laid out for it.
  bool ScaleSizeCurrent() const;

  // Adds a control; index >= 0 makes it an element of a control array.
  Control& Add(ControlKind kind, const std::string& name, int index = -1);
  // The control of that name (and index); throws std::out_of_range if none.
  Control& Ctl(const std::string& name, int index = -1);
  const Control& Ctl(const std::string& name, int index = -1) const;
  Control* Find(const std::string& name, int index = -1);
  bool Has(const std::string& name, int index = -1) const;
  // Unloads a control array element added at run time.
  void Remove(const std::string& name, int index);
  // Unloads those elements of a control array, in one pass over the form's
  // controls however many they are.
  void Remove(const std::string& name, const std::vector<int>& indexes);
  // Indexes of a control array in ascending order.
  std::vector<int> ArrayIndexes(const std::string& name) const;
  // The highest index of a control array, -1 when it has no element.
  int HighestIndex(const std::string& name) const;
  // Every control in the order added.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Registers the handler for an event name such as "cmdOK_Click".
  void On(const std::string& handlerName, Handler handler);
  bool HasHandler(const std::string& handlerName) const;
  // Runs the named handler, if any; returns whether one ran. Afterwards the
  // views are told that the form changed.
  bool Raise(const std::string& handlerName, EventArgs& args);
  bool Raise(const std::string& handlerName);
  // Raises "<control>_<event>" with the control's index.
  void RaiseControlEvent(Control& control, const std::string& event);
  // A user's action on a control, as a view forwards it. A KeyPress of a
  // name box runs the box's key filter, then its host's handler
  // (Control::KeyPressed); it counts as handled.
  bool RaiseFor(const std::string& controlName, int index, const std::string& event,
                EventArgs& args);

  // The events this runtime and its views raise for a control of a kind
  // ("Click", "Change", "KeyPress"...), and for the form itself ("Load",
  // "Unload"...). A view raises no other event of a control.
  static const std::vector<std::string>& EventsOf(ControlKind kind);
  static const std::vector<std::string>& FormEvents();
  static bool Raises(ControlKind kind, const std::string& event);
  // The registered handler names that can never run: the part before the
  // last "_" names no control (of any index) and is not "Form", or the event
  // after it is not one raised for that control's kind (or for the form).
  // In the order of the names.
  std::vector<std::string> UnknownHandlers() const;

  // Shows the form through the platform; a modal show returns when hidden.
  virtual void Show(bool modal = false);
  virtual void Hide();
  // Closes the form as its close box does: first leaves the box that has
  // the focus (LeaveFocusedBox), then raises Form_QueryUnload and
  // Form_Unload (UnloadMode as given); hides it unless a handler cancelled
  // and forgets the control that had the focus. Returns true when the form
  // closed. A closed form opens again as a window loaded afresh: Left, Top,
  // Width and Height go back to the form's design (as they stood when the
  // form was first shown) and WindowState to normal; a form that keeps a
  // place of its own sets it again in its load step.
  bool Unload(int unloadMode = 1);

  // The control that has the input focus (nullptr: none recorded). A
  // close that a handler refuses after the user pressed a command button
  // gives the focus back to the control the press took it from, unless a
  // handler moved it.
  Control* Focus() const { return focus_; }
  void SetFocusTo(Control* control);
  // The control that takes the focus when the form opens: of the controls
  // that take the focus (boxes, lists, buttons, check and option buttons,
  // slides, custom controls; not a read-only text box) and are visible and
  // enabled in visible containers, the one with the lowest TabIndex, the
  // first added among equals; nullptr when there is none.
  Control* FirstFocus();
  // The command button that Enter (the default button) or Escape (the
  // cancel button) clicks: visible and enabled; nullptr when none.
  Control* KeyButton(bool escape);
  // Whether the control and every container around it is visible.
  bool ShownInForm(const Control& control);

  // Views and other observers are told when the form's state changed.
  int Subscribe(std::function<void()> callback);
  void Unsubscribe(int id);
  void NotifyChanged();

  // Turns off the option buttons that share this one's container.
  void ClearOptionGroup(Control& except);

  // The rule a box's text (every element of a box array) takes when the
  // user leaves the box: the box's Validate handler, which Tab and a click
  // on another control of the window raise. A way out that moves no focus
  // within the window (any close of the window, a save or a make from
  // another window while the box keeps the focus of its own) applies it
  // through LeaveFocusedBox, so that the box, and the record it writes,
  // hold what leaving it gives however it is left. Another window taking
  // the activation leaves no box: the box keeps the focus of its window.
  // With onValidate false the rule serves those other ways out alone (a
  // box whose Validate has a rule of its own, with a message that belongs
  // to a focus move within the window only).
  void WhenLeft(const std::string& box, std::function<void(Control&)> rule, bool onValidate = true);
  // Applies the leave rule of the box that has the focus, if it has one.
  // Only that box: every other box was left already, and a text set from
  // code (a load step) stays as it was set.
  void LeaveFocusedBox();
  // LeaveFocusedBox on every shown form: what a save or a make does first,
  // whichever window has the keyboard.
  static void LeaveFocusedBoxes();

 private:
  // A close was refused: the focus as the user had it; returns false.
  bool refused();
  // Forgets a control about to be unloaded wherever the form points at it.
  void forget(const Control* control);
  std::string name_;
  std::vector<std::unique_ptr<Control>> controls_;
  // The controls by name and index (an array's elements in index order), so
  // that finding one costs the same however many controls a form holds:
  // the project window holds two for every module of the project.
  struct NameIndexLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      const int c = std::string_view(a.first).compare(std::string_view(b.first));
      return c != 0 ? c < 0 : a.second < b.second;
    }
  };
  std::map<std::pair<std::string, int>, Control*, NameIndexLess> named_;
  std::map<std::string, Handler> handlers_;
  std::map<std::string, std::function<void(Control&)>> leaveRules_;
  std::map<int, std::function<void()>> observers_;
  int nextObserver_ = 1;
  Control* focus_ = nullptr;
  // The control that had the focus before a command button took it, and
  // the command button whose Click the user raised and that runs now.
  Control* focusBeforeButton_ = nullptr;
  Control* pressing_ = nullptr;
  int eventDepth_ = 0;
  // The place and size of the form's design (twips), taken at its first
  // Show.
  struct Geometry {
    int Left = 0, Top = 0, Width = 0, Height = 0;
  };
  Geometry design_;
  bool designTaken_ = false;
  // The last inside reported, and the outer size it was reported for.
  int scaleWidth_ = -1, scaleHeight_ = -1, scaledFromWidth_ = -1, scaledFromHeight_ = -1;
};

}  // namespace qmx
