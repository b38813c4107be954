// The work area of a text display window ("WorkArea"): the screen icon work
// area (IconWorkAreaWidget) holding the node box ("Mac ID" frame with
// "txtNode") at its top left.
#pragma once

#include "modules/textdisplays/ui/IconWorkAreaWidget.h"

class QGroupBox;

namespace qmx {
class frmObjTextDisplay;
}

namespace qmx::ui {

class NumEditBox;

class ScreenWorkAreaWidget : public IconWorkAreaWidget {
  Q_OBJECT
 public:
  explicit ScreenWorkAreaWidget(frmObjTextDisplay& window, QWidget* parent = nullptr);
  ~ScreenWorkAreaWidget() override;

  // Copies the size, the node box and the icons from the window; repaints.
  void Refresh() override;
  using IconWorkAreaWidget::Refresh;

 private:
  QGroupBox* nodeFrame_;
  NumEditBox* nodeBox_;
  bool applying_ = false;
};

}  // namespace qmx::ui
