#include "base/ui/ScrollFormWindow.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "base/forms/Form.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/TextCodec.h"

namespace qmx::ui {

namespace {

// The room kept round a control brought into sight: enough for a label
// beside or above it.
constexpr int kRoom = 50;
// How far from a control its label may end, left of it on its row.
constexpr int kBeside = 12;

// Where the shown span [start, start + view) of content [0, extent) starts
// so that the control's span [lo, hi) is in sight.
int spanInSight(int start, int view, int extent, int lo, int hi) {
  const bool large = hi - lo > view;
  // A control that fits shows whole; a larger one shows its leading part.
  const auto shows = [&](int t) { return lo >= t && (large ? lo < t + view : hi <= t + view); };
  if (large ? (lo <= start && hi >= start + view) : shows(start)) return start;
  // Towards the content's edge: the edge comes into sight, with what lies
  // between it and the control (its label), wherever the control shows
  // there too.
  const int end = std::max(0, extent - view);
  if (lo < start ? shows(0) : shows(end)) return lo < start ? 0 : end;
  if (large) return lo;
  const int room = std::min(kRoom, (view - (hi - lo)) / 2);
  return std::max(0, lo < start ? lo - room : hi + room - view);
}

}  // namespace

FocusScrollArea::FocusScrollArea(QWidget* parent) : QScrollArea(parent) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && QApplication::mouseButtons() == Qt::NoButton) KeepInSight(now);
  });
}

bool FocusScrollArea::focusNextPrevChild(bool next) {
  const bool moved = QWidget::focusNextPrevChild(next);
  // Also when the focus stays where it was (the window's only control).
  KeepInSight(focusWidget());
  return moved;
}

namespace {

// The property that names the widgets shown together (its value, a
// number, is shared by them).
constexpr const char* kTogether = "qmxShownTogether";

}  // namespace

void FocusScrollArea::ShowTogether(const std::vector<QWidget*>& widgets) {
  static qulonglong next = 0;
  const qulonglong group = ++next;
  for (QWidget* w : widgets)
    if (w) w->setProperty(kTogether, group);
}

void FocusScrollArea::KeepInSight(QWidget* control) {
  QWidget* content = widget();
  if (!content || !control || !content->isAncestorOf(control)) return;
  QRect at(control->mapTo(content, QPoint(0, 0)), control->size());
  const QRect shown(-content->pos(), viewport()->size());
  const auto fits = [&shown](const QRect& r) { return r.width() <= shown.width() && r.height() <= shown.height(); };
  const auto placeOf = [content](const QWidget* w) { return QRect(w->mapTo(content, QPoint(0, 0)), w->size()); };
  // The label that stands just left of it on its row ("Name:" beside the
  // name box) comes with it.
  QRect labelled = at;
  for (const QLabel* label : content->findChildren<QLabel*>()) {
    if (!label->isVisible() || label->isAncestorOf(control)) continue;
    const QRect r = placeOf(label);
    const int middle = r.center().y();
    if (middle >= at.top() && middle <= at.bottom() && r.left() < at.left() && r.right() >= at.left() - kBeside &&
        r.right() <= at.left() + kBeside)
      labelled |= r;
  }
  if (fits(labelled)) at = labelled;
  // The control's group (the control may be part of a member, such as the
  // line edit of a spin box), where the whole of it fits the viewport.
  QVariant group;
  for (QWidget* w = control; w && w != content && !group.isValid(); w = w->parentWidget())
    group = w->property(kTogether);
  if (group.isValid()) {
    QRect whole = at;
    for (QWidget* member : content->findChildren<QWidget*>())
      if (member->isVisible() && member->property(kTogether) == group) whole |= placeOf(member);
    if (fits(whole)) at = whole;
  }
  const int left = spanInSight(shown.left(), shown.width(), content->width(), at.left(), at.left() + at.width());
  const int top = spanInSight(shown.top(), shown.height(), content->height(), at.top(), at.top() + at.height());
  if (left != shown.left()) horizontalScrollBar()->setValue(horizontalScrollBar()->value() + left - shown.left());
  if (top != shown.top()) verticalScrollBar()->setValue(verticalScrollBar()->value() + top - shown.top());
}

ScrollFormWindow::ScrollFormWindow(Form& form, const Style& style, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(&form), style_(style), area_(new FocusScrollArea(this)) {
  setObjectName(QString::fromStdString(form.Name() + "_window"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area_);
  area_->setObjectName(style_.AreaName);
  area_->setFrameShape(QFrame::NoFrame);
  // The area shows no focus of its own: Tab goes from control to control.
  area_->setFocusPolicy(Qt::NoFocus);
  area_->setWidgetResizable(false);
  view_ = new FormView(form);
  view_->resize(view_->DesignSize());
  area_->setWidget(view_);
  TakeFormSize();
  setWindowTitle(TextCodec::ToQt(form.Caption));
  subscription_ = form.Subscribe([this] { formChanged(); });
  if (auto* qt = dynamic_cast<QtPlatform*>(&platform()))
    connect(qt, &QtPlatform::formDestroyed, this, [this](Form* f) {
      if (f == form_) form_ = nullptr;
    });
}

ScrollFormWindow::~ScrollFormWindow() {
  if (form_) form_->Unsubscribe(subscription_);
}

void ScrollFormWindow::TakeFormSize() {
  if (style_.OpenAtFormSize && form_)
    resize(FormView::Px(form_->Width), FormView::Px(form_->Height));
  else if (view_)
    resize(view_->DesignSize());
}

void ScrollFormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) focus_.Shown(*this, [this] { focusFirstField(); });
}

bool ScrollFormWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  focus_.Handled(*event, [this] { focusFirstField(); });
  return handled;
}

void ScrollFormWindow::focusFirstField() {
  if (form_ && view_) FormWindow::FocusFirstField(*form_, *view_);
}

void ScrollFormWindow::formChanged() {
  if (!form_) return;
  const QString title = TextCodec::ToQt(form_->Caption);
  if (windowTitle() != title) setWindowTitle(title);
  if (style_.FollowDesignSize && view_) {
    const QSize size = view_->DesignSize();
    if (view_->size() != size) view_->resize(size);
  }
}

}  // namespace qmx::ui
