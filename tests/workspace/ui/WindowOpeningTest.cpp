// How every window of the tool opens, each opened as a user opens it (a
// double click on a module icon, a menu item, a button) in a project that
// holds every module kind:
// - a fixed dialog asks the window manager for no minimise or maximise
//   button and cannot be sized;
// - a window closed minimised or maximised opens in the normal state, at
//   the place and size it had when last closed in the normal state where
//   its form keeps them (the logic windows, the bubble editor), and at its
//   design place and size everywhere else;
// - a window made small and closed opens again at its design size, its
//   controls whole, unless its form keeps its size;
// - the control that has the focus when a window opens shows it.
// The window manager's own moves and sizes are given as it gives them: the
// window's geometry and state change, then the window's close box sends a
// close event.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "WindowTable.h"
#include "base/ui/FormView.h"
#include "base/ui/FormWindow.h"
#include "channels/inputs/frmQMX_DigInput.h"
#include "modules/master/frmObjQMX10.h"
#include "ui/GuiEvents.h"
#include "ui/Screenshot.h"

namespace qmx {
namespace {

using test::Geometry;
using test::Opens;
using test::WindowOpening;
using test::WindowRow;
using test::kWindows;
using test::masterForm;
using test::rowName;
using test::rowsThat;
using test::sizable;

// ------------------------------------------------------------ fixed dialogs

class FixedWindow : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {};

// The window flags are what the window manager is told (on X, the Motif
// hints of the buttons and functions); a window whose least and greatest
// sizes are its size cannot be sized or maximised.
TEST_P(FixedWindow, AsksForNoMinimiseOrMaximiseButtonAndCannotBeSized) {
  QWidget* w = Open(GetParam());
  ASSERT_NE(w, nullptr) << "it did not open";
  const Qt::WindowFlags flags = w->windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << "the window system would add buttons of its own";
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), GetParam().opens == Opens::FixedSized);
  EXPECT_EQ(w->minimumSize(), w->size());
  EXPECT_EQ(w->maximumSize(), w->size());
}

INSTANTIATE_TEST_SUITE_P(Windows, FixedWindow,
                         ::testing::ValuesIn(rowsThat([](Opens o) { return !sizable(o); })),
                         rowName);

// The About window, modal: a title bar without buttons or control menu.
// A window manager that minimises it all the same (one that gives every
// dialog a minimise button) does not leave the tool waiting on a window
// out of sight: it comes back.
TEST_F(WindowOpening, AboutAsksForNoTitleBarButtonsAndCannotBeSized) {
  Qt::WindowFlags flags;
  QSize size, least, most;
  bool seen = false, cameBack = false;
  test::WhenModal<QWidget>(
      main,
      [&](QWidget* about) {
        seen = true;
        flags = about->windowFlags();
        size = about->size();
        least = about->minimumSize();
        most = about->maximumSize();
        about->setWindowState(Qt::WindowMinimized);
        cameBack = QTest::qWaitFor([about] { return !about->isMinimized() && about->isVisible(); }, 3000);
        ClickControl(about, "OK");
      },
      "qmx::ui::FormWindow");
  Choose("mnuHelp", "mnuAbout");
  ASSERT_TRUE(seen);
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_TRUE(flags & Qt::WindowTitleHint);
  const Qt::WindowFlags buttons = Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  EXPECT_FALSE(flags & buttons);
  EXPECT_EQ(least, size);
  EXPECT_EQ(most, size);
  EXPECT_TRUE(cameBack) << "minimised, it stayed out of sight";
}

// ------------------------------------------------- closing and opening again

class EveryWindow : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {};

// Moved (and, when it may be, sized) and closed in the normal state, then
// closed maximised and closed minimised: after each close it opens in the
// normal state, where its Part puts it.
TEST_P(EveryWindow, ClosedMinimisedOrMaximisedOpensNormalAtItsLastNormalPlace) {
  const WindowRow& row = GetParam();
  QWidget* w = Open(row);
  ASSERT_NE(w, nullptr) << "it did not open";
  const QRect first = w->geometry();
  QRect normal(first.topLeft() + QPoint(37, 23), first.size());
  if (sizable(row.opens)) normal.setSize(first.size() + QSize(40, 30));
  w->setGeometry(normal);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->geometry() == normal; }, 3000))
      << "moved to " << Geometry(normal) << ", it stands at " << Geometry(w->geometry());
  Close(w);
  const QRect expected = row.opens == Opens::Keeps ? normal : first;
  w = Open(row);
  ASSERT_NE(w, nullptr) << "it did not open again";
  EXPECT_EQ(Geometry(w->geometry()), Geometry(expected)) << "closed in the normal state";

  std::vector<std::pair<Qt::WindowState, const char*>> states = {{Qt::WindowMinimized, "minimised"}};
  if (sizable(row.opens)) states.insert(states.begin(), {Qt::WindowMaximized, "maximised"});
  for (const auto& [state, how] : states) {
    w->setWindowState(state);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->windowState() & state; }, 3000)) << how;
    if (state == Qt::WindowMaximized) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return w->width() > expected.width(); }, 3000)) << how;
    }
    Close(w);
    w = Open(row);
    ASSERT_NE(w, nullptr) << "it did not open again after closing " << how;
    EXPECT_EQ(w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState)
        << "closed " << how;
    EXPECT_EQ(Geometry(w->geometry()), Geometry(expected)) << "closed " << how;
  }
  test::Screenshot(w, (std::string("reopened_") + row.name).c_str());
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow,
                         ::testing::ValuesIn(rowsThat([](Opens o) { return o != Opens::Fixed; })),
                         rowName);

// The controls of a window that lie outside its client area, other than
// those that scroll into view (in a scroll area or on a work area that
// scroll bars move). A frame that its layout makes a pixel larger than the
// area along a side without a bar (its border line under the window's
// edge) is not cut off.
std::string cutOff(QWidget* window) {
  std::string out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->property("index").isValid() || !w->isVisibleTo(window) || w->window() != window) continue;
    bool scrolls = false;
    for (QWidget* p = w; p && p != window; p = p->parentWidget())
      if (p->objectName() == "WorkArea" || qobject_cast<QAbstractScrollArea*>(p->parentWidget()))
        scrolls = true;
    if (scrolls) continue;
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    if (!window->rect().adjusted(0, 0, 1, 1).contains(r))
      out += " " + w->objectName().toStdString() + " at " + Geometry(r);
  }
  return out;
}

class SizableWindow : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(SizableWindow, MadeSmallAndClosedOpensAsItsPartSaysNeverCutOff) {
  const WindowRow& row = GetParam();
  QWidget* w = Open(row);
  ASSERT_NE(w, nullptr) << "it did not open";
  const QRect first = w->geometry();
  EXPECT_EQ(cutOff(w), "") << "as it first opens, in " << Geometry(first);
  const QSize small = QSize(first.width() * 3 / 4, first.height() * 3 / 4).expandedTo(w->minimumSize());
  w->resize(small);
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->size() == small; }, 3000));
  const QRect closed = w->geometry();
  Close(w);
  w = Open(row);
  ASSERT_NE(w, nullptr) << "it did not open again";
  EXPECT_EQ(Geometry(w->geometry()), Geometry(row.opens == Opens::Keeps ? closed : first));
  if (row.opens == Opens::Afresh) {
    EXPECT_EQ(cutOff(w), "") << "opened again";
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, SizableWindow, ::testing::ValuesIn(rowsThat(sizable)), rowName);

// ----------------------------------------------------------------- the focus

// Pixels that differ clearly (by more than a third of the grey scale)
// between two pictures of one widget: a mark a user sees, not a faint
// shade.
int clearlyDiffering(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 85) ++n;
  return n;
}

// Whether a window has a control that the Tab key reaches.
bool hasTabStop(QWidget* window) {
  for (QWidget* w : window->findChildren<QWidget*>())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) return true;
  return false;
}

// The focused control of a window: its picture with the focus differs
// clearly from its picture without it, in at least as many pixels as half
// a line of its text is high (a text cursor does; a frame does by far).
void expectFocusShown(QWidget* window, const std::string& when) {
  QWidget* focused = QApplication::focusWidget();
  if (!focused && !hasTabStop(window)) return;  // nothing in it takes the focus
  ASSERT_NE(focused, nullptr) << when << ": no control has the focus";
  ASSERT_EQ(focused->window(), window) << when << ": the focus is not in the window";
  // The control's own widget (a spin box's, not its inner line edit).
  QWidget* shown = focused;
  while (shown->parentWidget() && !shown->property("index").isValid() && shown->parentWidget() != window)
    shown = shown->parentWidget();
  if (!shown->property("index").isValid()) shown = focused;
  const QImage with = shown->grab().toImage();
  focused->clearFocus();
  QApplication::processEvents();
  const QImage without = shown->grab().toImage();
  focused->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_GE(clearlyDiffering(with, without), focused->fontMetrics().height() / 2)
      << when << ": " << shown->objectName().toStdString() << " shows no focus";
}

class FocusOnOpening : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(FocusOnOpening, TheControlThatHasTheFocusShowsIt) {
  QWidget* w = Open(GetParam());
  ASSERT_NE(w, nullptr) << "it did not open";
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  QApplication::processEvents();
  expectFocusShown(w, "as it opens");
  test::Screenshot(w, (std::string("focus_") + GetParam().name).c_str());
}

// Every window but the progress window, which has no control to take the
// focus while a make runs.
std::vector<WindowRow> focusRows() {
  std::vector<WindowRow> rows;
  for (const WindowRow& r : kWindows)
    if (std::string(r.name) != "Progress") rows.push_back(r);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Windows, FocusOnOpening, ::testing::ValuesIn(focusRows()), rowName);

// The progress window shows its OK button at the end of a make and with a
// make's error: as the window shows it, the button has the focus and draws
// its mark, make after make.
TEST_F(WindowOpening, ProgressWindowOpensWithTheFocusShownOnItsOk) {
  frmProgress& progress = frmProgress::Instance();
  const struct {
    const char* name;
    std::function<void()> end;
  } endings[] = {
      {"complete", [&progress] { progress.MakeCompleted(3000, 4000); }},
      {"error", [&progress] { progress.MakeFailed("Syntax Error", true); }},
  };
  for (int make = 1; make <= 2; ++make)
    for (const auto& ending : endings) {
      const std::string when = std::string(ending.name) + ", make " + std::to_string(make);
      progress.MakeStarted();
      progress.MakeProgress(40);
      ending.end();
      QWidget* w = platform.WindowOf(progress);
      ASSERT_NE(w, nullptr);
      // The window takes the keyboard as the user clicks it (the project
      // window, given the keyboard back when OK closed the progress window
      // the make before, may take it once more first).
      for (int tries = 0; tries < 3 && QApplication::activeWindow() != w; ++tries) {
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        QApplication::processEvents();
      }
      ASSERT_EQ(QApplication::activeWindow(), w) << when;
      QWidget* ok = ui::FormView::FindControl(w, "Command1");
      ASSERT_TRUE(ok && ok->isVisible()) << when;
      EXPECT_EQ(QApplication::focusWidget(), ok) << when;
      expectFocusShown(w, when);
      test::Screenshot(w, ("focus_progress_" + std::string(ending.name)).c_str());
      QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
      EXPECT_FALSE(w->isVisible()) << when << ": Enter did not close it";
    }
}

// The digital input dialog's two lists, reached with Tab, frame their item.
TEST_F(WindowOpening, DigitalInputListsShowTheFocusWhenTabbedTo) {
  QWidget* w = MasterDialog("btnDigIn", masterForm<frmQMX_DigInput, &frmObjQMX10::DigInputDialog>);
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  for (const char* list : {"lstInputPolarity", "lstToggle"}) {
    auto* l = qobject_cast<QListWidget*>(ui::FormView::FindControl(w, list));
    ASSERT_NE(l, nullptr) << list;
    for (int i = 0; i < 8 && QApplication::focusWidget() != l; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), l) << list << " is not reached with Tab";
    expectFocusShown(w, list);
  }
  test::Screenshot(w, "focus_digital_input_list");
}

}  // namespace
}  // namespace qmx
