#include "modules/textdisplays/ui/ScreenWorkAreaWidget.h"

#include <QGroupBox>
#include <cmath>

#include "base/forms/Control.h"
#include "base/ui/NumEditBox.h"
#include "base/ui/TextCodec.h"
#include "modules/textdisplays/frmObjTextDisplay.h"

namespace qmx::ui {

namespace {

int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

}  // namespace

ScreenWorkAreaWidget::ScreenWorkAreaWidget(frmObjTextDisplay& display, QWidget* parent)
    : IconWorkAreaWidget(display, parent), nodeFrame_(new QGroupBox(this)), nodeBox_(new NumEditBox(nodeFrame_)) {
  nodeFrame_->setObjectName("Frame1");
  nodeBox_->setObjectName("txtNode");
  connect(nodeBox_, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this](double v) {
    if (applying_ || !window()) return;
    window()->Ctl("txtNode").SetValue(v);
  });
  Refresh();
}

ScreenWorkAreaWidget::~ScreenWorkAreaWidget() = default;

void ScreenWorkAreaWidget::Refresh() {
  if (!window() || applying_) return;
  applying_ = true;
  const Control& frame = window()->Ctl("Frame1");
  const Control& node = window()->Ctl("txtNode");
  nodeFrame_->setTitle(TextCodec::ToQt(frame.Caption));
  nodeFrame_->setGeometry(px(frame.Left), px(frame.Top), px(frame.Width), px(frame.Height));
  nodeFrame_->setVisible(frame.Visible);
  nodeBox_->setGeometry(px(node.Left), px(node.Top), px(node.Width), px(node.Height));
  // The box shows the node the window holds, inside its range or not.
  if (nodeBox_->ShownDigits() != node.Digits) nodeBox_->SetFormat(node.Digits, QString());
  if (nodeBox_->Lowest() != node.Min || nodeBox_->Highest() != node.Max || nodeBox_->Kept() != node.KeepInRange)
    nodeBox_->SetLimits(node.Min, node.Max, node.KeepInRange);
  nodeBox_->setSingleStep(node.Increment);
  if (nodeBox_->value() != node.Value()) nodeBox_->setValue(node.Value());
  IconWorkAreaWidget::Refresh();
  applying_ = false;
}

}  // namespace qmx::ui
