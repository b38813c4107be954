// Every window of the tool that the user may size, opened from a project
// holding every module kind, maximised, restored and made smaller: its scroll
// bars, frames and boxes stay inside its client area each time, so no bar
// loses its arrows past the window's edge and no list is cut by the frame.
// With QMX_SCREENSHOT_DIR set, pictures of each window at each size are
// saved there.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "AllKindsWindows.h"
#include "ui/Screenshot.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

// How a window opens: by the user's action on the project window; returns
// the window that opened (null when none did).
using Opener = std::function<QWidget*(class WindowsStayInside&)>;

struct ResizableWindow {
  const char* name;
  Opener open;
};

void PrintTo(const ResizableWindow& w, std::ostream* os) { *os << w.name; }

// Where a widget lies in its window's client area.
QRect inWindow(const QWidget* w, const QWidget* window) {
  return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// Whether a widget and every widget it lies in are shown.
bool shown(const QWidget* w) { return w->isVisibleTo(w->window()) && w->isVisible(); }

class WindowsStayInside : public test::AllKindsWindows {
 public:
  // Every shown scroll bar, frame and box of the window lies inside its
  // client area. A frame that the layout makes one pixel larger than the
  // area along a side without a bar (its border line then falls under the
  // window's edge) counts as inside.
  void ExpectInside(QWidget* window, const std::string& when) {
    QApplication::processEvents();
    const QRect client = window->rect();
    int checked = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!shown(w) || w->window() != window) continue;
      const bool bar = qobject_cast<QScrollBar*>(w) != nullptr;
      const bool frame = w->objectName() == "BorderPic";
      const bool box = qobject_cast<QAbstractScrollArea*>(w) != nullptr;
      if (!bar && !frame && !box) continue;
      // A bar or box inside a scrolled work area may lie beyond the window:
      // it scrolls into view. Only those the window itself places count.
      bool scrolled = false;
      for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->objectName() == "WorkArea" || qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
          scrolled = true;
      if (scrolled) continue;
      const QRect r = inWindow(w, window);
      const QRect allowed = frame ? client.adjusted(0, 0, 1, 1) : client;
      ++checked;
      EXPECT_TRUE(allowed.contains(r))
          << when << ": " << w->metaObject()->className() << " \"" << w->objectName().toStdString()
          << "\" at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
          << " in a client area of " << client.width() << "x" << client.height();
    }
    EXPECT_GT(checked, 0) << when << ": no scroll bar, frame or box to check";
  }
};

class EveryResizableWindow : public WindowsStayInside,
                             public ::testing::WithParamInterface<ResizableWindow> {};

TEST_P(EveryResizableWindow, KeepsItsBarsAndFramesInsideAsItIsResized) {
  QWidget* window = GetParam().open(*this);
  ASSERT_NE(window, nullptr) << "it did not open";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  const std::string name = GetParam().name;
  auto picture = [&](const char* when) {
    qmx::test::Screenshot(window, (name + "_" + when).c_str());
  };
  const QSize first = window->size();
  ExpectInside(window, "as it opens");
  picture("first");

  window->setWindowState(Qt::WindowMaximized);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() > first.width() + 100; }, 3000));
  ExpectInside(window, "maximised");
  picture("maximised");

  window->setWindowState(Qt::WindowNoState);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }, 3000));
  window->resize(first);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == first; }, 3000));
  ExpectInside(window, "restored");
  picture("restored");

  // Two thirds of its first size, or as small as it goes.
  const QSize smaller = QSize(std::max(first.width() * 2 / 3, 200), std::max(first.height() * 2 / 3, 150))
                            .expandedTo(window->minimumSize());
  window->resize(smaller);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == smaller; }, 3000));
  ExpectInside(window, "made smaller");
  picture("smaller");
}

QWidget* module(WindowsStayInside& t, const char* type) { return t.OpenModule(type); }

const ResizableWindow kWindows[] = {
    {"ProjectWindow", [](WindowsStayInside& t) -> QWidget* { return t.main; }},
    {"PrintSelection", [](WindowsStayInside& t) { return t.OpenPrintSelection(); }},
    {"Find", [](WindowsStayInside& t) { return t.OpenFind(); }},
    {"Listing", [](WindowsStayInside& t) { return t.OpenListing(); }},
    {"LogicWindow", [](WindowsStayInside& t) { return module(t, "Logic"); }},
    {"AlwaysWindow", [](WindowsStayInside& t) { return module(t, "Always"); }},
    {"TextDisplay60", [](WindowsStayInside& t) { return module(t, "QMX60"); }},
    {"TextDisplay65", [](WindowsStayInside& t) { return module(t, "QMX65"); }},
    {"VirtualDisplay66", [](WindowsStayInside& t) { return module(t, "QMX66"); }},
    {"Display61", [](WindowsStayInside& t) { return module(t, "QMX61"); }},
    {"Pendant62", [](WindowsStayInside& t) { return module(t, "QMX62"); }},
    {"GraphicalDisplay", [](WindowsStayInside& t) { return module(t, "GraphicalDisplay"); }},
    {"J1939", [](WindowsStayInside& t) { return module(t, "QMX80"); }},
    {"RS232", [](WindowsStayInside& t) { return module(t, "RS232"); }},
    {"Digital722", [](WindowsStayInside& t) { return module(t, "QMX722"); }},
    {"Output741", [](WindowsStayInside& t) { return module(t, "QMX741"); }},
    {"Mixed750", [](WindowsStayInside& t) { return module(t, "QMX50"); }},
};

INSTANTIATE_TEST_SUITE_P(Windows, EveryResizableWindow, ::testing::ValuesIn(kWindows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
