// The printer surface drawn with QPainter on a QPrinter (a real printer or a
// PDF file). User coordinates map onto the printable page by the scale
// width and height; fonts are in points.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <memory>

#include "base/forms/PrinterSurface.h"

namespace qmx::ui {

class QtPrinter : public PrinterSurface {
 public:
  // Takes the configured printer (output file, page) and starts drawing. A
  // surface for a print run draws every sheet of the run into one document:
  // EndDoc ends a sheet, EndRun the document.
  explicit QtPrinter(std::unique_ptr<QPrinter> printer, bool forRun = false);
  ~QtPrinter() override;

  bool IsActive() const { return painter_.isActive(); }
  QPrinter& Printer() { return *printer_; }

  // Starts the next sheet of a run: a new page after the first sheet, and the
  // state of a new document. False once the run was killed.
  bool StartSheet();
  // Ends the run's document.
  void EndRun();

  double PageAspect() const override;
  void Print(const std::string& text, bool newline = true) override;
  double TextWidth(const std::string& text) override;
  double TextHeight(const std::string& text) override;
  void Line(double x1, double y1, double x2, double y2, bool box = false,
            bool fill = false) override;
  void Circle(double x, double y, double radius, double startAngle = 0, double endAngle = 0,
              double aspect = 1.0) override;
  void NewPage() override;
  void EndDoc() override;
  void KillDoc() override;

 private:
  QPointF toDevice(double x, double y) const;
  double sx() const;
  double sy() const;
  void applyPen();
  QFont font() const;

  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  QRectF page_;
  bool forRun_ = false;
  int sheets_ = 0;
};

}  // namespace qmx::ui
