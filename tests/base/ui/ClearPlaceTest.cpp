// Where a window is moved to stay in sight of the user working in windows
// opened after it: on an 800 by 600 screen, the progress window's frame
// (376 by 98, centred) against the windows a compile error opens.
#include <gtest/gtest.h>

#include <QRect>
#include <string>
#include <vector>

#include "base/ui/ClearPlace.h"

namespace qmx::ui {
namespace {

std::string text(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

TEST(ClearPlace, NearestPlaceTheOtherWindowsLeaveInSightTheKeyboardsWindowFirst) {
  const QRect screen(0, 0, 800, 600);
  const QRect centred(212, 251, 376, 98);
  const QRect editor(0, 0, 560, 440);    // the window with the keyboard
  const QRect diagram(300, 300, 500, 300);
  struct Case {
    const char* name;
    QRect frame;
    std::vector<QRect> covers;
    QRect expected;
  } cases[] = {
      {"nothing over it: it stays", centred, {}, centred},
      {"another window beside it: it stays", centred, {QRect(600, 0, 200, 100)}, centred},
      // Right of the editor there is no room on the screen; below it there
      // is, straight down.
      {"under the editor: just below it", centred, {editor}, QRect(212, 444, 376, 98)},
      // No place is clear of both: clear of the editor, and as little
      // under the diagram as can be.
      {"under both: clear of the editor first", centred, {editor, diagram}, QRect(0, 444, 376, 98)},
      {"partly off the screen: back inside", QRect(-50, 560, 376, 98), {}, QRect(0, 502, 376, 98)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text(ClearPlace(c.frame, c.covers, screen)), text(c.expected)) << c.name;
}

}  // namespace
}  // namespace qmx::ui
