#include "base/ui/QtPrinter.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <cmath>

#include "base/ui/TextCodec.h"

namespace qmx::ui {

namespace {
QColor color(unsigned bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}
}  // namespace

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer, bool forRun)
    : printer_(std::move(printer)), forRun_(forRun) {
  painter_.begin(printer_.get());
  page_ = QRectF(QPointF(0, 0), QSizeF(printer_->pageLayout().paintRectPixels(
                                           printer_->resolution()).size()));
}

QtPrinter::~QtPrinter() {
  if (painter_.isActive()) painter_.end();
}

double QtPrinter::PageAspect() const {
  return page_.height() > 0 ? page_.width() / page_.height() : PrinterSurface::PageAspect();
}

double QtPrinter::sx() const { return page_.width() / (ScaleWidth() != 0 ? ScaleWidth() : 1); }
double QtPrinter::sy() const {
  return page_.height() / (ScaleHeight() != 0 ? ScaleHeight() : 1);
}

QPointF QtPrinter::toDevice(double x, double y) const { return QPointF(x * sx(), y * sy()); }

QFont QtPrinter::font() const {
  QFont f(TextCodec::ToQt(FontName));
  // The face is the one named, or the system's stand-in for that name
  // ("Arial" and "Courier New" have metric-compatible faces): the painter
  // would otherwise take the application font's sans-serif hint, which makes
  // every printer font the default sans, wider than Arial and not fixed-pitch.
  f.setStyleHint(QFont::AnyStyle);
  f.setPointSizeF(FontSize > 0 ? FontSize : 10);
  f.setBold(FontBold);
  f.setItalic(FontItalic);
  f.setUnderline(FontUnderline);
  return f;
}

void QtPrinter::applyPen() {
  // Line widths are in device pixels of the original screen: one pixel of
  // a 96-dpi screen on the printer.
  double w = std::max(1, DrawWidth) * printer_->resolution() / 96.0;
  painter_.setPen(QPen(color(ForeColor), w));
}

double QtPrinter::TextWidth(const std::string& text) {
  QFontMetricsF fm(font(), printer_.get());
  return fm.horizontalAdvance(TextCodec::ToQt(text)) / sx();
}

double QtPrinter::TextHeight(const std::string&) {
  QFontMetricsF fm(font(), printer_.get());
  return fm.height() / sy();
}

void QtPrinter::Print(const std::string& text, bool newline) {
  if (!painter_.isActive()) return;
  QFont f = font();
  painter_.setFont(f);
  painter_.setPen(color(ForeColor));
  QFontMetricsF fm(f, printer_.get());
  QPointF at = toDevice(CurrentX, CurrentY);
  painter_.drawText(QPointF(at.x(), at.y() + fm.ascent()), TextCodec::ToQt(text));
  if (newline) {
    CurrentX = 0;
    CurrentY += fm.height() / sy();
  } else {
    CurrentX += fm.horizontalAdvance(TextCodec::ToQt(text)) / sx();
  }
}

void QtPrinter::Line(double x1, double y1, double x2, double y2, bool box, bool fill) {
  if (!painter_.isActive()) return;
  applyPen();
  QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
  if (box) {
    QRectF r = QRectF(a, b).normalized();
    if (fill)
      painter_.fillRect(r, color(ForeColor));
    else {
      painter_.setBrush(FillSolid ? QBrush(color(FillColor)) : Qt::NoBrush);
      painter_.drawRect(r);
    }
  } else {
    painter_.drawLine(a, b);
  }
  CurrentX = x2;
  CurrentY = y2;
}

void QtPrinter::Circle(double x, double y, double radius, double startAngle, double endAngle,
                       double aspect) {
  if (!painter_.isActive()) return;
  applyPen();
  painter_.setBrush(FillSolid ? QBrush(color(FillColor)) : Qt::NoBrush);
  // The radius runs along the longer axis of the ellipse.
  double rx = radius, ry = radius;
  if (aspect < 1)
    ry = radius * aspect;
  else if (aspect > 1)
    rx = radius / aspect;
  QPointF c = toDevice(x, y);
  QRectF r(c.x() - rx * sx(), c.y() - ry * sy(), 2 * rx * sx(), 2 * ry * sy());
  if (startAngle == 0 && endAngle == 0) {
    painter_.drawEllipse(r);
  } else {
    const double deg = 180.0 / M_PI;
    double s = std::fabs(startAngle), e = std::fabs(endAngle);
    double span = e - s;
    if (span <= 0) span += 2 * M_PI;
    painter_.drawArc(r, static_cast<int>(std::lround(s * deg * 16)),
                     static_cast<int>(std::lround(span * deg * 16)));
    // A negative angle also draws the radius to that end.
    auto radiusTo = [&](double a) {
      painter_.drawLine(c, QPointF(c.x() + rx * sx() * std::cos(a), c.y() - ry * sy() * std::sin(a)));
    };
    if (startAngle < 0) radiusTo(s);
    if (endAngle < 0) radiusTo(e);
  }
  CurrentX = x;
  CurrentY = y;
}

void QtPrinter::NewPage() {
  if (painter_.isActive()) printer_->newPage();
  CurrentX = 0;
  CurrentY = 0;
}

bool QtPrinter::StartSheet() {
  if (!painter_.isActive()) return false;
  if (sheets_++ > 0) printer_->newPage();
  ResetState();
  return true;
}

void QtPrinter::EndDoc() {
  // A sheet of a run ends here; the run's document ends with the run.
  if (!forRun_) EndRun();
}

void QtPrinter::EndRun() {
  if (painter_.isActive()) painter_.end();
}

void QtPrinter::KillDoc() {
  if (painter_.isActive()) {
    printer_->abort();
    painter_.end();
  }
}

}  // namespace qmx::ui
