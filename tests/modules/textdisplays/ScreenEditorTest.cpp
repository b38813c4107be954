// The screen editor without a window: it edits its record in place, sets
// each variable row for its type, keeps the icon's label on the screen's
// name, removes spaces from names, redraws the test display, and changes the
// record by being opened only where a test value lies beyond its limits.
#include <gtest/gtest.h>

#include <algorithm>

#include "TextDisplayTestSupport.h"
#include "modules/textdisplays/ScreenEditors.h"
#include "modules/textdisplays/clsQMX60.h"
#include "modules/textdisplays/clsQMX65.h"
#include "modules/textdisplays/clsQMX66.h"
#include "modules/textdisplays/frmScreenSetup.h"

namespace qmx::test {
namespace {

const char* const kSpaces = "Space(s) are not allowed in names! I am removing them.";

// A form standing for the owner window: holds the icon's label and counts
// the label's Change events (the owner centres the label on each).
class Owner : public Form {
 public:
  Owner() : Form("owner") {
    Add(ControlKind::Label, "IconLbl", 1);
    On("IconLbl_Change", [this](EventArgs&) { ++labelChanges; });
  }
  Control& Label() { return Ctl("IconLbl", 1); }
  int labelChanges = 0;
};

class ScreenEditorTest : public ::testing::Test {
 protected:
  frmScreenSetup& Open(clsScreen& r) {
    frmScreenSetup& e = editors.Open(r, &owner.Label());
    return e;
  }
  FakePlatform fake;
  Owner owner;
  ScreenEditors editors;
};

// Opening changes a record only where a test value lies beyond its box's
// limits: the box holds the nearest limit and the record takes it, so that
// the box, the record and the test display show one value.
TEST_F(ScreenEditorTest, OpeningChangesNothing) {
  auto fill = [](clsQMX60& r, int32_t supply, int32_t unused) {
    // Values the boxes cannot show and a damaged type.
    r.MyName = "A_name_of_twenty_chr";
    r.Message = " Lead\r\nline two \r\n\r\n";
    r.x(0) = 50;
    r.y(0) = 9;
    r.VarType(1) = 3;  // "Supply V": its box takes 0 to 30
    r.Value(1) = supply;
    r.VarType(2) = 25;
    r.x(3) = 0;
    r.BtnValue(4) = -1;
    r.VarType(4) = 6;
    r.Value(5) = unused;  // "None": the box keeps its design limits 0 to 65535
  };
  // A test value beyond its type's limits is shown as stored: the box
  // brings it within them only when the user edits it.
  clsQMX60 r;
  fill(r, 100, -12);
  const std::string before = r.Data_Save();
  frmScreenSetup& e = Open(r);
  EXPECT_TRUE(e.IsLoaded());
  EXPECT_EQ(r.FormPointer, &e);
  EXPECT_EQ(r.Data_Save(), before);
  EXPECT_EQ(e.Ctl("txtValue", 1).Value(), 100);
  EXPECT_EQ(e.Ctl("txtValue", 5).Value(), -12);
  EXPECT_EQ(owner.labelChanges, 0);
  // The boxes show the record (the name box its first 16 characters, as
  // many as it holds); the damaged type selects no entry.
  EXPECT_EQ(e.Ctl("txtName").Text(), r.MyName.substr(0, 16));
  EXPECT_EQ(e.MessageText(), r.Message);
  EXPECT_EQ(e.Ctl("txtX", 0).Value(), 50);
  EXPECT_EQ(e.Ctl("lstType", 1).ListIndex(), 3);
  EXPECT_EQ(e.Ctl("txtValue", 1).Max, 30);
  EXPECT_EQ(e.Ctl("lstType", 2).ListIndex(), -1);
  EXPECT_EQ(e.Ctl("BtnValue", 4).Caption, "True");
  // Closing without an edit changes nothing either.
  e.Unload(0);
  EXPECT_EQ(r.FormPointer, nullptr);
  EXPECT_EQ(r.Data_Save(), before);
  EXPECT_TRUE(fake.Messages.empty());
}

TEST_F(ScreenEditorTest, EveryChangeGoesIntoTheRecordAtOnce) {
  clsQMX60 r;
  frmScreenSetup& e = Open(r);
  e.SetMessageText("Level\r\nTemp");
  EXPECT_EQ(r.Message, "Level\r\nTemp");
  e.Ctl("lstType", 0).SetListIndex(13);  // "0.1"
  e.Ctl("txtX", 0).SetValue(7);
  e.Ctl("txtY", 0).SetValue(2.5);  // halves go to the even neighbour
  e.Ctl("txtValue", 0).SetValue(123);
  EXPECT_EQ(r.VarType(0), 13);
  EXPECT_EQ(r.x(0), 7);
  EXPECT_EQ(r.y(0), 2);
  EXPECT_EQ(r.Value(0), 123);
  e.Ctl("lstType", 1).SetListIndex(12);  // "Yes (t), No"
  e.Ctl("txtX", 1).SetValue(18);
  e.Ctl("txtY", 1).SetValue(1);
  e.Ctl("BtnValue", 1).SetValue(1);
  EXPECT_EQ(r.BtnValue(1), -1);
  EXPECT_EQ(e.Ctl("BtnValue", 1).Caption, "Yes");
  EXPECT_EQ(e.Ctl("TestDisplay").Text(),
            "Level            Yes\r\n"
            "Temp    12.3        \r\n"
            "                    \r\n"
            "                    \r\n");
  EXPECT_EQ(e.TestDisplay().Cell(2, 12), '3');
}

TEST_F(ScreenEditorTest, EachTypeSetsItsRow) {
  clsQMX60 r;
  frmScreenSetup& e = Open(r);
  struct Case {
    int type;
    bool box, boxEnabled;
    double max;
    bool button;
    const char* on;
    const char* off;
  } cases[] = {
      {0, true, false, 0, false, "", ""},
      {1, true, true, 100, false, "", ""},
      {2, true, true, 65535, false, "", ""},
      {3, true, true, 30, false, "", ""},
      {13, true, true, 65535, false, "", ""},
      {16, true, true, 65535, false, "", ""},
      {4, false, false, 0, true, "T", "F"},
      {5, false, false, 0, true, "On", "Off"},
      {10, false, false, 0, true, "Remote", "Ground"},
      {11, false, false, 0, true, "Fwd/Rev", "Stop"},
      {17, false, false, 0, true, "STR$", "STR$"},
  };
  for (const auto& c : cases) {
    e.Ctl("lstType", 2).SetListIndex(c.type);
    const Control& box = e.Ctl("txtValue", 2);
    const Control& button = e.Ctl("BtnValue", 2);
    EXPECT_EQ(r.VarType(2), c.type);
    EXPECT_EQ(box.Visible, c.box) << c.type;
    EXPECT_EQ(button.Visible, c.button) << c.type;
    if (c.boxEnabled) {
      EXPECT_TRUE(box.Enabled) << c.type;
      EXPECT_EQ(box.Min, 0) << c.type;
      EXPECT_EQ(box.Max, c.max) << c.type;
    }
    if (c.box && !c.boxEnabled) {
      EXPECT_FALSE(box.Enabled) << c.type;
    }
    if (c.button) {
      EXPECT_EQ(e.OnCaption(2), c.on) << c.type;
      EXPECT_EQ(e.OffCaption(2), c.off) << c.type;
      EXPECT_TRUE(button.Enabled) << c.type;
    }
    for (const char* name : {"txtX", "txtY", "lblValue", "lblX", "lblY"})
      EXPECT_EQ(e.Ctl(name, 2).Enabled, c.type != 0) << name << " " << c.type;
    EXPECT_TRUE(e.Ctl("lblVar", 2).Enabled);
  }
}

TEST_F(ScreenEditorTest, TypeChangesKeepTheStoredTestValues) {
  clsQMX60 r;
  frmScreenSetup& e = Open(r);
  e.Ctl("lstType", 0).SetListIndex(5);
  e.Ctl("BtnValue", 0).SetValue(1);
  e.Ctl("lstType", 0).SetListIndex(6);  // another two-state type
  EXPECT_EQ(r.BtnValue(0), -1);
  EXPECT_EQ(e.Ctl("BtnValue", 0).Caption, "True");
  e.Ctl("lstType", 0).SetListIndex(2);
  e.Ctl("txtValue", 0).SetValue(4321);
  e.Ctl("lstType", 0).SetListIndex(4);
  e.Ctl("lstType", 0).SetListIndex(2);
  EXPECT_EQ(r.Value(0), 4321);
  EXPECT_EQ(r.BtnValue(0), -1);
  // A string variable still toggles its state.
  e.Ctl("lstType", 0).SetListIndex(17);
  e.Ctl("BtnValue", 0).SetValue(0);
  EXPECT_EQ(r.BtnValue(0), 0);
  EXPECT_EQ(e.Ctl("BtnValue", 0).Caption, "STR$");
}

TEST_F(ScreenEditorTest, NamesAreCleanedOfSpacesWhenTheirBoxIsLeft) {
  clsQMX60 r;
  r.MyName = "Main";
  frmScreenSetup& e = Open(r);
  Control& name = e.Ctl("txtName");
  // Each keystroke renames the record and the label, spaces included.
  name.SetText("My Screen");
  EXPECT_EQ(r.MyName, "My Screen");
  EXPECT_EQ(owner.Label().Caption, "My Screen");
  EXPECT_EQ(owner.labelChanges, 1);
  // Leaving the box removes them, with one message.
  e.Raise("txtName_LostFocus");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{kSpaces});
  EXPECT_EQ(name.Text(), "MyScreen");
  EXPECT_EQ(r.MyName, "MyScreen");
  EXPECT_EQ(owner.Label().Caption, "MyScreen");
  // One leading space goes; the name keeps 16 characters.
  name.SetText(" Lead");
  EXPECT_EQ(r.MyName, "Lead");
  name.SetText("ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(r.MyName, "ABCDEFGHIJKLMNOP");
  // Closing the editor commits nothing: a name typed with a space and not
  // left keeps it, with no message.
  name.SetText("Left Over");
  fake.Messages.clear();
  e.Unload(0);
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(r.MyName, "Left Over");
  EXPECT_EQ(owner.Label().Caption, "Left Over");
  EXPECT_EQ(r.FormPointer, nullptr);
}

TEST_F(ScreenEditorTest, NameKeysAreFiltered) {
  clsQMX60 r;
  frmScreenSetup& e = Open(r);
  struct Case {
    int key;
    bool passes;
  } cases[] = {{'a', true}, {'Z', true}, {'7', true}, {'_', true}, {' ', true},
               {'-', false}, {'.', false}, {'=', false}, {8, true}};
  for (const auto& c : cases) {
    EventArgs args;
    args.KeyAscii = c.key;
    e.RaiseFor("txtName", -1, "KeyPress", args);
    EXPECT_EQ(args.KeyAscii != 0, c.passes) << c.key;
  }
}

TEST_F(ScreenEditorTest, NameBoxSelectsOnFocusExceptOnTheSerialDisplay) {
  for (DisplayKind kind : {DisplayKind::QMX60, DisplayKind::QMX65, DisplayKind::QMX66}) {
    clsScreen r(kind);
    r.MyName = "Pumps";
    frmScreenSetup& e = Open(r);
    Control& name = e.Ctl("txtName");
    name.SelStart = 2;
    name.SelLength = 0;
    e.Raise("txtName_GotFocus");
    EXPECT_EQ(name.SelLength, kind == DisplayKind::QMX65 ? 0 : 5) << r.Family().EditorForm;
    // HighLight selects whatever the kind.
    e.HighLightName();
    EXPECT_EQ(e.Focus(), &name);
    EXPECT_EQ(name.SelStart, 0);
    EXPECT_EQ(name.SelLength, 5);
    e.Unload(0);
  }
}

TEST_F(ScreenEditorTest, EachKindHasItsDesign) {
  struct Case {
    DisplayKind kind;
    const char* caption;
    const char* frame;
    const char* valueLabel;
    int rows;
    int yMax;
    int variables;
  } cases[] = {
      {DisplayKind::QMX60, "QMX 60 Setup", "QMX 60  Display", "Test Value", 4, 4, 12},
      {DisplayKind::QMX65, "QMX 65 Setup", "2x24 (Test Display)", "Test", 2, 2, 4},
      {DisplayKind::QMX66, "Virtual Display Setup", "10x40 (Test Display)", "Test", 10, 10, 20},
  };
  for (const auto& c : cases) {
    clsScreen r(c.kind);
    frmScreenSetup& e = Open(r);
    EXPECT_EQ(e.Caption, c.caption);
    EXPECT_EQ(e.TestFrame().Caption, c.frame);
    EXPECT_EQ(e.ArrayIndexes("lstType").size(), static_cast<std::size_t>(c.variables));
    EXPECT_EQ(e.Ctl("lblVar", c.variables - 1).Caption, "V" + std::to_string(c.variables));
    EXPECT_EQ(e.Ctl("lblValue", 0).Caption, c.valueLabel);
    EXPECT_EQ(e.Ctl("txtY", 0).Max, c.yMax);
    EXPECT_EQ(e.Ctl("txtX", 0).Max, 40);
    EXPECT_EQ(e.Ctl("TestDisplay").BackColor, 0x00C0C0u);
    EXPECT_TRUE(e.Ctl("TestDisplay").Locked);
    EXPECT_EQ(std::count(e.Ctl("TestDisplay").Text().begin(), e.Ctl("TestDisplay").Text().end(), '\n'),
              c.rows);
    EXPECT_EQ(e.Ctl("lstType", 0).ListCount(), 18);
    EXPECT_EQ(e.Ctl("lstType", 0).ItemData[2], 5);
    e.Unload(0);
  }
}

TEST_F(ScreenEditorTest, TheVirtualDisplayHasAPlainMessageBox) {
  clsQMX66 r;
  frmScreenSetup& e = Open(r);
  EXPECT_EQ(e.Ctl("txtMessage").Kind(), ControlKind::TextBox);
  e.Ctl("txtMessage").SetText("Line one\r\nLine two");
  EXPECT_EQ(r.Message, "Line one\r\nLine two");
  EXPECT_EQ(e.TestDisplay().Rows()[1].substr(0, 8), "Line two");
  // The QMX60 editor's message box is the message control.
  clsQMX60 r60;
  frmScreenSetup& e60 = Open(r60);
  EXPECT_EQ(e60.Ctl("txtMessage").Kind(), ControlKind::Custom);
  e60.MessageControl().TypeKey('H');
  e60.MessageControl().TypeKey(13);
  e60.MessageControl().TypeKey('i');
  EXPECT_EQ(r60.Message, "H\r\ni");
  EXPECT_EQ(e60.TestDisplay().Rows()[1], "i                   ");
}

TEST_F(ScreenEditorTest, TheTestDisplayPassesTheFocusOn) {
  clsQMX60 r;
  frmScreenSetup& e = Open(r);
  e.Raise("TestDisplay_GotFocus");
  EXPECT_EQ(e.Focus(), &e.Ctl("txtMessage"));
}

TEST_F(ScreenEditorTest, AScreenHasOneEditor) {
  clsQMX60 r;
  frmScreenSetup& first = Open(r);
  const int front = first.FrontRequests();
  frmScreenSetup& again = Open(r);
  EXPECT_EQ(&again, &first);
  EXPECT_EQ(first.FrontRequests(), front + 1);
  EXPECT_EQ(editors.OpenEditors().size(), 1u);
  clsQMX60 other;
  Open(other);
  EXPECT_EQ(editors.OpenEditors().size(), 2u);
  // The record's UnloadForm closes its editor; closed editors are dropped.
  r.IconIndex = 4;
  r.UnloadForm();
  EXPECT_EQ(r.IconIndex, 0);
  EXPECT_EQ(r.FormPointer, nullptr);
  EXPECT_EQ(editors.OpenEditors().size(), 1u);
  frmScreenSetup& fresh = Open(r);
  EXPECT_TRUE(fresh.IsLoaded());
  editors.CloseAll();
  EXPECT_EQ(editors.OpenEditors().size(), 0u);
  EXPECT_EQ(other.FormPointer, nullptr);
}

TEST_F(ScreenEditorTest, QMX61StyleOpenersSetTheirOwnCaptions) {
  clsQMX60 r;
  frmScreenSetup& e = editors.Create(r, &owner.Label());
  e.Caption = "QMX61 Setup";
  e.TestFrame().Caption = "QMX61 Display";
  e.Show(false);
  EXPECT_EQ(e.Caption, "QMX61 Setup");
  EXPECT_EQ(e.TestFrame().Caption, "QMX61 Display");
  EXPECT_EQ(r.FormPointer, &e);
}

}  // namespace
}  // namespace qmx::test
