#include "base/ui/FormView.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>

#include "base/forms/Form.h"
#include "base/ui/ControlAdapter.h"
#include "base/ui/KeyCodes.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

namespace {

std::vector<FormView*>& allViews() {
  static std::vector<FormView*> v;
  return v;
}

}  // namespace

struct FormView::Entry : ControlSite, std::enable_shared_from_this<FormView::Entry> {
  FormView* view = nullptr;
  Control* control = nullptr;
  std::string signature;
  std::unique_ptr<ControlAdapter> adapter;

  QWidget* widget() const { return adapter ? adapter->Widget() : nullptr; }

  Control* Model() const override { return view->form_ ? control : nullptr; }
  bool Live() const override { return view->form_ && control && !view->refreshing_; }
  bool PoppingUp() const override { return view->popping_; }
  bool Handles(const std::string& event) const override {
    return Model() && view->form_->HasHandler(control->Name() + "_" + event);
  }
  bool Raise(const std::string& event, EventArgs& args) override {
    return view->raise(*this, event, args);
  }
  using ControlSite::Raise;
  void UserChange(const std::function<void(Control&)>& change) override {
    if (!Model()) return;
    unsigned s = view->serial_;
    change(*control);
    view->afterUserAction(s);
  }
  void Watch(QObject* part) override { view->watch(part, shared_from_this()); }
};

int FormView::Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

FormView::FormView(Form& form, QWidget* parent, Shows shows) : QWidget(parent), form_(&form), shows_(shows) {
  setObjectName(QString::fromStdString(form.Name()));
  setFocusPolicy(Qt::NoFocus);
  allViews().push_back(this);
  subscription_ = form.Subscribe([this] { Refresh(); });
  Refresh();
  resize(DesignSize());
}

FormView::~FormView() {
  auto& v = allViews();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  Detach();
  // The child widgets die after this object's members: cut them off first.
  for (auto& [o, e] : watched_) o->removeEventFilter(this);
  watched_.clear();
  for (QObject* o : findChildren<QObject*>()) QObject::disconnect(o, nullptr, this, nullptr);
}

void FormView::Detach() {
  if (!form_) return;
  form_->Unsubscribe(subscription_);
  form_ = nullptr;
  for (auto& e : entries_) {
    e->adapter->Stop();
    e->control = nullptr;
  }
  byControl_.clear();
  for (auto& m : menus_) m->control = nullptr;
  appliedFocus_ = focusControl_ = nullptr;
}

void FormView::DetachAll(Form& form) {
  for (FormView* v : ViewsOf(form)) v->Detach();
}

std::vector<FormView*> FormView::ViewsOf(const Form& form) {
  std::vector<FormView*> out;
  for (FormView* v : allViews())
    if (v->form_ == &form) out.push_back(v);
  return out;
}

FormView::Entry* FormView::entryFor(const Control* c) const {
  auto it = byControl_.find(c);
  return it == byControl_.end() ? nullptr : it->second;
}

std::shared_ptr<FormView::Entry> FormView::entryOfObject(QObject* o) const {
  auto it = watched_.find(o);
  return it == watched_.end() ? nullptr : it->second;
}

QWidget* FormView::WidgetFor(const std::string& name, int index) const {
  if (!form_) return nullptr;
  const Control* c = form_->Find(name, index);
  Entry* e = c ? entryFor(c) : nullptr;
  return e ? e->widget() : nullptr;
}

QWidget* FormView::FindControl(const QWidget* root, const std::string& name, int index) {
  const auto all = root->findChildren<QWidget*>(QString::fromStdString(name));
  for (QWidget* w : all) {
    QVariant v = w->property("index");
    if (v.isValid() && v.toInt() == index) return w;
  }
  return nullptr;
}

QAction* FormView::MenuAction(const std::string& name, int index) const {
  for (const auto& m : menus_)
    if (m->control && m->control->Name() == name && m->control->Index() == index)
      return m->adapter->Action();
  return nullptr;
}

QMenu* FormView::Menu(const std::string& name, int index) const {
  for (const auto& m : menus_)
    if (m->control && m->control->Name() == name && m->control->Index() == index)
      return m->adapter->Menu();
  return nullptr;
}

void FormView::PopupMenu(const std::string& name) {
  Refresh();
  QMenu* m = Menu(name);
  if (!m) return;
  popping_ = true;
  m->exec(QCursor::pos());
  popping_ = false;
}

QSize FormView::DesignSize() const {
  int w = 0, h = 0;
  if (form_) {
    w = Px(form_->Width) - 8;
    h = Px(form_->Height) - 30;
    if (menuBar_) h -= menuBar_->sizeHint().height();
  }
  for (const auto& e : entries_) {
    QWidget* widget = e->widget();
    if (!widget || !e->control || !e->control->Visible) continue;
    if (widget->parentWidget() != this) continue;
    QRect r = widget->geometry();
    w = std::max(w, r.right() + 9);
    h = std::max(h, r.bottom() + 9);
  }
  return QSize(std::max(w, 40), std::max(h, 20));
}

// ---------------------------------------------------------------- structure

std::shared_ptr<FormView::Entry> FormView::makeEntry(Control& c) {
  auto e = std::make_shared<Entry>();
  e->view = this;
  e->control = &c;
  QWidget* w = nullptr;
  const auto* factory = c.Kind() == ControlKind::MenuItem
                            ? nullptr
                            : ViewRegistry::ControlWidget(form_->Name(), c.Name());
  if (factory) {
    // A custom widget forwards its user's actions itself.
    if ((w = (*factory)(c, this))) {
      e->adapter = ControlAdapter::ForCustom(w, c.Kind());
      e->adapter->Create(c, this, e);
    }
  }
  if (!e->adapter) {
    e->adapter = ControlAdapter::For(c.Kind());
    if ((w = e->adapter->Create(c, this, e))) {
      watch(w, e);
      if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) watch(area->viewport(), e);
    }
  }
  if (w) {
    w->setObjectName(QString::fromStdString(c.Name()));
    w->setProperty("index", c.Index());
  }
  return e;
}

void FormView::syncStructure() {
  std::map<std::string, std::shared_ptr<Entry>> bySignature;
  for (auto& e : entries_) bySignature[e->signature] = e;

  std::vector<std::shared_ptr<Entry>> next;
  byControl_.clear();
  for (const auto& cp : form_->Controls()) {
    Control& c = *cp;
    if (c.Kind() == ControlKind::MenuItem) continue;
    std::string sig = std::to_string(reinterpret_cast<uintptr_t>(&c)) + "|" +
                      std::to_string(static_cast<int>(c.Kind())) + "|" + c.FullName() + "|" +
                      (c.MultiLine ? "m" : "s") + std::to_string(c.Style);
    std::shared_ptr<Entry> e;
    auto it = bySignature.find(sig);
    if (it != bySignature.end()) {
      e = it->second;
      bySignature.erase(it);
    } else {
      e = makeEntry(c);
      e->signature = sig;
    }
    byControl_[&c] = e.get();
    next.push_back(e);
  }
  // What is left belongs to controls that are gone. Their widgets go later:
  // the user's action that removed them may still be running.
  for (auto& [sig, old] : bySignature) {
    old->control = nullptr;
    old->adapter->Dispose();
  }
  for (auto it = watched_.begin(); it != watched_.end();)
    it = it->second->control ? std::next(it) : watched_.erase(it);
  entries_ = std::move(next);

  // Parents: the container's content widget, or the form.
  for (auto& e : entries_) {
    QWidget* w = e->widget();
    if (!w) continue;
    QWidget* parent = this;
    const Control& c = *e->control;
    if (!c.Container.empty()) {
      Control* box = form_->Find(c.Container, c.ContainerIndex);
      if (!box) box = form_->Find(c.Container, -1);
      Entry* be = box ? entryFor(box) : nullptr;
      QWidget* content = be && be != e.get() ? be->adapter->Content() : nullptr;
      if (content) parent = content;
    }
    if (w->parentWidget() != parent) {
      w->setParent(parent);
      w->show();
    }
  }
  // Graphical controls lie beneath the others, in the order of the form.
  for (auto& e : entries_)
    if (e->widget() && e->adapter->Graphical()) e->widget()->lower();
}

void FormView::watch(QObject* o, const std::shared_ptr<Entry>& e) {
  watched_[o] = e;
  o->installEventFilter(this);
}

// ------------------------------------------------------------------ refresh

void FormView::Refresh() {
  if (!form_ || refreshing_) return;
  refreshing_ = true;
  ++serial_;
  if (shows_ == Shows::Everything) {
    syncStructure();
    for (auto& e : entries_) e->adapter->Refresh(*e->control);
  }
  syncMenus();
  if (shows_ == Shows::Everything) syncTabOrder();
  refreshing_ = false;
  applyFocus();
}

// ---------------------------------------------------------------- tab order

void FormView::syncTabOrder() {
  // TabIndex orders the controls across the whole form, frames and
  // picture areas included; controls of equal TabIndex keep the form's
  // order.
  std::vector<Entry*> sorted;
  std::set<const QWidget*> controlWidgets;
  for (auto& e : entries_) {
    sorted.push_back(e.get());
    if (QWidget* w = e->widget()) controlWidgets.insert(w);
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
    return a->control->TabIndex < b->control->TabIndex;
  });
  auto takesTab = [](QWidget* w) {
    while (w->focusProxy()) w = w->focusProxy();
    return (w->focusPolicy() & Qt::TabFocus) != 0;
  };
  std::vector<QPointer<QWidget>> order;
  for (Entry* e : sorted) {
    QWidget* w = e->widget();
    if (!w) continue;
    if (takesTab(w)) {
      order.emplace_back(w);
      continue;
    }
    // A widget that takes no focus itself (a tab strip, a custom widget)
    // is reached through the parts it is made of, in their order.
    for (QWidget* part : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!controlWidgets.count(part) && takesTab(part)) order.emplace_back(part);
  }
  if (order == tabOrder_) return;
  tabOrder_ = order;
  for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// -------------------------------------------------------------------- menus

void FormView::syncMenus() {
  std::vector<Control*> items;
  std::string sig;
  for (const auto& cp : form_->Controls()) {
    if (cp->Kind() != ControlKind::MenuItem) continue;
    items.push_back(cp.get());
    sig += std::to_string(reinterpret_cast<uintptr_t>(cp.get())) + cp->FullName() + "<" +
           cp->Container + (cp->Caption == "-" ? "-" : "") + ";";
  }
  if (sig != menuSignature_) {
    menuSignature_ = sig;
    for (auto& m : menus_) {
      m->control = nullptr;
      m->adapter->Dispose();
    }
    menus_.clear();
    if (menuBar_) menuBar_->clear();
    if (!items.empty() && !menuBar_) {
      menuBar_ = new QMenuBar(this);
      menuBar_->setObjectName(QString::fromStdString(form_->Name() + "_menu"));
      menuBar_->hide();
    }
    std::map<std::string, Entry*> byName;
    for (Control* c : items) {
      std::shared_ptr<Entry> m = makeEntry(*c);
      if (!byName.count(c->Name())) byName[c->Name()] = m.get();
      menus_.push_back(std::move(m));
    }
    for (auto& m : menus_) {
      const std::string& parent = m->control->Container;
      if (parent.empty()) {
        menuBar_->addAction(m->adapter->Action());
      } else {
        auto it = byName.find(parent);
        if (it != byName.end() && it->second->adapter->Menu())
          it->second->adapter->Menu()->addAction(m->adapter->Action());
      }
    }
  }
  for (auto& m : menus_) m->adapter->Refresh(*m->control);
}

// -------------------------------------------------------------------- focus

void FormView::applyFocus() {
  if (!form_) return;
  Control* f = form_->Focus();
  // A form that records no focus (it was closed) is told of the next one.
  if (!f) focusControl_ = nullptr;
  if (f == appliedFocus_) return;
  appliedFocus_ = f;
  Entry* e = f ? entryFor(f) : nullptr;
  QWidget* w = e ? e->widget() : nullptr;
  if (w && w->isVisible()) {
    focusControl_ = f;
    w->setFocus(Qt::OtherFocusReason);
  }
}

// --------------------------------------------------------------- forwarding

void FormView::afterUserAction(unsigned serialBefore) {
  // A handler that ran has refreshed the view already; otherwise the model
  // may still have changed (a setter without a handler), so refresh.
  if (form_ && serial_ == serialBefore) Refresh();
}

bool FormView::raise(Entry& e, const std::string& event, EventArgs& args) {
  if (!form_ || !e.control) return false;
  // The view raises only what the forms are told it raises.
  assert(Form::Raises(e.control->Kind(), event));
  unsigned s = serial_;
  bool ran = form_->RaiseFor(e.control->Name(), e.control->Index(), event, args);
  afterUserAction(s);
  return ran;
}

bool FormView::raise(Entry& e, const std::string& event) {
  EventArgs args;
  return raise(e, event, args);
}

namespace {

// A box the user types into: a text box, a name box or a numeric box.
bool TakesTyping(const Control& c) {
  return c.Kind() == ControlKind::TextBox || c.Kind() == ControlKind::NameBox || c.Kind() == ControlKind::NumEdit;
}

}  // namespace

void FormView::goRound(Entry& e) {
  QPointer<FormView> self(this);
  e.adapter->Commit();
  if (!self || !form_ || !e.control) return;
  if (e.Handles("Validate")) {
    EventArgs args;
    raise(e, "Validate", args);
    // A handler that cancels keeps the focus in the control, unreached.
    if (args.Cancel || !self || !form_ || !e.control) return;
  }
  if (e.Handles("LostFocus")) raise(e, "LostFocus");
  if (!self || !form_ || !e.control) return;
  if (e.Handles("GotFocus")) raise(e, "GotFocus");
}

bool FormView::keyEvent(Entry& e, QObject* watched, QKeyEvent* ke) {
  // Tab where no other control takes it would leave a box as it was: the
  // box is left and reached again, so that Tab takes what was typed as it
  // does in every other window. The key then goes on as Tab goes (a
  // scrolled window brings the box into sight).
  if (MovesFocus(ke) && ke->type() == QEvent::KeyPress && TakesTyping(*e.control) && OnlyTabStop(e.widget()))
    goRound(e);
  // Tab and Shift+Tab are the window's: Qt moves the focus, and neither the
  // control left nor the control reached (which receives the release)
  // raises a key event, for the Tab or for the Shift held with it. The
  // forms' text boxes all leave Tab to the focus.
  if (MovesFocus(ke) || ModifierAlone(ke)) return false;
  // Ctrl+Tab leaves a code box (a custom widget of its own) for a control of
  // the form, which then receives the release of a key it never saw.
  if (LeavesTabBox(ke)) {
    if (ke->type() == QEvent::KeyPress) ctrlTabPressedIn_ = watched;
    else if (ctrlTabPressedIn_ != watched) return false;
  }
  if (ke->type() == QEvent::KeyPress || ke->type() == QEvent::KeyRelease) {
    const char* ev = ke->type() == QEvent::KeyPress ? "KeyDown" : "KeyUp";
    if (e.Handles(ev)) {
      EventArgs args;
      args.KeyCode = WindowsKeyCode(ke);
      args.Shift = ShiftState(ke->modifiers());
      raise(e, ev, args);
      if (!form_) return true;
      if (args.KeyCode == 0) return true;
    }
  }
  if (ke->type() != QEvent::KeyPress) return false;
  // A name box's widget runs the box's key filter and its host's KeyPress
  // itself.
  if (e.control->Kind() == ControlKind::NameBox) return false;
  int ascii = KeyAscii(ke);
  if (ascii == 0 || !e.Handles("KeyPress")) return false;
  EventArgs args;
  args.KeyAscii = ascii;
  raise(e, "KeyPress", args);
  if (!form_) return true;
  if (args.KeyAscii == 0) return true;  // the handler swallowed the key
  if (args.KeyAscii != ascii) {
    // The handler changed the key: type its replacement instead.
    QString t = TextCodec::ToQt(std::string(1, static_cast<char>(args.KeyAscii)));
    int key = args.KeyAscii == 8    ? Qt::Key_Backspace
              : args.KeyAscii == 13 ? Qt::Key_Return
                                    : static_cast<int>(t.at(0).toUpper().unicode());
    QKeyEvent replacement(QEvent::KeyPress, key, Qt::NoModifier, args.KeyAscii < 32 ? "" : t);
    injecting_ = true;
    QCoreApplication::sendEvent(watched, &replacement);
    injecting_ = false;
    return true;
  }
  return false;
}

bool FormView::mouseEvent(Entry& e, QEvent* ev) {
  auto* me = static_cast<QMouseEvent*>(ev);
  const char* name = nullptr;
  switch (ev->type()) {
    case QEvent::MouseButtonPress: name = "MouseDown"; break;
    case QEvent::MouseButtonRelease: name = "MouseUp"; break;
    case QEvent::MouseMove: name = "MouseMove"; break;
    case QEvent::MouseButtonDblClick: name = "DblClick"; break;
    default: return false;
  }
  QPoint p = me->position().toPoint();
  if (e.Handles(name)) {
    EventArgs args;
    // A move carries the buttons held down, the others the one button.
    args.Button = MouseButtonCode(ev->type() == QEvent::MouseMove ? me->buttons()
                                                                  : Qt::MouseButtons(me->button()));
    args.Shift = ShiftState(me->modifiers());
    args.X = Twips(p.x());
    args.Y = Twips(p.y());
    raise(e, name, args);
  }
  // Labels, pictures, images and frames also click.
  if (form_ && e.control && e.adapter->ClicksOnRelease() &&
      ev->type() == QEvent::MouseButtonRelease && me->button() == Qt::LeftButton && e.widget() &&
      e.widget()->rect().contains(p)) {
    raise(e, "Click");
  }
  return false;
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (!form_ || refreshing_ || injecting_) return QWidget::eventFilter(watched, event);
  std::shared_ptr<Entry> e = entryOfObject(watched);
  if (!e || !e->control) return QWidget::eventFilter(watched, event);
  QPointer<FormView> self(this);
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      return keyEvent(*e, watched, static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn: {
      auto* fe = static_cast<QFocusEvent*>(event);
      if (fe->reason() == Qt::PopupFocusReason || fe->reason() == Qt::ActiveWindowFocusReason)
        break;
      if (focusControl_ == e->control) break;
      focusControl_ = e->control;
      appliedFocus_ = e->control;
      form_->SetFocusTo(e->control);
      if (e->Handles("GotFocus")) raise(*e, "GotFocus");
      break;
    }
    case QEvent::FocusOut: {
      auto* fe = static_cast<QFocusEvent*>(event);
      if (fe->reason() == Qt::PopupFocusReason || fe->reason() == Qt::ActiveWindowFocusReason)
        break;
      QWidget* now = QApplication::focusWidget();
      QWidget* w = e->widget();
      if (now && w && (now == w || w->isAncestorOf(now))) break;
      // What was typed reaches the form before the control is told it was
      // left: a numeric box's LostFocus reads the value typed.
      e->adapter->Commit();
      if (!self || !form_ || !e->control) return true;
      // A text box validates its entry before the focus leaves it; a handler
      // that cancels keeps the focus in the box.
      if (e->Handles("Validate")) {
        EventArgs args;
        raise(*e, "Validate", args);
        if (args.Cancel && w) {
          w->setFocus(Qt::OtherFocusReason);
          break;
        }
      }
      if (focusControl_ == e->control) focusControl_ = nullptr;
      if (e->Handles("LostFocus")) raise(*e, "LostFocus");
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
      if (e->adapter->ForwardsMouse(event->type())) mouseEvent(*e, event);
      break;
    default:
      break;
  }
  if (!self) return true;
  return QWidget::eventFilter(watched, event);
}

void FormView::CommitTyped() {
  if (Entry* e = focusControl_ ? entryFor(focusControl_) : nullptr) e->adapter->Commit();
}

bool FormView::PressKeyButton(bool escape) {
  Control* c = form_ ? form_->KeyButton(escape) : nullptr;
  auto* b = c ? qobject_cast<QAbstractButton*>(WidgetFor(c->Name(), c->Index())) : nullptr;
  if (!b || !b->isVisible() || !b->isEnabled()) return false;
  // The focus moves to the button first, as a click takes it: the box being
  // left commits what was typed in it (a number box takes its value then).
  b->setFocus(Qt::OtherFocusReason);
  b->click();
  return true;
}

void FormView::keyPressEvent(QKeyEvent* event) {
  // Enter or Escape that the control with the focus did not take (a box, a
  // list, a check box: a button that has the focus takes Enter itself).
  const bool enter = IsEnterKey(event);
  const bool escape = IsEscapeKey(event);
  if ((enter || escape) && PressKeyButton(escape)) {
    event->accept();
    return;
  }
  // Enter in the only control of a window that Tab reaches, with no
  // button for it to press, takes what was typed as Tab does there.
  if (enter) {
    std::shared_ptr<Entry> e;
    for (QObject* o = QApplication::focusWidget(); o && !e; o = o->parent()) e = entryOfObject(o);
    if (e && e->control && TakesTyping(*e->control) && OnlyTabStop(e->widget())) {
      goRound(*e);
      event->accept();
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

}  // namespace qmx::ui
