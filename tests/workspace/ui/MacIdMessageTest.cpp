// The twelve-output modules' Mac ID box holding 32, left by a click on the
// project window, as a user leaves it: one "Do not use Mac ID = 32" message
// comes up, the box and the module take 33, and once the message is
// answered the keyboard is the project window's, so that Ctrl+S saves the
// project with 33. Before, a 32 typed and left so brought the message
// twice, one box over the other (the box's own check as the click took its
// focus, and the window's deactivation check under it), and the second
// took the Ctrl+S meant for the project window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "AllKindsWindows.h"
#include "FileText.h"
#include "base/ui/FormView.h"
#include "modules/expansion/frmObjQMX41.h"
#include "ui/GuiEvents.h"

namespace qmx {
namespace {

class MacIdMessage : public test::AllKindsWindows {};

TEST_F(MacIdMessage, ALeftBoxHolding32IsToldOnceAndCtrlSThenSavesTheProject) {
  struct Case {
    const char* type;
    const char* section;
    bool typed;  // 32 typed into the box; else the box opened with it
  } cases[] = {
      {"QMX741", "Begin QMX-741\r\n    .Node    = ", true},
      {"QMX745", "Begin QMX-745\r\n    .Node    = ", true},
      {"QMX741", "Begin QMX-741\r\n    .Node    = ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.typed ? ", 32 typed" : ", 32 from the file"));
    auto* module = Module<frmObjQMX41>(c.type);
    ASSERT_NE(module, nullptr);
    if (!c.typed) module->Node = 32;
    QWidget* window = OpenModule(c.type);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    auto* box = qobject_cast<QDoubleSpinBox*>(ui::FormView::FindControl(window, "txtNodeAddress"));
    ASSERT_NE(box, nullptr);
    QLineEdit* edit = box->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    if (c.typed) {
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(edit, "32");
    }
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);

    {
      // Each message answered with a click on its OK button.
      test::MessageBoxAnswers answers(QMessageBox::Ok);
      // A click on the project window's work area, away from its icons,
      // which the window manager answers by making that window active.
      QTest::mouseClick(work, Qt::LeftButton, {}, QPoint(work->width() - 5, work->height() - 5));
      main->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(main));
      ASSERT_TRUE(QTest::qWaitFor([&answers] { return !answers.Texts.empty(); }, 3000)) << "no message";
      // Whatever else would come up after it.
      QTest::qWait(300);
      EXPECT_EQ(answers.Texts, std::vector<std::string>{"Do not use Mac ID = 32"});
    }
    EXPECT_EQ(module->Node, 33);
    EXPECT_EQ(box->value(), 33);
    EXPECT_TRUE(window->isVisible());

    // The keyboard is the project window's: Ctrl+S saves the project.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QGuiApplication::focusWindow() == main->windowHandle(); }, 3000))
        << "the keyboard is not in the project window";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    test::MessageBoxAnswers later;
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_NE(test::ReadFile(project.ProjectFileName).find(std::string(c.section) + "33\r\n"), std::string::npos);
    QTest::qWait(100);
    EXPECT_EQ(later.Texts, std::vector<std::string>{});
    module->Unload(1);
    QApplication::processEvents();
  }
}

}  // namespace
}  // namespace qmx
