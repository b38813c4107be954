#include <gtest/gtest.h>

#include <algorithm>

#include "WorkAreaTestSupport.h"
#include "workspace/IconDrag.h"

using namespace qmx;
using qmx::test::WorkAreaTest;

TEST(IconDrag, PlacesSnapDownAndStayInsideTheArea) {
  struct Case {
    float icon, mouse, grab, expected;
  };
  // Area 19215 twips, icon 600: the far limit 18615 lies between grid points.
  const Case cases[] = {
      {130, 150, 100, 120},     // 180 snaps down, not to the nearest point (240)
      {250, 110, 100, 240},     // 260
      {240, 100, 100, 240},     // on a grid point it stays
      {120, 20, 100, 0},        // 40 snaps to 0
      {60, 10, 100, 0},         // -30: below the edge, held at 0
      {18000, 900, 100, 18615}, // past the far edge: area less icon, not snapped again
      {18600, 100, 100, 18600}, // the last grid point inside the limit
  };
  for (const auto& c : cases)
    EXPECT_EQ(IconDrag::Place(c.icon, c.mouse, c.grab, 19215, 600), c.expected)
        << c.icon << " " << c.mouse;
  EXPECT_EQ(IconDrag::SnapDown(-10), -120);
  EXPECT_EQ(IconDrag::SnapDown(119.9f), 0);
}

TEST_F(WorkAreaTest, DraggingMovesIconLabelAndModuleFromGridPointToGridPoint) {
  const std::string key = AddAt("mnuAddQMX722", 130, 250);
  const int i = IconOf(key);
  ASSERT_GE(i, 0);
  Control& icon = p->Ctl("IconObj", i);
  Control& label = p->Ctl("IconLbl", i);
  EXPECT_EQ(icon.Left, 130);

  // Grab the icon at (100, 100) and move the pointer 50 right and 10 down.
  Mouse("MouseDown", i, 1, 100, 100);
  EXPECT_EQ(p->DragArmed, -1);
  Mouse("MouseMove", i, 1, 150, 110);
  EXPECT_EQ(icon.Left, 120);
  EXPECT_EQ(icon.Top, 240);
  EXPECT_EQ(label.Left + label.Width / 2, icon.Left + icon.Width / 2);
  EXPECT_EQ(label.Top, icon.Top + icon.Height + 30);
  ModuleWindow* w = p->colIcons.Item(key);
  EXPECT_EQ(w->MyLeft, 120);
  EXPECT_EQ(w->MyTop, 240);

  // Far past the top left corner, then past the bottom right one.
  Mouse("MouseMove", i, 1, -5000, -5000);
  EXPECT_EQ(icon.Left, 0);
  EXPECT_EQ(icon.Top, 0);
  Mouse("MouseMove", i, 1, 40000, 40000);
  EXPECT_EQ(icon.Left, 19215 - icon.Width);
  EXPECT_EQ(icon.Top, 15375 - icon.Height);
  EXPECT_EQ(w->MyTop, 15375 - icon.Height);

  // Only a move with the left button alone, between down and up, drags.
  Mouse("MouseMove", i, 2, -5000, -5000);
  Mouse("MouseMove", i, 3, -5000, -5000);
  EXPECT_EQ(icon.Left, 19215 - icon.Width);
  Mouse("MouseUp", i, 1, 0, 0);
  EXPECT_EQ(p->DragArmed, 0);
  Mouse("MouseMove", i, 1, -5000, -5000);
  EXPECT_EQ(icon.Left, 19215 - icon.Width);

  // Saving after the drag keeps the new place.
  const std::string text = p->Build_Save_Text();
  EXPECT_NE(text.find(".MyTop   = " + std::to_string(15375 - icon.Height) + "\r\n"),
            std::string::npos);
}

TEST_F(WorkAreaTest, MenusClickAndFocus) {
  // A right-button press on the empty area remembers the point and opens
  // the work-area menu; a left one only remembers the point.
  EventArgs e;
  e.Button = 1;
  e.X = 600;
  e.Y = 700;
  p->Raise("WorkArea_MouseDown", e);
  EXPECT_EQ(p->NewIconLeft, 600);
  EXPECT_EQ(p->NewIconTop, 700);
  EXPECT_TRUE(popups.empty());
  e.Button = 2;
  p->Raise("WorkArea_MouseDown", e);
  EXPECT_EQ(popups, std::vector<std::string>{"mnuRightClick"});

  // Master and Always have no icon menu.
  popups.clear();
  IconMenu(IconOf("QMX710"));
  IconMenu(IconOf("Always"));
  EXPECT_TRUE(popups.empty());

  // A module's menu offers only Delete; a logic sequence's all of it.
  const int module = IconOf(AddAt("mnuAddQMX741", 0, 0));
  popups.clear();
  IconMenu(module);
  EXPECT_EQ(popups, std::vector<std::string>{"mnuIconRightClick"});
  EXPECT_EQ(p->MenuIconIndex, module);
  auto visible = [&] {
    std::vector<std::string> v;
    for (const auto& c : p->Controls())
      if (c->Container == "mnuIconRightClick" && c->Visible) v.push_back(c->Caption);
    return v;
  };
  EXPECT_EQ(visible(), std::vector<std::string>{"Delete"});
  const int logic = IconOf(AddAt("mnuAddLogic", 0, 0));
  IconMenu(logic);
  EXPECT_EQ(visible(), (std::vector<std::string>{
                           "Copy", "Delete", "-", "Remove from Group", "Add To Group 1",
                           "Add To Group 2", "Add To Group 3", "Add To Group 4", "Add To Group 5",
                           "Add To Group 6", "Add To Group 7", "Add To Group 8", "Add To Group 9"}));
  EXPECT_FALSE(p->Ctl("mnuGroupRemove").Enabled);
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(p->Ctl("mnuGroupAdd", n).Enabled);

  // A click gives a never-saved project the default path.
  p->ProjectPath.clear();
  EventArgs c;
  c.Index = module;
  p->Raise("IconObj_Click", c);
  EXPECT_EQ(p->ProjectPath, Path("QLM Products/Corvane 700/Programs/myproject"));

  // Typing on the work area goes into the access-word box.
  p->Raise("WorkArea_GotFocus");
  EXPECT_EQ(p->Focus(), &p->Ctl("Password"));
}

TEST_F(WorkAreaTest, DoubleClickClosesAndReopensTheModuleWindow) {
  const std::string key = AddAt("mnuAddQMX750", 240, 240);
  ModuleWindow* w = p->colIcons.Item(key);
  int unloads = 0;
  w->On("Form_Unload", [&](EventArgs&) { ++unloads; });
  EventArgs e;
  e.Index = IconOf(key);
  p->Raise("IconObj_DblClick", e);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(unloads, 1);
  p->Raise("IconObj_DblClick", e);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(unloads, 2);
  fake.Shown.erase(std::remove(fake.Shown.begin(), fake.Shown.end(), "frmProgress"),
                   fake.Shown.end());
  EXPECT_EQ(fake.Shown, (std::vector<std::string>{"frmObjQMX750", "frmObjQMX750"}));
}

TEST_F(WorkAreaTest, DeleteRemovesModuleIconAndLabelWithoutAsking) {
  const std::string keep = AddAt("mnuAddQMX745", 120, 120);
  const std::string gone = AddAt("mnuAddQMX66", 1200, 120);
  const int i = IconOf(gone);
  IconMenu(i);
  p->Raise("mnuDeleteIcon_Click");
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", keep}));
  EXPECT_FALSE(p->Has("IconObj", i));
  EXPECT_FALSE(p->Has("IconLbl", i));
  EXPECT_EQ(p->Build_Save_Text().find("QMX-66"), std::string::npos);
  // The kept Virtual Display no longer points at the unloaded label, and it
  // can be added again.
  EXPECT_EQ(p->SingleWindow(ModuleKind::QMX66)->DescPointer, nullptr);
  const std::string again = AddAt("mnuAddQMX66", 0, 0);
  EXPECT_EQ(p->Ctl("IconLbl", IconOf(again)).Caption, "Virtual Display");
  EXPECT_EQ(p->colIcons.Item(again), p->SingleWindow(ModuleKind::QMX66).get());
}
