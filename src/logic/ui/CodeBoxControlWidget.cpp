#include "logic/ui/CodeBoxControlWidget.h"

#include <QFocusEvent>

#include "base/forms/Control.h"
#include "base/forms/Form.h"

namespace qmx::ui {

namespace {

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
}

CodeBoxControlWidget::CodeBoxControlWidget(std::shared_ptr<ctlCodeBox> box, Control& control, QWidget* parent)
    : ctlCodeBoxView(*box, parent), control_(&control) {
  new BoxKeeper(box, this);
  setObjectName(QString::fromStdString(control.Name()));
}

void CodeBoxControlWidget::Refresh(Control& control) { control_ = &control; }

void CodeBoxControlWidget::focusInEvent(QFocusEvent* e) {
  ctlCodeBoxView::focusInEvent(e);
  if (Form* f = control_ ? control_->Owner() : nullptr) {
    EventArgs args;
    f->RaiseFor(control_->Name(), control_->Index(), "GotFocus", args);
  }
}

void CodeBoxControlWidget::focusOutEvent(QFocusEvent* e) {
  ctlCodeBoxView::focusOutEvent(e);
  if (Form* f = control_ ? control_->Owner() : nullptr) {
    EventArgs args;
    f->RaiseFor(control_->Name(), control_->Index(), "LostFocus", args);
  }
}

}  // namespace qmx::ui
