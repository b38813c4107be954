// The work area of a logic sequence's diagram window: paints the bubbles,
// transitions and labels of the diagram's display objects, carries the
// sequence's name box and ".CurrentBubble" option controls in its top left
// corner, and feeds presses, moves, releases, double clicks and the Delete
// and Escape keys to the diagram.
#pragma once

#include <QWidget>

class QCheckBox;
class QFocusEvent;
class QComboBox;
class QSpinBox;

namespace qmx {
class Control;
class LogicDiagram;
}

namespace qmx::ui {

class ctlTextInputView;

class LogicDiagramWidget : public QWidget {
  Q_OBJECT

 public:
  explicit LogicDiagramWidget(LogicDiagram& diagram, QWidget* parent = nullptr);
  ~LogicDiagramWidget() override;

  LogicDiagram* diagram() const { return diagram_; }
  // Copies the option controls' state from the form.
  void Refresh();
  // Lets go of the diagram (it is being destroyed).
  void Detach();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showPopup();
  // The name box reached or left: the window's form is told.
  void nameFocus(QFocusEvent* e);

  LogicDiagram* diagram_;
  ctlTextInputView* name_;
  QCheckBox* enable_;
  QSpinBox* length_;
  QComboBox* type_;
  bool refreshing_ = false;
  // The control the form last gave the focus, as this widget last applied
  // it: a new focus on the name box moves the keyboard there.
  const Control* appliedFocus_ = nullptr;
};

}  // namespace qmx::ui
