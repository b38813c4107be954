// The icon work area on screen (offscreen) under the generic form renderer:
// a window's settings strip lies on the work area, a right click adds an
// item through the pop-up menu, a drag moves its icon on the grid, a double
// click asks for its editor, the scroll bars move the area.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <memory>

#include "ui/GuiEvents.h"
#include "base/forms/Form.h"
#include "base/text/clsLine.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "modules/textdisplays/ScreenIconWorkspace.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"

namespace qmx::test {
namespace {

struct Item {
  float Top = 0, Left = 0;
  std::string MyName;
  void UnloadForm() {}
  std::string Data_Save() const { return "   Begin Item\r\n   End Item\r\n"; }
  void Data_Load(clsLine&) {}
};

class ItemWindow : public Form, public ScreenIconWorkspace<Item> {
 public:
  ItemWindow() : Form("frmWorkspaceWidgetTest"), ScreenIconWorkspace<Item>(*this, IconWorkspaceSettings{}) {
    Width = 9000;
    Height = 7000;
    BuildWorkspaceControls();
    RegisterWorkspaceHandlers();
    Control& strip = Add(ControlKind::TextBox, "txtStrip");
    strip.Container = "WorkArea";
    strip.Left = 600;
    strip.Top = 150;
    strip.Width = 1500;
    strip.Height = 300;
    OpenEditor = [this](Item& item, Control&) { opened = &item; };
  }
  Item* opened = nullptr;
};

TEST(WorkspaceWidgetTest, TheWorkAreaHoldsTheStripAndDrivesTheWorkspace) {
  ui::QtPlatform qp;
  ui::IconWorkAreaWidget::Register("frmWorkspaceWidgetTest");
  ItemWindow w;
  ui::FormView view(w);
  view.resize(600, 460);
  view.show();
  QApplication::processEvents();
  auto* area = view.findChild<ui::IconWorkAreaWidget*>("WorkArea");
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->size(), QSize(1280, 960));
  // The strip's box lies on the work area.
  auto* strip = Child<QLineEdit>(&view, "txtStrip");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->parentWidget(), area);
  EXPECT_EQ(strip->geometry(), QRect(40, 10, 100, 20));

  ChooseFromMenu(area, QPoint(200, 200), "Add Screen");
  ASSERT_EQ(w.ItemCount(), 1);
  EXPECT_EQ(w.ItemAt(0).MyName, "Screen1");
  EXPECT_EQ(w.ItemAt(0).Top, 3000 - 337.5f);
  EXPECT_EQ(w.ItemAt(0).Left, 3000 - 480);
  const QRect icon = area->IconRect(1);
  EXPECT_EQ(area->IconAt(icon.center()), 1);

  // A drag 16 pixels (240 twips) right and down.
  Drag(area, icon.center(), icon.center() + QPoint(16, 16));
  EXPECT_EQ(w.ItemAt(0).Left, std::floor((2520 + 240) / 120.0) * 120);
  EXPECT_EQ(w.ItemAt(0).Top, std::floor((2662.5 + 240) / 120.0) * 120);
  DoubleClick(area, area->IconRect(1).center());
  EXPECT_EQ(w.opened, &w.ItemAt(0));
}

}  // namespace
}  // namespace qmx::test
