// The DeviceNet slave's window as a user works it: opened with a double
// click on the module's icon, edited with clicks and typed keys on the
// widgets the renderer made, a preset refused with No and taken with Yes,
// closed with its close box and opened again. With QMX_SCREENSHOT_DIR set a
// picture of the window is kept there.
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "DeviceNetViewSupport.h"
#include "modules/comms/frmObjQMX90.h"

namespace qmx::test {
namespace {

class DeviceNetView : public CommsWindowTest {
 protected:
  void SetUp() override {
    Open(FixtureText("devnet", "dnet1.section"));
    for (const auto& entry : project->colIcons)
      if (entry.Window->Kind == ModuleKind::DeviceNet) {
        key = entry.Key;
        dnet = dynamic_cast<frmObjQMX90*>(entry.Window.get());
      }
    ASSERT_NE(dnet, nullptr);
  }
  // Types a value into a numeric box and commits it with Enter.
  static void TypeNumber(QDoubleSpinBox* box, const QString& value) {
    ASSERT_NE(box, nullptr);
    QLineEdit* edit = box->findChild<QLineEdit*>();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, value);
    QTest::keyClick(edit, Qt::Key_Return);
  }
  // Chooses an item of the window's "&PreLoad" menu with the mouse.
  static void ChoosePreset(QWidget* window, const QString& item) {
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* top = nullptr;
    for (QAction* a : bar->actions())
      if (a->text() == "&PreLoad") top = a;
    ASSERT_NE(top, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
    QMenu* menu = top->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    for (QAction* a : menu->actions())
      if (a->text() == item) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
        return;
      }
    FAIL() << "no preset " << item.toStdString();
  }
  std::vector<std::string> ShownRows(QWidget* window, const char* label) {
    std::vector<std::string> rows;
    for (int r = 0; r < 8; ++r)
      if (QLabel* l = Widget<QLabel>(window, label, r); l && l->isVisible())
        rows.push_back(l->text().toStdString());
    return rows;
  }

  std::string key;
  frmObjQMX90* dnet = nullptr;
};

TEST_F(DeviceNetView, EditsStayWhenTheWindowIsOpenedAgain) {
  QWidget* w = OpenFromIcon(key);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "DeviceNet Module");
  EXPECT_EQ(Widget<QLineEdit>(w, "txtName")->text(), "Dnet1");
  // The rate read from the file goes down to its 10 ms step on opening.
  EXPECT_EQ(Widget<QDoubleSpinBox>(w, "txtPollRate")->value(), 30);
  EXPECT_EQ(Widget<QComboBox>(w, "consume")->currentText(), "Consume Names 1 - 8");
  EXPECT_EQ(ShownRows(w, "lblConsume"), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(Widget<QLineEdit>(w, "txtProduce", 1)->text(), "Level");

  // Only a name's characters get into the name box; the icon follows.
  Retype(Widget<QLineEdit>(w, "txtName"), "Pump-Net!");
  EXPECT_EQ(dnet->MyName, "PumpNet");
  EXPECT_EQ(IconCaption(key), "PumpNet");
  TypeNumber(Widget<QDoubleSpinBox>(w, "txtNode"), "45");
  EXPECT_EQ(dnet->mMacID, 45);
  TypeNumber(Widget<QDoubleSpinBox>(w, "txtPollRate"), "155");
  EXPECT_EQ(dnet->mPollRate, 150);
  EXPECT_EQ(Widget<QDoubleSpinBox>(w, "txtPollRate")->value(), 150);
  // A count above the box's maximum is held at 128.
  TypeNumber(Widget<QDoubleSpinBox>(w, "txtXmitBytes"), "300");
  EXPECT_LE(dnet->mXmitBytes, 128);
  TypeNumber(Widget<QDoubleSpinBox>(w, "txtXmitBytes"), "10");
  EXPECT_EQ(dnet->mXmitBytes, 10);
  auto* pages = Widget<QComboBox>(w, "consume");
  ASSERT_EQ(pages->count(), 2);
  pages->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pages, Qt::Key_Down);
  EXPECT_EQ(pages->currentText(), "Consume Names 9 - 16");
  EXPECT_EQ(ShownRows(w, "lblConsume"), (std::vector<std::string>{"9", "10"}));
  Retype(Widget<QLineEdit>(w, "txtConsume", 1), "Speed");
  EXPECT_EQ(dnet->mConsumeName[9], "Speed");

  // Pasted text: a count box takes no letters; a byte name pasted with a
  // space keeps it when the box is left: byte names are taken as typed.
  QApplication::clipboard()->setText("abc");
  QLineEdit* count = Widget<QDoubleSpinBox>(w, "txtRecvBytes")->findChild<QLineEdit*>();
  QTest::mouseClick(count, Qt::LeftButton);
  QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(count, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(count, Qt::Key_Return);
  EXPECT_EQ(dnet->mRecvBytes, 2);
  QApplication::clipboard()->setText("Tank Level");
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  auto* level = Widget<QLineEdit>(w, "txtProduce", 1);
  QTest::mouseClick(level, Qt::LeftButton);
  QTest::keyClick(level, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(level, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(dnet->mProduceName[1], "Tank Level");
  {
    MessageAnswers ok(QMessageBox::Ok);
    QTest::keyClick(level, Qt::Key_Tab);
    EXPECT_TRUE(ok.Texts.empty());
  }
  EXPECT_EQ(dnet->mProduceName[1], "Tank Level");
  EXPECT_EQ(level->text(), "Tank Level");
  Screenshot(w, "devicenet_window");

  w->close();
  EXPECT_FALSE(dnet->Visible);
  QWidget* again = OpenFromIcon(key);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Widget<QLineEdit>(again, "txtName")->text(), "PumpNet");
  EXPECT_EQ(Widget<QDoubleSpinBox>(again, "txtNode")->value(), 45);
  EXPECT_EQ(Widget<QDoubleSpinBox>(again, "txtPollRate")->value(), 150);
  EXPECT_EQ(Widget<QDoubleSpinBox>(again, "txtXmitBytes")->value(), 10);
  // Opening shows the first page again.
  EXPECT_EQ(Widget<QComboBox>(again, "consume")->currentIndex(), 0);
  QTest::keyClick(Widget<QComboBox>(again, "consume"), Qt::Key_Down);
  EXPECT_EQ(Widget<QLineEdit>(again, "txtConsume", 1)->text(), "Speed");
  const std::string saved = project->Build_Save_Text();
  EXPECT_NE(saved.find("   .MyName  = PumpNet\r\n"), std::string::npos);
  EXPECT_NE(saved.find("   .Consume9 = Speed\r\n"), std::string::npos);
}

TEST_F(DeviceNetView, PresetAsksFirstAndNoKeepsEverything) {
  QWidget* w = OpenFromIcon(key);
  ASSERT_NE(w, nullptr);
  const std::string before = dnet->Data_Save();
  {
    MessageAnswers no(QMessageBox::No);
    ChoosePreset(w, "Radio Remote");
    EXPECT_EQ(no.Texts, (std::vector<std::string>{"This action will overwrite all names"}));
    EXPECT_EQ(no.Titles, (std::vector<std::string>{"PreLoad"}));
  }
  EXPECT_EQ(dnet->Data_Save(), before);
  EXPECT_EQ(Widget<QLineEdit>(w, "txtName")->text(), "Dnet1");

  {
    MessageAnswers yes(QMessageBox::Yes);
    ChoosePreset(w, "Radio Remote");
    EXPECT_EQ(yes.Texts.size(), 1u);
  }
  EXPECT_EQ(Widget<QLineEdit>(w, "txtName")->text(), "Radio");
  EXPECT_FALSE(Widget<QComboBox>(w, "consume")->isVisible());
  EXPECT_TRUE(ShownRows(w, "lblConsume").empty());
  EXPECT_EQ(Widget<QDoubleSpinBox>(w, "txtRecvBytes")->value(), 14);
  EXPECT_EQ(Widget<QDoubleSpinBox>(w, "txtNode")->value(), 23);
  EXPECT_EQ(Widget<QLineEdit>(w, "txtProduce", 0)->text(), "SwBank1");
  EXPECT_EQ(IconCaption(key), "Radio");
  Screenshot(w, "devicenet_radio_preset");
  w->close();
  EXPECT_EQ(dnet->mProduceName[13], "Analog8");
  EXPECT_EQ(dnet->mRecvBytes, 14);
}

}  // namespace
}  // namespace qmx::test
