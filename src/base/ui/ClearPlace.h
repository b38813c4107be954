// Where a window stands clear of others: the place on the screen nearest to
// its own that the other windows leave uncovered, for a window whose text
// must stay in sight while the user works in windows opened after it.
#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace qmx::ui {

// The frame rectangle for `frame` moved (never resized) within `screen`:
// the place that overlaps least `shown` (the text the user is shown in the
// windows, which must stay in sight: a statement selected in an editor),
// then least the first of `covers` (the window the user works in), then
// least all of them together, then lies nearest to where `frame` stands.
// Where the windows leave no place clear of them (a window that fills the
// screen), the frame still stands clear of `shown`. A frame that neither
// `shown` nor a cover touches stays where it is (inside the screen).
QRect ClearPlace(const QRect& frame, const std::vector<QRect>& covers, const QRect& screen,
                 const QRect& shown = QRect());

// The part of a code box's selection that shows on the screen (the selected
// text of one line, the rows of a selection over several; the caret where
// nothing is selected), in global coordinates; empty for a widget that is
// no multi-line text box or whose selection is scrolled out of sight. A
// selection that runs on over its line's break is its line's.
QRect SelectionOnScreen(const QWidget* widget);

// Lets pending events run (no user input) until every shown top-level
// window is on the screen and none has moved or changed its size for
// stillMs, or for mostMs at most. A window manager places a window as it
// puts it on the screen, and may put it elsewhere than it was asked to
// stand (a window partly off the screen is pulled back onto it): a place
// found from the frames before that would be found from where the windows
// were, not where they are.
void WaitForSettledFrames(int stillMs = 100, int mostMs = 1500);

}  // namespace qmx::ui
