/*
 * Finds a place for a window clear of other windows and of the text being shown, and waits for
 * window frames to settle before that place is sought. ClearPlace gathers candidate columns and
 * rows and clamps each pair into the screen. It keeps the pair with the lowest ranked overlap.
 * SelectionOnScreen supplies the shown rectangle from an editor's selection.
 */
#include "base/ui/ClearPlace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <tuple>

namespace qmx::ui {

namespace {

// A few pixels between a window and the one it stands beside.
constexpr int kGap = 4;

// Area shared by two rectangles, counted in 64 bits so that a large area does not overflow an int;
// zero where they do not meet.
int64_t overlap(const QRect& a, const QRect& b) {
  const QRect both = a.intersected(b);
  return both.isEmpty() ? 0 : int64_t{both.width()} * both.height();
}

}  // namespace

QRect ClearPlace(const QRect& frame, const std::vector<QRect>& covers, const QRect& screen,
                 const QRect& shown) {
  const int w = frame.width(), h = frame.height();
  const auto inside = [&](int x, int y) {
    // Clamps the top-left so the whole frame fits, e.g. screen 0..1919 and w 400: x 1700 becomes
    // 1520; a frame wider than the screen ends at the left edge, since max is applied last.
    x = std::max(screen.left(), std::min(x, screen.right() + 1 - w));
    y = std::max(screen.top(), std::min(y, screen.bottom() + 1 - h));
    return QRect(x, y, w, h);
  };
  // The places worth trying: the window's own column and row, the screen's
  // edges, and beside the text shown and every cover on each of its four
  // sides.
  std::vector<int> xs{frame.x(), screen.left(), screen.right() + 1 - w};
  std::vector<int> ys{frame.y(), screen.top(), screen.bottom() + 1 - h};
  std::vector<QRect> beside = covers;
  if (!shown.isEmpty()) beside.push_back(shown);
  for (const QRect& c : beside) {
    xs.push_back(c.left() - kGap - w);
    xs.push_back(c.right() + 1 + kGap);
    ys.push_back(c.top() - kGap - h);
    ys.push_back(c.bottom() + 1 + kGap);
  }
  const auto cost = [&](const QRect& r) {
    int64_t all = 0;
    for (const QRect& c : covers) all += overlap(r, c);
    const int64_t first = covers.empty() ? 0 : overlap(r, covers.front());
    const int64_t dx = r.x() - frame.x(), dy = r.y() - frame.y();
    // Tuples compare element by element: overlap with the shown text first, then with the first
    // cover, then with all covers, then squared distance from the frame, so distance only breaks
    // ties.
    return std::make_tuple(overlap(r, shown), first, all, dx * dx + dy * dy);
  };
  QRect best = inside(frame.x(), frame.y());
  auto bestCost = cost(best);
  for (int x : xs)
    for (int y : ys) {
      const QRect r = inside(x, y);
      const auto c = cost(r);
      // Strictly less keeps the frame's own clamped place on a tie, so a frame nothing touches
      // stays where it is.
      if (c < bestCost) {
        best = r;
        bestCost = c;
      }
    }
  return best;
}

QRect SelectionOnScreen(const QWidget* widget) {
  const auto* edit = qobject_cast<const QPlainTextEdit*>(widget);
  if (!edit) return QRect();
  const QWidget* area = edit->viewport();
  const QTextCursor selection = edit->textCursor();
  QTextCursor start(edit->document()), end(edit->document());
  start.setPosition(selection.selectionStart());
  end.setPosition(selection.selectionEnd());
  // A selection that takes its line's break ends on that line.
  if (end.position() > start.position() && end.atBlockStart()) end.movePosition(QTextCursor::PreviousCharacter);
  const QRect first = edit->cursorRect(start), last = edit->cursorRect(end);
  // On one row the two caret rectangles are joined; over several rows the viewport's full width is
  // spanned from the first row's top to the last row's bottom.
  QRect local = first.top() == last.top()
                    ? first.united(last)
                    : QRect(QPoint(0, first.top()), QPoint(area->width() - 1, last.bottom()));
  local = local.intersected(area->rect());
  if (local.isEmpty()) return QRect();
  return QRect(area->mapToGlobal(local.topLeft()), local.size());
}

void WaitForSettledFrames(int stillMs, int mostMs) {
  // The frames of the shown windows, and whether all are on the screen.
  const auto frames = [](bool& exposed) {
    std::vector<QRect> all;
    exposed = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      const Qt::WindowType type = w->windowType();
      if (!w->isVisible() || (type != Qt::Window && type != Qt::Dialog)) continue;
      all.push_back(w->frameGeometry());
      if (!w->windowHandle() || !w->windowHandle()->isExposed()) exposed = false;
    }
    return all;
  };
  QElapsedTimer clock, still;
  clock.start();
  still.start();
  bool exposed = false;
  std::vector<QRect> last = frames(exposed);
  while (clock.elapsed() < mostMs) {
    // Each pass runs events for at most 10 ms, then sleeps 5 ms; any change in the frame list
    // restarts the still clock.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    const std::vector<QRect> now = frames(exposed);
    if (now != last) {
      last = now;
      still.restart();
    }
    if (exposed && still.elapsed() >= stillMs) return;
    QThread::msleep(5);
  }
}

}  // namespace qmx::ui
