// The screen icon workspace over a small item record of its own: keys and
// icon indexes, add and paste places, dragging on the grid with the
// settings-strip rule and the clamps, copy, delete, editors and the hooks.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "base/forms/Form.h"
#include "base/text/TextConv.h"
#include "base/text/clsLine.h"
#include "modules/textdisplays/ScreenIconWorkspace.h"

namespace qmx::test {
namespace {

// An item as the workspace needs it; its block is "Begin Thing" .. "End Thing".
struct Thing {
  float Top = 0, Left = 0;
  std::string MyName;
  int16_t IconIndex = 0;
  bool EditorOpen = false;
  int Unloads = 0;
  void UnloadForm() {
    EditorOpen = false;
    IconIndex = 0;
    ++Unloads;
  }
  std::string Data_Save() const {
    return "   Begin Thing\r\n      .Name = " + MyName + "\r\n   End Thing\r\n";
  }
  void Data_Load(clsLine& line) {
    if (line.LeftStr() == ".Name") MyName = line.RightStr();
    if (line.LeftStr() == ".Size") {
      double v = 0;
      if (!TextConv::TryParseNumber(line.RightStr(), v)) throw std::runtime_error("\".Size\" needs a number");
    }
  }
};

class ThingWindow : public Form, public ScreenIconWorkspace<Thing> {
 public:
  explicit ThingWindow(IconWorkspaceSettings s) : Form("frmThings"), ScreenIconWorkspace<Thing>(*this, s) {
    BuildWorkspaceControls();
    RegisterWorkspaceHandlers();
    OpenEditor = [this](Thing& t, Control& label) {
      opened.push_back({&t, &label});
      t.EditorOpen = true;
    };
  }
  std::vector<std::pair<Thing*, Control*>> opened;
};

IconWorkspaceSettings ScreenSettings() {
  IconWorkspaceSettings s;
  s.ClipboardTag = "ThingClipboard";
  s.BlockName = "Thing";
  s.ItemNoun = "thing";
  return s;
}

class WorkspaceCoreTest : public ::testing::Test {
 protected:
  void SetUp() override { w = std::make_unique<ThingWindow>(ScreenSettings()); }
  // A right-button release on the free work area, then a menu item.
  void At(float x, float y, const char* item) {
    w->WorkArea_MouseUp(2, x, y);
    w->Raise(std::string(item) + "_Click");
  }
  void OnIcon(int16_t icon, const char* item) {
    w->IconObj_MouseDown(icon, 2, 10, 10);
    w->IconObj_MouseUp(icon, 2, 10, 10);
    w->Raise(std::string(item) + "_Click");
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (int i = 0; i < w->ItemCount(); ++i) out.push_back(w->ItemAt(i).MyName);
    return out;
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> out;
    for (int i = 0; i < w->ItemCount(); ++i) out.push_back(w->ItemKey(i));
    return out;
  }
  FakePlatform fake;
  std::unique_ptr<ThingWindow> w;
};

TEST_F(WorkspaceCoreTest, ControlsAndMenus) {
  EXPECT_EQ(w->Ctl("WorkArea").Width, 19200);
  EXPECT_EQ(w->Ctl("WorkArea").Height, 14400);
  EXPECT_EQ(w->Ctl("IconObj", 0).Width, 960);
  EXPECT_EQ(w->Ctl("IconObj", 0).Height, 675);
  EXPECT_FALSE(w->Ctl("IconObj", 0).Visible);
  EXPECT_EQ(w->Ctl("IconLbl", 0).FontName, "Arial");
  EXPECT_EQ(w->Ctl("IconLbl", 0).FontSize, 9.75);
  EXPECT_EQ(w->Ctl("mnuAddScreen").Caption, "Add Screen");
  EXPECT_EQ(w->Ctl("mnuDash").Caption, "-");
  EXPECT_EQ(w->Ctl("mnuPasteScreen").Caption, "Paste Screen");
  EXPECT_EQ(w->Ctl("mnuCopyScreen").Caption, "Copy");
  EXPECT_EQ(w->Ctl("mnuDeleteIcon").Caption, "Delete");
  EXPECT_TRUE(w->UnknownHandlers().empty());

  IconWorkspaceSettings m = ScreenSettings();
  m.AddCaption = "Add Message";
  m.PasteCaption = "Paste Message";
  m.ItemWord = "Msg";
  m.IconWidth = 1065;
  m.IconHeight = 360;
  ThingWindow messages(m);
  EXPECT_EQ(messages.Ctl("mnuAddScreen").Caption, "Add Message");
  EXPECT_EQ(messages.Ctl("mnuPasteScreen").Caption, "Paste Message");
  messages.WorkArea_MouseUp(2, 5000, 5000);
  messages.Raise("mnuAddScreen_Click");
  EXPECT_EQ(messages.ItemAt(0).MyName, "Msg1");
  EXPECT_EQ(messages.ItemAt(0).Top, 5000 - 180);
  EXPECT_EQ(messages.ItemAt(0).Left, 5000 - 532.5f);
}

TEST_F(WorkspaceCoreTest, DeletedIndexesComeBackOnlyAfterReloading) {
  At(1000, 2000, "mnuAddScreen");
  At(3000, 2000, "mnuAddScreen");
  At(5000, 2000, "mnuAddScreen");
  OnIcon(2, "mnuDeleteIcon");
  EXPECT_FALSE(w->Has("IconObj", 2));
  EXPECT_FALSE(w->Has("IconLbl", 2));
  At(7000, 2000, "mnuAddScreen");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Screen1", "Screen3", "Screen4"}));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Key1", "Key3", "Key4"}));
  EXPECT_EQ(w->ItemAt(2).IconIndex, 4);
  EXPECT_EQ(w->NextIconIndex, 5);

  // Loading the window again numbers the icons 1 to 3; the next one is 4
  // again, and so is its name.
  w->Load_Icons();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"Key1", "Key2", "Key3"}));
  EXPECT_EQ(w->Ctl("IconLbl", 3).Caption, "Screen4");
  EXPECT_FALSE(w->Has("IconObj", 4));
  At(9000, 2000, "mnuAddScreen");
  EXPECT_EQ(w->ItemAt(3).MyName, "Screen4");
  EXPECT_EQ(w->ItemKey(3), "Key4");
}

TEST_F(WorkspaceCoreTest, ItemsReadFromAFileGetIconsAtTheNextLoad) {
  Thing& a = w->AppendUnkeyed();
  a.MyName = "Main";
  a.Top = -300;  // kept as stored: no clamping, no snapping
  a.Left = 1234.5f;
  EXPECT_EQ(w->ItemKey(0), "");
  EXPECT_FALSE(w->Has("IconObj", 1));
  w->Load_Icons();
  EXPECT_EQ(w->ItemKey(0), "Key1");
  EXPECT_EQ(w->Ctl("IconObj", 1).Top, -300);
  EXPECT_EQ(w->Ctl("IconObj", 1).Left, 1235);
  EXPECT_EQ(a.Top, -300);
  EXPECT_EQ(w->Ctl("IconLbl", 1).Caption, "Main");
  EXPECT_EQ(w->NextIconIndex, 2);

  // A window that raises stored negative tops (the J1939 window).
  IconWorkspaceSettings s = ScreenSettings();
  s.RaiseNegativeTopOnLoad = true;
  ThingWindow j(s);
  j.AppendUnkeyed().Top = -300;
  j.Load_Icons();
  EXPECT_EQ(j.ItemAt(0).Top, 0);
}

TEST_F(WorkspaceCoreTest, AddCentresOnTheClickAndPasteTakesTheClickPoint) {
  // Before any click the point is 0, 0.
  w->Raise("mnuAddScreen_Click");
  EXPECT_EQ(w->ItemAt(0).Top, 0);
  EXPECT_EQ(w->ItemAt(0).Left, 0);
  At(100, 150, "mnuAddScreen");
  EXPECT_EQ(w->ItemAt(1).Top, 0);
  EXPECT_EQ(w->ItemAt(1).Left, 0);
  At(3000, 2000, "mnuAddScreen");
  EXPECT_EQ(w->ItemAt(2).Top, 2000 - 337.5f);
  EXPECT_EQ(w->ItemAt(2).Left, 3000 - 480);
  EXPECT_TRUE(fake.MessageTexts().empty());

  fake.SetClipboardText("ThingClipboard\r\n" + w->ItemAt(0).Data_Save());
  At(100, 150, "mnuPasteScreen");
  ASSERT_EQ(w->ItemCount(), 4);
  EXPECT_EQ(w->ItemAt(3).Top, 150);
  EXPECT_EQ(w->ItemAt(3).Left, 100);
  EXPECT_EQ(w->ItemAt(3).MyName, "Screen1");  // a paste may repeat a name
  EXPECT_EQ(w->ItemKey(3), "Key4");
  // The label is centred 30 twips under its icon.
  const Control& icon = w->Ctl("IconObj", 4);
  const Control& label = w->Ctl("IconLbl", 4);
  EXPECT_EQ(label.Top, 150 + 675 + 30);
  EXPECT_EQ(label.Left, icon.Left + 480 - label.Width / 2);
  EXPECT_GT(label.Width, 0);
}

TEST_F(WorkspaceCoreTest, PasteOffersAndTakesOnlyAWholeRecordOfItsOwnTag) {
  w->WorkArea_MouseUp(2, 10, 10);
  EXPECT_FALSE(w->Ctl("mnuPasteScreen").Visible);
  EXPECT_FALSE(w->Ctl("mnuDash").Visible);
  EXPECT_EQ(fake.PopupMenus.back(), "frmThings.mnuRightClick");
  fake.SetClipboardText("OtherClipboard\r\n   Begin Thing\r\n   End Thing\r\n");
  At(10, 10, "mnuPasteScreen");
  EXPECT_FALSE(w->Ctl("mnuPasteScreen").Visible);
  EXPECT_EQ(w->ItemCount(), 0);

  const std::string bad[] = {
      "\r\n   Begin Thing\r\n      .Size = big\r\n   End Thing\r\n",
      "\r\n      .Name = NoBlock\r\n",
      "\r\n   Begin Thing\r\n      .Name = Cut\r\n",
  };
  for (const auto& text : bad) {
    fake.Messages.clear();
    fake.SetClipboardText("ThingClipboard" + text);
    At(10, 10, "mnuPasteScreen");
    EXPECT_TRUE(w->Ctl("mnuPasteScreen").Visible);
    EXPECT_EQ(w->ItemCount(), 0);
    ASSERT_EQ(fake.Messages.size(), 1u);
    EXPECT_EQ(fake.Messages[0].Text.rfind("The clipboard does not hold a thing that can be pasted: ", 0), 0u)
        << fake.Messages[0].Text;
  }
  EXPECT_EQ(w->NextIconIndex, 1);
}

TEST_F(WorkspaceCoreTest, DraggingSnapsClampsAndKeepsOutOfTheSettingsStrip) {
  At(2000 + 480, 2000 + 337.5f, "mnuAddScreen");  // top 2000, left 2000
  Thing& t = w->ItemAt(0);
  ASSERT_EQ(t.Top, 2000);
  ASSERT_EQ(t.Left, 2000);
  w->IconObj_MouseDown(1, 1, 300, 200);
  w->IconObj_MouseMove(1, 1, 350, 330);  // 2000 + 130 and 2000 + 50 snap to 2040
  EXPECT_EQ(t.Top, 2040);
  EXPECT_EQ(t.Left, 2040);
  EXPECT_EQ(w->Ctl("IconObj", 1).Top, 2040);
  EXPECT_EQ(w->Ctl("IconLbl", 1).Top, 2040 + 675 + 30);
  // Up and left: the top stops at 900 while the left is below 8640.
  w->IconObj_MouseMove(1, 1, -5000, -5000);
  EXPECT_EQ(t.Top, 900);
  EXPECT_EQ(t.Left, 0);
  // Past the right and bottom edges the icon stays wholly on the work area.
  w->IconObj_MouseMove(1, 1, 40000, 40000);
  EXPECT_EQ(t.Top, 14400 - 675);
  EXPECT_EQ(t.Left, 19200 - 960);
  // From a left of 8640 or more the same icon reaches the top.
  w->Ctl("IconObj", 1).Left = 8640;
  w->IconObj_MouseMove(1, 1, 300, -20000);
  EXPECT_EQ(t.Top, 0);
  EXPECT_EQ(t.Left, 8640);
  // One grid step left of 8640 puts it back under the strip.
  w->IconObj_MouseMove(1, 1, 300 - 120, 200);
  EXPECT_EQ(t.Left, 8520);
  EXPECT_EQ(t.Top, 900);

  // Releasing the left button ends the drag: moves no longer move it.
  w->IconObj_MouseUp(1, 1, 0, 0);
  EXPECT_FALSE(w->Dragging);
  EXPECT_EQ(w->DragIcon, -1);
  w->IconObj_MouseMove(1, 1, 5000, 5000);
  EXPECT_EQ(t.Top, 900);
  // The right button drags too, and its release opens the icon menu.
  w->IconObj_MouseDown(1, 2, 0, 0);
  w->IconObj_MouseMove(1, 2, 1200, 2400);
  EXPECT_EQ(t.Left, 8520 + 1200);
  EXPECT_EQ(t.Top, 3240);  // 900 + 2400 snaps down to the grid
  w->IconObj_MouseUp(1, 2, 0, 0);
  EXPECT_EQ(w->SelectedIcon, 1);
  EXPECT_EQ(fake.PopupMenus.back(), "frmThings.mnuIconRightClick");

  // Without the rule (the J1939 window) the top reaches 0 anywhere.
  IconWorkspaceSettings s = ScreenSettings();
  s.SettingsStripRule = false;
  ThingWindow j(s);
  j.WorkArea_MouseUp(1, 3000, 3000);
  j.Raise("mnuAddScreen_Click");
  j.IconObj_MouseDown(1, 1, 0, 0);
  j.IconObj_MouseMove(1, 1, -20000, -20000);
  EXPECT_EQ(j.ItemAt(0).Top, 0);
  EXPECT_EQ(j.ItemAt(0).Left, 0);
}

TEST_F(WorkspaceCoreTest, CopyDeleteAndOpenReachTheEditors) {
  At(3000, 3000, "mnuAddScreen");
  At(6000, 3000, "mnuAddScreen");
  EventArgs dbl;
  dbl.Index = 2;
  w->Raise("IconObj_DblClick", dbl);
  ASSERT_EQ(w->opened.size(), 1u);
  EXPECT_EQ(w->opened[0].first, &w->ItemAt(1));
  EXPECT_EQ(w->opened[0].second, &w->Ctl("IconLbl", 2));
  // No icon of that index: nothing opens.
  w->Open_Item(0);
  w->Open_Item(7);
  EXPECT_EQ(w->opened.size(), 1u);

  // Copy closes the item's editor before the record goes on the clipboard.
  OnIcon(2, "mnuCopyScreen");
  EXPECT_FALSE(w->ItemAt(1).EditorOpen);
  EXPECT_EQ(fake.GetClipboardText(), "ThingClipboard\r\n   Begin Thing\r\n      .Name = Screen2\r\n   End Thing\r\n");
  // Delete closes it too, without a question.
  w->ItemAt(0).EditorOpen = true;
  int deletedUnloads = 0;
  w->EditorsClosed = [&] { deletedUnloads = w->ItemAt(0).Unloads; };
  OnIcon(1, "mnuDeleteIcon");
  EXPECT_EQ(deletedUnloads, 1);  // the record was closed before it went
  EXPECT_EQ(w->ItemCount(), 1);
  EXPECT_EQ(w->ItemAt(0).MyName, "Screen2");
  EXPECT_TRUE(fake.Messages.empty());
  // Closing the window closes every editor.
  w->ItemAt(0).EditorOpen = true;
  w->Unload_Editors();
  EXPECT_FALSE(w->ItemAt(0).EditorOpen);
}

TEST_F(WorkspaceCoreTest, TheLimitAndRenumberHooks) {
  int renumbered = 0;
  w->Renumber = [&] { ++renumbered; };
  w->MayAdd = [&] { return w->ItemCount() < 2; };
  At(3000, 3000, "mnuAddScreen");
  At(5000, 3000, "mnuAddScreen");
  At(7000, 3000, "mnuAddScreen");  // refused
  EXPECT_EQ(w->ItemCount(), 2);
  EXPECT_EQ(renumbered, 2);
  fake.SetClipboardText("ThingClipboard\r\n" + w->ItemAt(0).Data_Save());
  At(100, 100, "mnuPasteScreen");  // refused
  EXPECT_EQ(w->ItemCount(), 2);
  OnIcon(1, "mnuDeleteIcon");
  EXPECT_EQ(renumbered, 3);
  At(100, 100, "mnuPasteScreen");
  EXPECT_EQ(renumbered, 4);
  // A caption change places the label and renumbers.
  w->Ctl("IconLbl", 2).Caption = "A much longer name";
  EventArgs e;
  e.Index = 2;
  w->Raise("IconLbl_Change", e);
  EXPECT_EQ(renumbered, 5);
  const Control& label = w->Ctl("IconLbl", 2);
  EXPECT_EQ(label.Left, w->Ctl("IconObj", 2).Left + 480 - label.Width / 2);
}

TEST_F(WorkspaceCoreTest, ScrollBarsMoveTheWorkArea) {
  Control& border = w->Add(ControlKind::PictureBox, "BorderPic");
  border.Width = 6000;
  border.Height = 4000;
  EventArgs size;
  size.X = 400;
  size.Y = 300;
  w->Raise("Form_Resize", size);
  EXPECT_TRUE(w->Ctl("VScroll").Visible);
  EXPECT_TRUE(w->Ctl("HScroll").Visible);
  w->Ctl("VScroll").SetValue(200);
  EXPECT_EQ(w->Ctl("WorkArea").Top, -200 * 15);
  w->Ctl("HScroll").SetValue(100);
  EXPECT_EQ(w->Ctl("WorkArea").Left, -100 * 15);
}

}  // namespace
}  // namespace qmx::test
