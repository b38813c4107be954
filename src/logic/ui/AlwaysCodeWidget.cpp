#include "logic/ui/AlwaysCodeWidget.h"

#include <QVBoxLayout>
#include <map>

#include "logic/frmObjAlwaysBubble.h"
#include "logic/ui/CodeBoxControlWidget.h"
#include "base/controls/clsCodeBoxQueue.h"
#include "base/controls/ctlCodeBox.h"
#include "base/forms/Control.h"

namespace qmx::ui {

namespace {

// The undo history of each Always window object.
std::map<const Form*, std::shared_ptr<clsCodeBoxQueue>>& queues() {
  static std::map<const Form*, std::shared_ptr<clsCodeBoxQueue>> q;
  return q;
}

}  // namespace

AlwaysCodeWidget::AlwaysCodeWidget(Control& control, QWidget* parent)
    : QWidget(parent), control_(&control), box_(std::make_unique<ctlCodeBox>()) {
  setObjectName("txtAlways");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new CodeBoxControlWidget(*box_, control, this);
  view_->setObjectName("txtAlwaysEditor");
  layout->addWidget(view_);
  syncing_ = true;
  box_->SetText(control.Text());
  box_->colorize();
  auto& queue = queues()[control.Owner()];
  auto* always = dynamic_cast<frmObjAlwaysBubble*>(control.Owner());
  const bool fresh = !queue || (always && always->NewQueue);
  if (fresh) queue = std::make_shared<clsCodeBoxQueue>();
  if (always) always->NewQueue = false;
  box_->set_queue(queue);
  if (fresh) {
    queue->qndex = queue->qhead;
    box_->add();
  }
  syncing_ = false;
  box_->change = [this] {
    if (syncing_ || !control_) return;
    syncing_ = true;
    control_->SetText(box_->Text());
    syncing_ = false;
  };
  fit();
}

AlwaysCodeWidget::~AlwaysCodeWidget() {
  // The editor's widget lets go of the editor before the editor goes.
  delete view_;
  view_ = nullptr;
}

void AlwaysCodeWidget::fit() {
  if (!control_ || !control_->Owner()) return;
  const Form& f = *control_->Owner();
  control_->Left = 0;
  control_->Top = 0;
  control_->Width = std::max(f.Width - 240, 3000);
  control_->Height = std::max(f.Height - 1100, 1500);
}

void AlwaysCodeWidget::Refresh(Control& control) {
  control_ = &control;
  if (syncing_) return;
  syncing_ = true;
  if (box_->Text() != control.Text()) {
    box_->SetText(control.Text());
    box_->colorize();
  }
  if (control.SelStart != lastSelStart_ || control.SelLength != lastSelLength_) {
    lastSelStart_ = control.SelStart;
    lastSelLength_ = control.SelLength;
    box_->SetSelStart(control.SelStart);
    box_->SetSelLength(control.SelLength);
    view_->setFocus();
  }
  syncing_ = false;
}

}  // namespace qmx::ui
