// The J1939 windows as the user meets them: the module window opened from
// its project icon, a message added from the work-area menu, its setup
// window opened with a double click on the icon, fields edited with real
// keys and clicks, the window closed and opened again. With
// QMX_SCREENSHOT_DIR set, a picture of each window is saved there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "ui/FormControls.h"
#include "ui/GuiEvents.h"
#include "ui/ShownProject.h"
#include "PdfText.h"
#include "ui/Screenshot.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "modules/comms/clsQMX80.h"
#include "modules/comms/frmObjQMX80.h"
#include "modules/comms/frmQMX80Setup.h"
#include "modules/comms/frmQMX80SetupData.h"
#include "modules/comms/ui/J1939Views.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaView.h"
#include "workspace/ui/WorkAreaWidget.h"

namespace qmx::test {
namespace {


// Types a value into a numeric box and confirms it with Enter.
void TypeValue(QDoubleSpinBox* box, const QString& text) {
  QLineEdit* edit = box->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  Retype(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

class J1939ViewTest : public ShownProjectTest {
 protected:
  void SetUp() override {
    ui::J1939Views::Register();
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("qmx_j1939_ui_" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    ASSERT_NO_FATAL_FAILURE(ShowProject(
        "BRAKES.QMX", "Begin QMX-80\r\n\r\n   .MyName  = J1939\r\n   .Node    = 8\r\n"
                      "   .SrcAddr = 21\r\n   .MyTop   = 1200\r\n   .MyLeft  = 2400\r\n\r\nEnd QMX-80\r\n\r\n"));
    j1939 = dynamic_cast<frmObjQMX80*>(project->colIcons.Item("J1939"));
    ASSERT_NE(j1939, nullptr);
  }
  void TearDown() override {
    view.reset();
    project.reset();
    QApplication::processEvents();
    std::filesystem::remove_all(dir);
  }

  // Opens the module window with a double click on its project icon.
  QWidget* OpenModule() {
    int icon = -1;
    for (const auto& [i, tag] : project->IconTag)
      if (tag == "J1939" && project->Ctl("IconObj", i).Visible) icon = i;
    EXPECT_GE(icon, 0);
    DoubleClick(view->WorkArea(), view->WorkArea()->IconRect(icon).center());
    QWidget* window = qp.WindowOf(*j1939);
    EXPECT_TRUE(window && window->isVisible());
    return window;
  }

  // Opens a message's setup window with a double click on its icon.
  QWidget* OpenSetup(QWidget* module, int icon) {
    auto* work = module->findChild<ui::IconWorkAreaWidget*>("WorkArea");
    EXPECT_NE(work, nullptr);
    if (!work) return nullptr;
    DoubleClick(work, work->IconRect(icon).center());
    clsQMX80& m = j1939->Message(icon - 1);
    EXPECT_NE(m.FormPointer, nullptr);
    if (!m.FormPointer) return nullptr;
    QWidget* w = qp.WindowOf(*m.FormPointer);
    EXPECT_TRUE(w && w->isVisible());
    return w;
  }

  frmObjQMX80* j1939 = nullptr;
};

TEST_F(J1939ViewTest, AddEditCloseAndReopenAMessage) {
  QWidget* module = OpenModule();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->windowTitle(), "J1939");
  module->resize(720, 420);
  EXPECT_EQ(Widget<QDoubleSpinBox>(module, "txtSourceAddress")->value(), 21);
  auto* work = module->findChild<ui::IconWorkAreaWidget*>("WorkArea");
  ASSERT_NE(work, nullptr);

  // The work-area menu adds a message centred where it was opened.
  WhenMenuShows([](QMenu& menu) {
    ASSERT_NE(ActionOf(menu, "Add Message"), nullptr);
    ActionOf(menu, "Add Message")->trigger();
  });
  Click(work, QPoint(300, 200), Qt::RightButton);
  QApplication::processEvents();
  ASSERT_EQ(j1939->MessageCount(), 1);
  EXPECT_EQ(j1939->Message(0).MyName, "Msg1");
  EXPECT_EQ(j1939->Message(0).Top, 3000 - 180);
  EXPECT_EQ(j1939->Message(0).Left, 4500 - 532.5f);
  WhenMenuShows([](QMenu& menu) { ActionOf(menu, "Add Message")->trigger(); });
  Click(work, QPoint(300, 120), Qt::RightButton);
  QApplication::processEvents();
  ASSERT_EQ(j1939->MessageCount(), 2);
  // The work area is larger than the window: both bars show, each its way.
  QApplication::processEvents();
  auto* vbar = Widget<QScrollBar>(module, "VScroll");
  auto* hbar = Widget<QScrollBar>(module, "HScroll");
  ASSERT_TRUE(vbar && hbar);
  EXPECT_TRUE(vbar->isVisible());
  EXPECT_EQ(vbar->orientation(), Qt::Vertical);
  EXPECT_EQ(hbar->orientation(), Qt::Horizontal);
  Screenshot(module, "j1939_window");

  // The setup window of the first message: name, send, PDU format and
  // specific, data length, a byte name and its default, typed in.
  QWidget* setup = OpenSetup(module, 1);
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->windowTitle(), "J1939 Message Setup");
  Retype(Widget<QLineEdit>(setup, "txtName"), "Brake");
  EXPECT_EQ(j1939->Message(0).MyName, "Brake");
  EXPECT_EQ(j1939->Ctl("IconLbl", 1).Caption, "Brake");
  auto* control = Widget<QComboBox>(setup, "cmboControl");
  control->setFocus();
  QTest::keyClick(control, Qt::Key_Down);
  EXPECT_EQ(j1939->Message(0).Control, 1);
  TypeValue(Widget<QDoubleSpinBox>(setup, "txtPDUFormat"), "240");
  TypeValue(Widget<QDoubleSpinBox>(setup, "txtPDUSpecific"), "4");
  EXPECT_EQ(Widget<QLineEdit>(setup, "txtPGN")->text(), "61444 (0xF004)");
  TypeValue(Widget<QDoubleSpinBox>(setup, "txtDataLength"), "2");
  EXPECT_TRUE(Widget<QLineEdit>(setup, "txtDataName", 1)->isEnabled());
  EXPECT_FALSE(Widget<QLineEdit>(setup, "txtDataName", 2)->isEnabled());
  Retype(Widget<QLineEdit>(setup, "txtDataName", 0), "Pedal");
  TypeValue(Widget<QDoubleSpinBox>(setup, "txtByteDefault", 0), "200");
  TypeValue(Widget<QDoubleSpinBox>(setup, "txtMaxTime"), "0.29");
  QTest::mouseClick(Widget<QAbstractButton>(setup, "chkSpecificSourceAddress"), Qt::LeftButton);
  // The box shows the module's own address; the record takes it when the
  // window closes.
  EXPECT_EQ(Widget<QDoubleSpinBox>(setup, "cwneSpecSrc")->value(), 21);
  EXPECT_EQ(j1939->Message(0).SpecSrc, -1);
  EXPECT_EQ(j1939->Message(0).PDUFormat, 240);
  EXPECT_EQ(j1939->Message(0).DataName[0], "Pedal");
  EXPECT_EQ(j1939->Message(0).DataDefault[0], 200);
  EXPECT_EQ(j1939->Message(0).MaxTime, 29);
  QTest::mouseClick(Widget<QAbstractButton>(setup, "btnShowDnetInfo"), Qt::LeftButton);
  EXPECT_EQ(Widget<QAbstractButton>(setup, "btnShowDnetInfo")->text(), "Show Byte Offset");
  Screenshot(setup, "j1939_setup");

  // The extended default data dialog writes a word into bytes 1 and 2.
  QTest::mouseClick(Widget<QAbstractButton>(setup, "btnSetDefaultWord"), Qt::LeftButton);
  frmQMX80SetupData& data = j1939->Message(0).FormPointer->DataDialog();
  QWidget* dataWindow = qp.WindowOf(data);
  ASSERT_TRUE(dataWindow && dataWindow->isVisible());
  auto* size = Widget<QComboBox>(dataWindow, "cmbSize");
  size->setFocus();
  QTest::keyClick(size, Qt::Key_Down);
  EXPECT_TRUE(Widget<QComboBox>(dataWindow, "ByteSelection", 3)->isVisible());
  TypeValue(Widget<QDoubleSpinBox>(dataWindow, "defaultValue"), "4294967295");
  EXPECT_EQ(data.Ctl("defaultValue").Value(), 4294967295.0);
  Screenshot(dataWindow, "j1939_default_data");
  QTest::keyClick(size, Qt::Key_Up);
  QTest::mouseClick(Widget<QAbstractButton>(dataWindow, "cmdAccept"), Qt::LeftButton);
  EXPECT_FALSE(dataWindow->isVisible());
  EXPECT_EQ(j1939->Message(0).DataDefault[0], 255);
  EXPECT_EQ(j1939->Message(0).DataDefault[1], 255);

  // Closed and opened again: the window shows what the record holds.
  setup->close();
  QApplication::processEvents();
  EXPECT_EQ(j1939->Message(0).FormPointer, nullptr);
  EXPECT_EQ(j1939->Message(0).SpecSrc, 21);
  setup = OpenSetup(module, 1);
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(Widget<QLineEdit>(setup, "txtName")->text(), "Brake");
  EXPECT_EQ(Widget<QComboBox>(setup, "cmboControl")->currentText(), "Send Data");
  EXPECT_EQ(Widget<QLineEdit>(setup, "txtPGN")->text(), "61444 (0xF004)");
  EXPECT_EQ(Widget<QLineEdit>(setup, "txtDataName", 0)->text(), "Pedal");
  EXPECT_EQ(Widget<QDoubleSpinBox>(setup, "txtByteDefault", 1)->value(), 255);
  EXPECT_EQ(Widget<QDoubleSpinBox>(setup, "txtMaxTime")->value(), 0.29);
  EXPECT_EQ(Widget<QDoubleSpinBox>(setup, "cwneSpecSrc")->value(), 21);
  EXPECT_TRUE(Widget<QAbstractButton>(setup, "chkSpecificSourceAddress")->isChecked());

  // The module window closed and opened again keeps the messages; its
  // closing closes the setup window.
  QPointer<QWidget> open(setup);
  module->close();
  QApplication::processEvents();
  EXPECT_TRUE(!open || !open->isVisible());
  EXPECT_TRUE(j1939->OpenSetups().empty());
  EXPECT_EQ(j1939->Message(0).FormPointer, nullptr);
  module = OpenModule();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(j1939->Ctl("IconLbl", 1).Caption, "Brake");
  EXPECT_EQ(j1939->Ctl("IconLbl", 2).Caption, "Msg2");
  setup = OpenSetup(module, 2);
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(Widget<QLineEdit>(setup, "txtName")->text(), "Msg2");
  EXPECT_FALSE(Widget<QDoubleSpinBox>(setup, "txtByteDefault", 0)->isVisible());
  setup->close();
  QApplication::processEvents();

  // The data sheet, printed to a PDF from the window's hidden Print item.
  qp.PdfOutput = (dir / "sheet.pdf").string();
  j1939->Raise("mnuPrint_Click");
  const std::vector<std::string> pages = PdfPages(qp.PdfOutput);
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> lines = PdfLines(pages[0]);
  const std::vector<std::string> expected = {
      "Program Name: ProgramName_v000 J1939:", "Mac ID: 8", "Source Address: 21", "J1939 Message Name: Brake",
      "Control Type: Send", "Max Time: 0.29", "PDU Format: 240", "PDU Specific: 4",
      "Specific Source Address: 21", "Disable Selected: 0", "CAN2 Selected: 0",
      "Data Length: 2", "Byte 0 Name: Pedal", "J1939 Message Name: Msg2",
      "Control Type: Receive", "Max Time: 1", "PDU Format: 0", "PDU Specific: 0",
      "Specific Source Address: -1", "Disable Selected: 0", "CAN2 Selected: 0",
      "Data Length: 0"};
  EXPECT_EQ(lines, expected);
  if (const char* shots = std::getenv("QMX_SCREENSHOT_DIR"))
    std::filesystem::copy_file(qp.PdfOutput, std::filesystem::path(shots) / "j1939_datasheet.pdf",
                               std::filesystem::copy_options::overwrite_existing);
}

// The frame ("BorderPic") and the bars of the module window, laid out for
// the window's inner size: the frame fills the window but for the bars, and
// a bar shows, spanning its side, where the work area (1280 x 960 pixels)
// is larger than the frame. A window smaller than the work area both ways
// shows both bars.
void ExpectScrollLayout(QWidget* module, const char* when) {
  QApplication::processEvents();
  SCOPED_TRACE(when);
  auto* view = module->findChild<QWidget*>("frmObjQMX80");
  auto* frame = module->findChild<QWidget*>("BorderPic");
  auto* vbar = Widget<QScrollBar>(module, "VScroll");
  auto* hbar = Widget<QScrollBar>(module, "HScroll");
  ASSERT_TRUE(view && frame && vbar && hbar);
  const QSize inner = view->size();
  const bool v = vbar->isVisible(), h = hbar->isVisible();
  if (inner.width() < 1280 && inner.height() < 960) {
    EXPECT_TRUE(v && h);
  }
  EXPECT_GE(frame->width(), inner.width() - (v ? 18 : 0));
  EXPECT_GE(frame->height(), inner.height() - (h ? 18 : 0));
  EXPECT_EQ(frame->pos(), QPoint(0, 0));
  EXPECT_EQ(v, 960 > frame->height());
  EXPECT_EQ(h, 1280 > frame->width());
  if (v) {
    EXPECT_EQ(vbar->geometry(), QRect(inner.width() - 17, 0, 17, h ? inner.height() - 17 : inner.height()));
    EXPECT_EQ(vbar->maximum(), 960 - frame->height());
  }
  if (h) {
    EXPECT_EQ(hbar->geometry(), QRect(0, inner.height() - 17, v ? inner.width() - 17 : inner.width(), 17));
    EXPECT_EQ(hbar->maximum(), 1280 - frame->width());
  }
}

// Drags a scroll bar's thumb to the bar's far end with the mouse.
void DragThumbToEnd(QScrollBar* bar) {
  QStyleOptionSlider opt;
  opt.initFrom(bar);
  opt.orientation = bar->orientation();
  opt.minimum = bar->minimum();
  opt.maximum = bar->maximum();
  opt.sliderPosition = opt.sliderValue = bar->value();
  opt.pageStep = bar->pageStep();
  opt.singleStep = bar->singleStep();
  opt.subControls = QStyle::SC_All;
  const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, bar);
  const QPoint from = thumb.center();
  const QPoint to = bar->orientation() == Qt::Horizontal ? QPoint(bar->width() + 50, from.y())
                                                          : QPoint(from.x(), bar->height() + 50);
  Drag(bar, from, to);
}

// The specific source address of a send message waits for the setup
// window to close: unticked and ticked again with the mouse, the box shows
// the message's own address again, not the module's, and the saved project
// holds the address last typed.
TEST_F(J1939ViewTest, SpecificSourceUntickedAndTickedAgainKeepsTheMessagesAddress) {
  QWidget* module = OpenModule();
  ASSERT_NE(module, nullptr);
  auto* work = module->findChild<ui::IconWorkAreaWidget*>("WorkArea");
  ASSERT_NE(work, nullptr);
  WhenMenuShows([](QMenu& menu) { ActionOf(menu, "Add Message")->trigger(); });
  Click(work, QPoint(300, 200), Qt::RightButton);
  QApplication::processEvents();
  ASSERT_EQ(j1939->MessageCount(), 1);
  clsQMX80& m = j1939->Message(0);

  QWidget* setup = OpenSetup(module, 1);
  ASSERT_NE(setup, nullptr);
  auto* control = Widget<QComboBox>(setup, "cmboControl");
  control->setFocus();
  QTest::keyClick(control, Qt::Key_Down);  // "Send Data"
  auto* check = Widget<QAbstractButton>(setup, "chkSpecificSourceAddress");
  auto* box = Widget<QDoubleSpinBox>(setup, "cwneSpecSrc");
  ASSERT_TRUE(check && box);
  QTest::mouseClick(check, Qt::LeftButton);
  ASSERT_TRUE(box->isEnabled());
  TypeValue(box, "40");
  EXPECT_EQ(m.SpecSrc, -1);
  setup->close();
  QApplication::processEvents();
  EXPECT_EQ(m.SpecSrc, 40);

  setup = OpenSetup(module, 1);
  ASSERT_NE(setup, nullptr);
  check = Widget<QAbstractButton>(setup, "chkSpecificSourceAddress");
  box = Widget<QDoubleSpinBox>(setup, "cwneSpecSrc");
  EXPECT_EQ(box->text(), "40");
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_FALSE(box->isEnabled());
  EXPECT_EQ(box->text(), "21");  // the module's source address
  EXPECT_EQ(m.SpecSrc, 40);
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_TRUE(box->isEnabled());
  EXPECT_EQ(box->text(), "40");
  EXPECT_EQ(m.SpecSrc, 40);
  setup->close();
  QApplication::processEvents();
  EXPECT_EQ(m.SpecSrc, 40);
  ASSERT_TRUE(project->Doc().SaveProjectFiles().Ok());
  std::ifstream in(project->ProjectFileName, std::ios::binary);
  const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(saved.find("      .SpecSrc      = 40\r\n"), std::string::npos);
}

TEST_F(J1939ViewTest, TheWorkAreaScrollsWithinAWindowOfAnySize) {
  // A message at the far bottom right corner of the work area.
  clsQMX80& far = j1939->AppendUnkeyed();
  far.MyName = "Far";
  far.Top = IconWorkspace::kWorkHeight - 360;
  far.Left = IconWorkspace::kWorkWidth - 1065;
  QWidget* module = OpenModule();
  ASSERT_NE(module, nullptr);
  ExpectScrollLayout(module, "as it opens");
  Screenshot(module, "j1939_window_first_size");
  module->resize(1000, 760);
  EXPECT_TRUE(QTest::qWaitFor([&] { return module->size() == QSize(1000, 760); }, 3000));
  ExpectScrollLayout(module, "made larger");
  module->resize(420, 300);
  EXPECT_TRUE(QTest::qWaitFor([&] { return module->size() == QSize(420, 300); }, 3000));
  ExpectScrollLayout(module, "made smaller");
  module->setWindowState(Qt::WindowMaximized);
  // A window manager maximises a moment later.
  EXPECT_TRUE(QTest::qWaitFor([&] { return module->width() > 600; }, 3000));
  ExpectScrollLayout(module, "maximised");
  Screenshot(module, "j1939_window_maximised");
  module->setWindowState(Qt::WindowNoState);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !module->isMaximized(); }, 3000));
  module->resize(500, 360);
  EXPECT_TRUE(QTest::qWaitFor([&] { return module->size() == QSize(500, 360); }, 3000));
  ExpectScrollLayout(module, "restored");

  // Both bars to their far end bring the far icon into the frame, where a
  // double click on it opens its message.
  DragThumbToEnd(Widget<QScrollBar>(module, "HScroll"));
  DragThumbToEnd(Widget<QScrollBar>(module, "VScroll"));
  auto* work = module->findChild<ui::IconWorkAreaWidget*>("WorkArea");
  auto* frame = module->findChild<QWidget*>("BorderPic");
  ASSERT_TRUE(work && frame);
  EXPECT_EQ(work->pos(), QPoint(frame->width() - 1280, frame->height() - 960));
  const QRect icon(work->mapTo(frame, work->IconRect(1).topLeft()), work->IconRect(1).size());
  EXPECT_TRUE(frame->rect().contains(icon)) << "icon at " << icon.x() << "," << icon.y();
  const QPoint at = frame->mapTo(module, icon.center());
  QWidget* under = module->childAt(at);
  ASSERT_NE(under, nullptr);
  DoubleClick(under, under->mapFrom(module, at));
  EXPECT_NE(far.FormPointer, nullptr);
  Screenshot(module, "j1939_window_scrolled");
}

// A message placed over the Mac ID frame: its icon and its whole caption
// lie above the frame's boxes and take the mouse there.
TEST_F(J1939ViewTest, AMessageOverTheSettingsFrameShowsAboveIt) {
  clsQMX80& speed = j1939->AppendUnkeyed();
  speed.MyName = "Speed";
  speed.Top = 240;
  speed.Left = 360;
  QWidget* module = OpenModule();
  ASSERT_NE(module, nullptr);
  auto* work = module->findChild<ui::IconWorkAreaWidget*>("WorkArea");
  ASSERT_NE(work, nullptr);
  QApplication::processEvents();
  // The icon and its caption lie where the frame's boxes are.
  auto* node = Widget<QDoubleSpinBox>(module, "txtNode");
  auto* source = Widget<QDoubleSpinBox>(module, "txtSourceAddress");
  ASSERT_TRUE(node && source);
  const QRect label = work->LabelTextRect(1);
  const QRect sourceBox(source->mapTo(work, QPoint(0, 0)), source->size());
  ASSERT_TRUE(sourceBox.intersects(label));
  // The caption is as wide as its whole text.
  EXPECT_GE(label.width(), QFontMetrics(QFont("Arial", 10)).horizontalAdvance("Speed") - 4);
  for (const QPoint& p : {work->IconRect(1).center(), label.center(), label.topLeft() + QPoint(1, 1),
                          label.bottomRight() - QPoint(1, 1)}) {
    QWidget* top = work->childAt(p);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->objectName(), "IconLayer") << p.x() << "," << p.y();
  }
  // Away from the icon the boxes still take the mouse.
  const QPoint beside = sourceBox.topRight() + QPoint(-3, 3);
  ASSERT_FALSE(label.contains(beside));
  EXPECT_NE(work->childAt(beside)->objectName(), "IconLayer");
  Screenshot(module, "j1939_icon_over_frame");
  // A double click on the icon where it covers the frame opens its message.
  const QPoint at = work->mapTo(module, work->IconRect(1).center());
  QWidget* under = module->childAt(at);
  DoubleClick(under, under->mapFrom(module, at));
  EXPECT_NE(speed.FormPointer, nullptr);
}

}  // namespace
}  // namespace qmx::test
