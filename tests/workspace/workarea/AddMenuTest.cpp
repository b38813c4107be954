/*
 * Checks the project window's work-area add menu by driving it through the WorkAreaTest helpers.
 * Each test opens the menu with a right-button press, raises an item's click and then reads back
 * the menu controls, the module collection, the icon controls and the saved text. The item states
 * depend on the whole project: which kinds are already present, how many counted modules there
 * are, the project type chosen by the qmx7/qmx710 switch, and the clipboard text. Closed() reports
 * the disabled add items in kAddItems order, so every expected list here follows that order.
 */
#include <gtest/gtest.h>

#include "WorkAreaTestSupport.h"
#include "workspace/AddMenu.h"
#include "base/text/mPublicFunctions.h"

using namespace qmx;
using qmx::test::WorkAreaTest;

namespace {

// The thirteen add items, in menu order. Closed() walks this list, so its results keep this order.
const std::vector<std::string> kAddItems{
    "mnuAddLogic",  "mnuAddQMX66",  "mnuAddQMX99",  "mnuAddQMX10to10", "mnuAddQMX722",
    "mnuAddQMX725", "mnuAddQMX741", "mnuAddQMX745", "mnuAddQMX750",    "mnuAddJ1939",
    "mnuAddRS232",  "mnuAddQMX61",  "mnuAddQMX62"};

}  // namespace

class AddMenuTest : public WorkAreaTest {
 protected:
  // Opens the work-area menu and lists the add items that are closed.
  std::vector<std::string> Closed() {
    // The right-button press at (0, 0) opens the work-area menu, which sets the item states read
    // below. "none" matches no add item, so nothing is added.
    AddAt("none", 0, 0);
    std::vector<std::string> closed;
    for (const auto& item : kAddItems)
      if (!p->Ctl(item).Enabled) closed.push_back(item);
    return closed;
  }
};

TEST_F(AddMenuTest, MenuOrderCaptionsAndHeadings) {
  std::vector<std::string> captions;
  for (const auto& c : p->Controls())
    if (c->Container == "mnuRightClick") captions.push_back(c->Caption);
  EXPECT_EQ(captions,
            (std::vector<std::string>{
                "----Application Features----", "Add Logic Sequence", "Add Virtual Display",
                "Add Application Simulator", "----IO Modules----", "Add QMXMaster to QMXMaster",
                "Add QMX722", "Add QMX725", "Add QMX741", "Add QMX745", "Add QMX750",
                "----Communications----", "Add J1939", "Add RS232 Input", "----Displays----",
                "Add QMX61 (CAN or RS232)", "Add QMX62", "-", "Paste Logic Sequence"}));
  // A new project holds no single-kind module and is below the count limit, so no add item is
  // closed.
  EXPECT_TRUE(Closed().empty());
  for (const char* heading : {"mnuAddApp", "mnuAddIO", "mnuAddCommunications", "mnuAddDisplays"})
    EXPECT_FALSE(p->Ctl(heading).Enabled) << heading;
  EXPECT_FALSE(p->Ctl("mnuPasteLogicSequence").Visible);
  EXPECT_FALSE(p->Ctl("mnuDash").Visible);
}

TEST_F(AddMenuTest, EveryItemAddsItsModuleWithItsPictureAndName) {
  struct Case {
    std::string item, type, picture, name, tag;
  };
  // Fields are: menu item, module type, icon picture, label caption and Tag. The type and the name
  // need not match the item, for example mnuAddQMX750 gives type QMX50.
  const Case cases[] = {
      {"mnuAddLogic", "Logic", "imgBubble", "Logic0", ""},
      {"mnuAddQMX66", "QMX66", "imgQMX66", "Virtual Display", "QMX66"},
      {"mnuAddQMX99", "QMX99", "imgQMX99", "Application Simulator", "QMX99"},
      {"mnuAddQMX10to10", "QMX to QMX", "imgQMX10to10", "MastertoMaster", "Count"},
      {"mnuAddQMX722", "QMX722", "imgQMX722", "QMX722", "Count"},
      {"mnuAddQMX725", "QMX725", "imgQMX725", "QMX725", "Count"},
      {"mnuAddQMX741", "QMX741", "imgQMX741", "QMX741", "Count"},
      {"mnuAddQMX745", "QMX745", "imgQMX745", "QMX745", "Count"},
      {"mnuAddQMX750", "QMX50", "imgQMX750", "QMX750", "Count"},
      {"mnuAddJ1939", "QMX80", "imgQMX80", "J1939", "J1939"},
      {"mnuAddRS232", "RS232", "imgNMEA", "RS232Input", "Count"},
      {"mnuAddQMX61", "QMX61", "imgqmx61", "QMX61", "Count"},
      {"mnuAddQMX62", "QMX62", "imgQMX62", "QMX62", "QMX62"},
  };
  // x moves 960 to the right for each case (120, 1080, 2040, and so on), so each placement is
  // checked at a different left position.
  float x = 120;
  for (const auto& c : cases) {
    // AddAt returns "L" plus WindowCounter as it was before the click, so the first add here is
    // L0.
    const std::string key = AddAt(c.item, x, 360);
    ModuleWindow* w = p->colIcons.Item(key);
    ASSERT_NE(w, nullptr) << c.item;
    EXPECT_EQ(w->MyType(), c.type);
    EXPECT_EQ(w->MyName, c.name);
    EXPECT_EQ(w->Tag, c.tag) << c.item;
    EXPECT_EQ(w->MyLeft, x);
    EXPECT_EQ(w->MyTop, 360);
    const int i = IconOf(key);
    EXPECT_EQ(p->Ctl("IconObj", i).Picture, c.picture);
    EXPECT_EQ(p->Ctl("IconLbl", i).Caption, c.name);
    x += 960;
  }
  // The Virtual Display and the simulator are the kept objects.
  EXPECT_EQ(p->colIcons.Item("L1"), p->SingleWindow(ModuleKind::QMX66).get());
  EXPECT_EQ(p->colIcons.Item("L2"), p->SingleWindow(ModuleKind::QMX99).get());

  // In a type-707 project the link and the J1939 module take other names.
  p->Raise("qmx7_Click");
  EXPECT_EQ(p->colIcons.Item(AddAt("mnuAddQMX10to10", 0, 0))->MyName, "QMXtoQMX");
  ModuleWindow* j = p->colIcons.Item(AddAt("mnuAddJ1939", 0, 0));
  EXPECT_EQ(j->MyName, "QMX80");
  EXPECT_EQ(j->Tag, "QMX80");
}

TEST_F(AddMenuTest, FourteenCountedModulesCloseSixItems) {
  // Even i adds a QMX61 and odd i adds a QMX722: 7 plus 6 makes thirteen counted modules, one
  // below the limit.
  for (int i = 0; i < 13; ++i) AddAt(i % 2 ? "mnuAddQMX722" : "mnuAddQMX61", 0, 0);
  EXPECT_TRUE(Closed().empty());
  // The fourteenth counted module reaches the limit and closes the six items listed below.
  AddAt("mnuAddQMX722", 0, 0);
  const std::vector<std::string> six{"mnuAddQMX66", "mnuAddQMX10to10", "mnuAddQMX722",
                                     "mnuAddQMX741", "mnuAddJ1939", "mnuAddQMX61"};
  EXPECT_EQ(Closed(), six);
  // The others still add, beyond the limit.
  AddAt("mnuAddQMX725", 0, 0);
  AddAt("mnuAddQMX750", 0, 0);
  EXPECT_EQ(Closed(), six);
  // The pendant and the RS232 input close their own items.
  AddAt("mnuAddQMX62", 0, 0);
  AddAt("mnuAddRS232", 0, 0);
  std::vector<std::string> all = six;
  // Index 5 puts mnuAddRS232 before mnuAddQMX61, matching its place in kAddItems.
  all.insert(all.begin() + 5, "mnuAddRS232");
  all.push_back("mnuAddQMX62");
  EXPECT_EQ(Closed(), all);
}

TEST_F(AddMenuTest, KindsHeldOnceCloseTheirItems) {
  AddAt("mnuAddQMX66", 0, 0);
  AddAt("mnuAddQMX99", 0, 0);
  EXPECT_EQ(Closed(), (std::vector<std::string>{"mnuAddQMX66", "mnuAddQMX99"}));

  // A pendant added from the menu is not counted but closes its item; after
  // saving and reopening it is counted.
  for (int i = 0; i < 13; ++i) AddAt("mnuAddQMX725", 0, 0);
  AddAt("mnuAddQMX62", 0, 0);
  EXPECT_EQ(Closed(), (std::vector<std::string>{"mnuAddQMX66", "mnuAddQMX99", "mnuAddQMX62"}));
  const std::string path = Put("PENDANT.QMX", p->Build_Save_Text());
  // After the reload the pendant counts, which makes fourteen, so the six limit items close as
  // well.
  Reload(path);
  EXPECT_EQ(Closed(), (std::vector<std::string>{"mnuAddQMX66", "mnuAddQMX99", "mnuAddQMX10to10",
                                                "mnuAddQMX722", "mnuAddQMX741", "mnuAddJ1939",
                                                "mnuAddQMX61", "mnuAddQMX62"}));
}

TEST_F(AddMenuTest, J1939ItemFollowsTheTypeAndEitherTag) {
  p->Raise("qmx7_Click");
  AddAt("none", 0, 0);
  // In a type-707 project the J1939 item carries the QMX80 caption.
  EXPECT_EQ(p->Ctl("mnuAddJ1939").Caption, "Add QMX80");
  AddAt("mnuAddJ1939", 0, 0);
  p->Raise("qmx710_Click");
  // The J1939 module added under 707 still closes the item after the switch to 710, while the
  // caption returns to "Add J1939".
  EXPECT_EQ(Closed(), std::vector<std::string>{"mnuAddJ1939"});
  EXPECT_EQ(p->Ctl("mnuAddJ1939").Caption, "Add J1939");
}

TEST_F(AddMenuTest, GraphicalDisplayFromAFileClosesPendantAndRs232) {
  const std::string text = frmProject::NewProjectTemplate() +
                           "\r\nBegin GraphicalDisplay\r\n   .MyName  = GD\r\nEnd GraphicalDisplay\r\n";
  Reload(Put("GD.QMX", text));
  // The three keys are the master, Always and the GD display.
  ASSERT_EQ(Keys().size(), 3u);
  EXPECT_EQ(Closed(), (std::vector<std::string>{"mnuAddRS232", "mnuAddQMX62"}));
}

TEST_F(AddMenuTest, PasteItemShowsOnlyForALogicRecord) {
  struct Case {
    std::string clipboard;
    bool shown;
  };
  // The text must begin with "LogicClipboard" in that case and have at least one more character.
  // The bare word, a lower-case form and empty text all hide the item.
  const Case cases[] = {
      {"LogicClipboard\r\nBegin LogicSeq\r\nEnd LogicSeq\r\n", true},
      {"LogicClipboardx", true},
      {"LogicClipboard", false},
      {"logicclipboard\r\nBegin LogicSeq\r\n", false},
      {"BubbleClipboard\r\nBegin Bubble\r\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    fake.SetClipboardText(c.clipboard);
    AddAt("none", 0, 0);
    EXPECT_EQ(p->Ctl("mnuPasteLogicSequence").Visible, c.shown) << c.clipboard;
    EXPECT_EQ(p->Ctl("mnuDash").Visible, c.shown) << c.clipboard;
  }
}

TEST_F(AddMenuTest, TypeSwitchChangesTypeChecksTitleMasterPictureAndA707sThirdGroup) {
  AddAt("mnuAddLogic", 240, 240);
  const std::string before = p->Build_Save_Text();
  const int master = IconOf("QMX710");
  struct Step {
    const char* click;
    int16_t qmx;
    bool check7, check710;
    const char* title;
    const char* picture;
  };
  // 707 stores project type 7 and 710 stores 101. Each switch also flips the two check marks, the
  // window title and the master's picture.
  const Step steps[] = {
      {"qmx7_Click", 7, true, false, "QMX707", "imgQMX7"},
      {"qmx710_Click", 101, false, true, "QMX710", "imgQMX710"},
  };
  std::string after707;
  for (const auto& s : steps) {
    // j1939 is set to 5 before each switch so the test shows that the switch resets it to 0.
    p->j1939 = 5;
    p->Raise(s.click);
    EXPECT_EQ(p->ProjectType(), s.qmx);
    EXPECT_EQ(p->j1939, 0);
    EXPECT_EQ(p->Ctl("qmx7").Checked, s.check7);
    EXPECT_EQ(p->Ctl("qmx710").Checked, s.check710);
    EXPECT_EQ(p->Caption, std::string(s.title) + " Corvane 700 Programming Tool v5.44 [New Project]");
    EXPECT_EQ(p->Ctl("IconObj", master).Picture, s.picture);
    // The switch itself does not mark the project changed, and it adds or removes no keys.
    EXPECT_EQ(p->projectchanged, 0);
    EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "L0"}));
    // The 707 text is kept so it can be compared with the text from before and after the round
    // trip.
    if (s.qmx == 7) after707 = p->Build_Save_Text();
  }
  // The switch to 707 gives the master's third output group its fixed
  // high-side state (its lines are checked in the project's tests); the
  // switch back, with nothing edited between, gives the project back.
  EXPECT_NE(after707, before);
  EXPECT_EQ(p->Build_Save_Text(), before);
  EXPECT_TRUE(fake.Messages.empty());

  // A file without a type line loads as type 0 and leaves the checks alone.
  p->Raise("qmx7_Click");
  std::string text = frmProject::NewProjectTemplate();
  // 21 is the length of the type line: 3 spaces, ".Project", 3 spaces, "= ", "101" and CRLF.
  text.erase(text.find("   .Project   = 101\r\n"), 21);
  Reload(Put("TYPE0.QMX", text));
  EXPECT_EQ(p->ProjectType(), 0);
  // Loading a type-0 file leaves the checks as the earlier qmx7 click set them. The master shows
  // imgQMX10 instead.
  EXPECT_TRUE(p->Ctl("qmx7").Checked);
  EXPECT_FALSE(p->Ctl("qmx710").Checked);
  EXPECT_EQ(p->Ctl("IconObj", IconOf("QMX710")).Picture, "imgQMX10");
}

TEST_F(AddMenuTest, SwitchAndAddGiveANeverSavedProjectTheDefaultPath) {
  // An empty ProjectPath stands for a project that was never saved. Both the type switch and an
  // add fill in the default path under dir.
  p->ProjectPath.clear();
  p->Raise("qmx7_Click");
  EXPECT_EQ(p->ProjectPath, Path("QLM Products/Corvane 700/Programs/myproject"));
  std::filesystem::remove_all(dir / "QLM Products");
  p->ProjectPath.clear();
  AddAt("mnuAddQMX745", 0, 0);
  EXPECT_EQ(p->ProjectPath, Path("QLM Products/Corvane 700/Programs/myproject"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "QLM Products/Corvane 700/Programs"));
}
