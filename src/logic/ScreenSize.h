// The size of the screen in twips, from which the logic windows take their
// first window size (two thirds of it). The Qt layer sets the real size at
// start; without a desktop a 1024 x 768 screen at 15 twips a pixel serves.
#pragma once

#include <cstdint>

namespace qmx {

struct ScreenSize {
  static int32_t WidthTwips;
  static int32_t HeightTwips;
  // 0.66 of the screen's width and height, rounded to whole twips.
  static int32_t DefaultWindowWidth();
  static int32_t DefaultWindowHeight();
};

}  // namespace qmx
