// The transfer function dialog's graph: the ten plotted points of the
// dialog's working copy joined by straight lines, inside a box with input
// (across) and output (up) axes from 0 to 100 %. Drawn with the same drawing
// code as the printed graph.
#pragma once

#include <QWidget>

#include "base/ui/ControlWidget.h"

namespace qmx {
class frmQMX_IOFx;
}

namespace qmx::ui {

class TransferGraphWidget : public QWidget, public ControlWidget {
  Q_OBJECT
 public:
  TransferGraphWidget(frmQMX_IOFx& form, QWidget* parent = nullptr);
  // The form view calls this after every change of the form.
  void Refresh(Control&) override { update(); }

 protected:
  void paintEvent(QPaintEvent*) override;
  QSize sizeHint() const override { return {352, 240}; }

 private:
  frmQMX_IOFx& form_;
};

}  // namespace qmx::ui
