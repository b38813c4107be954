// A shape or line control drawn on its container: rectangle, square, oval,
// circle, rounded rectangle, or a line between two points. It takes no mouse
// input, so presses reach what lies below.
#pragma once

#include <QColor>
#include <QWidget>

namespace qmx::ui {

class ShapeWidget : public QWidget {
  Q_OBJECT
 public:
  explicit ShapeWidget(QWidget* parent = nullptr);

  // Shape kinds 0 to 4; -1 draws a line from (x1, y1) to (x2, y2) in widget
  // coordinates.
  void SetShape(int kind, QColor border, int borderWidth, QColor fill, bool filled);
  void SetLine(QPoint from, QPoint to, QColor color, int width);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  int kind_ = 0;
  QColor border_ = Qt::black;
  QColor fill_;
  bool filled_ = false;
  int width_ = 1;
  QPoint from_, to_;
};

}  // namespace qmx::ui
