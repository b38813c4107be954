// The work area of a text display window ("WorkArea"): draws the screen
// icons (IconObj(n)) with their name labels (IconLbl(n)) from the window's
// controls, holds the node box ("Mac ID" frame with "txtNode") at its top
// left, and forwards the user's mouse actions to the window's handlers with
// positions in twips: IconObj_MouseDown, _MouseMove, _MouseUp and
// _DblClick with the position inside the icon, WorkArea_MouseUp elsewhere.
#pragma once

#include <QWidget>
#include <string>

class QDoubleSpinBox;
class QGroupBox;

namespace qmx {
class frmObjTextDisplay;
}

namespace qmx::ui {

class ScreenWorkAreaWidget : public QWidget {
  Q_OBJECT
 public:
  explicit ScreenWorkAreaWidget(frmObjTextDisplay& window, QWidget* parent = nullptr);
  ~ScreenWorkAreaWidget() override;

  // Copies the size, the node box and the icons from the window; repaints.
  void Refresh();
  // Forgets the window (it is being destroyed).
  void Detach();
  // The shown icon under a point (pixels), -1 for none; the icon drawn last wins.
  int IconAt(const QPoint& point) const;
  // An icon's place and size in pixels.
  QRect IconRect(int index) const;
  // A label's place and size in pixels.
  QRect LabelRect(int index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void iconEvent(const char* event, int index, int buttons, const QPointF& pos);

  frmObjTextDisplay* window_;
  QGroupBox* nodeFrame_;
  QDoubleSpinBox* nodeBox_;
  int pressedIcon_ = -1;
  bool applying_ = false;
};

}  // namespace qmx::ui
