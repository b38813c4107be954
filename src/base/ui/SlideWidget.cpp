/*
 * Keeps the pointer values in pointers_ and maps them to pixels through PositionOf and back
 * through ValueAt, both measured along the groove inside the margin. Every change the user makes,
 * by a left-button drag or by a key, goes through moveTo, which stores the value at once and emits
 * pointerMoved. The owner may answer with SetPointers in a new order, and SetPointers then finds
 * the current pointer again by the value it held. current_ is the pointer the keys act on;
 * dragging_ is the one under the mouse, -1 when none.
 */
#include "base/ui/SlideWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace qmx::ui {

SlideWidget::SlideWidget(QWidget* parent) : QWidget(parent) {
  // Strong focus lets both a click and Tab give the slide the keys; with tracking off, move events
  // come only while a button is held.
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(false);
}

void SlideWidget::SetRange(double min, double max) {
  // An unchanged range skips the repaint.
  if (min == min_ && max == max_) return;
  min_ = min;
  max_ = max;
  update();
}

void SlideWidget::SetPointers(const std::vector<double>& values) {
  if (values == pointers_) return;
  const int was = current_;
  const double held = was < static_cast<int>(pointers_.size()) ? pointers_[was] : min_;
  // An empty list still leaves one pointer, at min_, so current_ and the key handler always have a
  // pointer to index.
  pointers_ = values.empty() ? std::vector<double>{min_} : values;
  // The current pointer keeps to its value when the pointers come back in
  // another order (the owner sorts them once a pointer has been moved): it
  // becomes the pointer nearest that value, the nearest in order on a tie.
  const int n = static_cast<int>(pointers_.size());
  // Example: after pointer 0 is dragged from 10 to 60, pointers_ is {60, 20} and held is 60. If
  // the owner sends back {20, 60}, current_ first stays 0 (value 20), then the loop finds index 1
  // at distance 0 and moves current_ there.
  current_ = std::clamp(was, 0, n - 1);
  if (pointers_[current_] != held) {
    for (int i = 0; i < n; ++i) {
      const double d = std::abs(pointers_[i] - held), best = std::abs(pointers_[current_] - held);
      if (d < best || (d == best && std::abs(i - was) < std::abs(current_ - was))) current_ = i;
    }
  }
  update();
}

void SlideWidget::SetVertical(bool vertical) {
  vertical_ = vertical;
  update();
}

int SlideWidget::length() const {
  // Never below 1, so ValueAt and PositionOf never divide by zero on a tiny widget.
  return std::max(1, (vertical_ ? height() : width()) - 2 * margin());
}

int SlideWidget::PositionOf(double value) const {
  double span = max_ - min_;
  // A zero span puts every value at the start of the scale; the clamp pins out-of-range values to
  // the ends.
  double f = span == 0 ? 0 : (value - min_) / span;
  f = std::clamp(f, 0.0, 1.0);
  int off = static_cast<int>(std::lround(f * length()));
  // Example: with width 176 the length is 160, so value 25 on 0..100 gives f 0.25, off 40 and x
  // 48. When vertical, the offset is measured up from the bottom.
  return vertical_ ? height() - margin() - off : margin() + off;
}

double SlideWidget::ValueAt(QPoint pos) const {
  int off = vertical_ ? height() - margin() - pos.y() : pos.x() - margin();
  // Presses past either end give min_ or max_. A range with min above max still maps, reversed.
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
    // Ticks 0, 5 and 10 (the two ends and the middle) are longer.
    int len = (i % 5 == 0) ? 6 : 3;
    if (vertical_)
      p.drawLine(cross - 8 - len, at, cross - 8, at);
    else
      p.drawLine(at, cross + 8, at, cross + 8 + len);
  }
  auto pointer = [&](double v) {
    int at = PositionOf(v);
    QPolygon tri;
    if (vertical_)
      tri << QPoint(cross - 6, at) << QPoint(cross + 6, at - 6) << QPoint(cross + 6, at + 6);
    else
      tri << QPoint(at, cross + 6) << QPoint(at - 6, cross - 6) << QPoint(at + 6, cross - 6);
    p.drawPolygon(tri);
  };
  p.setBrush(ptr);
  p.setPen(QPen(pal.color(QPalette::Dark), 1));
  for (double v : pointers_) pointer(v);
  if (hasFocus()) {
    // The focus: a frame round the slide, and the pointer that the keys
    // move drawn over the others with a heavy outline.
    p.setPen(QPen(pal.color(QPalette::WindowText), 2));
    // Redrawn with the heavier pen while the brush is unchanged, so it sits on top of any pointer
    // it overlaps.
    if (current_ < static_cast<int>(pointers_.size())) pointer(pointers_[current_]);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal.color(QPalette::Highlight), 2));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
  }
}

void SlideWidget::mousePressEvent(QMouseEvent* e) {
  // Emitted for every button before any pointer is picked.
  emit pressed(e->button(), e->pos());
  if (e->button() != Qt::LeftButton) return;
  int best = -1, bestDist = 1 << 30;
  int at = vertical_ ? e->pos().y() : e->pos().x();
  for (size_t i = 0; i < pointers_.size(); ++i) {
    int d = std::abs(PositionOf(pointers_[i]) - at);
    // Nearest on screen wins; on a tie the first in the list. The press itself moves that pointer
    // to the pressed value.
    if (d < bestDist) {
      bestDist = d;
      best = static_cast<int>(i);
    }
  }
  dragging_ = best;
  if (dragging_ >= 0) {
    current_ = dragging_;
    moveTo(dragging_, ValueAt(e->pos()));
  }
}

void SlideWidget::mouseMoveEvent(QMouseEvent* e) {
  // Moves only drag after a left press found a pointer.
  if (dragging_ < 0) return;
  moveTo(dragging_, ValueAt(e->pos()));
}

void SlideWidget::moveTo(int pointer, double value) {
  // Held here at once, so that the pointer is still known by its value when
  // the owner gives the pointers back in another order.
  pointers_[pointer] = value;
  update();
  // No clamping here: ValueAt and the key handler already keep the value in range.
  emit pointerMoved(pointer, value);
}

void SlideWidget::keyPressEvent(QKeyEvent* e) {
  const int n = static_cast<int>(pointers_.size());
  // With no valid current pointer the key goes to QWidget unchanged.
  if (n == 0 || current_ >= n) return QWidget::keyPressEvent(e);
  const bool up = e->key() == Qt::Key_Up || e->key() == Qt::Key_Right;
  const bool down = e->key() == Qt::Key_Down || e->key() == Qt::Key_Left;
  if ((up || down) && (e->modifiers() & Qt::ControlModifier)) {
    // The next pointer along the scale (up or down it) becomes current.
    auto before = [this](int a, int b) {
      // Ties in value are ordered by index, so Ctrl+arrow still steps through equal pointers one
      // by one. Example: {30, 10, 30} with current 0: up picks 2, down picks 1.
      return pointers_[a] < pointers_[b] || (pointers_[a] == pointers_[b] && a < b);
    };
    int next = -1;
    for (int i = 0; i < n; ++i) {
      if (i == current_ || (up ? !before(current_, i) : !before(i, current_))) continue;
      if (next < 0 || (up ? before(i, next) : before(next, i))) next = i;
    }
    // At the end of the scale there is no next pointer, and the key is still accepted.
    if (next >= 0) {
      current_ = next;
      update();
    }
    e->accept();
    return;
  }
  const double span = max_ - min_;
  double v = pointers_[current_];
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right: v += span / 100; break;
    case Qt::Key_Down:
    case Qt::Key_Left: v -= span / 100; break;
    case Qt::Key_PageUp: v += span / 10; break;
    case Qt::Key_PageDown: v -= span / 10; break;
    case Qt::Key_Home: v = min_; break;
    case Qt::Key_End: v = max_; break;
    default: return QWidget::keyPressEvent(e);
  }
  // The bounds are sorted so a reversed range still clamps. At an end the value does not change
  // and no signal is sent.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (v != pointers_[current_]) moveTo(current_, v);
  e->accept();
}

void SlideWidget::mouseReleaseEvent(QMouseEvent* e) {
  // Any button's release ends a drag.
  dragging_ = -1;
  emit released(e->button(), e->pos());
}

}  // namespace qmx::ui
