/*
 * Paints the transfer function graph: a black background, a dotted 20 % grid, the shared frame
 * with axis numbers and titles, then the dialog's plotted points as a yellow curve. A local canvas
 * maps percent coordinates onto the plot rectangle, so the shared TransferGraph drawing code draws
 * through this painter.
 */
#include "channels/outputs/ui/TransferGraphWidget.h"

#include <QPainter>
#include <QPainterPath>

#include "channels/outputs/TransferGraph.h"
#include "channels/outputs/frmQMX_IOFx.h"

namespace qmx::ui {

namespace {

// Percent coordinates onto the widget's plot rectangle.
class PainterCanvas : public TransferGraphCanvas {
 public:
  PainterCanvas(QPainter& p, QRectF plot) : p_(p), plot_(plot) {}
  // Maps percent to pixels with y flipped: (0,0) is the plot's bottom-left and (100,100) its
  // top-right; e.g. (50,25) on a 200 px tall plot sits 50 px above the bottom.
  QPointF At(double x, double y) const {
    return {plot_.left() + plot_.width() * x / 100.0, plot_.bottom() - plot_.height() * y / 100.0};
  }
  void GraphLine(double x1, double y1, double x2, double y2) override {
    p_.drawLine(At(x1, y1), At(x2, y2));
  }

 private:
  QPainter& p_;
  QRectF plot_;
};

}  // namespace

TransferGraphWidget::TransferGraphWidget(frmQMX_IOFx& form, QWidget* parent)
    : QWidget(parent), form_(form) {
  setObjectName("CWGraph1");
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TransferGraphWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), QColor(0, 0, 0));
  const QFontMetrics fm(font());
  // The left margin holds the widest tick label "100", the rotated Output title and 12 px of gap;
  // the bottom margin holds the tick labels and the Input title.
  const double left = fm.horizontalAdvance("100") + fm.height() + 12;
  const double bottom = 2 * fm.height() + 10;
  QRectF plot(left, 8, width() - left - 12, height() - bottom - 8);
  PainterCanvas canvas(p, plot);

  // Grid at every 20 %.
  p.setPen(QPen(QColor(60, 60, 60), 1, Qt::DotLine));
  for (int v = 20; v <= 80; v += 20) {
    p.drawLine(canvas.At(v, 0), canvas.At(v, 100));
    p.drawLine(canvas.At(0, v), canvas.At(100, v));
  }
  // Box and ticks as on the printed sheet.
  p.setPen(QPen(QColor(200, 200, 200), 1));
  TransferGraph::DrawFrame(canvas);
  for (int v = 0; v <= 100; v += 20) {
    QString t = QString::number(v);
    QPointF a = canvas.At(v, 0);
    p.drawText(QRectF(a.x() - 20, a.y() + 6, 40, fm.height()), Qt::AlignCenter, t);
    QPointF b = canvas.At(0, v);
    p.drawText(QRectF(b.x() - 8 - fm.horizontalAdvance(t), b.y() - fm.height() / 2.0,
                      fm.horizontalAdvance(t), fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, t);
  }
  p.drawText(QRectF(plot.left(), plot.bottom() + fm.height() + 6, plot.width(), fm.height()),
             Qt::AlignCenter, "Input");
  p.save();
  p.translate(fm.height() / 2.0 + 2, plot.center().y());
  p.rotate(-90);
  p.drawText(QRectF(-plot.height() / 2, -fm.height() / 2.0, plot.height(), fm.height()),
             Qt::AlignCenter, "Output");
  p.restore();

  // The curve through the ten plotted points.
  double xs[frmQMX_IOFx::kPlotPoints], ys[frmQMX_IOFx::kPlotPoints];
  for (int k = 0; k < frmQMX_IOFx::kPlotPoints; ++k) {
    xs[k] = form_.PlotX()[k];
    ys[k] = form_.PlotY()[k];
  }
  // Clipping just outside the plot keeps points beyond 0-100 % out of the margins, while the 3 px
  // markers at the edges stay whole.
  p.setClipRect(plot.adjusted(-3, -3, 3, 3));
  p.setPen(QPen(QColor(255, 255, 0), 2));
  TransferGraph::DrawCurve(canvas, xs, ys, frmQMX_IOFx::kPlotPoints);
  p.setBrush(QColor(255, 255, 0));
  // Markers go on points 1 to 8 only; the two end points get none.
  for (int k = 1; k <= 8; ++k) p.drawEllipse(canvas.At(xs[k], ys[k]), 3, 3);
}

}  // namespace qmx::ui
