// Windows whose forms ask for more than the screen holds, on a 1600 x 1200
// screen: each opens whole on the screen's free area, frame included.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <string>

#include "base/forms/Form.h"
#include "base/ui/QtPlatform.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

TEST(WindowsOnScreen, AWindowLargerThanTheScreenOrPlacedPastItsEdgeOpensOnIt) {
  QtPlatform platform;
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1600, 1200));
  // Twips: 15 to a pixel.
  const struct {
    const char* name;
    FormBorder border;
    int left, top, width, height;
    // In twips too: the first case puts the box at 2000, 1400 pixels, past the screen's 1600 x
    // 1200, though that form itself asks for only 320 x 240 pixels.
    int boxLeft, boxTop;  // a box the form holds
  } cases[] = {
      {"fixed, its controls wider and taller than the screen", FormBorder::FixedSingle, 0, 0, 4800, 3600, 30000, 21000},
      {"sizable, larger than the screen", FormBorder::Sizable, 600, 600, 30000, 21000, 120, 120},
      {"sizable, placed past the right and bottom edges", FormBorder::Sizable, 22500, 16500, 4800, 3600, 120, 120},
  };
  // The second case asks for 2000 x 1400 pixels; the third starts at 1500, 1100, so its 320 x 240
  // pixels end at 1820, 1340, past both edges.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form form("Wide");
    form.Caption = "Wide";
    form.Border = c.border;
    form.Left = c.left;
    form.Top = c.top;
    form.Width = c.width;
    form.Height = c.height;
    Control& box = form.Add(ControlKind::TextBox, "Text1");
    box.Left = c.boxLeft;
    box.Top = c.boxTop;
    box.Width = 1200;
    box.Height = 285;
    form.Show(false);
    QApplication::processEvents();
    QWidget* window = platform.WindowOf(form);
    ASSERT_NE(window, nullptr);
    // The frame geometry takes in the title bar and borders, so a window whose client area fits
    // but whose frame sticks out still fails.
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                        << frame.height();
    // The form is unloaded inside the loop, with events processed, so each case's window closes
    // before the next case's form is built.
    form.Unload(0);
    QApplication::processEvents();
  }
}

}  // namespace
