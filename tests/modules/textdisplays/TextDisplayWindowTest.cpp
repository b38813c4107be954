// The text display module windows without a window on screen: their
// sections, their blocks and declarations at the make, the make's checks of
// screen names and positions, the name check, the data sheet, and the
// screen workspace (add, paste, copy, drag, delete, open).
#include <gtest/gtest.h>

#include <memory>

#include "TextDisplayTestSupport.h"
#include "base/forms/RecordingPrinter.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/textdisplays/clsQMX60.h"
#include "modules/textdisplays/clsQMX65.h"
#include "modules/textdisplays/clsQMX66.h"
#include "modules/textdisplays/frmObjQMX60.h"
#include "modules/textdisplays/frmObjQMX65.h"
#include "modules/textdisplays/frmObjQMX66.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "project/ModuleWindow.h"
#include "project/clsFindNode.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx::test {
namespace {

// Every section line built in these tests ends in CR LF, which Bars shows as "|" plus a line feed,
// so a mismatch shows up line by line.
const std::string kCrLf = "\r\n";

// Every line after the section's first, as the project loader hands them on.
void LoadSection(ModuleWindow& w, const std::string& section) {
  clsFile f;
  f.SetFile(section);
  // The first GetLine drops the section's "Begin ..." line; every later line, the "End ..." line
  // too, goes to Data_Load in file order.
  f.GetLine();
  while (!f.Eof()) w.Data_Load(f.GetLine());
}

// Each given line gets a trailing CR LF, so {"a", ""} gives "a\r\n\r\n" and an empty list gives an
// empty string.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const auto& l : lines) s += l + kCrLf;
  return s;
}

// A QMX60 section holding the fixture's "Main" screen and a new "Alarm".
std::string Section60() {
  // The Alarm screen is a default clsQMX60 with only its name set, so the expected text uses that
  // screen's own Data_Save rather than a fixture block.
  clsQMX60 alarm;
  alarm.MyName = "Alarm";
  return Lines({"Begin QMX-60", "", "   .MyName  = Display60", "   .Node     = 7", "   .MyTop   = 1200",
                "   .MyLeft  = 2400", ""}) +
         Fixture("qmx60_main.blk") + kCrLf + alarm.Data_Save() + kCrLf + "End QMX-60" + kCrLf;
}

class TextDisplayWindowTest : public ::testing::Test {
 protected:
  // Each test starts with a fresh duplicate-name check, so names seen by one test's check cannot
  // turn up as duplicates in another.
  void SetUp() override { Init_Dupe_Check(); }
  template <class W>
  std::unique_ptr<W> Window() {
    // Init alone does not show the window, so a loaded screen has no icon and no key until Show
    // runs.
    auto w = std::make_unique<W>();
    w->Init();
    return w;
  }
  // The fake platform records message texts, pop-up menus, clipboard text and print jobs, which
  // the tests read back.
  FakePlatform fake;
};

// Defaults differ by kind: only the QMX60 writes a Node line, and the three default names are "QMX
// 60", "QMX 65" and "QMX-66".
TEST_F(TextDisplayWindowTest, NewModulesWriteTheirSections) {
  auto w60 = Window<frmObjQMX60>();
  EXPECT_EQ(Bars(w60->Data_Save()),
            Bars(Lines({"Begin QMX-60", "", "   .MyName  = QMX 60", "   .Node     = 5", "   .MyTop   = 0",
                        "   .MyLeft  = 0", "", "End QMX-60"})));
  auto w65 = Window<frmObjQMX65>();
  // A fractional top must be written as "1200.5", not rounded.
  w65->MyTop = 1200.5f;
  EXPECT_EQ(Bars(w65->Data_Save()),
            Bars(Lines({"Begin QMX-65", "", "   .MyName  = QMX 65", "   .MyTop   = 1200.5",
                        "   .MyLeft  = 0", "", "End QMX-65"})));
  auto w66 = Window<frmObjQMX66>();
  EXPECT_EQ(Bars(w66->Data_Save()),
            Bars(Lines({"Begin QMX-66", "", "   .MyName  = QMX-66", "   .MyTop   = 0", "   .MyLeft  = 0",
                        "", "End QMX-66"})));
  EXPECT_EQ(w60->Tag, "QMX60");
  EXPECT_EQ(w66->Tag, "QMX66");
  EXPECT_EQ(w60->MyType(), "QMX60");
  // PrintName joins a kind label, the window name and "Data"; for the QMX66 the label is "QMX66"
  // with no space.
  EXPECT_EQ(w60->PrintName(), "QMX 60: QMX 60, Data");
  EXPECT_EQ(w65->PrintName(), "QMX 65: QMX 65, Data");
  EXPECT_EQ(w66->PrintName(), "QMX66: QMX-66, Data");
  EXPECT_EQ(w60->DiagramName(), "");
  EXPECT_EQ(w60->Node, 5);
  // The serial display reports node 64 although its section never holds a node line.
  EXPECT_EQ(w65->Node, 64);
}

TEST_F(TextDisplayWindowTest, SectionsComeBackByteForByte) {
  auto w = Window<frmObjQMX60>();
  // Section60 holds the window keys, the "Main" fixture block and the Alarm block, so this load
  // yields two screens.
  LoadSection(*w, Section60());
  ASSERT_EQ(w->ScreenCount(), 2);
  EXPECT_EQ(w->MyName, "Display60");
  EXPECT_EQ(w->Node, 7);
  EXPECT_EQ(w->MyTop, 1200);
  EXPECT_EQ(w->Screen(0).MyName, "Main");
  EXPECT_EQ(w->Screen(1).MyName, "Alarm");
  // Screens read from a section have no icon and no key yet.
  EXPECT_EQ(w->ScreenKey(0), "");
  EXPECT_EQ(w->Screen(0).IconIndex, 0);
  // Load then save must give back the section byte for byte, blank lines included.
  EXPECT_EQ(Bars(w->Data_Save()), Bars(Section60()));
}

TEST_F(TextDisplayWindowTest, SectionLinesGoWhereTheirKeysBelong) {
  auto w = Window<frmObjQMX65>();
  // The ".Name" line before any screen block is dropped, the lower-case ".myname" key and the
  // QMX65's ".Node" line are ignored, the indented "Begin  Screen" with two spaces still opens a
  // screen, and the ".Node" inside it does not reach the window.
  LoadSection(*w, Lines({"Begin QMX-65", "      .Name      = Stray", "   .MyName  =  Two  Words ",
                         "   .Node     = 12", "   .myname  = lower", "      Begin  Screen",
                         "      .Name      = First", "   .Node     = 9", "   End Screen", "End QMX-65"}));
  // Outer spaces of the value are trimmed and the inner double space is kept.
  EXPECT_EQ(w->MyName, "Two  Words");
  EXPECT_EQ(w->Node, 64);  // the serial display has no node line
  ASSERT_EQ(w->ScreenCount(), 1);
  EXPECT_EQ(w->Screen(0).MyName, "First");

  auto w60 = Window<frmObjQMX60>();
  // A node value that is not a number throws and leaves the node at its default 5; a bad top
  // throws the same way.
  clsLine bad = Parsed("   .Node     = five");
  EXPECT_THROW(w60->Data_Load(bad), std::runtime_error);
  EXPECT_EQ(w60->Node, 5);
  clsLine top = Parsed("   .MyTop   = up");
  EXPECT_THROW(w60->Data_Load(top), std::runtime_error);
}

TEST_F(TextDisplayWindowTest, BlocksAndDeclarationsAtTheMake) {
  struct Case {
    const char* hdr;
    std::unique_ptr<frmObjTextDisplay> window;
    std::string screens;  // the screens' compiled bytes
    // runtime is the count of zero words between the three block header words and the screens'
    // bytes.
    int typeWord, node, runtime;
  };
  auto w60 = Window<frmObjQMX60>();
  LoadSection(*w60, Section60());
  std::string bytes60 = w60->Screen(0).Static_Mem() + w60->Screen(1).Static_Mem();
  // 76 bytes is 38 words for the "Main" screen of the fixture.
  EXPECT_EQ(w60->Screen(0).Static_Mem().size(), 76u);
  auto w65 = Window<frmObjQMX65>();
  clsQMX65 s1, s2;
  s1.MyName = "Serial1";
  s2.MyName = "Serial2";
  // Two QMX65 screens that differ only by name.
  LoadSection(*w65, "Begin QMX-65\r\n" + s1.Data_Save() + s2.Data_Save() + "End QMX-65\r\n");
  auto w66 = Window<frmObjQMX66>();
  LoadSection(*w66, "Begin QMX-66\r\n" + Fixture("qmx66_new.blk") + "End QMX-66\r\n");

  Case cases[3];
  cases[0] = {"qmx60_at300.hdr", std::move(w60), bytes60, 60, 7, 16};
  // The expected bytes come from two unnamed default screens, so screen names must not enter
  // Static_Mem.
  cases[1] = {"qmx65_at300.hdr", std::move(w65), clsQMX65().Static_Mem() + clsQMX65().Static_Mem(), 65, 64, 7};
  cases[2] = {"qmx66_at300.hdr", std::move(w66), clsQMX66().Static_Mem(), 66, 64, 22};
  for (auto& c : cases) {
    // Each case declares its names anew, so an earlier case's names are not counted as duplicates.
    Init_Dupe_Check();
    MakeBench bench(300);
    MakeContext ctx = bench.Context();
    c.window->CompileData(ctx);
    ASSERT_FALSE(bench.Mem.Failed()) << bench.Mem.Error();
    EXPECT_EQ(Bars(bench.Hdr), Bars(Fixture(c.hdr))) << c.hdr;
    // Word 1 of the image must read 300, the word where the module's block begins.
    EXPECT_EQ(bench.Mem.Read_Mem_Word(1), 300) << c.hdr;
    // For the QMX60: words 0, 60, 7, then 16 zero words (32 bytes), then both screens' compiled
    // bytes.
    std::string block = Words({0, c.typeWord, c.node}) + std::string(2 * c.runtime, '\0') + c.screens;
    // Words are two bytes, so the block at word 300 starts at byte 600.
    EXPECT_EQ(Bars(bench.Mem.Bytes().substr(600)), Bars(block)) << c.hdr;
    // After the make the module's declared names hold no duplicate.
    EXPECT_FALSE(c.window->DupeNameCheck()) << c.hdr;
  }
}

TEST_F(TextDisplayWindowTest, AModuleWithoutScreens) {
  auto w = Window<frmObjQMX60>();
  MakeBench bench(300);
  MakeContext ctx = bench.Context();
  w->CompileData(ctx);
  const std::string hdr = Fixture("qmx60_at300.hdr");
  // With no screens the header is the fixture cut where the "Main" screen's define begins, so
  // every screen's lines follow the module's own.
  EXPECT_EQ(Bars(bench.Hdr), Bars(hdr.substr(0, hdr.find("#DEFINE Main"))));
  // Three header words (node 5) and the 16 zero runtime words, with no screen bytes.
  EXPECT_EQ(bench.Mem.Bytes().substr(600), Words({0, 60, 5}) + std::string(32, '\0'));
  EXPECT_FALSE(w->DupeNameCheck());
}

// The node 65536 + 9 = 65545 is cut to its low 16 bits, 9.
TEST_F(TextDisplayWindowTest, TheNodeKeepsItsLow16Bits) {
  auto w = Window<frmObjQMX60>();
  w->Node = 65536 + 9;
  MakeBench bench(300);
  MakeContext ctx = bench.Context();
  w->CompileData(ctx);
  // Word 302 is the block's third word, its node.
  EXPECT_EQ(bench.Mem.Read_Mem_Word(302), 9);
  // The make also writes the cut value back into Node.
  EXPECT_EQ(w->Node, 9);
}

// Name faults are refused by CheckDeclaredNames before the make, with a Mend that opens the
// editor; position faults pass that check and fail in CompileData, which opens no editor.
TEST_F(TextDisplayWindowTest, TheMakeRefusesScreensItCannotCompile) {
  struct Case {
    const char* what;
    std::string name;
    // x and y go to the bad screen's variable index 1, which the messages call V2; rows must lie
    // in -47..208 and columns in -64..191.
    int x, y;
    std::string message;
    bool opensEditor;
  } cases[] = {
      {"an empty name", "", 1, 1,
       "The QMX 60 display: its screen 2 name is empty, which a declared name may not be. Give it a "
       "name and make again.",
       true},
      {"a name with a space", "Low Oil", 1, 1,
       "The QMX 60 display: its screen 2 name \"Low Oil\" holds a space, which a declared name may "
       "not hold. Remove the space and make again.",
       true},
      {"a name the compiler reads as two", "My-Scr", 1, 1,
       "The QMX 60 display: its screen 2 name \"My-Scr\" holds \"-\", which the compiler cannot read "
       "in a name. Change the name and make again.",
       true},
      {"a row past a byte", "Deep", 1, 300,
       "The screen \"Deep\" of the QMX 60 has its variable V2 at row 300. A row must lie between -47 "
       "and 208: change it, then make the project again.",
       false},
      {"a column past a byte", "Wide", -100, 1,
       "The screen \"Wide\" of the QMX 60 has its variable V2 at column -100. A column must lie "
       "between -64 and 191: change it, then make the project again.",
       false},
  };
  for (const auto& c : cases) {
    auto w = Window<frmObjQMX60>();
    clsQMX60 good;
    good.MyName = "Good";
    clsQMX60 bad;
    bad.MyName = c.name;
    bad.x(1) = static_cast<int16_t>(c.x);
    bad.y(1) = static_cast<int16_t>(c.y);
    // The good screen comes first, so the faulty one is screen 2 in the messages and index 1 here.
    LoadSection(*w, "Begin QMX-60\r\n" + good.Data_Save() + bad.Data_Save() + "End QMX-60\r\n");
    clsScreen& refused = w->Screen(1);
    if (c.opensEditor) {
      // A name is refused by the make's check of declared names, before
      // any module compiles; mending it opens the screen's editor.
      const NameRefusal name = CheckDeclaredNames(*w);
      EXPECT_EQ(name.Message, c.message) << c.what;
      ASSERT_TRUE(name.Mend) << c.what;
      name.Mend();
    } else {
      EXPECT_FALSE(CheckDeclaredNames(*w)) << c.what;
      MakeBench bench(300);
      MakeContext ctx = bench.Context();
      w->CompileData(ctx);
      // The refusal is kept in the image as a failure with its message, not thrown.
      EXPECT_TRUE(bench.Mem.Failed()) << c.what;
      EXPECT_EQ(bench.Mem.Error(), c.message) << c.what;
      // A refused module declares nothing in the header.
      EXPECT_EQ(bench.Hdr, "") << c.what;
    }
    if (c.opensEditor) {
      // The editor of that very screen, its name selected.
      ASSERT_NE(refused.FormPointer, nullptr) << c.what;
      EXPECT_EQ(w->Screen(0).FormPointer, nullptr);
      frmScreenSetup& e = *refused.FormPointer;
      EXPECT_TRUE(e.Visible);
      // The focus lands on the name box with the whole name selected; an empty name gives a
      // selection length of 0.
      EXPECT_EQ(e.Focus(), &e.Ctl("txtName"));
      EXPECT_EQ(e.Ctl("txtName").SelLength, static_cast<int>(c.name.size()));
      // The module window is shown along with the editor.
      EXPECT_TRUE(w->Visible);
    } else {
      EXPECT_EQ(refused.FormPointer, nullptr);
    }
  }
}

TEST_F(TextDisplayWindowTest, TheNameCheckOpensTheRightScreensEditor) {
  auto w = Window<frmObjQMX60>();
  clsQMX60 a, b, c;
  a.MyName = "Main";
  b.MyName = "Other";
  c.MyName = "MAIN";
  LoadSection(*w, "Begin QMX-60\r\n" + a.Data_Save() + b.Data_Save() + c.Data_Save() + "End QMX-60\r\n");
  // The window has not been opened since: no screen has an icon.
  EXPECT_TRUE(w->DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Main is a duplicate Name"});
  clsScreen& third = w->Screen(2);
  ASSERT_NE(third.FormPointer, nullptr);
  EXPECT_EQ(w->Screen(0).FormPointer, nullptr);
  EXPECT_EQ(third.FormPointer->Ctl("txtName").Text(), "MAIN");
  EXPECT_EQ(third.FormPointer->Ctl("txtName").SelLength, 4);
  // The editor is tied to the icon label at the screen's icon index.
  EXPECT_EQ(third.FormPointer->LabelPointer, &w->Ctl("IconLbl", third.IconIndex));

  // After a copy the screen's icon index reads 0, but its icon is still
  // there: the check finds the same screen through its record.
  w->SelectedIcon = 3;
  // Copying closes the selected screen's editor and leaves its icon index at 0.
  w->mnuCopyScreen_Click();
  EXPECT_EQ(third.IconIndex, 0);
  EXPECT_EQ(third.FormPointer, nullptr);
  fake.Messages.clear();
  Init_Dupe_Check();
  EXPECT_TRUE(w->DupeNameCheck());
  ASSERT_NE(third.FormPointer, nullptr);
  // The second check reaches label 3 through the screen's record, though IconIndex reads 0.
  EXPECT_EQ(third.FormPointer->LabelPointer, &w->Ctl("IconLbl", 3));

  // A keyword.
  auto k = Window<frmObjQMX65>();
  clsQMX65 s;
  // "If" is refused as a keyword; only the message's ending is checked.
  s.MyName = "If";
  LoadSection(*k, "Begin QMX-65\r\n" + s.Data_Save() + "End QMX-65\r\n");
  fake.Messages.clear();
  Init_Dupe_Check();
  EXPECT_TRUE(k->DupeNameCheck());
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_NE(fake.Messages[0].Text.find(" is a duplicate Keyword"), std::string::npos);
}

TEST_F(TextDisplayWindowTest, DataSheetOfEachKind) {
  clsQMX65 serial;
  serial.MyName = "Serial1";
  const std::string text = frmProject::NewProjectTemplate() + Section60() + "\r\nBegin QMX-65\r\n" +
                           serial.Data_Save() + "End QMX-65\r\n";
  int16_t counter = 0;
  // The project template plus both sections must load whole, else the loader's message is shown.
  LoadResult r = ProjectLoader::Load(text, true, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  auto* w60 = dynamic_cast<frmObjQMX60*>(r.Doc->SingleWindow(ModuleKind::QMX60).get());
  auto* w65 = dynamic_cast<frmObjQMX65*>(r.Doc->SingleWindow(ModuleKind::QMX65).get());
  auto* master = dynamic_cast<frmObjQMX10*>(r.Doc->Master());
  ASSERT_TRUE(w60 && w65 && master);
  // The master's program name appears in each sheet's heading line.
  master->ProgramName = "Crane_v2";

  RecordingPrinter p;
  w60->Print_Data_Sheet(p);
  // Heading lines of the sheet: two blanks, program and kind, a blank, the Mac ID (the node), two
  // blanks.
  std::vector<std::string> want = {"", "", "Program Name: Crane_v2          QMX 60: ", "", "Mac ID: 7", "", ""};
  clsFile listing;
  listing.SetFile(Fixture("qmx60_main.lst"));
  // Each screen's listing follows, and a blank line closes it: first the fixture listing of
  // "Main", then the Alarm screen's own Data_Print.
  for (int i = 0; i < listing.linecount(); ++i) want.push_back(listing.Line(i).Line());
  want.push_back("");
  clsQMX60 alarm;
  alarm.MyName = "Alarm";
  listing.SetFile(alarm.Data_Print());
  for (int i = 0; i < listing.linecount(); ++i) want.push_back(listing.Line(i).Line());
  want.push_back("");
  EXPECT_EQ(p.Texts, want);
  EXPECT_TRUE(p.Ended);
  // The sheet uses an 850 by 1100 scale; the third and fifth recorded calls set Courier New at 12
  // and at 8.
  EXPECT_EQ(p.ScaleWidth(), 850);
  EXPECT_EQ(p.ScaleHeight(), 1100);
  EXPECT_NE(p.Calls[2].find("Courier New 12"), std::string::npos) << p.Calls[2];
  EXPECT_NE(p.Calls[4].find("Courier New 8"), std::string::npos) << p.Calls[4];

  RecordingPrinter q;
  w65->Print_Data_Sheet(q);
  ASSERT_GE(q.Texts.size(), 6u);
  EXPECT_EQ(q.Texts[2], "Program Name: Crane_v2          QMX 65: ");
  EXPECT_EQ(q.Texts[4], "Mac ID: 64");
  // The serial sheet shows its default node 64 and lists its screen by name.
  EXPECT_EQ(q.Texts[7], "Screen: Serial1");

  // Through the print dialog's call: a print job of the sheet's name.
  w60->Data_Print();
  ASSERT_NE(fake.LastPrintJob(), nullptr);
  // The print job holds the same lines as the direct print.
  EXPECT_EQ(fake.LastPrintJob()->Texts, want);
}

// Find and Repl on a text display module report no hits and leave screen names as they are.
TEST_F(TextDisplayWindowTest, FindAndReplaceFindNothing) {
  auto w = Window<frmObjQMX60>();
  LoadSection(*w, Section60());
  FindCollection hits;
  w->Find("Main", hits);
  w->Repl("Main", "Other", hits);
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(w->Screen(0).MyName, "Main");
}

// ---- the workspace ------------------------------------------------------------

class WorkspaceTest : public TextDisplayWindowTest {
 protected:
  void SetUp() override {
    TextDisplayWindowTest::SetUp();
    w = Window<frmObjQMX60>();
    // Unload then Show opens the window afresh, which gives screens their icons and keys.
    w->Unload(1);
    w->Show(false);
  }
  // A right-click release on the work area, then a menu item.
  void At(float x, float y, const char* item) {
    // Button 2 is the right button; its release on the work area stores the click point and pops
    // the work-area menu, and Raise runs the named item's click handler.
    w->WorkArea_MouseUp(2, x, y);
    w->Raise(std::string(item) + "_Click");
  }
  void OnIcon(int16_t icon, const char* item) {
    // Pressing and releasing the right button on an icon selects it and pops the icon menu.
    w->IconObj_MouseDown(icon, 2, 10, 10);
    w->IconObj_MouseUp(icon, 2, 10, 10);
    w->Raise(std::string(item) + "_Click");
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (int i = 0; i < w->ScreenCount(); ++i) out.push_back(w->Screen(i).MyName);
    return out;
  }
  std::unique_ptr<frmObjQMX60> w;
};

// The icon is 810 wide and 480 high, and the click point becomes its centre.
TEST_F(WorkspaceTest, AddScreenCentresTheIconOnTheClick) {
  At(100, 100, "mnuAddScreen");
  ASSERT_EQ(w->ScreenCount(), 1);
  clsScreen& r = w->Screen(0);
  EXPECT_EQ(r.MyName, "Screen1");
  EXPECT_EQ(w->ScreenKey(0), "Key1");
  EXPECT_EQ(r.Top, 0);
  // 100 - 405 = -305 is kept as it is, while the top, 100 - 240 = -140, ends at 0.
  EXPECT_EQ(r.Left, -305);
  EXPECT_EQ(r.IconIndex, 1);
  EXPECT_EQ(w->Ctl("IconObj", 1).Left, -305);
  EXPECT_EQ(w->Ctl("IconObj", 1).Width, 810);
  EXPECT_EQ(w->Ctl("IconLbl", 1).Caption, "Screen1");
  const Control& label = w->Ctl("IconLbl", 1);
  // The label sits 30 below the 480-high icon, centred on the icon's middle at left + 405.
  EXPECT_EQ(label.Top, 480 + 30);
  EXPECT_EQ(label.Left, -305 + 405 - label.Width / 2);
  EXPECT_EQ(fake.PopupMenus, std::vector<std::string>{"frmObjQMX60.mnuRightClick"});
  // No editor opens; the negative left survives save, load and reopening.
  EXPECT_EQ(r.FormPointer, nullptr);
  auto copy = Window<frmObjQMX60>();
  LoadSection(*copy, w->Data_Save());
  copy->Unload(1);
  copy->Show(false);
  // The negative left survives a save, a load and a reopen.
  EXPECT_EQ(copy->Ctl("IconObj", 1).Left, -305);
}

TEST_F(WorkspaceTest, DeletedIndexesAreNotUsedAgainUntilTheWindowReopens) {
  At(1000, 1000, "mnuAddScreen");
  At(2000, 1000, "mnuAddScreen");
  At(3000, 1000, "mnuAddScreen");
  // Icon 2 is the second screen added.
  OnIcon(2, "mnuDeleteIcon");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Screen1", "Screen3"}));
  EXPECT_FALSE(w->Has("IconObj", 2));
  EXPECT_FALSE(w->Has("IconLbl", 2));
  // The new screen is named Screen4 and gets a fresh index, not the deleted 2.
  At(4000, 1000, "mnuAddScreen");
  EXPECT_EQ(Names(), (std::vector<std::string>{"Screen1", "Screen3", "Screen4"}));

  // Reopened: keys run 1 to N again, and the next screen may repeat a name.
  w->Unload(1);
  w->Show(false);
  // After the reopen the three screens hold keys Key1 to Key3, and label 3 shows "Screen4".
  EXPECT_EQ(w->ScreenKey(2), "Key3");
  EXPECT_EQ(w->Ctl("IconLbl", 3).Caption, "Screen4");
  // The next name is drawn from the screen count, four, so it repeats "Screen4".
  At(5000, 1000, "mnuAddScreen");
  EXPECT_EQ(w->Screen(3).MyName, "Screen4");
  EXPECT_EQ(w->MyName, "QMX 60");
}

TEST_F(WorkspaceTest, CopyAndPaste) {
  At(1000, 1000, "mnuAddScreen");
  w->Screen(0).Message = "Copied";
  w->Screen(0).Value(3) = 77;
  // Nothing to paste yet: the menu hides the item and its separator.
  w->WorkArea_MouseUp(2, 50, 50);
  // With an empty clipboard the work-area menu hides the paste item and its separator.
  EXPECT_FALSE(w->Ctl("mnuPasteScreen").Visible);
  EXPECT_FALSE(w->Ctl("mnuDash").Visible);
  w->Open_Screen_Editor(1);
  ASSERT_NE(w->Screen(0).FormPointer, nullptr);
  OnIcon(1, "mnuCopyScreen");
  EXPECT_EQ(w->Screen(0).FormPointer, nullptr);  // the copy closed the editor
  // The clipboard holds a "QMX60Clipboard" line followed by the screen's saved block.
  EXPECT_EQ(fake.GetClipboardText(), "QMX60Clipboard\r\n" + w->Screen(0).Data_Save());
  w->WorkArea_MouseUp(2, 100, 100);
  EXPECT_TRUE(w->Ctl("mnuPasteScreen").Visible);
  EXPECT_TRUE(w->Ctl("mnuDash").Visible);
  w->Raise("mnuPasteScreen_Click");
  ASSERT_EQ(w->ScreenCount(), 2);
  clsScreen& pasted = w->Screen(1);
  EXPECT_EQ(pasted.MyName, "Screen1");
  // The pasted message comes back filled out to four lines.
  EXPECT_EQ(pasted.Message, "Copied\r\n\r\n\r\n");
  EXPECT_EQ(pasted.Value(3), 77);
  // Pasting puts the icon's top left at the click point, not its centre.
  EXPECT_EQ(pasted.Top, 100);
  EXPECT_EQ(pasted.Left, 100);
  EXPECT_EQ(pasted.IconIndex, 2);
  EXPECT_EQ(w->ScreenKey(1), "Key2");
  // A negative click point pastes at 0.
  w->ClickX = -50;
  w->ClickY = -10;
  w->Raise("mnuPasteScreen_Click");
  EXPECT_EQ(w->Screen(2).Left, 0);
  EXPECT_EQ(w->Screen(2).Top, 0);
}

TEST_F(WorkspaceTest, OnlyAScreenOfThisKindIsOffered) {
  fake.SetClipboardText("QMX65Clipboard\r\n" + clsQMX65().Data_Save());
  w->WorkArea_MouseUp(2, 100, 100);
  EXPECT_FALSE(w->Ctl("mnuPasteScreen").Visible);
  // Raising the paste item directly does nothing either while the clipboard's tag names another
  // kind.
  w->Raise("mnuPasteScreen_Click");
  EXPECT_EQ(w->ScreenCount(), 0);
  // A screen copied in a QMX61 or QMX62 window carries the same tag.
  clsQMX60 fromPendant;
  fromPendant.MyName = "Pendant";
  fake.SetClipboardText("QMX60Clipboard\r\n" + fromPendant.Data_Save());
  // Only the tag line decides: a screen saved by a clsQMX60 pastes here whatever window copied it.
  At(100, 100, "mnuPasteScreen");
  ASSERT_EQ(w->ScreenCount(), 1);
  EXPECT_EQ(w->Screen(0).MyName, "Pendant");
}

TEST_F(WorkspaceTest, MalformedClipboardTextPastesNothing) {
  const std::string block = clsQMX60().Data_Save();
  std::string badNumber = block;
  // ".X      = 1" is 11 characters; its value becomes a word, not a number.
  badNumber.replace(badNumber.find(".X      = 1"), 11, ".X      = one");
  // Cases: a bad number, no screen block, and a block cut before its End line.
  const std::string cases[] = {
      badNumber,
      "\r\n   .Name      = NoBlock\r\n",
      block.substr(0, block.find("   End Screen")),
  };
  for (const auto& text : cases) {
    fake.Messages.clear();
    fake.SetClipboardText("QMX60Clipboard\r\n" + text);
    At(100, 100, "mnuPasteScreen");
    // Each case leaves no screen and shows one message that starts with the fixed prefix.
    EXPECT_EQ(w->ScreenCount(), 0);
    ASSERT_EQ(fake.Messages.size(), 1u);
    EXPECT_EQ(fake.Messages[0].Text.rfind("The clipboard does not hold a screen that can be pasted: ", 0), 0u)
        << fake.Messages[0].Text;
  }
  // Failed pastes use up no icon index.
  EXPECT_EQ(w->NextIconIndex, 1);
}

TEST_F(WorkspaceTest, DraggingSnapsToTheGridAndStaysOnTheWorkArea) {
  At(1605, 840, "mnuAddScreen");  // top 600, left 1200
  clsScreen& r = w->Screen(0);
  ASSERT_EQ(r.Top, 600);
  ASSERT_EQ(r.Left, 1200);
  w->IconObj_MouseDown(1, 1, 300, 200);
  w->IconObj_MouseMove(1, 1, 350, 330);
  // Moving by 50 and 130 from the press gives left 1250 and top 730, which land on 1200 and 720.
  EXPECT_EQ(r.Top, 720);
  EXPECT_EQ(r.Left, 1200);
  EXPECT_EQ(w->Ctl("IconObj", 1).Top, 720);
  EXPECT_EQ(w->Ctl("IconLbl", 1).Top, 720 + 480 + 30);
  struct Case {
    float x, y;
    float top, left;
  } cases[] = {
      {-5000, -5000, 0, 0},
      {30000, 30000, 14400 - 480, 19200 - 810},
  };
  for (const auto& c : cases) {
    w->IconObj_MouseMove(1, 1, c.x, c.y);
    EXPECT_EQ(r.Top, c.top);
    EXPECT_EQ(r.Left, c.left);
  }
  // The right button drags too; its release opens the icon menu.
  w->IconObj_MouseUp(1, 1, 0, 0);
  w->IconObj_MouseMove(1, 0, -99999, -99999);  // no button down: no drag
  EXPECT_EQ(r.Top, 14400 - 480);
  // The right button drags too; its release selects the icon and opens the icon menu instead of
  // ending a drag silently.
  w->IconObj_MouseDown(1, 2, 0, 0);
  w->IconObj_MouseMove(1, 2, -20000, 0);
  EXPECT_EQ(r.Left, 0);
  w->IconObj_MouseUp(1, 2, 0, 0);
  // After the release no drag is left pending.
  EXPECT_EQ(w->SelectedIcon, 1);
  EXPECT_EQ(fake.PopupMenus.back(), "frmObjQMX60.mnuIconRightClick");
  EXPECT_FALSE(w->Dragging);
  EXPECT_EQ(w->DragIcon, -1);
}

TEST_F(WorkspaceTest, EditorsFollowTheirScreens) {
  At(1000, 1000, "mnuAddScreen");
  At(3000, 1000, "mnuAddScreen");
  EventArgs dbl;
  dbl.Index = 1;
  // The double click's event index names icon 1, the first screen.
  w->Raise("IconObj_DblClick", dbl);
  clsScreen& first = w->Screen(0);
  ASSERT_NE(first.FormPointer, nullptr);
  frmScreenSetup* editor = first.FormPointer;
  EXPECT_EQ(editor->Caption, "QMX 60 Setup");
  EXPECT_EQ(editor->LabelPointer, &w->Ctl("IconLbl", 1));
  // A second double click brings the same editor forward.
  w->Open_Screen_Editor(1);
  // The same editor comes forward, so only one editor is open.
  EXPECT_EQ(first.FormPointer, editor);
  EXPECT_EQ(w->Editors().OpenEditors().size(), 1u);
  // Renaming in the editor renames the icon's label and centres it.
  editor->Ctl("txtName").SetText("LongerName");
  const Control& label = w->Ctl("IconLbl", 1);
  EXPECT_EQ(label.Caption, "LongerName");
  // The label is re-centred on the icon's middle after the rename changes its width.
  EXPECT_EQ(label.Left, w->Ctl("IconObj", 1).Left + 405 - label.Width / 2);
  // Delete closes the deleted screen's editor.
  w->Open_Screen_Editor(2);
  clsScreen* second = &w->Screen(1);
  ASSERT_NE(second->FormPointer, nullptr);
  // Deleting the second screen closes its editor, while the first screen's stays open.
  OnIcon(2, "mnuDeleteIcon");
  EXPECT_EQ(w->ScreenCount(), 1);
  EXPECT_EQ(w->Editors().OpenEditors().size(), 1u);
  // Closing the window closes the rest; the screens stay.
  w->Unload(1);
  // Unload closes every editor and removes the icons, while the screens stay.
  EXPECT_EQ(first.FormPointer, nullptr);
  EXPECT_EQ(w->Editors().OpenEditors().size(), 0u);
  EXPECT_EQ(w->ScreenCount(), 1);
  EXPECT_FALSE(w->Has("IconObj", 1));
  // An index that names no icon opens nothing.
  w->Show(false);
  w->Open_Screen_Editor(0);
  w->Open_Screen_Editor(9);
  EXPECT_EQ(w->Editors().OpenEditors().size(), 0u);
}

TEST_F(WorkspaceTest, TheNodeBoxEditsTheNode) {
  EXPECT_TRUE(w->Ctl("Frame1").Visible);
  EXPECT_EQ(w->Ctl("Frame1").Caption, "Mac ID");
  EXPECT_EQ(w->Ctl("txtNode").Value(), 5);
  // 12.5 typed into the box sets the node to 12.
  w->Ctl("txtNode").SetValue(12.5);
  EXPECT_EQ(w->Node, 12);
  w->Unload(1);
  w->Show(false);
  EXPECT_EQ(w->Ctl("txtNode").Value(), 12);
  auto v = Window<frmObjQMX66>();
  EXPECT_FALSE(v->Ctl("Frame1").Visible);
  // The QMX66 hides the node frame and uses 675-square icons instead of the 810 by 480 of the
  // QMX60.
  EXPECT_EQ(v->Ctl("IconObj", 0).Width, 675);
  EXPECT_EQ(v->Ctl("IconObj", 0).Height, 675);
}

TEST_F(WorkspaceTest, OpeningTheWindowResetsItsNameAndIcons) {
  auto d = Window<frmObjQMX66>();
  d->MyName = "Virtual Display";
  clsQMX66 a, b;
  a.MyName = "One";
  a.Top = -300;
  a.Left = -120;
  b.MyName = "Two";
  LoadSection(*d, "Begin QMX-66\r\n" + a.Data_Save() + b.Data_Save() + "End QMX-66\r\n");
  // Loaded screens get no icon controls until the window opens.
  EXPECT_FALSE(d->Has("IconObj", 1));
  d->Unload(1);
  d->Show(false);
  // Opening resets the window name to its kind's default, replacing the loaded "Virtual Display".
  EXPECT_EQ(d->MyName, "QMX-66");
  EXPECT_EQ(d->ScreenKey(0), "Key1");
  EXPECT_EQ(d->ScreenKey(1), "Key2");
  // The top of -300 comes back as 0, while the left of -120 is kept.
  EXPECT_EQ(d->Screen(0).Top, 0);
  EXPECT_EQ(d->Screen(0).Left, -120);
  EXPECT_EQ(d->Ctl("IconLbl", 2).Caption, "Two");
  // The next icon index is one past the two screens' icons 1 and 2.
  EXPECT_EQ(d->NextIconIndex, 3);
}

}  // namespace
}  // namespace qmx::test
