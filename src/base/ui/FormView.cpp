#include "base/ui/FormView.h"

#include "base/ui/KeyCodes.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "base/forms/Form.h"
#include "base/ui/ControlWidget.h"
#include "base/ui/ShapeWidget.h"
#include "base/ui/SlideWidget.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

namespace {

std::vector<FormView*>& allViews() {
  static std::vector<FormView*> v;
  return v;
}

QColor color(unsigned bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

Qt::Alignment alignment(Alignment a) {
  switch (a) {
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Center:
      return Qt::AlignHCenter;
    case Alignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

bool isGraphical(ControlKind k) {
  return k == ControlKind::Label || k == ControlKind::Shape || k == ControlKind::LineShape ||
         k == ControlKind::Image;
}

// The character a key press types, as the model's byte (0 for none).
int keyAscii(const QKeyEvent* ke) {
  switch (ke->key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 0;  // moves the focus; no character
    default:
      break;
  }
  QString t = ke->text();
  if (!t.isEmpty()) {
    std::string b = TextCodec::FromQt(t.left(1));
    int v = static_cast<unsigned char>(b[0]);
    if (v != 0 && !(t.at(0).unicode() >= 0x80 && b[0] == '?')) return v;
  }
  if ((ke->modifiers() & Qt::ControlModifier) && ke->key() >= Qt::Key_A && ke->key() <= Qt::Key_Z)
    return ke->key() - Qt::Key_A + 1;
  return 0;
}

int keyCode(const QKeyEvent* ke) { return WindowsKeyCode(ke); }

int shiftState(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

int mouseButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

}  // namespace

struct FormView::Entry {
  Control* control = nullptr;
  std::string signature;
  QPointer<QWidget> widget;
  QPointer<QWidget> content;  // where contained controls go
  QTabBar* tabs = nullptr;
  QTimer* timer = nullptr;
  bool custom = false;
  bool seen = false;
};

struct FormView::MenuEntry {
  Control* control = nullptr;
  QPointer<QAction> action;
  QPointer<QMenu> menu;
};

int FormView::Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

FormView::FormView(Form& form, QWidget* parent) : QWidget(parent), form_(&form) {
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
    if (e->timer) e->timer->stop();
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
  return e ? e->widget.data() : nullptr;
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
      return m->action.data();
  return nullptr;
}

QMenu* FormView::Menu(const std::string& name, int index) const {
  for (const auto& m : menus_)
    if (m->control && m->control->Name() == name && m->control->Index() == index)
      return m->menu.data();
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
    if (!e->widget || !e->control || !e->control->Visible) continue;
    if (e->widget->parentWidget() != this) continue;
    QRect r = e->widget->geometry();
    w = std::max(w, r.right() + 9);
    h = std::max(h, r.bottom() + 9);
  }
  return QSize(std::max(w, 40), std::max(h, 20));
}

// ---------------------------------------------------------------- structure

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
      e = std::make_shared<Entry>();
      e->control = &c;
      e->signature = sig;
      createWidget(e);
    }
    byControl_[&c] = e.get();
    next.push_back(e);
  }
  // What is left belongs to controls that are gone. Their widgets go later:
  // the user's action that removed them may still be running.
  for (auto& [sig, old] : bySignature) {
    old->control = nullptr;
    if (old->timer) {
      old->timer->stop();
      old->timer->deleteLater();
      old->timer = nullptr;
    }
    if (old->widget) {
      old->widget->hide();
      old->widget->deleteLater();
    }
  }
  for (auto it = watched_.begin(); it != watched_.end();)
    it = it->second->control ? std::next(it) : watched_.erase(it);
  entries_ = std::move(next);

  // Parents: the container's content widget, or the form.
  for (auto& e : entries_) {
    if (!e->widget) continue;
    QWidget* parent = this;
    const Control& c = *e->control;
    if (!c.Container.empty()) {
      Control* box = form_->Find(c.Container, c.ContainerIndex);
      if (!box) box = form_->Find(c.Container, -1);
      Entry* be = box ? entryFor(box) : nullptr;
      if (be && be->content && be != e.get()) parent = be->content;
    }
    if (e->widget->parentWidget() != parent) {
      e->widget->setParent(parent);
      e->widget->show();
    }
  }
  // Graphical controls lie beneath the others, in the order of the form.
  for (auto& e : entries_)
    if (e->widget && isGraphical(e->control->Kind())) e->widget->lower();
}

void FormView::watch(QObject* o, const std::shared_ptr<Entry>& e) {
  watched_[o] = e;
  o->installEventFilter(this);
}

void FormView::createWidget(const std::shared_ptr<Entry>& sp) {
  Entry& e = *sp;
  Control& c = *e.control;
  QWidget* w = nullptr;
  if (const auto* factory = ViewRegistry::ControlWidget(form_->Name(), c.Name())) {
    w = (*factory)(c, this);
    e.custom = true;
  }
  if (!w) {
    switch (c.Kind()) {
      case ControlKind::Label: {
        auto* l = new QLabel(this);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        w = l;
        break;
      }
      case ControlKind::TextBox:
        if (c.MultiLine) {
          auto* t = new QPlainTextEdit(this);
          t->setTabChangesFocus(true);
          connect(t, &QPlainTextEdit::textChanged, this, [this, &e = *sp, sp] {
            if (refreshing_ || !form_) return;
            auto* pe = qobject_cast<QPlainTextEdit*>(e.widget.data());
            if (pe) userText(e, TextCodec::FromWidgetText(pe->toPlainText()));
          });
          connect(t, &QPlainTextEdit::cursorPositionChanged, this, [this, &e = *sp, sp] {
            if (!refreshing_ && form_) syncSelectionToModel(e);
          });
          watch(t->viewport(), sp);
          w = t;
        } else {
          auto* t = new QLineEdit(this);
          connect(t, &QLineEdit::textEdited, this, [this, &e = *sp, sp](const QString& s) {
            if (!refreshing_ && form_) userText(e, TextCodec::FromQt(s));
          });
          connect(t, &QLineEdit::cursorPositionChanged, this, [this, &e = *sp, sp] {
            if (!refreshing_ && form_) syncSelectionToModel(e);
          });
          connect(t, &QLineEdit::selectionChanged, this, [this, &e = *sp, sp] {
            if (!refreshing_ && form_) syncSelectionToModel(e);
          });
          w = t;
        }
        break;
      case ControlKind::CommandButton: {
        auto* b = new QPushButton(this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, &e = *sp, sp] {
          if (form_ && e.control) raise(e, "Click");
        });
        w = b;
        break;
      }
      case ControlKind::CheckBox: {
        auto* b = new QCheckBox(this);
        connect(b, &QCheckBox::clicked, this, [this, &e = *sp, sp] {
          if (!form_ || !e.control) return;
          unsigned s = serial_;
          e.control->SetValue(e.control->Value() == 1 ? 0 : 1);
          afterUserAction(s);
        });
        w = b;
        break;
      }
      case ControlKind::OptionButton: {
        auto* b = new QRadioButton(this);
        b->setAutoExclusive(false);
        connect(b, &QRadioButton::clicked, this, [this, &e = *sp, sp] {
          if (!form_ || !e.control) return;
          unsigned s = serial_;
          e.control->SetValue(1);
          afterUserAction(s);
        });
        w = b;
        break;
      }
      case ControlKind::ComboBox: {
        auto* b = new QComboBox(this);
        b->setEditable(c.Style != 2);
        b->setInsertPolicy(QComboBox::NoInsert);
        connect(b, QOverload<int>::of(&QComboBox::activated), this, [this, &e = *sp, sp](int i) {
          if (refreshing_ || !form_ || !e.control) return;
          unsigned s = serial_;
          if (i == e.control->ListIndex())
            raise(e, "Click");
          else
            e.control->SetListIndex(i);
          afterUserAction(s);
        });
        if (b->lineEdit()) {
          connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, &e = *sp, sp](const QString& s) {
            if (!refreshing_ && form_) userText(e, TextCodec::FromQt(s));
          });
          watch(b->lineEdit(), sp);
        }
        w = b;
        break;
      }
      case ControlKind::ListBox: {
        auto* l = new QListWidget(this);
        connect(l, &QListWidget::itemSelectionChanged, this, [this, &e = *sp, sp] {
          if (refreshing_ || !form_ || !e.control) return;
          auto* lw = qobject_cast<QListWidget*>(e.widget.data());
          Control& lc = *e.control;
          unsigned s = serial_;
          if (lc.MultiSelect != 0)
            for (int i = 0; i < lw->count() && i < lc.ListCount(); ++i)
              lc.Selected[i] = lw->item(i)->isSelected();
          int row = lw->currentRow();
          if (row != lc.ListIndex())
            lc.SetListIndex(row);
          else
            raise(e, "Click");
          afterUserAction(s);
        });
        connect(l, &QListWidget::itemChanged, this, [this, &e = *sp, sp](QListWidgetItem* item) {
          if (refreshing_ || !form_ || !e.control || e.control->Style != 1) return;
          auto* lw = qobject_cast<QListWidget*>(e.widget.data());
          int row = lw->row(item);
          if (row < 0 || row >= e.control->ListCount()) return;
          unsigned s = serial_;
          e.control->Selected[row] = item->checkState() == Qt::Checked;
          EventArgs args;
          args.Value = row;
          form_->RaiseFor(e.control->Name(), e.control->Index(), "ItemCheck", args);
          afterUserAction(s);
        });
        connect(l, &QListWidget::itemDoubleClicked, this, [this, &e = *sp, sp] {
          if (form_ && e.control) raise(e, "DblClick");
        });
        w = l;
        break;
      }
      case ControlKind::Frame: {
        auto* g = new QGroupBox(this);
        w = g;
        e.content = g;
        break;
      }
      case ControlKind::NumEdit: {
        auto* n = new QDoubleSpinBox(this);
        n->setKeyboardTracking(false);
        connect(n, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
                [this, &e = *sp, sp](double v) {
                  if (refreshing_ || !form_ || !e.control) return;
                  unsigned s = serial_;
                  e.control->SetValue(v);
                  afterUserAction(s);
                });
        if (auto* le = n->findChild<QLineEdit*>()) watch(le, sp);
        w = n;
        break;
      }
      case ControlKind::Slide: {
        auto* s = new SlideWidget(this);
        connect(s, &SlideWidget::pointerMoved, this, [this, &e = *sp, sp](int i, double v) {
          if (refreshing_ || !form_ || !e.control) return;
          unsigned s0 = serial_;
          e.control->SetPointer(i, v);
          afterUserAction(s0);
        });
        auto mouse = [this, &e = *sp, sp](const char* name, Qt::MouseButton b, QPoint p) {
          if (!form_ || !e.control) return;
          std::string handler = e.control->Name() + "_" + name;
          if (!form_->HasHandler(handler)) return;
          EventArgs args;
          args.Button = mouseButton(b);
          args.Shift = shiftState(QApplication::keyboardModifiers());
          args.X = Twips(p.x());
          args.Y = Twips(p.y());
          unsigned s0 = serial_;
          form_->RaiseFor(e.control->Name(), e.control->Index(), name, args);
          afterUserAction(s0);
        };
        connect(s, &SlideWidget::pressed, this,
                [mouse](Qt::MouseButton b, QPoint p) { mouse("MouseDown", b, p); });
        connect(s, &SlideWidget::released, this,
                [mouse](Qt::MouseButton b, QPoint p) { mouse("MouseUp", b, p); });
        w = s;
        break;
      }
      case ControlKind::TabStrip: {
        auto* box = new QWidget(this);
        auto* tabs = new QTabBar(box);
        tabs->setObjectName(QString::fromStdString(c.Name() + "_tabs"));
        tabs->setExpanding(false);
        tabs->setDrawBase(true);
        connect(tabs, &QTabBar::currentChanged, this, [this, &e = *sp, sp](int i) {
          if (refreshing_ || !form_ || !e.control || i < 0) return;
          unsigned s = serial_;
          e.control->SetValue(i + 1);
          afterUserAction(s);
        });
        e.tabs = tabs;
        e.content = box;
        w = box;
        break;
      }
      case ControlKind::ProgressBar: {
        auto* p = new QProgressBar(this);
        p->setTextVisible(false);
        w = p;
        break;
      }
      case ControlKind::ScrollBar: {
        auto* sb = new QScrollBar(c.Width >= c.Height ? Qt::Horizontal : Qt::Vertical, this);
        connect(sb, &QScrollBar::valueChanged, this, [this, &e = *sp, sp](int v) {
          if (refreshing_ || !form_ || !e.control) return;
          auto* bar = qobject_cast<QScrollBar*>(e.widget.data());
          unsigned s = serial_;
          e.control->SetValue(v);
          if (bar && bar->isSliderDown()) raise(e, "Scroll");
          afterUserAction(s);
        });
        w = sb;
        break;
      }
      case ControlKind::Timer: {
        e.timer = new QTimer(this);
        connect(e.timer, &QTimer::timeout, this, [this, &e = *sp, sp] {
          if (form_ && e.control) raise(e, "Timer");
        });
        break;
      }
      case ControlKind::PictureBox: {
        auto* l = new QLabel(this);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = l;
        e.content = l;
        break;
      }
      case ControlKind::Image: {
        auto* l = new QLabel(this);
        l->setAlignment(Qt::AlignCenter);
        w = l;
        break;
      }
      case ControlKind::Shape:
      case ControlKind::LineShape:
        w = new ShapeWidget(this);
        break;
      case ControlKind::Custom:
      case ControlKind::MenuItem:
        w = new QFrame(this);
        break;
    }
  }
  if (!w) return;
  w->setObjectName(QString::fromStdString(c.Name()));
  w->setProperty("index", c.Index());
  e.widget = w;
  watch(w, sp);
  if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) watch(area->viewport(), sp);
}

// ------------------------------------------------------------------ refresh

void FormView::Refresh() {
  if (!form_ || refreshing_) return;
  refreshing_ = true;
  ++serial_;
  syncStructure();
  for (auto& e : entries_) apply(*e);
  syncMenus();
  refreshing_ = false;
  applyFocus();
}

void FormView::applyCommon(Entry& e) {
  Control& c = *e.control;
  QWidget* w = e.widget;
  if (c.Kind() == ControlKind::LineShape) {
    int x1 = Px(c.X1), y1 = Px(c.Y1), x2 = Px(c.X2), y2 = Px(c.Y2);
    int pad = std::max(1, c.BorderWidth);
    QRect r = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                    QPoint(std::max(x1, x2), std::max(y1, y2)))
                  .adjusted(-pad, -pad, pad, pad);
    w->setGeometry(r);
    static_cast<ShapeWidget*>(w)->SetLine(QPoint(x1, y1) - r.topLeft(),
                                          QPoint(x2, y2) - r.topLeft(), color(c.ForeColor),
                                          c.BorderWidth);
  } else if (c.Width > 0 && c.Height > 0) {
    // Sizes round up, so that a control sized to its text holds it.
    auto size = [](int twips) { return std::max(1, static_cast<int>(std::ceil(twips / 15.0))); };
    QRect r(Px(c.Left), Px(c.Top), size(c.Width), size(c.Height));
    if (w->geometry() != r) w->setGeometry(r);
  } else {
    w->move(Px(c.Left), Px(c.Top));
    w->adjustSize();
  }
  if (w->isVisibleTo(w->parentWidget()) != c.Visible) w->setVisible(c.Visible);
  if (w->isEnabled() != c.Enabled) w->setEnabled(c.Enabled);
  QString tip = TextCodec::ToQt(c.ToolTipText);
  if (w->toolTip() != tip) w->setToolTip(tip);

  QFont f = QApplication::font(w);
  if (!c.FontName.empty()) f.setFamily(TextCodec::ToQt(c.FontName));
  if (c.FontSize > 0) f.setPointSizeF(c.FontSize);
  f.setBold(c.FontBold);
  if (w->font() != f) w->setFont(f);

  QPalette pal = w->palette();
  QColor fore = color(c.ForeColor);
  bool changed = false;
  for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    if (pal.color(QPalette::Active, role) != fore) {
      pal.setColor(QPalette::Active, role, fore);
      pal.setColor(QPalette::Inactive, role, fore);
      changed = true;
    }
  }
  bool filled = c.BackColor != 0xFFFFFFFF;
  if (filled) {
    QColor back = color(c.BackColor);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
      if (pal.color(role) != back) {
        pal.setColor(role, back);
        changed = true;
      }
    }
  }
  if (changed) w->setPalette(pal);
  if (filled != w->autoFillBackground() && c.Kind() != ControlKind::Shape)
    w->setAutoFillBackground(filled);
}

void FormView::apply(Entry& e) {
  Control& c = *e.control;
  if (e.timer) {
    bool run = c.Enabled && c.Interval > 0;
    if (!run) {
      if (e.timer->isActive()) e.timer->stop();
    } else if (!e.timer->isActive() || e.timer->interval() != c.Interval) {
      e.timer->start(c.Interval);
    }
    return;
  }
  QWidget* w = e.widget;
  if (!w) return;
  const QSignalBlocker block(w);
  applyCommon(e);
  if (e.custom) {
    if (auto* cw = dynamic_cast<ControlWidget*>(w)) cw->Refresh(c);
    return;
  }
  switch (c.Kind()) {
    case ControlKind::Label: {
      auto* l = static_cast<QLabel*>(w);
      QString t = TextCodec::ToWidgetText(c.Caption);
      if (l->text() != t) l->setText(t);
      l->setAlignment(alignment(c.Align) | Qt::AlignTop);
      break;
    }
    case ControlKind::TextBox:
      if (auto* le = qobject_cast<QLineEdit*>(w)) {
        QString t = TextCodec::ToQt(c.Text());
        if (le->text() != t) le->setText(t);
        le->setReadOnly(c.Locked);
        le->setEchoMode(c.PasswordMask ? QLineEdit::Password : QLineEdit::Normal);
        le->setMaxLength(c.MaxLength > 0 ? c.MaxLength : 32767);
        le->setAlignment(alignment(c.Align) | Qt::AlignVCenter);
        int start = TextCodec::ModelToWidgetPos(c.Text(), c.SelStart);
        int end = TextCodec::ModelToWidgetPos(c.Text(), c.SelStart + c.SelLength);
        int curStart = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
        int curEnd = curStart + static_cast<int>(le->selectedText().size());
        if (curStart != start || curEnd != end) {
          if (end > start)
            le->setSelection(start, end - start);
          else
            le->setCursorPosition(start);
        }
      } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        QString t = TextCodec::ToWidgetText(c.Text());
        if (pe->toPlainText() != t) pe->setPlainText(t);
        pe->setReadOnly(c.Locked);
        QTextCursor cur = pe->textCursor();
        int start = TextCodec::ModelToWidgetPos(c.Text(), c.SelStart);
        int end = TextCodec::ModelToWidgetPos(c.Text(), c.SelStart + c.SelLength);
        if (cur.selectionStart() != start || cur.selectionEnd() != end) {
          cur.setPosition(start);
          cur.setPosition(end, QTextCursor::KeepAnchor);
          pe->setTextCursor(cur);
        }
      }
      break;
    case ControlKind::CommandButton: {
      auto* b = static_cast<QPushButton*>(w);
      QString t = TextCodec::ToQt(c.Caption);
      if (b->text() != t) b->setText(t);
      b->setDefault(c.Default);
      break;
    }
    case ControlKind::CheckBox: {
      auto* b = static_cast<QCheckBox*>(w);
      QString t = TextCodec::ToQt(c.Caption);
      if (b->text() != t) b->setText(t);
      Qt::CheckState s = c.Value() == 1   ? Qt::Checked
                         : c.Value() == 2 ? Qt::PartiallyChecked
                                          : Qt::Unchecked;
      b->setTristate(s == Qt::PartiallyChecked);
      if (b->checkState() != s) b->setCheckState(s);
      break;
    }
    case ControlKind::OptionButton: {
      auto* b = static_cast<QRadioButton*>(w);
      QString t = TextCodec::ToQt(c.Caption);
      if (b->text() != t) b->setText(t);
      if (b->isChecked() != (c.Value() != 0)) b->setChecked(c.Value() != 0);
      break;
    }
    case ControlKind::ComboBox: {
      auto* b = static_cast<QComboBox*>(w);
      bool same = b->count() == c.ListCount();
      for (int i = 0; same && i < c.ListCount(); ++i)
        same = b->itemText(i) == TextCodec::ToQt(c.Items[i]);
      if (!same) {
        b->clear();
        for (const auto& item : c.Items) b->addItem(TextCodec::ToQt(item));
      }
      if (b->currentIndex() != c.ListIndex()) b->setCurrentIndex(c.ListIndex());
      if (b->isEditable()) {
        QString t = TextCodec::ToQt(c.Text());
        if (b->currentText() != t) b->setEditText(t);
        if (b->lineEdit()) {
          const QSignalBlocker blockEdit(b->lineEdit());
          b->lineEdit()->setReadOnly(c.Locked);
        }
      }
      break;
    }
    case ControlKind::ListBox: {
      auto* l = static_cast<QListWidget*>(w);
      bool same = l->count() == c.ListCount();
      for (int i = 0; same && i < c.ListCount(); ++i)
        same = l->item(i)->text() == TextCodec::ToQt(c.Items[i]);
      if (!same) {
        l->clear();
        for (const auto& item : c.Items) l->addItem(TextCodec::ToQt(item));
      }
      l->setSelectionMode(c.MultiSelect == 0   ? QAbstractItemView::SingleSelection
                          : c.MultiSelect == 1 ? QAbstractItemView::MultiSelection
                                               : QAbstractItemView::ExtendedSelection);
      for (int i = 0; i < l->count(); ++i) {
        QListWidgetItem* item = l->item(i);
        bool sel = i < static_cast<int>(c.Selected.size()) && c.Selected[i];
        if (c.Style == 1) {
          item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
          Qt::CheckState s = sel ? Qt::Checked : Qt::Unchecked;
          if (item->checkState() != s) item->setCheckState(s);
        }
        if (c.MultiSelect != 0 && item->isSelected() != sel) item->setSelected(sel);
      }
      if (l->currentRow() != c.ListIndex()) {
        if (c.MultiSelect != 0)
          l->setCurrentRow(c.ListIndex(), QItemSelectionModel::NoUpdate);
        else
          l->setCurrentRow(c.ListIndex());
      }
      if (c.MultiSelect == 0 && c.ListIndex() < 0) l->clearSelection();
      break;
    }
    case ControlKind::Frame: {
      auto* g = static_cast<QGroupBox*>(w);
      QString t = TextCodec::ToQt(c.Caption);
      if (g->title() != t) g->setTitle(t);
      break;
    }
    case ControlKind::NumEdit: {
      auto* n = static_cast<QDoubleSpinBox*>(w);
      if (n->decimals() != c.Digits) n->setDecimals(std::max(0, c.Digits));
      if (QString suffix = TextCodec::ToQt(c.Suffix); n->suffix() != suffix) n->setSuffix(suffix);
      if (n->minimum() != c.Min || n->maximum() != c.Max) n->setRange(c.Min, c.Max);
      if (n->singleStep() != c.Increment) n->setSingleStep(c.Increment);
      if (n->value() != c.Value()) n->setValue(c.Value());
      n->setAlignment(alignment(c.Align) | Qt::AlignVCenter);
      n->setReadOnly(c.Locked);
      break;
    }
    case ControlKind::Slide: {
      auto* s = static_cast<SlideWidget*>(w);
      s->SetRange(c.Min, c.Max);
      s->SetVertical(c.Vertical || c.Height > c.Width);
      if (c.Pointers.size() > 1)
        s->SetPointers(c.Pointers);
      else
        s->SetPointers({c.Pointer(0)});
      break;
    }
    case ControlKind::TabStrip: {
      QTabBar* t = e.tabs;
      const QSignalBlocker blockTabs(t);
      while (t->count() > static_cast<int>(c.Tabs.size())) t->removeTab(t->count() - 1);
      for (size_t i = 0; i < c.Tabs.size(); ++i) {
        QString cap = TextCodec::ToQt(c.Tabs[i]);
        if (static_cast<int>(i) >= t->count())
          t->addTab(cap);
        else if (t->tabText(static_cast<int>(i)) != cap)
          t->setTabText(static_cast<int>(i), cap);
      }
      int cur = static_cast<int>(c.Value()) - 1;
      if (cur >= 0 && cur < t->count() && t->currentIndex() != cur) t->setCurrentIndex(cur);
      t->setGeometry(0, 0, w->width(), t->sizeHint().height());
      t->raise();
      break;
    }
    case ControlKind::ProgressBar: {
      auto* p = static_cast<QProgressBar*>(w);
      int lo = static_cast<int>(c.Min), hi = static_cast<int>(c.Max);
      if (p->minimum() != lo || p->maximum() != hi) p->setRange(lo, hi);
      int v = std::clamp(static_cast<int>(std::floor(c.Value())), lo, hi);
      if (p->value() != v) p->setValue(v);
      break;
    }
    case ControlKind::ScrollBar: {
      auto* sb = static_cast<QScrollBar*>(w);
      sb->setRange(static_cast<int>(c.Min), static_cast<int>(c.Max));
      sb->setSingleStep(std::max(1, static_cast<int>(c.Increment)));
      if (sb->value() != static_cast<int>(c.Value())) sb->setValue(static_cast<int>(c.Value()));
      break;
    }
    case ControlKind::PictureBox:
    case ControlKind::Image: {
      auto* l = static_cast<QLabel*>(w);
      QPixmap pm = ViewRegistry::Picture(c.Picture);
      if (!pm.isNull() && c.Kind() == ControlKind::Image && c.Width > 0 && c.Height > 0)
        pm = pm.scaled(w->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
      if (pm.isNull()) {
        if (!l->pixmap().isNull()) l->clear();
      } else if (l->pixmap().cacheKey() != pm.cacheKey()) {
        l->setPixmap(pm);
      }
      break;
    }
    case ControlKind::Shape:
      static_cast<ShapeWidget*>(w)->SetShape(c.ShapeKind, color(c.ForeColor), c.BorderWidth,
                                             color(c.BackColor), c.BackColor != 0xFFFFFFFF);
      break;
    default:
      break;
  }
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
      if (m->menu) m->menu->deleteLater();
      else if (m->action) m->action->deleteLater();
    }
    menus_.clear();
    if (menuBar_) menuBar_->clear();
    if (!items.empty() && !menuBar_) {
      menuBar_ = new QMenuBar(this);
      menuBar_->setObjectName(QString::fromStdString(form_->Name() + "_menu"));
      menuBar_->hide();
    }
    std::map<std::string, MenuEntry*> byName;
    for (Control* c : items) {
      auto m = std::make_shared<MenuEntry>();
      m->control = c;
      bool parent = std::any_of(items.begin(), items.end(),
                                [&](Control* o) { return o->Container == c->Name(); });
      // The connections keep the entry alive as long as the menu or action.
      std::shared_ptr<MenuEntry> raw = m;
      if (parent) {
        m->menu = new QMenu(this);
        m->menu->setObjectName(QString::fromStdString(c->Name()));
        m->menu->setProperty("index", c->Index());
        m->action = m->menu->menuAction();
        connect(m->menu, &QMenu::aboutToShow, this, [this, raw] {
          if (!popping_ && form_ && raw->control) {
            EventArgs args;
            form_->RaiseFor(raw->control->Name(), raw->control->Index(), "Click", args);
          }
        });
      } else {
        m->action = new QAction(this);
        m->action->setSeparator(c->Caption == "-");
        connect(m->action, &QAction::triggered, this, [this, raw] {
          if (!form_ || !raw->control) return;
          unsigned s = serial_;
          EventArgs args;
          form_->RaiseFor(raw->control->Name(), raw->control->Index(), "Click", args);
          afterUserAction(s);
        });
      }
      m->action->setObjectName(QString::fromStdString(c->Name()));
      m->action->setProperty("index", c->Index());
      if (!byName.count(c->Name())) byName[c->Name()] = raw.get();
      menus_.push_back(std::move(m));
    }
    for (auto& m : menus_) {
      const std::string& parent = m->control->Container;
      if (parent.empty()) {
        menuBar_->addAction(m->action);
      } else {
        auto it = byName.find(parent);
        if (it != byName.end() && it->second->menu) it->second->menu->addAction(m->action);
      }
    }
  }
  for (auto& m : menus_) {
    Control& c = *m->control;
    QAction* a = m->action;
    if (!a) continue;
    if (!a->isSeparator()) {
      QString t = TextCodec::ToQt(c.Caption);
      if (a->text() != t) a->setText(t);
      if (m->menu && m->menu->title() != t) m->menu->setTitle(t);
    }
    if (a->isVisible() != c.Visible) a->setVisible(c.Visible);
    if (a->isEnabled() != c.Enabled) a->setEnabled(c.Enabled);
    if (c.Checked && !a->isCheckable()) a->setCheckable(true);
    if (a->isCheckable() && a->isChecked() != c.Checked) {
      const QSignalBlocker block(a);
      a->setChecked(c.Checked);
    }
    QKeySequence ks(QString::fromStdString(c.Shortcut));
    if (a->shortcut() != ks) a->setShortcut(ks);
  }
}

// -------------------------------------------------------------------- focus

void FormView::applyFocus() {
  if (!form_) return;
  Control* f = form_->Focus();
  if (f == appliedFocus_) return;
  appliedFocus_ = f;
  Entry* e = f ? entryFor(f) : nullptr;
  if (e && e->widget && e->widget->isVisible()) {
    focusControl_ = f;
    e->widget->setFocus(Qt::OtherFocusReason);
  }
}

// --------------------------------------------------------------- forwarding

void FormView::afterUserAction(unsigned serialBefore) {
  // A handler that ran has refreshed the view already; otherwise the model
  // may still have changed (a setter without a handler), so refresh.
  if (form_ && serial_ == serialBefore) Refresh();
}

bool FormView::raise(Entry& e, const std::string& event) {
  if (!form_ || !e.control) return false;
  unsigned s = serial_;
  EventArgs args;
  bool ran = form_->RaiseFor(e.control->Name(), e.control->Index(), event, args);
  afterUserAction(s);
  return ran;
}

void FormView::syncSelectionToModel(Entry& e) {
  if (!e.control) return;
  Control& c = *e.control;
  if (auto* le = qobject_cast<QLineEdit*>(e.widget.data())) {
    QString t = le->text();
    int start = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
    int end = start + static_cast<int>(le->selectedText().size());
    c.SelStart = TextCodec::WidgetToModelPos(t, start);
    c.SelLength = TextCodec::WidgetToModelPos(t, end) - c.SelStart;
  } else if (auto* pe = qobject_cast<QPlainTextEdit*>(e.widget.data())) {
    QString t = pe->toPlainText();
    QTextCursor cur = pe->textCursor();
    c.SelStart = TextCodec::WidgetToModelPos(t, cur.selectionStart());
    c.SelLength = TextCodec::WidgetToModelPos(t, cur.selectionEnd()) - c.SelStart;
  }
}

void FormView::userText(Entry& e, const std::string& text) {
  if (!form_ || !e.control) return;
  unsigned s = serial_;
  syncSelectionToModel(e);
  e.control->SetText(text);
  afterUserAction(s);
}

bool FormView::keyEvent(Entry& e, QObject* watched, QKeyEvent* ke) {
  const std::string name = e.control->Name();
  int index = e.control->Index();
  unsigned s = serial_;
  if (ke->type() == QEvent::KeyPress || ke->type() == QEvent::KeyRelease) {
    const char* ev = ke->type() == QEvent::KeyPress ? "KeyDown" : "KeyUp";
    if (form_->HasHandler(name + "_" + ev)) {
      EventArgs args;
      args.KeyCode = keyCode(ke);
      args.Shift = shiftState(ke->modifiers());
      form_->RaiseFor(name, index, ev, args);
      afterUserAction(s);
      if (!form_) return true;
      if (args.KeyCode == 0) return true;
    }
  }
  if (ke->type() != QEvent::KeyPress) return false;
  int ascii = keyAscii(ke);
  if (ascii == 0 || !form_ || !form_->HasHandler(name + "_KeyPress")) return false;
  EventArgs args;
  args.KeyAscii = ascii;
  s = serial_;
  form_->RaiseFor(name, index, "KeyPress", args);
  afterUserAction(s);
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
  Control& c = *e.control;
  const std::string name0 = c.Name();
  const int index = c.Index();
  ControlKind k = c.Kind();
  bool clicks = k == ControlKind::Label || k == ControlKind::PictureBox ||
                k == ControlKind::Image || k == ControlKind::Frame;
  auto* me = static_cast<QMouseEvent*>(ev);
  const char* name = nullptr;
  switch (ev->type()) {
    case QEvent::MouseButtonPress: name = "MouseDown"; break;
    case QEvent::MouseButtonRelease: name = "MouseUp"; break;
    case QEvent::MouseMove: name = "MouseMove"; break;
    case QEvent::MouseButtonDblClick: name = "DblClick"; break;
    default: return false;
  }
  unsigned s = serial_;
  QPoint p = me->position().toPoint();
  if (form_->HasHandler(name0 + "_" + name)) {
    EventArgs args;
    args.Button = mouseButton(me->button());
    if (ev->type() == QEvent::MouseMove) {  // the buttons held down
      args.Button = 0;
      if (me->buttons() & Qt::LeftButton) args.Button |= 1;
      if (me->buttons() & Qt::RightButton) args.Button |= 2;
      if (me->buttons() & Qt::MiddleButton) args.Button |= 4;
    }
    args.Shift = shiftState(me->modifiers());
    args.X = Twips(p.x());
    args.Y = Twips(p.y());
    form_->RaiseFor(name0, index, name, args);
    afterUserAction(s);
  }
  // Labels, pictures, images and frames also click.
  if (form_ && e.control && clicks && ev->type() == QEvent::MouseButtonRelease &&
      me->button() == Qt::LeftButton && e.widget && e.widget->rect().contains(p)) {
    raise(e, "Click");
  }
  return false;
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
  if (!form_ || refreshing_ || injecting_) return QWidget::eventFilter(watched, event);
  std::shared_ptr<Entry> e = entryOfObject(watched);
  if (!e || !e->control || e->custom) return QWidget::eventFilter(watched, event);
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
      if (form_->HasHandler(e->control->Name() + "_GotFocus")) raise(*e, "GotFocus");
      break;
    }
    case QEvent::FocusOut: {
      auto* fe = static_cast<QFocusEvent*>(event);
      if (fe->reason() == Qt::PopupFocusReason || fe->reason() == Qt::ActiveWindowFocusReason)
        break;
      QWidget* now = QApplication::focusWidget();
      if (now && e->widget && (now == e->widget || e->widget->isAncestorOf(now))) break;
      if (focusControl_ == e->control) focusControl_ = nullptr;
      if (form_->HasHandler(e->control->Name() + "_LostFocus")) raise(*e, "LostFocus");
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick: {
      ControlKind k = e->control->Kind();
      if (k == ControlKind::ListBox && event->type() == QEvent::MouseButtonDblClick) break;
      if (k == ControlKind::CommandButton || k == ControlKind::CheckBox ||
          k == ControlKind::OptionButton || k == ControlKind::Slide)
        break;
      mouseEvent(*e, event);
      break;
    }
    default:
      break;
  }
  if (!self) return true;
  return QWidget::eventFilter(watched, event);
}

void FormView::keyPressEvent(QKeyEvent* event) {
  if (form_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                event->key() == Qt::Key_Escape)) {
    bool escape = event->key() == Qt::Key_Escape;
    for (auto& e : entries_) {
      if (!e->control || e->control->Kind() != ControlKind::CommandButton) continue;
      Control& c = *e->control;
      if ((escape ? c.Cancel : c.Default) && c.Visible && c.Enabled && e->widget &&
          e->widget->isVisible()) {
        raise(*e, "Click");
        event->accept();
        return;
      }
    }
  }
  QWidget::keyPressEvent(event);
}

}  // namespace qmx::ui
