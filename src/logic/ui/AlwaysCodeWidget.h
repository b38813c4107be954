// The code box of the Always window: the window's code editor (the form's
// CodeBox, whose text is the txtAlways control and so the Always code)
// shown in an editor widget that fills the window's client area. A
// selection set from code (a compile error, a find hit) is set in the code
// box, which the editor shows at once. The focus given to the box goes to
// the editor.
#pragma once

#include <QWidget>

#include "base/ui/ControlWidget.h"

namespace qmx {
class Control;
}  // namespace qmx

namespace qmx::ui {

class CodeBoxControlWidget;

class AlwaysCodeWidget : public QWidget, public ControlWidget {
  Q_OBJECT

 public:
  AlwaysCodeWidget(Control& control, QWidget* parent);
  ~AlwaysCodeWidget() override;
  void Refresh(Control& control) override;
  CodeBoxControlWidget* Editor() const { return view_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fit();
  Control* control_;
  CodeBoxControlWidget* view_ = nullptr;
};

}  // namespace qmx::ui
