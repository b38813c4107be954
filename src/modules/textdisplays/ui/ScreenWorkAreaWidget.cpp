#include "modules/textdisplays/ui/ScreenWorkAreaWidget.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <cmath>

#include "base/forms/Control.h"
#include "base/ui/TextCodec.h"
#include "modules/textdisplays/frmObjTextDisplay.h"

namespace qmx::ui {

namespace {

int px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

}  // namespace

ScreenWorkAreaWidget::ScreenWorkAreaWidget(frmObjTextDisplay& display, QWidget* parent)
    : IconWorkAreaWidget(display, parent), nodeFrame_(new QGroupBox(this)), nodeBox_(new QDoubleSpinBox(nodeFrame_)) {
  nodeFrame_->setObjectName("Frame1");
  nodeBox_->setObjectName("txtNode");
  nodeBox_->setDecimals(0);
  nodeBox_->setKeyboardTracking(false);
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
  nodeBox_->setRange(node.Min, node.Max);
  nodeBox_->setSingleStep(node.Increment);
  if (nodeBox_->value() != node.Value()) nodeBox_->setValue(node.Value());
  IconWorkAreaWidget::Refresh();
  applying_ = false;
}

}  // namespace qmx::ui
