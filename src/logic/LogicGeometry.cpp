/*
 * Integer geometry for the logic diagram: distances, points along a line, line angles in degrees
 * and a hit test for transition lines. Integer results are rounded half to even through Round, so
 * 2.5 gives 2 and 3.5 gives 4.
 */
#include "logic/LogicGeometry.h"

#include <algorithm>
#include <cmath>

#include "base/text/TextConv.h"

namespace qmx::LogicGeometry {

int32_t Round(double value) { return static_cast<int32_t>(TextConv::RoundHalfEven(value)); }

int32_t Get_Distance(int32_t a1, int32_t a2, int32_t b1, int32_t b2) {
  const double da = static_cast<double>(a1 - a2);
  const double db = static_cast<double>(b1 - b2);
  return Round(std::sqrt(da * da + db * db));
}

int32_t Get_Point_On_Line(int32_t p, int32_t q, int32_t r, int32_t& n) {
  // A zero n is also replaced in the caller's variable, so the result is p + r/n*(q-p); e.g. p=0,
  // q=10, r=1, n=4 gives 2.5, rounded to 2.
  if (n == 0) n = 1;
  return Round(p + static_cast<double>(r) / n * (q - p));
}

double Get_Line_Angle(int32_t bx, int32_t ax, int32_t by, int32_t ay) {
  const double dx = static_cast<double>(bx) - ax;
  const double dy = static_cast<double>(by) - ay;
  // A vertical line gives 90 when B is below A, otherwise 270, even when the points coincide.
  if (dx == 0) return by > ay ? 90.0 : 270.0;
  const double t = std::atan(dy / dx) * 180.0 / Pi;
  if (bx > ax) return 180.0 - t;
  if (by > ay) return -t;
  return 360.0 - t;
}

int32_t Get_Line_Y(int32_t xa, int32_t xb, int32_t x, int32_t ya, int32_t yb) {
  // A vertical line has no single y, so ya is returned; e.g. (0,0)-(10,20) at x=5 gives 10.
  if (xa == xb) return ya;
  const int32_t product = (ya - yb) * (x - xa);
  return Round(ya + static_cast<double>(product) / (xa - xb));
}

int32_t Get_Line_X(int32_t xa, int32_t xb, int32_t y, int32_t ya, int32_t yb) {
  if (ya == yb) return xa;
  const int32_t product = (y - ya) * (xa - xb);
  return Round(xa + static_cast<double>(product) / (ya - yb));
}

namespace {
bool strictlyBetween(float v, float a, float b) { return std::min(a, b) < v && v < std::max(a, b); }
}  // namespace

int16_t Hit_Line(float X1, float Y1, float X2, float Y2, float x, float y) {
  const int32_t xi = Round(x);
  const int32_t yi = Round(y);
  bool on = false;
  if (X1 == X2) {
    on = strictlyBetween(y, Y1, Y2) && std::fabs(x - X1) < 5;
  } else {
    const float dx = std::fabs(X1 - X2);
    const float dy = std::fabs(Y1 - Y2);
    // Mostly horizontal lines are tested by vertical distance to the line, steeper ones by
    // horizontal distance: under 5 pixels, and strictly between the ends.
    if (dy < dx) {
      on = strictlyBetween(x, X1, X2) &&
           std::fabs(y - static_cast<float>(Get_Line_Y(Round(X1), Round(X2), xi, Round(Y1), Round(Y2)))) < 5;
    } else {
      on = strictlyBetween(y, Y1, Y2) &&
           std::fabs(x - static_cast<float>(Get_Line_X(Round(X1), Round(X2), yi, Round(Y1), Round(Y2)))) < 5;
    }
  }
  return on ? 1 : -1;
}

}  // namespace qmx::LogicGeometry
