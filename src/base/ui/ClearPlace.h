// Where a window stands clear of others: the place on the screen nearest to
// its own that the other windows leave uncovered, for a window whose text
// must stay in sight while the user works in windows opened after it.
#pragma once

#include <QRect>
#include <vector>

namespace qmx::ui {

// The frame rectangle for `frame` moved (never resized) within `screen`:
// the place that overlaps least the first of `covers` (the window the user
// works in), then least all of them together, then lies nearest to where
// `frame` stands. A frame that no cover touches stays where it is (inside
// the screen).
QRect ClearPlace(const QRect& frame, const std::vector<QRect>& covers, const QRect& screen);

}  // namespace qmx::ui
