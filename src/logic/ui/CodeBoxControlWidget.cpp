/*
 * Shows a code box as a form control. Focus moved by the user is reported to the owning form as
 * the control's GotFocus and LostFocus events, and the form is told which control holds focus. The
 * shared-pointer constructor keeps the box alive with the widget. ForEditor also adds the widget's
 * Release to a destroy callback.
 */
#include "logic/ui/CodeBoxControlWidget.h"

#include <QFocusEvent>
#include <QPointer>

#include "base/forms/Control.h"
#include "base/forms/Form.h"

namespace qmx::ui {

namespace {

// Holds a shared reference to the code box as a Qt child of the widget, so the box lives until Qt
// deletes the widget's children.
class BoxKeeper : public QObject {
 public:
  BoxKeeper(std::shared_ptr<ctlCodeBox> box, QObject* parent) : QObject(parent), box_(std::move(box)) {}

 private:
  std::shared_ptr<ctlCodeBox> box_;
};

}  // namespace

CodeBoxControlWidget::CodeBoxControlWidget(ctlCodeBox& box, Control& control, QWidget* parent)
    : ctlCodeBoxView(box, parent), control_(&control) {
  setObjectName(QString::fromStdString(control.Name()));
  // The host shows its own pop-up menu on a right press.
  setContextMenuPolicy(Qt::NoContextMenu);
}

CodeBoxControlWidget::CodeBoxControlWidget(std::shared_ptr<ctlCodeBox> box, Control& control, QWidget* parent)
    : CodeBoxControlWidget(*box, control, parent) {
  // Parented to this widget, the keeper is deleted with it; no pointer to it is kept.
  new BoxKeeper(box, this);
}

void CodeBoxControlWidget::Refresh(Control& control) { control_ = &control; }

namespace {

// A menu opening over the box or another window becoming active moves no
// focus as far as the form is concerned.
bool formFocusChange(const QFocusEvent* e) {
  // For example, a right press opening the host's menu gives PopupFocusReason, so no LostFocus is
  // raised.
  return e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason;
}

}  // namespace

void CodeBoxControlWidget::focusInEvent(QFocusEvent* e) {
  ctlCodeBoxView::focusInEvent(e);
  if (!formFocusChange(e)) return;
  if (Form* f = control_ ? control_->Owner() : nullptr) {
    f->SetFocusTo(control_);
    EventArgs args;
    f->RaiseFor(control_->Name(), control_->Index(), "GotFocus", args);
  }
}

void CodeBoxControlWidget::focusOutEvent(QFocusEvent* e) {
  ctlCodeBoxView::focusOutEvent(e);
  if (!formFocusChange(e)) return;
  if (Form* f = control_ ? control_->Owner() : nullptr) {
    EventArgs args;
    f->RaiseFor(control_->Name(), control_->Index(), "LostFocus", args);
  }
}

CodeBoxControlWidget* CodeBoxControlWidget::ForEditor(std::shared_ptr<ctlCodeBox> box,
                                                      Control& control, QWidget* parent,
                                                      std::function<void()>& onDestroy) {
  auto* w = new CodeBoxControlWidget(std::move(box), control, parent);
  QPointer<CodeBoxControlWidget> guard(w);
  auto previous = onDestroy;
  // Runs any earlier callback first; the guard becomes null once the widget is deleted, which
  // skips Release.
  onDestroy = [previous, guard] {
    if (previous) previous();
    if (guard) guard->Release();
  };
  return w;
}

}  // namespace qmx::ui
