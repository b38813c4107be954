/*
 * Draws one outline shape or a single line over its whole area, without a background and letting
 * mouse events through. SetShape and SetLine store what to draw and schedule a repaint; paintEvent
 * then draws a line when the kind is negative, otherwise a rectangle, ellipse or rounded
 * rectangle.
 */
#include "base/ui/ShapeWidget.h"

#include <QPainter>
#include <algorithm>

namespace qmx::ui {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeWidget::SetShape(int kind, QColor border, int borderWidth, QColor fill, bool filled) {
  kind_ = kind;
  border_ = border;
  width_ = std::max(1, borderWidth);
  fill_ = fill;
  filled_ = filled;
  update();
}

void ShapeWidget::SetLine(QPoint from, QPoint to, QColor color, int width) {
  // A negative kind makes paintEvent draw only the line from from_ to to_.
  kind_ = -1;
  from_ = from;
  to_ = to;
  border_ = color;
  width_ = std::max(1, width);
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(border_, width_));
  if (kind_ < 0) {
    p.drawLine(from_, to_);
    return;
  }
  p.setBrush(filled_ ? QBrush(fill_) : Qt::NoBrush);
  // Insets by half the pen width so the stroke stays inside the widget: width 4 on 100x50 gives a
  // 95.5x45.5 rectangle at (2,2).
  QRectF r = QRectF(rect()).adjusted(width_ / 2.0, width_ / 2.0, -width_ / 2.0 - 0.5,
                                     -width_ / 2.0 - 0.5);
  // These kinds use the shorter side, centred: 95.5x45.5 becomes 45.5x45.5.
  if (kind_ == 1 || kind_ == 3 || kind_ == 5) {  // square and circle keep equal sides
    double side = std::min(r.width(), r.height());
    r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
  }
  switch (kind_) {
    case 2:
    case 3:
      p.drawEllipse(r);
      break;
    case 4:
    case 5:
      p.drawRoundedRect(r, r.width() / 8, r.height() / 8);
      break;
    default:
      p.drawRect(r);
      break;
  }
}

}  // namespace qmx::ui
