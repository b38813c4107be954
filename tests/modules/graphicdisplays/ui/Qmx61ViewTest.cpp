// The QMX61 and QMX62 windows on screen (offscreen), driven with mouse and
// key events on the rendered widgets: opened from their icons on the
// project's work area, a screen added through the work area's menu, its
// editor opened with a double click, a field typed, the editor closed and
// opened again with the value kept; the QMX61's input dialog with Cancel
// dropping and OK keeping what was typed. With QMX_SCREENSHOT_DIR set, the
// windows are saved as pictures. The QMX61's pinout sheet is printed to a
// PDF (the file QMX_PRINT_PDF names, if set) and read back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "ui/GuiEvents.h"
#include "PdfText.h"
#include "base/forms/Platform.h"
#include "base/ui/QtPlatform.h"
#include "modules/graphicdisplays/frmObjQMX61.h"
#include "modules/graphicdisplays/frmObjQMX62.h"
#include "modules/graphicdisplays/frmQMX61_inputs.h"
#include "modules/graphicdisplays/ui/PendantDisplayViews.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"
#include "modules/textdisplays/ui/TextDisplayViews.h"
#include "ui/Screenshot.h"
#include "ui/ShownProject.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaView.h"
#include "workspace/ui/WorkAreaWidget.h"

namespace qmx::test {
namespace {

using ui::IconWorkAreaWidget;

class PendantViewTest : public ShownProjectTest {
 protected:
  void SetUp() override {
    ui::TextDisplayViews::Register();
    ui::PendantDisplayViews::Register();
    dir = std::filesystem::temp_directory_path() / ("qmx_pendant_ui_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    frmQMX61_inputs& d = frmQMX61_inputs::Instance();
    if (d.IsOpen()) d.cmdCancel_Click();
    view.reset();
    project.reset();
    std::filesystem::remove_all(dir);
  }

  void Open(const std::string& sections) { ShowProject("PENDANT.QMX", sections); }

  // Opens the module window of the project's first icon of a kind with a
  // double click on that icon.
  QWidget* OpenModule(ModuleWindow*& window, ModuleKind kind) {
    int icon = -1;
    window = nullptr;
    for (const auto& [i, tag] : project->IconTag) {
      ModuleWindow* w = project->colIcons.Item(tag);
      if (w && w->Kind == kind && project->Ctl("IconObj", i).Visible) {
        icon = i;
        window = w;
      }
    }
    EXPECT_GE(icon, 0);
    if (icon < 0) return nullptr;
    DoubleClick(view->WorkArea(), view->WorkArea()->IconRect(icon).center());
    QWidget* shown = qp.WindowOf(*window);
    EXPECT_TRUE(shown && shown->isVisible());
    return shown;
  }

  // Opens a screen's editor with a double click on its icon.
  QWidget* OpenEditor(QWidget* module, clsQMX60& screen, int icon) {
    auto* work = module->findChild<IconWorkAreaWidget*>("WorkArea");
    DoubleClick(work, work->IconRect(icon).center());
    EXPECT_NE(screen.FormPointer, nullptr);
    if (!screen.FormPointer) return nullptr;
    QWidget* editor = qp.WindowOf(*screen.FormPointer);
    EXPECT_TRUE(editor && editor->isVisible());
    return editor;
  }

  // Adds a screen through the work area's menu, opens its editor, types a
  // name, closes the editor and opens it again: the name stays.
  void AddAndEditAScreen(QWidget* module, PendantDisplayWindow& w, const char* editorTitle) {
    auto* work = module->findChild<IconWorkAreaWidget*>("WorkArea");
    ASSERT_NE(work, nullptr);
    ChooseFromMenu(work, QPoint(300, 200), "Add Screen");
    ASSERT_EQ(w.ScreenCount(), 1);
    EXPECT_EQ(w.Screen(0).MyName, "Screen1");
    EXPECT_EQ(w.Screen(0).Top, 3000 - 337.5f);
    EXPECT_EQ(w.Screen(0).Left, 4500 - 480);
    QWidget* editor = OpenEditor(module, w.Screen(0), 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), editorTitle);
    auto* name = Child<QLineEdit>(editor, "txtName");
    ASSERT_NE(name, nullptr);
    Focus(name);
    TypeText(name, "Status");
    EXPECT_EQ(w.Screen(0).MyName, "Status");
    EXPECT_EQ(w.Ctl("IconLbl", 1).Caption, "Status");
    editor->close();
    QApplication::processEvents();
    EXPECT_EQ(w.Screen(0).FormPointer, nullptr);
    editor = OpenEditor(module, w.Screen(0), 1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Child<QLineEdit>(editor, "txtName")->text(), "Status");
    editor->close();
    QApplication::processEvents();
  }

};

const char* kSection61 =
    "Begin QMX-61\r\n\r\n   .MyName  = Panel\r\n   .Node    = 12\r\n   .MyTop   = 1200\r\n"
    "   .MyLeft  = 2400\r\n   .MyBus   = 0\r\n\r\nEnd QMX-61\r\n\r\n";

TEST_F(PendantViewTest, QMX61WindowScreensAndInputDialog) {
  Open(kSection61);
  dynamic_cast<frmObjQMX10*>(project->Doc().Master())->ProgramName = "Crane_v2";
  ModuleWindow* m = nullptr;
  QWidget* module = OpenModule(m, ModuleKind::QMX61);
  auto* w = dynamic_cast<frmObjQMX61*>(m);
  ASSERT_TRUE(module && w);
  EXPECT_EQ(module->windowTitle(), "QMX61: Panel");
  // The settings strip lies on the work area.
  auto* work = module->findChild<IconWorkAreaWidget*>("WorkArea");
  ASSERT_NE(work, nullptr);
  auto* name = Child<QLineEdit>(module, "txtName");
  auto* node = Child<QDoubleSpinBox>(module, "txtNode");
  auto* bus = Child<QComboBox>(module, "ComboType");
  auto* setup = Child<QAbstractButton>(module, "cmdSetup");
  ASSERT_TRUE(name && node && bus && setup);
  EXPECT_EQ(name->parentWidget(), work);
  EXPECT_EQ(name->text(), "Panel");
  EXPECT_EQ(node->value(), 12);
  EXPECT_EQ(bus->currentText(), "CAN Bus");
  EXPECT_EQ(setup->text(), "Input Setup");

  AddAndEditAScreen(module, *w, "QMX61 Setup");
  Screenshot(module, "qmx61_window");

  // RS232 hides the Mac ID.
  Focus(bus);
  Key(bus, Qt::Key_Down);
  EXPECT_EQ(w->MyBus, 1);
  EXPECT_FALSE(node->isVisible());

  // The input dialog: typed and cancelled, nothing changes.
  Click(setup, setup->rect().center());
  frmQMX61_inputs& d = frmQMX61_inputs::Instance();
  QWidget* dialog = qp.WindowOf(d);
  ASSERT_TRUE(dialog && dialog->isVisible());
  EXPECT_EQ(dialog->windowTitle(), "QMX 61 Input Setup");
  auto* nameA = Child<QLineEdit>(dialog, "txtNameA");
  auto* cancel = Child<QAbstractButton>(dialog, "cmdCancel");
  auto* ok = Child<QAbstractButton>(dialog, "cmdAccept");
  auto* tabs = dialog->findChild<QTabBar*>();
  ASSERT_TRUE(nameA && cancel && ok && tabs);
  EXPECT_EQ(nameA->text(), "Input1A");
  Focus(nameA);
  nameA->selectAll();
  TypeText(nameA, "Start");
  EXPECT_EQ(nameA->text(), "Start");
  Click(cancel, cancel->rect().center());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(w->Input(0).MyName, "Input1A");

  // Typed on tab 1 and tab 3, then OK: both kept.
  Click(setup, setup->rect().center());
  dialog = qp.WindowOf(d);
  ASSERT_TRUE(dialog && dialog->isVisible());
  nameA = Child<QLineEdit>(dialog, "txtNameA");
  Focus(nameA);
  nameA->selectAll();
  TypeText(nameA, "Start");
  tabs = dialog->findChild<QTabBar*>();
  Click(tabs, tabs->tabRect(2).center());
  EXPECT_EQ(d.CurrentTab, 3);
  auto* nameB = Child<QLineEdit>(dialog, "txtNameB");
  EXPECT_EQ(nameB->text(), "Input3B");
  Focus(nameB);
  nameB->selectAll();
  TypeText(nameB, "Horn");
  auto* pin = Child<QLabel>(dialog, "lblPin", 2);
  ASSERT_NE(pin, nullptr);
  EXPECT_TRUE(pin->isVisible());
  EXPECT_EQ(pin->text(), "Pin 10");
  EXPECT_EQ(Child<QLabel>(dialog, "lblInputB", 2)->text(), "Input 3B    Horn");
  Screenshot(dialog, "qmx61_input_dialog");
  ok = Child<QAbstractButton>(dialog, "cmdAccept");
  Click(ok, ok->rect().center());
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(w->Input(0).MyName, "Start");
  EXPECT_EQ(w->Input(5).MyName, "Horn");

  // The pinout sheet as a PDF (the file QMX_PRINT_PDF names, else one of
  // the test's own), read back.
  const char* named = std::getenv("QMX_PRINT_PDF");
  const std::string pdf = named ? std::string(named) : (dir / "QMX61_PINOUT.PDF").string();
  std::filesystem::remove(pdf);
  qp.PdfOutput = pdf;
  w->Diagram_Print();
  qp.PdfOutput.clear();
  const std::vector<std::string> pages = PdfPages(pdf);
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> lines = PdfLines(pages[0]);
  auto has = [&](const std::string& text) {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  };
  for (const char* text : {"Program Name: Crane_v2", "QMX-61 Connector Pinouts", "Connector as seen from",
                           "the back of the QMX-61", "DT15-12PA", "Pin Assignments",
                           "1 Input 1A/1B Start (Sourcing)/ Input1B (Sinking)", "7 RS-232 (TXD)",
                           "10 INPUT 3A/3B Input3A (Sourcing)/ Horn (Sinking)", "12 INPUT 5A/5B"})
    EXPECT_TRUE(has(text)) << text << "\n" << pages[0];
  module->close();
  QApplication::processEvents();
}

TEST_F(PendantViewTest, QMX62WindowAndScreens) {
  Open("Begin QMX-62\r\n\r\n   .MyName  = Hand\r\n   .Node    = 62\r\n   .MyTop   = 1200\r\n"
       "   .MyLeft  = 4400\r\n   .MyBus   = 1\r\n\r\nEnd QMX-62\r\n\r\n");
  ModuleWindow* m = nullptr;
  QWidget* module = OpenModule(m, ModuleKind::QMX62);
  auto* w = dynamic_cast<frmObjQMX62*>(m);
  ASSERT_TRUE(module && w);
  EXPECT_EQ(module->windowTitle(), "QMX62: Hand");
  auto* name = Child<QLineEdit>(module, "txtName");
  ASSERT_NE(name, nullptr);
  AddAndEditAScreen(module, *w, "QMX62 Setup");
  // The pendant's name typed: the window's caption follows.
  Focus(name);
  name->selectAll();
  TypeText(name, "Pendant2");
  EXPECT_EQ(w->MyName, "Pendant2");
  EXPECT_EQ(module->windowTitle(), "QMX62: Pendant2");
  Screenshot(module, "qmx62_window");
  module->close();
  QApplication::processEvents();
  // Opened again, the screen's icon and the name are there.
  module = OpenModule(m, ModuleKind::QMX62);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(Child<QLineEdit>(module, "txtName")->text(), "Pendant2");
  EXPECT_EQ(w->Ctl("IconLbl", 1).Caption, "Status");
  module->close();
}

}  // namespace
}  // namespace qmx::test
