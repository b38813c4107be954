#include "base/ui/SlideWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace qmx::ui {

SlideWidget::SlideWidget(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
}

void SlideWidget::SetRange(double min, double max) {
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  update();
}

void SlideWidget::SetPointers(const std::vector<double>& values) {
  if (values == pointers_) return;
  pointers_ = values.empty() ? std::vector<double>{min_} : values;
  update();
}

void SlideWidget::SetVertical(bool vertical) {
  vertical_ = vertical;
  update();
}

int SlideWidget::length() const {
  return std::max(1, (vertical_ ? height() : width()) - 2 * margin());
}

int SlideWidget::PositionOf(double value) const {
  double span = max_ - min_;
  double f = span == 0 ? 0 : (value - min_) / span;
  f = std::clamp(f, 0.0, 1.0);
  int off = static_cast<int>(std::lround(f * length()));
  return vertical_ ? height() - margin() - off : margin() + off;
}

double SlideWidget::ValueAt(QPoint pos) const {
  int off = vertical_ ? height() - margin() - pos.y() : pos.x() - margin();
  double f = std::clamp(static_cast<double>(off) / length(), 0.0, 1.0);
  return min_ + f * (max_ - min_);
}

QSize SlideWidget::sizeHint() const { return vertical_ ? QSize(40, 160) : QSize(160, 40); }

void SlideWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  QColor groove = isEnabled() ? pal.color(QPalette::Mid) : pal.color(QPalette::Midlight);
  QColor ptr = isEnabled() ? pal.color(QPalette::Highlight) : pal.color(QPalette::Mid);
  int cross = vertical_ ? width() / 2 : height() / 2;
  p.setPen(QPen(groove, 3));
  if (vertical_)
    p.drawLine(cross, margin(), cross, height() - margin());
  else
    p.drawLine(margin(), cross, width() - margin(), cross);
  // Ticks at the ends and every tenth of the scale.
  p.setPen(QPen(pal.color(QPalette::WindowText), 1));
  for (int i = 0; i <= 10; ++i) {
    int at = PositionOf(min_ + (max_ - min_) * i / 10.0);
    int len = (i % 5 == 0) ? 6 : 3;
    if (vertical_)
      p.drawLine(cross - 8 - len, at, cross - 8, at);
    else
      p.drawLine(at, cross + 8, at, cross + 8 + len);
  }
  p.setBrush(ptr);
  p.setPen(QPen(pal.color(QPalette::Dark), 1));
  for (double v : pointers_) {
    int at = PositionOf(v);
    QPolygon tri;
    if (vertical_)
      tri << QPoint(cross - 6, at) << QPoint(cross + 6, at - 6) << QPoint(cross + 6, at + 6);
    else
      tri << QPoint(at, cross + 6) << QPoint(at - 6, cross - 6) << QPoint(at + 6, cross - 6);
    p.drawPolygon(tri);
  }
}

void SlideWidget::mousePressEvent(QMouseEvent* e) {
  emit pressed(e->button(), e->pos());
  if (e->button() != Qt::LeftButton) return;
  int best = -1, bestDist = 1 << 30;
  int at = vertical_ ? e->pos().y() : e->pos().x();
  for (size_t i = 0; i < pointers_.size(); ++i) {
    int d = std::abs(PositionOf(pointers_[i]) - at);
    if (d < bestDist) {
      bestDist = d;
      best = static_cast<int>(i);
    }
  }
  dragging_ = best;
  if (dragging_ >= 0) {
    double v = ValueAt(e->pos());
    emit pointerMoved(dragging_, v);
  }
}

void SlideWidget::mouseMoveEvent(QMouseEvent* e) {
  if (dragging_ < 0) return;
  emit pointerMoved(dragging_, ValueAt(e->pos()));
}

void SlideWidget::mouseReleaseEvent(QMouseEvent* e) {
  dragging_ = -1;
  emit released(e->button(), e->pos());
}

}  // namespace qmx::ui
