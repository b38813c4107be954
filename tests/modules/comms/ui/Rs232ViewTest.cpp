// The RS232 input's window as a user works it: opened with a double click
// on its icon, its kind chosen with the keyboard in the list, closed with
// its close box and opened again; and its work area, larger than the
// window, scrolled with the bars. With QMX_SCREENSHOT_DIR set a picture of
// the window is kept there.
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "DeviceNetViewSupport.h"
#include "modules/comms/frmObjNMEA.h"

namespace qmx::test {
namespace {

class Rs232View : public CommsWindowTest {
 protected:
  void SetUp() override {
    Open(FixtureText("rs232", "lcs.section"));
    rs232 = dynamic_cast<frmObjNMEA*>(project->colIcons.Item("RS232"));
    ASSERT_NE(rs232, nullptr);
  }
  frmObjNMEA* rs232 = nullptr;
};

TEST_F(Rs232View, KindChosenInTheListStays) {
  QWidget* w = OpenFromIcon("RS232");
  ASSERT_NE(w, nullptr);
  EXPECT_NE(qobject_cast<ui::Rs232Window*>(w), nullptr);
  EXPECT_EQ(w->windowTitle(), "RS232: LCS");
  EXPECT_EQ(w->size(), QSize(452, 184));
  EXPECT_EQ(Widget<QLabel>(w, "lblInterface")->text(), "RS232 Connected Interface");
  auto* kind = Widget<QComboBox>(w, "txtName");
  ASSERT_NE(kind, nullptr);
  EXPECT_EQ(kind->currentText(), "LCS");
  EXPECT_TRUE(kind->isVisible());
  Screenshot(w, "rs232_window");

  kind->setFocus(Qt::TabFocusReason);
  QTest::keyClick(kind, Qt::Key_Up);
  EXPECT_EQ(rs232->MyName, "NMEA0183");
  EXPECT_EQ(w->windowTitle(), "RS232: NMEA0183");
  // The icon keeps its caption until the project is read again.
  EXPECT_EQ(IconCaption("RS232"), "LCS");

  // The work area is larger than the window: its bars move it.
  auto* area = qobject_cast<ui::Rs232Window*>(w)->Area();
  QWidget* work = Widget<QWidget>(w, "WorkArea");
  ASSERT_NE(work, nullptr);
  EXPECT_EQ(work->size(), QSize(1280, 960));
  w->resize(700, 400);
  QApplication::processEvents();
  QScrollBar* vbar = area->verticalScrollBar();
  ASSERT_TRUE(vbar->isVisible());
  QTest::mouseClick(vbar, Qt::LeftButton, Qt::NoModifier,
                    QPoint(vbar->width() / 2, vbar->height() - 25));
  QApplication::processEvents();
  EXPECT_GT(vbar->value(), 0);
  EXPECT_EQ(area->widget()->pos().y(), -vbar->value());
  Screenshot(w, "rs232_window_enlarged");

  w->close();
  EXPECT_FALSE(rs232->Visible);
  QWidget* again = OpenFromIcon("RS232");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->windowTitle(), "RS232: NMEA0183");
  EXPECT_EQ(Widget<QComboBox>(again, "txtName")->currentIndex(), 0);
  EXPECT_NE(project->Build_Save_Text().find("Begin RS232\r\n   .MyName  = NMEA0183\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace qmx::test
