// Every box with a rule for being left, typed into as a user types and then
// left each way a user leaves it: Tab to another control of its window, a
// click on the project window followed by Ctrl+S there, Alt+F4, the
// window's close box, and a make from the project window. Only Tab, a
// focus move within the window, raises the box's message; another window
// taking the activation leaves no box, so its keys reach that window, and a
// close, a save or a make drop only the blanks at the ends of a name. The
// value saved is the value each way gives.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <cstdio>
#include <string>
#include <vector>

#include "FileText.h"
#include "WindowTable.h"
#include "base/ui/FormView.h"
#include "modules/comms/frmObjQMX70.h"
#include "ui/GuiEvents.h"

namespace qmx {
namespace {

using test::WindowOpening;

constexpr const char* kSpaces = "Space(s) are not allowed in names! I am removing them.";
constexpr const char* kScanRate = "QMX-70 may not be able to scan correctly at rates lower than 0.500s";

enum class Leave { Tab, OtherWindowCtrlS, AltF4, CloseBox, Make };
struct LeaveWay {
  Leave way;
  const char* name;
  char mark;  // put before the text typed, so that each way saves its own
};
constexpr LeaveWay kLeaveWays[] = {
    {Leave::Tab, "Tab", 'T'},
    {Leave::OtherWindowCtrlS, "a click on the project window, then Ctrl+S there", 'S'},
    {Leave::AltF4, "Alt+F4", 'F'},
    {Leave::CloseBox, "the close box", 'X'},
    {Leave::Make, "a make from the project window", 'M'},
};

// What a box's rule does with what is typed into it.
enum class Rule {
  RemovesSpaces,  // Tab removes every space, with its message; any other way
                  // drops the blanks at the ends, silently
  Trims,          // every way drops the blanks at the ends, silently
  ScanRate,       // the rate typed; Tab warns of a rate below 0.5 s
};

struct BoxRow {
  const char* window;
  const char* box;
  int index;
  Rule rule;
  // Whether the window writes its record when it closes (a dialog), not as
  // it is typed into.
  bool commitsOnClose;
};

const BoxRow kBoxes[] = {
    {"LogicSequence", "txtName", -1, Rule::RemovesSpaces, false},
    {"DeviceNet", "txtName", -1, Rule::RemovesSpaces, false},
    {"Logger", "txtNameLog1", -1, Rule::RemovesSpaces, false},
    {"J1939MessageSetup", "txtName", -1, Rule::RemovesSpaces, false},
    {"Digital722", "txtName", -1, Rule::RemovesSpaces, false},
    {"Display61", "txtName", -1, Rule::RemovesSpaces, false},
    {"GraphicalDisplay", "txtName", -1, Rule::RemovesSpaces, false},
    {"Pendant62", "txtName", -1, Rule::RemovesSpaces, false},
    {"ScreenEditor", "txtName", -1, Rule::RemovesSpaces, false},
    {"GraphicalScreenEditor", "txtName", -1, Rule::RemovesSpaces, false},
    {"DigitalInput", "txtName", -1, Rule::RemovesSpaces, true},
    {"AnalogInput", "txtName", -1, Rule::RemovesSpaces, true},
    {"UniversalInput", "txtName", -1, Rule::RemovesSpaces, true},
    {"OutputGroup", "txtName", -1, Rule::RemovesSpaces, true},
    {"TransferFunction", "txtName", -1, Rule::RemovesSpaces, true},
    {"LoggerAllocation", "txtNameLog", -1, Rule::RemovesSpaces, true},
    {"LoggerAllocation", "txtScanRate", -1, Rule::ScanRate, true},
    {"Master", "txtName", -1, Rule::Trims, false},
    {"TransitionEditor", "TranACond", -1, Rule::Trims, false},
};

class LeavingBoxes : public WindowOpening {
 protected:
  // The project as File > Save writes it.
  std::string Saved() {
    Choose("mnuFile", "mnuFileSave");
    QApplication::processEvents();
    return test::ReadFile(project.ProjectFileName);
  }

  // Types into a box as a user does: a click, the whole text selected, the
  // keys, which go to the widget that has the focus (a numeric box, not its
  // edit field).
  static void Retype(QWidget* box, const QString& keys) {
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focus, keys);
    QApplication::processEvents();
  }

  // The text a box shows (a numeric box: its value).
  static std::string Shown(QWidget* box) {
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(box)) return std::to_string(spin->value());
    if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text().toStdString();
    if (box->metaObject()->indexOfProperty("plainText") >= 0)
      return box->property("plainText").toString().toStdString();
    return "(no box)";
  }

  // The widget of a row's box (the logic window's name box is a widget of
  // its work area).
  static QWidget* ControlOf(QWidget* window, const BoxRow& row) {
    if (QWidget* w = ui::FormView::FindControl(window, row.box, row.index)) return w;
    return row.index < 0 ? window->findChild<QLineEdit*>(row.box) : nullptr;
  }

  // The box of a row in its window: the widget that takes the keys.
  static QWidget* BoxOf(QWidget* window, const BoxRow& row) {
    QWidget* w = ControlOf(window, row);
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(w)) return spin->findChild<QLineEdit*>();
    return w;
  }

  // Gives the keyboard to the project window, as a click on it does, the
  // box keeping the focus of its own window.
  void ActivateProjectWindow(QWidget* window, QWidget* box) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QApplication::processEvents();
    QWidget* focus = window->focusWidget();
    EXPECT_TRUE(focus == box || (focus && focus->isAncestorOf(box))) << "the box keeps the focus of its window";
  }

  // Closes a window as the window manager does for Alt+F4.
  static void AltF4(QWidget* window) {
    QPointer<QWidget> w = window;
    QCloseEvent close;
    QApplication::sendEvent(window->windowHandle(), &close);
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w || !w->isVisible(); }, 3000)) << "it did not close";
  }
};

// A name typed with a blank inside and one at its end (a make is given a
// name it can declare: the blank at the end alone), a scan rate of 0.2 s
// where 0.1 s was held.
// Each way leaves the box; the window is then closed by its close box
// (which commits a dialog as OK does), the project saved and the record's
// line read.
TEST_F(LeavingBoxes, OnlyAFocusMoveWithinTheWindowRaisesABoxsMessage) {
  for (const BoxRow& row : kBoxes) {
    for (const LeaveWay& way : kLeaveWays) {
      const std::string trace = std::string(row.window) + " " + row.box + ", left by " + way.name;
      SCOPED_TRACE(trace);
      test::MessageBoxAnswers messages;
      // The allocation holds a rate below the limit already (0.1 s).
      if (row.rule == Rule::ScanRate) Module<frmObjQMX70>("QMX70")->LogIn(0).Scan = 1;
      QPointer<QWidget> w = OpenActive(test::Row(row.window));
      ASSERT_NE(w, nullptr);
      QWidget* box = BoxOf(w, row);
      ASSERT_NE(box, nullptr);

      std::string typed, kept;
      std::vector<std::string> expected;
      const std::string mark(1, way.mark);
      if (row.rule == Rule::ScanRate) {
        typed = "0.2";
        kept = "0.2";
        if (way.way == Leave::Tab) expected = {kScanRate};
      } else {
        const bool inside = way.way != Leave::Make;
        typed = mark + (inside ? "Qz A " : "QzA ");
        kept = mark + (inside ? "Qz A" : "QzA");
        if (row.rule == Rule::RemovesSpaces && way.way == Leave::Tab) {
          kept = mark + "QzA";
          expected = {kSpaces};
        }
      }
      Retype(box, QString::fromStdString(typed));
      ASSERT_TRUE(box->hasFocus());

      switch (way.way) {
        case Leave::Tab:
          ASSERT_TRUE(test::TypeKey(Qt::Key_Tab));
          break;
        case Leave::OtherWindowCtrlS: {
          std::remove(project.ProjectFileName.c_str());
          ActivateProjectWindow(w, box);
          EXPECT_EQ(messages.Texts, std::vector<std::string>{}) << "on the activation alone";
          ASSERT_TRUE(test::TypeKey(Qt::Key_S, Qt::ControlModifier));
          // The keys reached the project window: it saved.
          const std::string saved = test::ReadFile(project.ProjectFileName);
          EXPECT_FALSE(saved.empty()) << "Ctrl+S did not save";
          if (!row.commitsOnClose && row.rule != Rule::ScanRate) {
            EXPECT_NE(saved.find("= " + kept + "\r\n"), std::string::npos) << "the save of Ctrl+S";
          }
          break;
        }
        case Leave::AltF4:
          AltF4(w);
          break;
        case Leave::CloseBox:
          Close(w);
          break;
        case Leave::Make:
          ActivateProjectWindow(w, box);
          ASSERT_TRUE(test::TypeKey(Qt::Key_M, Qt::ControlModifier));
          QApplication::processEvents();
          break;
      }
      if (w && w->isVisible()) Close(w);
      const std::string saved = Saved();
      if (row.rule == Rule::ScanRate) {
        EXPECT_EQ(Module<frmObjQMX70>("QMX70")->LogIn(0).Scan, 2);
        EXPECT_NE(saved.find("      .Scan = 0.2\r\n"), std::string::npos);
      } else {
        EXPECT_NE(saved.find("= " + kept + "\r\n"), std::string::npos) << "saved as " << kept;
      }
      // A make may have its own say; the box's rules have none then.
      if (way.way == Leave::Make) {
        for (const std::string& t : messages.Texts) {
          EXPECT_NE(t, kSpaces);
          EXPECT_NE(t, kScanRate);
        }
      } else {
        EXPECT_EQ(messages.Texts, expected);
      }
      // The window opened again shows what was kept.
      w = OpenActive(test::Row(row.window));
      ASSERT_NE(w, nullptr);
      QWidget* again = ControlOf(w, row);
      ASSERT_NE(again, nullptr);
      EXPECT_EQ(Shown(again), row.rule == Rule::ScanRate ? std::to_string(0.2) : kept);
      Close(w);
    }
  }
}

// The activation leaving a window is no leave: a focus-out whose reason is
// the window's deactivation runs no rule of the box, and the box, coming
// back with its window, is left by Tab as though the user never went away.
TEST_F(LeavingBoxes, AWindowThatLosesTheActivationAndGetsItBackKeepsItsBoxAsTyped) {
  for (const char* window : {"LogicSequence", "DeviceNet", "LoggerAllocation"}) {
    SCOPED_TRACE(window);
    test::MessageBoxAnswers messages;
    const BoxRow* row = nullptr;
    for (const BoxRow& r : kBoxes)
      if (std::string(r.window) == window) {
        row = &r;
        break;
      }
    ASSERT_NE(row, nullptr);
    QPointer<QWidget> w = OpenActive(test::Row(window));
    ASSERT_NE(w, nullptr);
    QWidget* box = BoxOf(w, *row);
    ASSERT_NE(box, nullptr);
    Retype(box, "Go On ");
    ActivateProjectWindow(w, box);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(Shown(box), "Go On ");
    EXPECT_EQ(messages.Texts, std::vector<std::string>{}) << "the activation went and came back";
    ASSERT_TRUE(test::TypeKey(Qt::Key_Tab));
    EXPECT_EQ(messages.Texts, std::vector<std::string>{kSpaces});
    EXPECT_EQ(Shown(BoxOf(w, *row)), "GoOn");
    Close(w);
  }
}

}  // namespace
}  // namespace qmx
