// Where a transfer function's graph is drawn: lines in percent coordinates
// (input across, output up, both 0 to 100 inside the graph's box). The
// printed data sheet maps them onto the page, the dialog's graph widget onto
// its pixels.
#pragma once

namespace qmx {

class TransferGraphCanvas {
 public:
  virtual ~TransferGraphCanvas() = default;
  virtual void GraphLine(double x1, double y1, double x2, double y2) = 0;
};

}  // namespace qmx
