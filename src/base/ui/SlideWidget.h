// A slide with one or more pointers on one scale, drawn by hand: the user
// drags the pointer nearest to the press. Horizontal or vertical (Min at the
// bottom). With the focus it draws a frame and marks its current pointer
// (the one last pressed); the arrow keys move that pointer by a hundredth of
// the scale, Page Up and Page Down by a tenth, Home and End to the ends, as a
// drag does; Ctrl with an arrow key makes the next pointer along the scale
// the current one.
#pragma once

#include <QWidget>
#include <vector>

namespace qmx::ui {

class SlideWidget : public QWidget {
  Q_OBJECT
 public:
  explicit SlideWidget(QWidget* parent = nullptr);

  void SetRange(double min, double max);
  void SetPointers(const std::vector<double>& values);
  void SetVertical(bool vertical);
  const std::vector<double>& Pointers() const { return pointers_; }
  // The pointer that the keys move.
  int CurrentPointer() const { return current_; }
  double Min() const { return min_; }
  double Max() const { return max_; }

  // The value at a widget position along the scale.
  double ValueAt(QPoint pos) const;
  // The widget position of a value along the scale (x, or y when vertical).
  int PositionOf(double value) const;

 signals:
  void pointerMoved(int pointer, double value);
  void released(Qt::MouseButton button, QPoint pos);
  void pressed(Qt::MouseButton button, QPoint pos);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  QSize sizeHint() const override;

 private:
  int margin() const { return 8; }
  void moveTo(int pointer, double value);
  int length() const;
  double min_ = 0, max_ = 100;
  std::vector<double> pointers_{0};
  bool vertical_ = false;
  int dragging_ = -1;
  int current_ = 0;
};

}  // namespace qmx::ui
