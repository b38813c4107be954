/*
 * Draws a transfer function's graph through any TransferGraphCanvas, in percent coordinates: the
 * curve as joined straight segments, then the box and its ticks.
 */
#include "channels/outputs/TransferGraph.h"

namespace qmx {

void TransferGraph::DrawCurve(TransferGraphCanvas& canvas, const double* x, const double* y,
                              int count) {
  // With fewer than two points the loop draws nothing.
  for (int k = 0; k + 1 < count; ++k) canvas.GraphLine(x[k], y[k], x[k + 1], y[k + 1]);
}

void TransferGraph::DrawFrame(TransferGraphCanvas& canvas) {
  canvas.GraphLine(0, 0, 0, 100);
  canvas.GraphLine(0, 100, 100, 100);
  canvas.GraphLine(100, 100, 100, 0);
  canvas.GraphLine(100, 0, 0, 0);
  for (int v = 20; v <= 80; v += 20) canvas.GraphLine(v, 0, v, -5);
  for (int v = 20; v <= 80; v += 20) canvas.GraphLine(0, v, -5, v);
}

}  // namespace qmx
