#include "logic/ui/AlwaysCodeWidget.h"

#include <QEvent>
#include <QVBoxLayout>

#include "base/controls/ctlCodeBox.h"
#include "base/forms/Control.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/ui/CodeBoxControlWidget.h"

namespace qmx::ui {

AlwaysCodeWidget::AlwaysCodeWidget(Control& control, QWidget* parent)
    : QWidget(parent), control_(&control) {
  setObjectName("txtAlways");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* always = dynamic_cast<frmObjAlwaysBubble*>(control.Owner());
  std::shared_ptr<ctlCodeBox> box = always ? always->CodeBox : std::make_shared<ctlCodeBox>();
  view_ = new CodeBoxControlWidget(box, control, this);
  view_->setObjectName("txtAlwaysEditor");
  layout->addWidget(view_);
  setFocusProxy(view_);
  if (parent) parent->installEventFilter(this);
  fit();
}

AlwaysCodeWidget::~AlwaysCodeWidget() {
  // The editor's widget lets go of the editor before the editor goes.
  delete view_;
  view_ = nullptr;
}

bool AlwaysCodeWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) fit();
  return QWidget::eventFilter(watched, event);
}

void AlwaysCodeWidget::fit() {
  // The box fills the client area of the window (the form view).
  QWidget* area = parentWidget();
  if (!control_ || !area || area->width() <= 0 || area->height() <= 0) return;
  control_->Left = 0;
  control_->Top = 0;
  control_->Width = area->width() * 15;
  control_->Height = area->height() * 15;
  setGeometry(0, 0, area->width(), area->height());
}

void AlwaysCodeWidget::Refresh(Control& control) {
  // The selection is the code box's own: one set from code goes straight
  // into the editor, and the caret the user moves afterwards stays where
  // the user put it whenever the window is next refreshed.
  control_ = &control;
}

}  // namespace qmx::ui
