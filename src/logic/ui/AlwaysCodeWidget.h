// The code box of the Always window: a code editor whose text is the
// window's txtAlways control (and so the Always code). Every edit goes to
// the control at once; text or a selection set from code (loading the
// window, a compile error, a find hit, a replace) comes back into the
// editor. The undo history belongs to the window object, so it goes on
// across closing and reopening the window until the next project load.
#pragma once

#include <QWidget>
#include <memory>
#include <string>

#include "base/ui/ControlWidget.h"

namespace qmx {
class Control;
class ctlCodeBox;
}  // namespace qmx

namespace qmx::ui {

class CodeBoxControlWidget;

class AlwaysCodeWidget : public QWidget, public ControlWidget {
  Q_OBJECT

 public:
  AlwaysCodeWidget(Control& control, QWidget* parent);
  ~AlwaysCodeWidget() override;
  void Refresh(Control& control) override;

 private:
  void fit();
  Control* control_;
  std::unique_ptr<ctlCodeBox> box_;
  CodeBoxControlWidget* view_ = nullptr;
  bool syncing_ = false;
  int lastSelStart_ = -1, lastSelLength_ = -1;
};

}  // namespace qmx::ui
