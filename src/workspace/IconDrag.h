// The rules of moving an icon on the project window's work area with the
// left mouse button: the point grabbed stays under the pointer, the place
// snaps down to a 120-twip grid and is then held inside the work area.
#pragma once

namespace qmx {

class IconDrag {
 public:
  // The grid the places snap to, in twips.
  static constexpr int Grid = 120;

  // Value rounded down to the grid: the largest multiple of Grid not above
  // it (negative values go further down, -10 gives -120).
  static float SnapDown(float value);

  // The new place (left or top) of an icon at iconPlace when the pointer is
  // at mouse in the icon's own coordinates and was at grab when the button
  // went down: snapped down to the grid, then held between 0 and
  // areaSize - iconSize (a clamped value is not snapped again).
  static float Place(float iconPlace, float mouse, float grab, float areaSize, float iconSize);
};

}  // namespace qmx
