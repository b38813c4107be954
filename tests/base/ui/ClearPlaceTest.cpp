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

// A window that fills the screen leaves no place clear of it: the frame
// stands clear of the statement selected in it, as little moved as that
// takes, and on the screen.
TEST(ClearPlace, WhereNoPlaceIsClearOfTheWindowsClearOfTheStatementShown) {
  const QRect screen(0, 0, 800, 600);
  const QRect full = screen;  // the window the user made fill the screen
  struct Case {
    const char* name;
    QRect frame;
    QRect statement;
    QRect expected;
  } cases[] = {
      {"the statement near the bottom: just above it", QRect(212, 480, 376, 98), QRect(4, 540, 600, 16),
       QRect(212, 438, 376, 98)},
      {"the statement at the top: just below it", QRect(212, 0, 376, 98), QRect(4, 40, 600, 16),
       QRect(212, 60, 376, 98)},
      {"the statement elsewhere: it stays", QRect(212, 251, 376, 98), QRect(4, 540, 600, 16),
       QRect(212, 251, 376, 98)},
      {"a statement of two lines: above both", QRect(212, 480, 376, 98), QRect(4, 500, 780, 32),
       QRect(212, 398, 376, 98)},
      {"a short statement at the left: beside it", QRect(100, 480, 376, 98), QRect(4, 540, 120, 16),
       QRect(128, 480, 376, 98)},
  };
  for (const Case& c : cases) {
    const QRect place = ClearPlace(c.frame, {full}, screen, c.statement);
    EXPECT_EQ(text(place), text(c.expected)) << c.name;
    EXPECT_FALSE(place.intersects(c.statement)) << c.name;
    EXPECT_TRUE(screen.contains(place)) << c.name;
  }
}

}  // namespace
}  // namespace qmx::ui
