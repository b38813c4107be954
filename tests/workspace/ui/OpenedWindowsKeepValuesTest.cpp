// Windows opened to look and closed without an edit change nothing: the
// project, opened from a file that holds values at and beyond the ranges of
// the windows' boxes (projects/out_of_range.qmx), saves the same bytes after
// the output group dialog, the master-to-master link and the J1939 message
// setup window were opened on those values and closed, by the close box
// and by OK where there is one. Each box shows the value as stored: a gain
// of 2.5 as "2.5", a current of 3.5 A beyond the box's 3 A, a PDU format
// of 300 beyond 255. Real clicks on the shown windows, offscreen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "FileText.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "channels/outputs/frmQMX_OutputGroup.h"
#include "channels/outputs/ui/OutputViews.h"
#include "modules/comms/clsQMX80.h"
#include "modules/comms/frmObjQMX80.h"
#include "modules/comms/frmQMX80Setup.h"
#include "modules/comms/ui/J1939Views.h"
#include "modules/expansion/ui/ExpansionViews.h"
#include "modules/expansion/frmObjQMX10to10.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"
#include "ui/GuiEvents.h"
#include "ui/ShownProject.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaWidget.h"
#include "workspace/ui/frmProjectView.h"

using namespace qmx;
using namespace qmx::ui;

namespace {

class OpenedWindowsKeepValues : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    frmProjectView::Register();
    OutputViews::Register();
    J1939Views::Register();
    ExpansionViews::Register();
  }
  void TearDown() override {
    if (project)
      for (const auto& entry : project->colIcons)
        if (entry.Window->Visible) entry.Window->Unload(1);
    project.reset();
    QApplication::processEvents();
  }

  std::string FileName() const { return (std::filesystem::path(home.path().toStdString()) / "RANGES.QMX").string(); }

  // The fixture copied into a folder of its own, opened as File Open
  // reads it and shown in its project window.
  ::testing::AssertionResult OpenFile(const std::string& fixture) {
    std::ofstream(FileName(), std::ios::binary) << test::FixtureText("projects", fixture);
    main = test::OpenInProjectWindow(platform, project, FileName(), home.path().toStdString(),
                                     home.path().toStdString());
    if (!main || project->ProjectFileName != FileName()) return ::testing::AssertionFailure() << "not loaded";
    if (!QTest::qWaitForWindowActive(main)) return ::testing::AssertionFailure() << "not active";
    return ::testing::AssertionSuccess();
  }

  // The window of the first module of a type, opened with a double click on
  // its icon.
  QWidget* OpenModule(const std::string& type) {
    auto* work = main->findChild<WorkAreaWidget*>("WorkArea");
    for (const auto& entry : project->colIcons) {
      if (entry.Window->MyType() != type) continue;
      for (const auto& [i, key] : project->IconTag) {
        if (key != entry.Key || !project->Has("IconObj", i) || !project->Ctl("IconObj", i).Visible) continue;
        test::DoubleClick(work, work->IconRect(i).center());
        QWidget* window = platform.WindowOf(*entry.Window);
        if (window) (void)QTest::qWaitForWindowActive(window);
        return window;
      }
    }
    return nullptr;
  }

  // The first module of a kind.
  template <class M>
  M& First() {
    for (const auto& entry : project->colIcons)
      if (auto* m = dynamic_cast<M*>(entry.Window.get())) return *m;
    throw std::logic_error("no such module");
  }
  frmObjQMX10& Master() { return First<frmObjQMX10>(); }

  // The output group dialog, opened with the master window's button.
  QWidget* OpenGroup(int index) {
    QWidget* master = OpenModule("QMX710");
    auto* button = master ? qobject_cast<QAbstractButton*>(FormView::FindControl(master, "btnOutGroup", index)) : nullptr;
    if (!button) return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    QWidget* dialog = platform.WindowOf(Master().OutputGroupDialog());
    if (dialog) (void)QTest::qWaitForWindowActive(dialog);
    return dialog && dialog->isVisible() ? dialog : nullptr;
  }

  // The J1939 module window (module) and the setup window of its first
  // message, opened with a double click on the message's icon.
  QWidget* OpenMessageSetup(QWidget*& module) {
    module = OpenModule("QMX80");
    auto* area = module ? module->findChild<IconWorkAreaWidget*>("WorkArea") : nullptr;
    if (!area) return nullptr;
    test::DoubleClick(area, area->IconRect(1).center());
    clsQMX80& message = First<frmObjQMX80>().Message(0);
    QWidget* setup = message.FormPointer ? platform.WindowOf(*message.FormPointer) : nullptr;
    return setup && setup->isVisible() ? setup : nullptr;
  }

  static std::string Shown(QWidget* window, const char* box, int index = -1) {
    QWidget* w = FormView::FindControl(window, box, index);
    if (auto* n = qobject_cast<QDoubleSpinBox*>(w)) return n->text().toStdString();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
    return "(no box " + std::string(box) + ")";
  }

  static void CloseBox(QWidget* window) {
    window->close();
    QApplication::processEvents();
  }
  static void ClickOK(QWidget* window, const char* button = "cmdAccept") {
    QTest::mouseClick(FormView::FindControl(window, button), Qt::LeftButton);
    QApplication::processEvents();
  }

  std::string SavedText() const { return project->Build_Save_Text(); }

  // Saves with Ctrl+S in the project window; the file's bytes.
  std::string SaveWithKeys() {
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main)) return "(the project window is not active)";
    QTest::keyClick(main->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    std::ifstream in(FileName(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  QTemporaryDir home;
  QtPlatform platform;
  std::unique_ptr<frmProject> project;
  QWidget* main = nullptr;
};

TEST_F(OpenedWindowsKeepValues, OutOfRangeValuesSurviveLookingAtThem) {
  ASSERT_TRUE(OpenFile("out_of_range.qmx"));
  const std::string before = SavedText();
  const std::string file = SaveWithKeys();

  // The output group dialog, closed by its close box and then by OK.
  for (bool ok : {false, true}) {
    QWidget* group = OpenGroup(0);
    ASSERT_NE(group, nullptr);
    const std::pair<const char*, const char*> shown[] = {
        {"txtCurrentP", "2.5"},       {"txtCurrentI", "0.25"},    {"txtProcessP", "250.5"},
        {"txtProcessI", "0.001"},     {"txtMaxACur", "3.500 A"},  {"txtMaxBCur", "4.000 A"},
        {"txtDitherAmp", "150.0 %"},  {"txtDitherHz", "600.00"},  {"txtRampADown", "70.0 s"},
        {"txtProcessITime", "6 ms"}};  // 5.5 ms, a half, shows as it is stored: 6
    for (const auto& [box, text] : shown) EXPECT_EQ(Shown(group, box), text) << box;
    if (ok)
      ClickOK(group);
    else
      CloseBox(group);
    ASSERT_FALSE(group->isVisible());
    EXPECT_EQ(SavedText(), before) << (ok ? "OK" : "close box");
  }
  CloseBox(platform.WindowOf(Master()));

  // The master-to-master link: its name keeps its spaces, its address is
  // beyond the box's 63.
  QWidget* link = OpenModule("QMX to QMX");
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(Shown(link, "txtName"), "QMX Link A");
  EXPECT_EQ(Shown(link, "txtNode"), "100");
  EXPECT_EQ(Shown(link, "txtSendDataName", 0), "Set Point");
  CloseBox(link);
  EXPECT_EQ(SavedText(), before) << "link";

  // The J1939 message setup window, opened from its icon in the module
  // window.
  QWidget* module = nullptr;
  QWidget* setup = OpenMessageSetup(module);
  ASSERT_NE(setup, nullptr);
  clsQMX80& message = First<frmObjQMX80>().Message(0);
  const std::pair<const char*, const char*> fields[] = {
      {"txtPDUFormat", "300"}, {"txtPDUSpecific", "-5"}, {"txtPriority", "400"},
      {"txtMaxTime", "20.00"}, {"cwneSpecSrc", "300"}};
  for (const auto& [box, text] : fields) EXPECT_EQ(Shown(setup, box), text) << box;
  EXPECT_EQ(Shown(setup, "txtByteDefault", 0), "300");
  EXPECT_EQ(Shown(setup, "txtByteDefault", 1), "-2");
  CloseBox(setup);
  EXPECT_EQ(message.FormPointer, nullptr);
  EXPECT_EQ(SavedText(), before) << "J1939 message setup";
  CloseBox(module);

  // Saved with Ctrl+S in the project window: the same file as saved before
  // the windows were opened.
  EXPECT_EQ(SaveWithKeys(), file);
}

// A half typed into a box of whole numbers shows the whole number the
// record stores, the even neighbour: the link's Mac ID 12.5 shows "12" and
// stores 12, the J1939 message's priority 13.5 shows "14" and stores 14.
TEST_F(OpenedWindowsKeepValues, AHalfTypedIntoAWholeNumberBoxShowsWhatIsStored) {
  ASSERT_TRUE(OpenFile("out_of_range.qmx"));
  auto type = [](QWidget* window, const char* name, const QString& text) {
    auto* box = qobject_cast<QDoubleSpinBox*>(FormView::FindControl(window, name));
    if (!box) return std::string("(no box)");
    // A message shown as the focus left the box before takes the first
    // click; the box has the focus once it is answered.
    for (int i = 0; i < 2 && !box->hasFocus(); ++i) {
      QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
      QApplication::processEvents();
    }
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QApplication::processEvents();
    return box->text().toStdString();
  };
  QWidget* link = OpenModule("QMX to QMX");
  ASSERT_NE(link, nullptr);
  // Leaving the name box for the Mac ID removes the spaces of "QMX Link A",
  // with its message.
  test::WhenModal<QMessageBox>(link, [](QMessageBox* m) { m->accept(); });
  EXPECT_EQ(type(link, "txtNode", "12.5"), "12");
  EXPECT_EQ(First<frmObjQMX10to10>().MyAddress, 12);
  CloseBox(link);

  QWidget* module = nullptr;
  QWidget* setup = OpenMessageSetup(module);
  ASSERT_NE(setup, nullptr);
  clsQMX80& message = First<frmObjQMX80>().Message(0);
  EXPECT_EQ(type(setup, "txtPriority", "13.5"), "14");
  EXPECT_EQ(message.Priority, 14);
  CloseBox(setup);
}

// The third group of a type-707 master is a fixed high-side pair: its
// dialog shows 0 in the Dither Hz box (below the box's 1 Hz) and the stored
// 150 % dither amplitude, and OK commits them as shown.
TEST_F(OpenedWindowsKeepValues, TheThirdGroupOfAType707MasterKeepsItsValues) {
  ASSERT_TRUE(OpenFile("out_of_range_707.qmx"));
  // The master window shows the group's blank head without writing it
  // into the record.
  const std::string before = SavedText();
  ASSERT_NE(OpenModule("QMX710"), nullptr);
  EXPECT_EQ(Master().OutGroup(2).MyName, "");
  EXPECT_EQ(SavedText(), before);
  QWidget* group = OpenGroup(2);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Shown(group, "txtDitherHz"), "0.00");
  EXPECT_EQ(Shown(group, "txtDitherAmp"), "150.0 %");
  ClickOK(group);
  ASSERT_FALSE(group->isVisible());
  EXPECT_FLOAT_EQ(Master().OutGroup(2).DitherHz, 0);
  EXPECT_EQ(SavedText(), before);
}

}  // namespace
