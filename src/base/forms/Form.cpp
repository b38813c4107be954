#include "base/forms/Form.h"

#include <algorithm>
#include <stdexcept>

#include "base/forms/Platform.h"

namespace qmx {

Form::Form(std::string name) : name_(std::move(name)) { Caption = name_; }

Form::~Form() { platform().FormDestroyed(*this); }

Control& Form::Add(ControlKind kind, const std::string& name, int index) {
  if (Has(name, index)) throw std::logic_error("control " + name + " exists on " + name_);
  controls_.push_back(std::make_unique<Control>(this, kind, name, index));
  return *controls_.back();
}

Control* Form::Find(const std::string& name, int index) {
  for (auto& c : controls_)
    if (c->Index() == index && c->Name() == name) return c.get();
  return nullptr;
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

void Form::Remove(const std::string& name, int index) {
  auto it = std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) {
    return c->Name() == name && c->Index() == index;
  });
  if (it == controls_.end()) return;
  if (focus_ == it->get()) focus_ = nullptr;
  controls_.erase(it);
}

std::vector<int> Form::ArrayIndexes(const std::string& name) const {
  std::vector<int> out;
  for (const auto& c : controls_)
    if (c->Name() == name && c->Index() >= 0) out.push_back(c->Index());
  std::sort(out.begin(), out.end());
  return out;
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
  return Raise(controlName + "_" + event, args);
}

void Form::Show(bool modal) {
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
  EventArgs args;
  args.UnloadMode = unloadMode;
  Raise("Form_QueryUnload", args);
  if (args.Cancel) return false;
  Raise("Form_Unload", args);
  if (args.Cancel) return false;
  if (Visible) Hide();
  return true;
}

void Form::SetFocusTo(Control* control) { focus_ = control; }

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
