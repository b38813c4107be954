#include "base/ui/FormWindow.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "base/forms/Form.h"
#include "base/ui/FormView.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

namespace {

// A form's size is its window's outer size, frame and title bar included:
// the client area is this much smaller, in pixels.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 30;

}  // namespace

Qt::WindowFlags FormWindow::FlagsFor(const Form& form) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.ControlBox) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.MinButton) flags |= Qt::WindowMinimizeButtonHint;
    if (form.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
  }
  return flags;
}

FormWindow::FormWindow(Form& form, QWidget* parent)
    : QWidget(parent, Qt::Window), view_(new FormView(form, this)) {
  setObjectName(QString::fromStdString(form.Name() + "_window"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (QMenuBar* bar = view_->MenuBar()) {
    layout->setMenuBar(bar);
    bar->show();
  }
  layout->addWidget(view_);
  setWindowFlags(FlagsFor(form));
  // Enter and Escape reach the default and cancel buttons before the
  // control that has the focus (whose key filter would drop them); a
  // multi-line box keeps its Enter.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WindowShortcut);
    const bool escape = key == Qt::Key_Escape;
    connect(shortcut, &QShortcut::activated, this, [this, escape] { pressKeyButton(escape); });
    (escape ? escapeKeys_ : enterKeys_).push_back(shortcut);
  }
  ApplyFormState();
}

Form* FormWindow::form() const { return view_->form(); }

bool FormWindow::sizable() const {
  const Form* f = form();
  return f && (f->Border == FormBorder::Sizable || f->Border == FormBorder::SizableToolWindow);
}

QSize FormWindow::clientSize() const {
  QSize client = view_->DesignSize();
  const Form* f = form();
  if (f && sizable() && f->ScaleSizeCurrent()) {
    // The window had this size before, and the form laid out its controls
    // for it (those that follow the window may reach its edges).
    client = QSize(std::max(f->ScaleWidth(), 40), std::max(f->ScaleHeight(), 20));
  } else if (f && sizable()) {
    int w = FormView::Px(f->Width) - kFrameWidth, h = FormView::Px(f->Height) - kFrameHeight;
    if (QMenuBar* bar = view_->MenuBar()) h -= bar->sizeHint().height();
    for (const auto& c : f->Controls()) {
      if (c->Kind() == ControlKind::Custom || c->Kind() == ControlKind::MenuItem ||
          c->Kind() == ControlKind::Timer || !c->Container.empty() || !c->Visible)
        continue;
      w = std::max(w, FormView::Px(c->Left + c->Width) + kFrameWidth);
      h = std::max(h, FormView::Px(c->Top + c->Height) + kFrameWidth);
    }
    client = QSize(std::max(w, 40), std::max(h, 20));
  }
  if (QMenuBar* bar = view_->MenuBar()) client.rheight() += bar->sizeHint().height();
  return client;
}

void FormWindow::ApplyFormState() {
  Form* f = form();
  if (!f) return;
  applying_ = true;
  QString title = TextCodec::ToQt(f->Caption);
  if (windowTitle() != title) setWindowTitle(title);
  QPixmap icon = ViewRegistry::Picture(f->Icon);
  if (!icon.isNull() && windowIcon().pixmap(32).cacheKey() != icon.cacheKey())
    setWindowIcon(QIcon(icon));
  setEnabled(f->Enabled);
  // The keys are the buttons' only while the form has them.
  const bool enter = f->KeyButton(false) != nullptr, escape = f->KeyButton(true) != nullptr;
  for (QShortcut* k : enterKeys_)
    if (k->isEnabled() != enter) k->setEnabled(enter);
  for (QShortcut* k : escapeKeys_)
    if (k->isEnabled() != escape) k->setEnabled(escape);
  const QSize client = clientSize();
  if (!sizable()) {
    if (size() != client) setFixedSize(client);
  } else if (!isVisible()) {
    resize(client);
  }
  applying_ = false;
}

void FormWindow::FocusFirstField() {
  Form* f = form();
  if (!f) return;
  Control* target = f->Focus();
  if (!target || !f->ShownInForm(*target) || !target->Enabled) target = f->FirstFocus();
  if (!target) return;
  QWidget* w = view_->WidgetFor(target->Name(), target->Index());
  if (!w) return;
  if (QWidget* proxy = w->focusProxy()) w = proxy;
  if (w->focusPolicy() == Qt::NoFocus) return;
  w->setFocus(Qt::OtherFocusReason);
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // A sizable form lays out for the size it opens at, as for every later one.
  if (Form* f = form(); f && sizable()) ReportSize(*f, view_->size());
  // The field takes the focus once the window is active, so that it is told
  // (its GotFocus runs, a name box selects its text).
  focusPending_ = !isActiveWindow();
  if (!focusPending_) FocusFirstField();
}

bool FormWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate && focusPending_) {
    focusPending_ = false;
    FocusFirstField();
  }
  return handled;
}

void FormWindow::pressKeyButton(bool escape) {
  Form* f = form();
  Control* c = f ? f->KeyButton(escape) : nullptr;
  auto* b = c ? qobject_cast<QAbstractButton*>(view_->WidgetFor(c->Name(), c->Index())) : nullptr;
  if (!b || !b->isVisible() || !b->isEnabled()) return;
  // The focus moves to the button first, as a click takes it: the box being
  // left commits what was typed in it (a number box takes its value then).
  b->setFocus(Qt::OtherFocusReason);
  b->click();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the window itself (no control has the focus, and the
  // window is not the active one the shortcuts serve).
  const int key = event->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    Form* f = form();
    if (f && f->KeyButton(key == Qt::Key_Escape)) {
      event->accept();
      pressKeyButton(key == Qt::Key_Escape);
      return;
    }
  }
  QWidget::keyPressEvent(event);
}

void FormWindow::storeGeometry(bool resized) {
  Form* f = form();
  if (!f || applying_ || !isVisible() || !sizable()) return;
  const Qt::WindowStates state = windowState();
  if (state & Qt::WindowMinimized) return;
  // A maximised window keeps its place for when it is restored, but its
  // size is the form's, and the form lays out for it as for a dragged frame.
  if (!(state & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    f->Left = static_cast<int>(FormView::Twips(x()));
    f->Top = static_cast<int>(FormView::Twips(y()));
  }
  if (!resized) return;
  // The inverse of clientSize: the window (menu bar included) is the
  // form's size less the frame.
  const int width = static_cast<int>(FormView::Twips(this->width() + kFrameWidth));
  const int height = static_cast<int>(FormView::Twips(this->height() + kFrameHeight));
  if (f->Width == width && f->Height == height) return;
  f->Width = width;
  f->Height = height;
  ReportSize(*f, view_->size());
}

void FormWindow::ReportSize(Form& form, QSize inner) {
  form.SetScaleSize(inner.width(), inner.height());
  EventArgs args;
  args.X = inner.width();
  args.Y = inner.height();
  form.Raise("Form_Resize", args);
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  storeGeometry(false);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  storeGeometry(true);
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  Form* f = form();
  if (event->type() != QEvent::WindowStateChange || !f) return;
  const Qt::WindowStates s = windowState();
  f->WindowState = (s & Qt::WindowMinimized) ? 1 : (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? 2 : 0;
}

}  // namespace qmx::ui
