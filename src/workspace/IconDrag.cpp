/*
 * Snaps and clamps dragged icon places; for example 500 + 130 - 40 = 590 snaps down to 480.
 */
#include "workspace/IconDrag.h"

#include <cmath>

namespace qmx {

float IconDrag::SnapDown(float value) {
  // floor rounds toward minus infinity, so 250 gives 240.
  return static_cast<float>(std::floor(value / static_cast<float>(Grid)) * Grid);
}

float IconDrag::Place(float iconPlace, float mouse, float grab, float areaSize, float iconSize) {
  float place = SnapDown(iconPlace + mouse - grab);
  if (place < 0) place = 0;
  else if (place > areaSize - iconSize) place = areaSize - iconSize;
  return place;
}

}  // namespace qmx
