// The diagram's geometric routines: distances, points on a segment, angles,
// the line at a coordinate and the hit test of a line.
#include <gtest/gtest.h>

#include "logic/LogicGeometry.h"

namespace qmx {
namespace {

using namespace LogicGeometry;

TEST(LogicGeometryTest, DistanceRoundsHalfToEven) {
  EXPECT_EQ(Get_Distance(0, 3, 0, 4), 5);
  EXPECT_EQ(Get_Distance(3, 0, 4, 0), 5);
  EXPECT_EQ(Get_Distance(0, 1, 0, 1), 1);
  EXPECT_EQ(Get_Distance(7, 7, 9, 9), 0);
  EXPECT_EQ(Get_Distance(0, 23, 0, 4), 23);  // 23.35
  EXPECT_EQ(Get_Distance(0, 23, 0, 6), 24);  // 23.77: rounded before any comparison
}

TEST(LogicGeometryTest, PointOnLine) {
  int32_t n = 0;
  EXPECT_EQ(Get_Point_On_Line(10, 20, 5, n), 60);
  EXPECT_EQ(n, 1);  // the caller's length became 1
  n = 100;
  EXPECT_EQ(Get_Point_On_Line(100, 200, 24, n), 124);
  n = 49;
  EXPECT_EQ(Get_Point_On_Line(0, 49, 24, n), 24);
  n = 2;
  EXPECT_EQ(Get_Point_On_Line(0, 5, 1, n), 2);  // 2.5 to the even 2
  n = 2;
  EXPECT_EQ(Get_Point_On_Line(0, 7, 1, n), 4);  // 3.5 to the even 4
}

TEST(LogicGeometryTest, LineAngleTable) {
  const struct {
    int ax, ay;
    double angle;
  } cases[] = {{10, 0, 360}, {-10, 0, 180}, {0, -10, 90}, {0, 10, 270},
               {10, -10, 45}, {-10, 10, 225}, {0, 0, 270}};
  for (const auto& c : cases) EXPECT_NEAR(Get_Line_Angle(0, c.ax, 0, c.ay), c.angle, 1e-9) << c.ax << "," << c.ay;
}

TEST(LogicGeometryTest, LineAtCoordinate) {
  EXPECT_EQ(Get_Line_Y(0, 10, 5, 0, 10), 5);
  EXPECT_EQ(Get_Line_Y(10, 0, 5, 10, 0), 5);  // either end first
  EXPECT_EQ(Get_Line_X(100, 101, 100, 0, 200), 100);  // 100.5 to 100
}

TEST(LogicGeometryTest, HitLine) {
  // Flat line: a vertical band of half-width 5, strictly inside the extent.
  EXPECT_EQ(Hit_Line(100, 50, 200, 50, 150, 54), 1);
  EXPECT_EQ(Hit_Line(100, 50, 200, 50, 150, 55), -1);
  EXPECT_EQ(Hit_Line(100, 50, 200, 50, 100, 50), -1);
  EXPECT_EQ(Hit_Line(100, 50, 200, 50, 101, 50), 1);
  // Steep line.
  EXPECT_EQ(Hit_Line(100, 0, 101, 200, 103, 100), 1);
  EXPECT_EQ(Hit_Line(100, 0, 101, 200, 103, 200), -1);
  EXPECT_EQ(Hit_Line(100, 0, 101, 200, 103, 0), -1);
  EXPECT_EQ(Hit_Line(100, 0, 101, 200, 106, 100), -1);
  // Vertical and zero-length lines.
  EXPECT_EQ(Hit_Line(50, 10, 50, 90, 54, 40), 1);
  EXPECT_EQ(Hit_Line(50, 10, 50, 90, 55, 40), -1);
  EXPECT_EQ(Hit_Line(50, 10, 50, 10, 50, 10), -1);
}

}  // namespace
}  // namespace qmx
