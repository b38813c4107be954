// The drawing of a transfer function's graph, shared by the printed data
// sheet and the dialog: the curve through its points and the box with its
// ticks, in percent coordinates on any canvas.
#pragma once

#include "channels/outputs/TransferGraphCanvas.h"

namespace qmx {

class TransferGraph {
 public:
  // Straight segments from point 0 to point 1, 1 to 2 ... in the order given.
  static void DrawCurve(TransferGraphCanvas& canvas, const double* x, const double* y, int count);
  // The box (0,0)-(100,100), then four ticks below it at inputs 20, 40, 60,
  // 80 and four left of it at outputs 20, 40, 60, 80, each 5 units long.
  static void DrawFrame(TransferGraphCanvas& canvas);
};

}  // namespace qmx
