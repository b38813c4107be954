#include "base/forms/Form.h"

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <unordered_set>

#include "base/forms/Platform.h"

namespace qmx {

namespace {

// Every form that exists: a save or a make leaves the focused box of each
// shown one. A set, so that a project of many windows makes and destroys
// its forms at a cost in proportion to their number.
std::unordered_set<Form*>& everyForm() {
  static std::unordered_set<Form*> forms;
  return forms;
}

}  // namespace

Form::Form(std::string name) : name_(std::move(name)) {
  Caption = name_;
  everyForm().insert(this);
}

Form::~Form() {
  everyForm().erase(this);
  platform().FormDestroyed(*this);
}

Control& Form::Add(ControlKind kind, const std::string& name, int index) {
  if (Has(name, index)) throw std::logic_error("control " + name + " exists on " + name_);
  controls_.push_back(std::make_unique<Control>(this, kind, name, index));
  named_.emplace(std::make_pair(name, index), controls_.back().get());
  return *controls_.back();
}

Control* Form::Find(const std::string& name, int index) {
  const auto it = named_.find(std::pair<std::string_view, int>(name, index));
  return it == named_.end() ? nullptr : it->second;
}

bool Form::Has(const std::string& name, int index) const {
  return const_cast<Form*>(this)->Find(name, index) != nullptr;
}

Control& Form::Ctl(const std::string& name, int index) {
  Control* c = Find(name, index);
  if (!c) throw std::out_of_range("no control " + name + "(" + std::to_string(index) + ") on " + name_);
  return *c;
}

const Control& Form::Ctl(const std::string& name, int index) const {
  return const_cast<Form*>(this)->Ctl(name, index);
}

void Form::forget(const Control* control) {
  if (focus_ == control) focus_ = nullptr;
  if (focusBeforeButton_ == control) focusBeforeButton_ = nullptr;
  if (pressing_ == control) pressing_ = nullptr;
  const auto it = named_.find(std::pair<std::string_view, int>(control->Name(), control->Index()));
  if (it != named_.end()) named_.erase(it);
}

void Form::Remove(const std::string& name, int index) {
  Control* control = Find(name, index);
  if (!control) return;
  forget(control);
  controls_.erase(std::find_if(controls_.begin(), controls_.end(),
                               [control](const auto& c) { return c.get() == control; }));
}

void Form::Remove(const std::string& name, const std::vector<int>& indexes) {
  std::unordered_set<const Control*> going;
  for (int index : indexes)
    if (Control* control = Find(name, index); control && going.insert(control).second) forget(control);
  if (going.empty()) return;
  controls_.erase(std::remove_if(controls_.begin(), controls_.end(),
                                 [&going](const auto& c) { return going.count(c.get()) != 0; }),
                  controls_.end());
}

std::vector<int> Form::ArrayIndexes(const std::string& name) const {
  std::vector<int> out;
  for (auto it = named_.lower_bound(std::pair<std::string_view, int>(name, 0));
       it != named_.end() && it->first.first == name; ++it)
    out.push_back(it->first.second);
  return out;
}

int Form::HighestIndex(const std::string& name) const {
  auto it = named_.upper_bound(std::pair<std::string_view, int>(name, INT_MAX));
  if (it == named_.begin()) return -1;
  --it;
  return it->first.first == name && it->first.second >= 0 ? it->first.second : -1;
}

void Form::On(const std::string& handlerName, Handler handler) {
  handlers_[handlerName] = std::move(handler);
}

bool Form::HasHandler(const std::string& handlerName) const {
  return handlers_.count(handlerName) != 0;
}

bool Form::Raise(const std::string& handlerName, EventArgs& args) {
  auto it = handlers_.find(handlerName);
  if (it == handlers_.end()) return false;
  ++eventDepth_;
  // Copy: a handler may replace itself.
  Handler h = it->second;
  h(args);
  --eventDepth_;
  if (eventDepth_ == 0) NotifyChanged();
  return true;
}

bool Form::Raise(const std::string& handlerName) {
  EventArgs args;
  return Raise(handlerName, args);
}

void Form::RaiseControlEvent(Control& control, const std::string& event) {
  EventArgs args;
  args.Index = control.Index();
  args.Value = control.Value();
  Raise(control.Name() + "_" + event, args);
}

bool Form::RaiseFor(const std::string& controlName, int index, const std::string& event,
                    EventArgs& args) {
  args.Index = index;
  // A key typed into a name box passes the box's own filter before its
  // host's handler sees it.
  if (event == "KeyPress") {
    Control* c = Find(controlName, index);
    if (c && c->Kind() == ControlKind::NameBox) {
      ++eventDepth_;
      c->KeyPressed(args);
      --eventDepth_;
      if (eventDepth_ == 0) NotifyChanged();
      return true;
    }
  }
  // A command button the user clicks: a close it asks for and a handler
  // refuses gives the focus back to where the user left it (Unload).
  Control* button = nullptr;
  if (event == "Click")
    if (Control* c = Find(controlName, index); c && c->Kind() == ControlKind::CommandButton) button = c;
  if (!button) return Raise(controlName + "_" + event, args);
  Control* outer = pressing_;
  pressing_ = button;
  const bool ran = Raise(controlName + "_" + event, args);
  pressing_ = outer;
  return ran;
}

namespace {

// The events of each control kind: those the control models raise from code
// (a text set: Change; a list index, check box, option button or tab set:
// Click; a numeric box or slide set: ValueChanged; a scroll bar set: Change)
// and those the views forward from the user (keys and focus where the widget
// takes the focus, mouse events where it receives them, the kind's own
// actions).
std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

const std::vector<std::string> kMouse{"MouseDown", "MouseMove", "MouseUp", "DblClick"};
const std::vector<std::string> kKeys{"KeyDown", "KeyUp", "KeyPress"};
const std::vector<std::string> kFocus{"GotFocus", "LostFocus"};

struct KindEvents {
  ControlKind kind;
  std::vector<std::string> events;
};

const std::vector<KindEvents>& kindEvents() {
  static const std::vector<KindEvents> table{
      {ControlKind::Label, join({{"Click", "Change"}, kMouse})},
      {ControlKind::TextBox, join({{"Change", "Validate"}, kKeys, kFocus, kMouse})},
      {ControlKind::CommandButton, join({{"Click"}, kKeys, kFocus})},
      {ControlKind::CheckBox, join({{"Click"}, kKeys, kFocus})},
      {ControlKind::OptionButton, join({{"Click"}, kKeys, kFocus})},
      {ControlKind::ComboBox, join({{"Click", "Change"}, kKeys, kFocus, kMouse})},
      {ControlKind::ListBox, join({{"Click", "ItemCheck"}, kKeys, kFocus, kMouse})},
      {ControlKind::Frame, join({{"Click"}, kMouse})},
      {ControlKind::NumEdit, join({{"ValueChanged"}, kKeys, kFocus, kMouse})},
      {ControlKind::Slide, join({{"ValueChanged", "MouseDown", "MouseUp"}, kKeys, kFocus})},
      {ControlKind::TabStrip, join({{"Click"}, kMouse})},
      {ControlKind::ProgressBar, kMouse},
      {ControlKind::MenuItem, {"Click"}},
      {ControlKind::Timer, {"Timer"}},
      {ControlKind::PictureBox, join({{"Click"}, kKeys, kFocus, kMouse})},
      {ControlKind::Shape, {}},  // takes no input
      {ControlKind::LineShape, {}},
      {ControlKind::Image, join({{"Click"}, kMouse})},
      {ControlKind::ScrollBar, join({{"Change", "Scroll"}, kKeys, kFocus, kMouse})},
      {ControlKind::NameBox, join({{"Change", "Validate"}, kKeys, kFocus, kMouse})},
      // Drawn by a widget of its own, which raises what its control needs.
      {ControlKind::Custom,
       join({{"Click", "Change", "ValueChanged", "Scroll", "ItemCheck"}, kKeys, kFocus, kMouse})},
  };
  return table;
}

}  // namespace

const std::vector<std::string>& Form::EventsOf(ControlKind kind) {
  static const std::vector<std::string> none;
  for (const auto& row : kindEvents())
    if (row.kind == kind) return row.events;
  return none;
}

const std::vector<std::string>& Form::FormEvents() {
  static const std::vector<std::string> events{"Load", "Activate", "Deactivate", "Resize",
                                               "QueryUnload", "Unload"};
  return events;
}

bool Form::Raises(ControlKind kind, const std::string& event) {
  const auto& events = EventsOf(kind);
  return std::find(events.begin(), events.end(), event) != events.end();
}

std::vector<std::string> Form::UnknownHandlers() const {
  std::vector<std::string> unknown;
  for (const auto& [handler, fn] : handlers_) {
    const std::size_t cut = handler.rfind('_');
    bool known = false;
    if (cut != std::string::npos && cut > 0) {
      const std::string target = handler.substr(0, cut);
      const std::string event = handler.substr(cut + 1);
      if (target == "Form") {
        const auto& events = FormEvents();
        known = std::find(events.begin(), events.end(), event) != events.end();
      } else {
        known = std::any_of(controls_.begin(), controls_.end(), [&](const auto& c) {
          return c->Name() == target && Raises(c->Kind(), event);
        });
      }
    }
    if (!known) unknown.push_back(handler);
  }
  return unknown;
}

namespace {
constexpr int kTwipsPerPixel = 15;
constexpr int kFramePixelsWide = 8, kFramePixelsHigh = 30;
}  // namespace

int Form::ScaleWidth() const {
  if (scaleWidth_ >= 0) return scaleWidth_;
  return std::max(0, Width / kTwipsPerPixel - kFramePixelsWide);
}

int Form::ScaleHeight() const {
  if (scaleHeight_ >= 0) return scaleHeight_;
  return std::max(0, Height / kTwipsPerPixel - kFramePixelsHigh);
}

void Form::SetScaleSize(int width, int height) {
  scaleWidth_ = std::max(0, width);
  scaleHeight_ = std::max(0, height);
  scaledFromWidth_ = Width;
  scaledFromHeight_ = Height;
}

bool Form::ScaleSizeCurrent() const {
  return scaleWidth_ >= 0 && scaledFromWidth_ == Width && scaledFromHeight_ == Height;
}

void Form::Show(bool modal) {
  if (!designTaken_) {
    design_ = {Left, Top, Width, Height};
    designTaken_ = true;
  }
  Visible = true;
  Modal = modal;
  platform().ShowForm(*this, modal);
  if (modal) Modal = false;
}

void Form::Hide() {
  Visible = false;
  platform().HideForm(*this);
}

bool Form::Unload(int unloadMode) {
  // Every close leaves the box being typed into before the form's close
  // step reads it: the user's (the close box, Alt+F4) and one from code (an
  // owner closing its dialog to open another record, OK or Cancel pressed
  // from the keyboard). The box's rule for these ways out runs, never the
  // rule of a focus move within the window, so no close raises that rule's
  // message.
  LeaveFocusedBox();
  EventArgs args;
  args.UnloadMode = unloadMode;
  Raise("Form_QueryUnload", args);
  if (args.Cancel) return refused();
  Raise("Form_Unload", args);
  if (args.Cancel) return refused();
  if (Visible) Hide();
  // A closed form opens again on its first field, at its design place and
  // size, in the normal state: a size or state the user gave the window
  // lasts until it closes.
  focus_ = nullptr;
  focusBeforeButton_ = nullptr;
  if (designTaken_) {
    Left = design_.Left;
    Top = design_.Top;
    Width = design_.Width;
    Height = design_.Height;
  }
  WindowState = 0;
  return true;
}

void Form::SetFocusTo(Control* control) {
  // The control the user left for a command button: the button's press
  // took the focus from it.
  const bool button = control && control->Kind() == ControlKind::CommandButton;
  if (!button)
    focusBeforeButton_ = nullptr;
  else if (focus_ && focus_ != control && focus_->Kind() != ControlKind::CommandButton)
    focusBeforeButton_ = focus_;
  focus_ = control;
}

bool Form::refused() {
  // A close the user asked for with a button and a handler refused leaves
  // the focus in the control the user left to press it, unless a handler
  // put the focus elsewhere (on the box at fault): the next keys go on
  // where they went before.
  Control* back = focusBeforeButton_;
  if (pressing_ && focus_ == pressing_ && back && back->Enabled && ShownInForm(*back)) {
    SetFocusTo(back);
    NotifyChanged();
  }
  return false;
}

bool Form::ShownInForm(const Control& control) {
  const Control* c = &control;
  // A container chain is short; the bound guards against a loop of names.
  for (int depth = 0; c && depth < 32; ++depth) {
    if (!c->Visible) return false;
    if (c->Container.empty()) return true;
    const Control* box = Find(c->Container, c->ContainerIndex);
    if (!box) box = Find(c->Container, -1);
    c = box;
  }
  return true;
}

Control* Form::FirstFocus() {
  Control* best = nullptr;
  for (auto& cp : controls_) {
    Control& c = *cp;
    switch (c.Kind()) {
      case ControlKind::TextBox:
      case ControlKind::NameBox:
      case ControlKind::ComboBox:
      case ControlKind::ListBox:
      case ControlKind::NumEdit:
      case ControlKind::CheckBox:
      case ControlKind::OptionButton:
      case ControlKind::CommandButton:
      case ControlKind::Slide:
      case ControlKind::Custom:
        break;
      default:
        continue;
    }
    if (!c.Enabled || !ShownInForm(c)) continue;
    // A read-only box only shows a text: the first field is one the user
    // can type into or choose with.
    if ((c.Kind() == ControlKind::TextBox || c.Kind() == ControlKind::NameBox) && c.Locked) continue;
    if (!best || c.TabIndex < best->TabIndex) best = &c;
  }
  return best;
}

Control* Form::KeyButton(bool escape) {
  for (auto& cp : controls_) {
    Control& c = *cp;
    if (c.Kind() != ControlKind::CommandButton || !(escape ? c.Cancel : c.Default)) continue;
    if (c.Enabled && ShownInForm(c)) return &c;
  }
  return nullptr;
}

int Form::Subscribe(std::function<void()> callback) {
  int id = nextObserver_++;
  observers_[id] = std::move(callback);
  return id;
}

void Form::Unsubscribe(int id) { observers_.erase(id); }

void Form::NotifyChanged() {
  auto copy = observers_;
  for (auto& [id, cb] : copy)
    if (observers_.count(id)) cb();
  platform().FormChanged(*this);
}

void Form::WhenLeft(const std::string& box, std::function<void(Control&)> rule, bool onValidate) {
  leaveRules_[box] = rule;
  if (!onValidate) return;
  On(box + "_Validate", [this, box, rule](EventArgs& e) {
    if (Control* c = Find(box, e.Index)) rule(*c);
  });
}

void Form::LeaveFocusedBox() {
  Control* c = focus_;
  if (!c) return;
  const auto it = leaveRules_.find(c->Name());
  if (it == leaveRules_.end()) return;
  // Copy: the rule's change handler may register rules again.
  const auto rule = it->second;
  ++eventDepth_;
  rule(*c);
  --eventDepth_;
  if (eventDepth_ == 0) NotifyChanged();
}

void Form::LeaveFocusedBoxes() {
  // Copy: a change handler may make or destroy forms.
  const std::vector<Form*> forms(everyForm().begin(), everyForm().end());
  for (Form* f : forms)
    if (everyForm().count(f) && f->Visible) f->LeaveFocusedBox();
}

void Form::ClearOptionGroup(Control& except) {
  for (auto& c : controls_) {
    if (c.get() != &except && c->Kind() == ControlKind::OptionButton &&
        c->Container == except.Container && c->ContainerIndex == except.ContainerIndex) {
      // Direct reset: turning a button off raises no event.
      c->SetValue(0);
    }
  }
}

}  // namespace qmx
