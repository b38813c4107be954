// A printer surface that draws nothing and records every call as a line of
// text, with approximate font metrics. Used by tests and headless runs.
#pragma once

#include <string>
#include <vector>

#include "base/forms/PrinterSurface.h"

namespace qmx {

class RecordingPrinter : public PrinterSurface {
 public:
  // Each call as "Print x,y font size bold: text", "Line x1,y1,x2,y2[ B[F]]",
  // "Circle ...", "NewPage", "EndDoc", "KillDoc".
  std::vector<std::string> Calls;
  // Texts printed, in order, without positions.
  std::vector<std::string> Texts;
  int Pages = 1;
  bool Ended = false;
  bool Killed = false;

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
  double unitsPerPoint() const;
};

}  // namespace qmx
