// Tab and Shift+Tab only move the focus: every window of the tool, opened as
// a user opens it in the project that holds every module kind, is walked
// with real Tab keys from its first field round to it again, and with
// Shift+Tab the other way, then closed with its OK (or its close box where
// it has none); the project saved then is the project saved when the same
// window, in the same project loaded afresh, was opened and closed with OK
// untouched. The keys go where a window system sends them: each press to
// the control that has the focus, and its release to the control the press
// gave the focus to.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FileText.h"
#include "WindowTable.h"
#include "base/forms/Form.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"

namespace qmx {
namespace {

using test::WindowOpening;
using test::WindowRow;

// A key typed by the user: pressed and released in the window that has the
// keyboard, each event going to the control that has the focus as it
// arrives.
::testing::AssertionResult typeKey(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWindow* target = QGuiApplication::focusWindow();
  if (!target) return ::testing::AssertionFailure() << "no window has the keyboard";
  QTest::keyClick(target, key, mods);
  QApplication::processEvents();
  return ::testing::AssertionSuccess();
}

// A control that takes Tab as text (the code editor indents with it): the
// walk ends there, as a user's Tab would indent the code.
bool takesTab(const QWidget* w) {
  const auto* text = qobject_cast<const QPlainTextEdit*>(w);
  return text && !text->tabChangesFocus() && !text->isReadOnly();
}

// A control the Tab key reaches in a window (a spin box, not also its
// inner line edit).
bool isTabStop(const QWidget* w, const QWidget* window) {
  const auto reached = [window](const QWidget* c) {
    return c->window() == window && (c->focusPolicy() & Qt::TabFocus) && c->isVisible() && c->isEnabled();
  };
  if (!reached(w)) return false;
  for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
    if (reached(p)) return false;
  return true;
}

// Presses the key (Tab, or Shift+Tab) from the control that has the focus
// until the focus comes back to it or reaches a control that takes the key
// as text; returns the controls the focus passed through.
std::vector<std::string> walk(QWidget* window, bool back) {
  std::vector<std::string> passed;
  QWidget* start = QApplication::focusWidget();
  if (!start || start->window() != window) return passed;
  passed.push_back(test::ControlNameOf(start));
  for (int step = 0; step < 300; ++step) {
    if (!typeKey(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier))
      break;
    QWidget* at = QApplication::focusWidget();
    if (!at || at->window() != window || at == start) break;
    passed.push_back(test::ControlNameOf(at));
    if (takesTab(at)) break;
  }
  return passed;
}

std::string joined(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : " ") + n;
  return s;
}

// The lines where two texts differ, with their numbers.
std::string lineDifferences(const std::string& before, const std::string& after) {
  std::istringstream a(before), b(after);
  std::string la, lb, out;
  int n = 0, shown = 0;
  while (shown < 12) {
    const bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
    if (!ga && !gb) break;
    ++n;
    if (ga && gb && la == lb) continue;
    out += "\n  line " + std::to_string(n) + ": \"" + (ga ? la : "<none>") + "\" became \"" +
           (gb ? lb : "<none>") + "\"";
    ++shown;
  }
  return out;
}

class TabWalk : public WindowOpening, public ::testing::WithParamInterface<WindowRow> {
 protected:
  // Closes the window with a click on its OK button, or with its close box
  // where it has no OK.
  void Accept(QWidget* window) {
    for (auto* b : window->findChildren<QAbstractButton*>()) {
      if (b->window() != window || !b->isVisible() || !b->isEnabled()) continue;
      if (b->text() != "OK" && b->text() != "&OK") continue;
      QTest::mouseClick(b, Qt::LeftButton);
      QApplication::processEvents();
      if (window->isVisible()) Close(window);
      return;
    }
    Close(window);
  }

  // The project as File > Save writes it.
  std::string Saved() {
    Choose("mnuFile", "mnuFileSave");
    QApplication::processEvents();
    return test::ReadFile(project.ProjectFileName);
  }

  // The fixture's project read again as File > Open reads it, every window
  // of the last one closed.
  void LoadAfresh() {
    TearDown();
    const std::string path = temp.path().toStdString() + "/all_kinds.qmx";
    test::WriteBytes(path, test::FixtureText("projects", "all_kinds.qmx"));
    project.DialogFileName = path;
    // What closing the windows committed is not saved.
    QObject watch;
    test::WhenModal<QMessageBox>(&watch, [](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    std::string mode = "All";
    ASSERT_NE(project.Load_Project_File(mode), -1);
    project.Show(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  }
};

TEST_P(TabWalk, TabAndShiftTabThenOkChangeNothingSaved) {
  const WindowRow& row = GetParam();
  // Opened and accepted untouched: what an opening stores by itself (a
  // locked row's first entry, say).
  QWidget* w = OpenActive(row);
  ASSERT_NE(w, nullptr) << "it did not open";
  Accept(w);
  const std::string untouched = Saved();
  ASSERT_FALSE(untouched.empty());

  LoadAfresh();
  w = OpenActive(row);
  ASSERT_NE(w, nullptr) << "it did not open again";
  QWidget* first = QApplication::focusWidget();
  const std::vector<std::string> forth = walk(w, false);
  if (first && first->window() == w) first->setFocus(Qt::OtherFocusReason);
  const std::vector<std::string> back = walk(w, true);
  // The keys reached the window and moved its focus, wherever there is
  // more than one control to move it to.
  int stops = 0;
  for (QWidget* c : w->findChildren<QWidget*>())
    if (isTabStop(c, w)) ++stops;
  if (stops > 1 && !(first && takesTab(first))) {
    EXPECT_GT(forth.size(), 1u) << "Tab moved no focus";
    EXPECT_GT(back.size(), 1u) << "Shift+Tab moved no focus";
  }
  Accept(w);
  EXPECT_EQ(lineDifferences(untouched, Saved()), "")
      << "Tab passed " << joined(forth) << "\nShift+Tab passed " << joined(back);
}

// Every window that takes keys: all but the progress window, which has no
// control while a make runs.
std::vector<WindowRow> walkedRows() {
  std::vector<WindowRow> rows;
  for (const WindowRow& r : test::kWindows)
    if (std::string(r.name) != "Progress") rows.push_back(r);
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Windows, TabWalk, ::testing::ValuesIn(walkedRows()), test::rowName);

}  // namespace
}  // namespace qmx
