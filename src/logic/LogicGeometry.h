// The small geometric routines of the logic diagram: distance of two points,
// a point on a segment at a distance from one end, the direction angle of a
// segment, the position of a line at a coordinate, and whether a point lies
// on a line. Coordinates are work-area pixels, x to the right, y downward;
// every conversion to an integer rounds half to even.
#pragma once

#include <cstdint>

namespace qmx::LogicGeometry {

constexpr double Pi = 3.14159265358979;

// sqrt((a1 - a2)^2 + (b1 - b2)^2), rounded.
int32_t Get_Distance(int32_t a1, int32_t a2, int32_t b1, int32_t b2);
// p + r / n * (q - p), rounded; a length n of 0 becomes 1 in the caller's
// variable first.
int32_t Get_Point_On_Line(int32_t p, int32_t q, int32_t r, int32_t& n);
// The angle in degrees (0, 360] of the vector from B to A as seen on the
// screen (counter-clockwise, y up); 270 when both points coincide.
double Get_Line_Angle(int32_t bx, int32_t ax, int32_t by, int32_t ay);
// y of the line through (xa, ya) and (xb, yb) at x, and x of it at y.
int32_t Get_Line_Y(int32_t xa, int32_t xb, int32_t x, int32_t ya, int32_t yb);
int32_t Get_Line_X(int32_t xa, int32_t xb, int32_t y, int32_t ya, int32_t yb);
// 1 when (x, y) lies within 5 pixels of the segment, strictly inside its
// extent along its main direction; -1 otherwise.
int16_t Hit_Line(float X1, float Y1, float X2, float Y2, float x, float y);

// Round half to even to a 32-bit integer.
int32_t Round(double value);

}  // namespace qmx::LogicGeometry
