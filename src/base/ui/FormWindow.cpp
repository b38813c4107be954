#include "base/ui/FormWindow.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/forms/Form.h"
#include "base/ui/FormView.h"
#include "base/ui/KeyCodes.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

namespace {

// A form's Left and Top are its client area's place less the frame's offset
// (FormWindow::kFrameLeft, kFrameTop): the window is placed by its client
// area, which a window manager puts exactly there, rather than by its
// frame, whose size the window knows only from its last showing (the frame
// of a maximised window has no border).
constexpr int kFrameWidth = FormWindow::kFrameWidth;
constexpr int kFrameHeight = FormWindow::kFrameHeight;
constexpr int kFrameLeft = FormWindow::kFrameLeft;
constexpr int kFrameTop = FormWindow::kFrameTop;

// A form's outer width or height (twips) for its window's inner one.
int outerTwips(int pixels, int frame) {
  return static_cast<int>(FormView::Twips(pixels + frame));
}

// A form's Left and Top (twips) for its window's client area place.
void keepPlace(const QWidget& window, Form& form) {
  form.Left = static_cast<int>(FormView::Twips(window.geometry().x() - kFrameLeft));
  form.Top = static_cast<int>(FormView::Twips(window.geometry().y() - kFrameTop));
}

// The free area (less panels and docks) of the screen a window stands on,
// or of the primary screen; empty without a screen.
QRect freeArea(const QWidget* window) {
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

// A window's frame around its client area: the standard frame, or the one
// the window manager gave a shown window where that is larger.
QMargins frameOf(const QWidget& window) {
  QMargins m(kFrameLeft, kFrameTop, kFrameWidth - kFrameLeft, kFrameHeight - kFrameTop);
  if (window.isVisible()) {
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    m.setLeft(std::max(m.left(), inner.left() - outer.left()));
    m.setTop(std::max(m.top(), inner.top() - outer.top()));
    m.setRight(std::max(m.right(), outer.right() - inner.right()));
    m.setBottom(std::max(m.bottom(), outer.bottom() - inner.bottom()));
  }
  return m;
}

// The largest client area whose window, frame included, fits the free
// area of the screen: no window is made wider or taller than the screen.
QSize largestClient(const QWidget* window, QMargins frame) {
  const QRect free = freeArea(window);
  if (free.isEmpty()) return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  return QSize(std::max(1, free.width() - frame.left() - frame.right()),
               std::max(1, free.height() - frame.top() - frame.bottom()));
}

// A client area moved as little as it takes for the window's frame to lie
// on the free area of the screen (its top left corner first, should the
// window be larger).
QRect onScreen(const QWidget& window, const QRect& client) {
  const QRect free = freeArea(&window);
  if (free.isEmpty()) return client;
  const QMargins frame = frameOf(window);
  QRect outer = client.marginsAdded(frame);
  if (outer.right() > free.right()) outer.moveRight(free.right());
  if (outer.bottom() > free.bottom()) outer.moveBottom(free.bottom());
  if (outer.left() < free.left()) outer.moveLeft(free.left());
  if (outer.top() < free.top()) outer.moveTop(free.top());
  return outer.marginsRemoved(frame);
}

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
  designSize_ = QSize(form.Width, form.Height);
  setWindowFlags(FlagsFor(form));
  // Enter and Escape reach the default and cancel buttons before the
  // control that has the focus (whose key filter would drop them), unless
  // that control takes the key itself: a button that has the focus takes
  // Enter (WindowButton), a multi-line box keeps its Enter and an opened
  // list both keys.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::WindowShortcut);
    const bool escape = key == Qt::Key_Escape;
    connect(shortcut, &QShortcut::activated, this, [this, escape] { view_->PressKeyButton(escape); });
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
  } else if (f && sizable() && openedAtDesign_.isValid() && QSize(f->Width, f->Height) == designSize_) {
    // Opened afresh: as the first time, whatever a layout for another size
    // has done to the controls since.
    return openedAtDesign_;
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
  return client.boundedTo(largestClient(this, frameOf(*this)));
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
    if (!openedAtDesign_.isValid() && QSize(f->Width, f->Height) == designSize_) openedAtDesign_ = client;
    resize(client);
  } else if (StateOf(*this) == 0 && QSize(f->Width, f->Height) != askedSize_) {
    // A form that changes its own size while shown (its controls moved to
    // hold a longer or a shorter text) takes its window to the new size,
    // within the screen; a size the user gave the window is otherwise kept.
    if (size() != client) resize(client);
  }
  askedSize_ = QSize(f->Width, f->Height);
  applying_ = false;
}

void FormWindow::FocusFirstField() {
  if (Form* f = form()) FocusFirstField(*f, *view_);
}

void FormWindow::FocusFirstField(Form& f, const FormView& view) {
  Control* target = f.Focus();
  if (!target || !f.ShownInForm(*target) || !target->Enabled) target = f.FirstFocus();
  if (!target) return;
  QWidget* w = view.WidgetFor(target->Name(), target->Index());
  if (!w) return;
  if (QWidget* proxy = w->focusProxy()) w = proxy;
  if (w->focusPolicy() == Qt::NoFocus) return;
  if (!(w->focusPolicy() & Qt::TabFocus) && f.Focus() != target) {
    // A first control that takes the focus only from a click (a work area
    // of icons, which takes no keys) leaves it to the first field the Tab
    // key reaches.
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
      if (next->window() == w->window() && (next->focusPolicy() & Qt::TabFocus) && next->isVisible() &&
          next->isEnabled()) {
        w = next;
        break;
      }
    }
  }
  w->setFocus(Qt::OtherFocusReason);
}

int FormWindow::StateOf(const QWidget& window) {
  const Qt::WindowStates s = window.windowState();
  if (s & Qt::WindowMinimized) return 1;
  return (s & (Qt::WindowMaximized | Qt::WindowFullScreen)) ? 2 : 0;
}

QSize FormWindow::WindowSize(const Form& form) {
  const QSize size(std::max(FormView::Px(form.Width) - kFrameWidth, 1),
                   std::max(FormView::Px(form.Height) - kFrameHeight, 1));
  return size.boundedTo(
      largestClient(nullptr, QMargins(kFrameLeft, kFrameTop, kFrameWidth - kFrameLeft, kFrameHeight - kFrameTop)));
}

void FormWindow::KeepGeometry(const QWidget& window, Form& form) {
  form.WindowState = StateOf(window);
  if (form.WindowState != 0 || !window.isVisible()) return;
  keepPlace(window, form);
  form.Width = outerTwips(window.width(), kFrameWidth);
  form.Height = outerTwips(window.height(), kFrameHeight);
}

void FormWindow::Open(QWidget& window, Form& form, const QRect& over) {
  // A window closed minimised or maximised still holds that state; the
  // form decides how it opens.
  if (form.WindowState == 0 && StateOf(window) != 0) window.setWindowState(Qt::WindowNoState);
  if (auto* sized = dynamic_cast<FormSizedWindow*>(&window)) sized->TakeFormSize();
  // No window opens wider or taller than the screen holds, whatever size
  // its form gives it.
  const QSize largest = largestClient(&window, frameOf(window));
  if (window.width() > largest.width() || window.height() > largest.height())
    window.resize(window.size().boundedTo(largest));
  if (!form.CenterOnOwner && (form.Left != 0 || form.Top != 0)) {
    // At the form's place, moved onto the screen where the window would
    // reach past its edge.
    const QPoint client(FormView::Px(form.Left) + kFrameLeft, FormView::Px(form.Top) + kFrameTop);
    window.setGeometry(onScreen(window, QRect(client, window.size())));
    return;
  }
  if (!over.isValid()) return;
  // Centred by its inside on the owner's inside: the window manager frames
  // both alike, so the frames are centred too, and every opening puts the
  // window in the same place whatever it knows of its own frame (a hidden
  // window's frame is what the window manager last said of it).
  QRect inside(QPoint(), window.size());
  inside.moveCenter(over.center());
  window.setGeometry(inside);
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  // A sizable form lays out for the size it opens at, as for every later one.
  if (Form* f = form(); f && sizable()) ReportSize(*f, view_->size());
  focus_.Shown(*this, [this] { FocusFirstField(); });
}

bool FormWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  focus_.Handled(*event, [this] { FocusFirstField(); });
  return handled;
}

void OpeningFocus::Shown(const QWidget& window, const std::function<void()>& focus) {
  // The field is the window's focus at once, also in a window not yet
  // active (the focus it was closed with, a button pressed from the
  // keyboard, is gone before the window is drawn); it is given the focus
  // again when the window becomes active, so that it is told.
  focus();
  pending_ = !window.isActiveWindow();
}

void OpeningFocus::Handled(const QEvent& event, const std::function<void()>& focus) {
  if (event.type() != QEvent::WindowActivate || !pending_) return;
  pending_ = false;
  focus();
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the window itself (no control has the focus, and the
  // window is not the active one the shortcuts serve).
  const bool escape = IsEscapeKey(event);
  if ((escape || IsEnterKey(event)) && view_->PressKeyButton(escape)) {
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FormWindow::storeGeometry(bool resized) {
  Form* f = form();
  if (!f || applying_ || !isVisible() || !sizable()) return;
  const int state = StateOf(*this);
  if (state == 1) return;
  // A maximised window keeps its place for when it is restored, but its
  // size is the form's, and the form lays out for it as for a dragged frame.
  if (state == 0) keepPlace(*this, *f);
  if (!resized) return;
  // The inverse of clientSize: the window (menu bar included) is the
  // form's size less the frame.
  const int width = outerTwips(this->width(), kFrameWidth);
  const int height = outerTwips(this->height(), kFrameHeight);
  if (f->Width == width && f->Height == height) return;
  f->Width = width;
  f->Height = height;
  askedSize_ = QSize(width, height);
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
  f->WindowState = StateOf(*this);
  // A modal window comes back when a window manager minimises it (one that
  // gives every dialog a minimise button, whatever the window asks for):
  // the tool waits on it, and no other window of the tool would bring it
  // back.
  if (f->WindowState == 1 && f->Modal)
    QTimer::singleShot(0, this, [this] {
      if (isMinimized()) showNormal();
    });
}

}  // namespace qmx::ui
