/*
 * Adds the node box to the icon work area: a group box holding a NumEditBox. Each Refresh places
 * both and fills them from the window's Frame1 and txtNode controls, and an edit in the box is
 * written back to txtNode. applying_ keeps the two directions apart. While Refresh copies the
 * control into the box, the box's valueChanged is ignored, and a Refresh reached while one is
 * running returns at once.
 */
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
  nodeBox_->Follow(node);
  // The base Refresh runs last, after the node box is placed, and then sets the size, the layer
  // and the repaint.
  IconWorkAreaWidget::Refresh();
  applying_ = false;
}

}  // namespace qmx::ui
