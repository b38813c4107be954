// The window of a logic sequence: the work area (LogicDiagramWidget) in a
// scrolling viewport; outside the work area a hatched dead space shows. The
// window builds the diagram from the records each time it is shown after
// being closed, keeps the control with the focus in sight, opens at the place and size its form was given (the
// sequence's remembered geometry), and keeps the form's window state and
// normal place and size up to date so that closing remembers them.
#pragma once

#include <QWidget>

#include "base/ui/FormWindow.h"

class QScrollArea;

namespace qmx {
class frmObjLogicSeq;
}

namespace qmx::ui {

class LogicDiagramWidget;

class frmObjLogicSeqView : public QWidget, public FormSizedWindow {
  Q_OBJECT

 public:
  explicit frmObjLogicSeqView(frmObjLogicSeq& form, QWidget* parent = nullptr);
  ~frmObjLogicSeqView() override;

  LogicDiagramWidget* WorkArea() const { return work_; }
  QScrollArea* Scroller() const { return scroll_; }
  void TakeFormSize() override;

 protected:
  void showEvent(QShowEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void storeGeometry();
  frmObjLogicSeq* form_;
  QScrollArea* scroll_;
  LogicDiagramWidget* work_;
  int subscription_ = 0;
};

}  // namespace qmx::ui
