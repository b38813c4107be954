// The QMX61 display window without a window on screen: its section (whole
// text against fixtures), its block and declarations, the section reader's
// refusals, the name checks, the data sheet and the pinout sheet, the input
// setup dialog, and the screen workspace with the QMX60 screen editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PendantTestSupport.h"
#include "FakePlatform.h"
#include "base/forms/RecordingPrinter.h"
#include "base/text/clsFile.h"
#include "base/text/mDupeNameCheck.h"
#include "modules/graphicdisplays/frmObjQMX61.h"
#include "modules/graphicdisplays/frmPrintQMX61.h"
#include "modules/graphicdisplays/frmQMX61_inputs.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx::test {
namespace {

// Each test starts with a fresh name check and a FakePlatform whose Messages and clipboard text
// the tests read. frmQMX61_inputs is one shared instance, so a dialog left open by a test would
// still hold that test's window and edits. TearDown cancels it, so those edits are dropped rather
// than committed.
class Qmx61Test : public ::testing::Test {
 protected:
  // Names registered by one DupeNameCheck stay registered, as the second call in the name-check
  // test shows. Without this reset, an earlier test's names would clash here.
  void SetUp() override { Init_Dupe_Check(); }
  void TearDown() override {
    frmQMX61_inputs& d = frmQMX61_inputs::Instance();
    if (d.IsOpen()) d.cmdCancel_Click();
  }
  // A window filled from the qmx61_panel.sec fixture. LoadSection skips the section's Begin line
  // and hands each later line, End included, to Data_Load. Init comes before the lines, as in
  // every test here.
  std::unique_ptr<frmObjQMX61> Panel() {
    auto w = std::make_unique<frmObjQMX61>();
    w->Init();
    LoadSection(*w, DisplayFixture("qmx61_panel.sec"));
    return w;
  }
  FakePlatform fake;
};

// MyTop and MyLeft are set by hand so that the saved section can match the qmx61_new.sec fixture
// whole.
TEST_F(Qmx61Test, ANewModuleSavesItsDefaults) {
  frmObjQMX61 w;
  w.Init();
  w.MyTop = 1200;
  w.MyLeft = 2400;
  EXPECT_EQ(w.MyType(), "QMX61");
  EXPECT_EQ(w.Tag, "Count");
  EXPECT_EQ(Bars(w.Data_Save()), Bars(DisplayFixture("qmx61_new.sec")));
  // All ten config words of a new module start at 8193.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(w.ConfigWord(i), 8193) << i;
  EXPECT_EQ(w.PrintName(), "QMX61: QMX61, Data");
  EXPECT_EQ(w.DiagramName(), "QMX61: QMX61, Diagram");
}

// Reading the fixture and saving again gives the same text, down to a fractional MyLeft of 2400.5.
TEST_F(Qmx61Test, TheSectionReadsBackAsItWasSaved) {
  auto w = Panel();
  EXPECT_EQ(w->MyName, "Panel");
  EXPECT_EQ(w->Node, 12);
  EXPECT_EQ(w->MyBus, 1);
  EXPECT_EQ(w->MyLeft, 2400.5f);
  ASSERT_EQ(w->ScreenCount(), 1);
  EXPECT_EQ(w->Screen(0).MyName, "Main");
  EXPECT_EQ(w->Input(1).MyName, "Stop");
  EXPECT_EQ(w->Input(1).Toggle, 1);
  EXPECT_EQ(w->Input(3).InputPol, 1);
  EXPECT_EQ(w->Input(3).Enable, 0);
  EXPECT_EQ(w->Input(4).Debounce, 25);
  EXPECT_EQ(Bars(w->Data_Save()), Bars(DisplayFixture("qmx61_panel.sec")));
  // Lines no test takes are ignored.
  clsLine odd = Parsed("   .Unknown = 5");
  // The unknown property neither throws nor changes anything, so the second save still equals the
  // fixture.
  w->Data_Load(odd);
  EXPECT_EQ(Bars(w->Data_Save()), Bars(DisplayFixture("qmx61_panel.sec")));
}

// WordsFrom reads word n from bytes 2n and 2n+1, low byte first. The module's block laid at word
// 300 is checked word by word, then its names, then the screen that follows it.
TEST_F(Qmx61Test, TheBlockAndTheDeclarations) {
  auto w = Panel();
  MakeBench bench(300);
  MakeContext ctx = bench.Context();
  w->CompileData(ctx);
  ASSERT_FALSE(bench.Mem.Failed()) << bench.Mem.Error();
  EXPECT_EQ(Bars(bench.Hdr), Bars(DisplayFixture("qmx61_panel_at300.hdr")));
  std::vector<int> want = {0, 61, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2047, 2047, 0,
                           8193, 40970, 8193, 0, 8194, 8196, 8193, 8193, 8193, 8193};
  EXPECT_EQ(WordsFrom(bench.Mem, 300, 30), want);
  const char* names[] = {"Start", "Stop", "", "Input2B", "Input3A", "Input3B",
                         "Input4A", "Input4B", "Input5A", "Input5B"};
  std::string nameBytes;
  // Each of the ten names is padded with spaces and cut to 16 bytes; the empty third name stands
  // as 16 spaces. That is 10 × 16 = 160 bytes, or 80 words from word 330, so the names end at word
  // 410.
  for (const char* n : names) nameBytes += (std::string(n) + std::string(16, ' ')).substr(0, 16);
  EXPECT_EQ(bench.Mem.Bytes().substr(2 * 330, 160), nameBytes);
  // The screen's record follows at word 410.
  clsQMX60 main;
  LoadBlock(main, Fixture("qmx60_main.blk"));
  // The screen's Static_Mem runs from byte 820 to the very end of the memory, so nothing is laid
  // after it.
  EXPECT_EQ(bench.Mem.Bytes().substr(2 * 410), main.Static_Mem());
  // The block is linked into the chain.
  EXPECT_EQ(bench.Mem.Read_Mem_Word(1), 300);

  // On the CAN bus the node word is the Mac ID.
  w->Ctl("ComboType").SetListIndex(0);
  // List index 0 is "CAN Bus" (see the settings strip test), so the window's bus becomes 0.
  EXPECT_EQ(w->MyBus, 0);
  // A fresh bench at the same address, so the third word can be compared alone: it is now the
  // loaded Node, 12.
  MakeBench can(300);
  MakeContext c2 = can.Context();
  w->CompileData(c2);
  EXPECT_EQ(WordsFrom(can.Mem, 300, 3), (std::vector<int>{0, 61, 12}));
}

TEST_F(Qmx61Test, TwoScreensFollowEachOther) {
  frmObjQMX61 w;
  w.Init();
  clsQMX60 second;
  second.MyName = "Second";
  // A second screen is built by saving a clsQMX60 named Second and feeding its text after the
  // fixture screen, inside one section.
  LoadSection(w, "Begin QMX-61\r\n" + Fixture("qmx60_main.blk") + second.Data_Save() + "End QMX-61\r\n");
  ASSERT_EQ(w.ScreenCount(), 2);
  MakeBench bench(200);
  MakeContext ctx = bench.Context();
  w.CompileData(ctx);
  clsQMX60 main;
  LoadBlock(main, Fixture("qmx60_main.blk"));
  // Worked: the block starts at 200 and its own part takes 30 + 80 = 110 words, so Main starts at
  // 310. Second starts at 310 plus half of Main's Static_Mem byte count.
  const int after = 200 + 110 + static_cast<int>(main.Static_Mem().size() / 2);
  EXPECT_NE(bench.Hdr.find("#DEFINE Main 310\r\n#DEFINE Second " + std::to_string(after) + "\r\n"),
            std::string::npos)
      << bench.Hdr;
  // NextWord is the first free word after Second's record, so the two screens are the whole
  // layout.
  EXPECT_EQ(bench.Mem.NextWord(), after + static_cast<int>(second.Static_Mem().size() / 2));
}

TEST_F(Qmx61Test, ValuesTheWindowCannotHoldAreRefused) {
  const std::string cases[] = {
      "   .MyBus   = 2", "   .MyBus   = -1", "   .MyBus   = CAN", "   .Index    = 10", "   .Index    = -1",
      "   .Index    = 9.5", "   .Index    = x", "   .Node    = abc", "   .Node    = 70000", "   .MyTop   = high",
      "   .MyLeft  = 1e99",
  };
  // Each line goes to a fresh window, so one refusal cannot affect the next case. The cases cover
  // a bus other than 0 or 1, an index outside 0 to 9 or not a whole number, non-numeric values,
  // and 1e99, which is past the range of a float.
  for (const auto& line : cases) {
    frmObjQMX61 w;
    w.Init();
    clsLine l = Parsed(line);
    EXPECT_THROW(w.Data_Load(l), std::runtime_error) << line;
  }
  // Inside a digital input block its own values are checked too.
  frmObjQMX61 w;
  w.Init();
  // Once a Digital Input block is open and its index is set, the window reads the following lines
  // as that input's own values.
  for (const char* line : {"    Begin Digital Input", "        .Index    = 2"}) {
    clsLine l = Parsed(line);
    w.Data_Load(l);
  }
  clsLine bad = Parsed("        .Debounce = ten");
  EXPECT_THROW(w.Data_Load(bad), std::runtime_error);

  // A project file with such a value is refused whole, naming the line.
  const std::string text = frmProject::NewProjectTemplate() + "Begin QMX-61\r\n   .MyName  = D\r\n" +
                           "    Begin Digital Input\r\n        .Index    = 12\r\n    End Digital Input\r\n" +
                           "End QMX-61\r\n";
  int16_t counter = 0;
  // The index 12 lies inside a Digital Input block. The loader refuses the whole file: the status
  // is not Loaded, no document comes back, and the message names the property.
  LoadResult r = ProjectLoader::Load(text, true, counter);
  EXPECT_NE(r.Status, LoadStatus::Loaded);
  EXPECT_EQ(r.Doc, nullptr);
  EXPECT_NE(r.Message.find(".Index"), std::string::npos) << r.Message;
}

TEST_F(Qmx61Test, ItsNameAndItsScreensTakePartInTheNameCheck) {
  auto w = Panel();
  // The first call only registers the names, so nothing clashes and no message is shown.
  EXPECT_FALSE(w->DupeNameCheck());
  EXPECT_TRUE(fake.Messages.empty());
  // The same names again: the module's name clashes first.
  EXPECT_TRUE(w->DupeNameCheck());
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text, "Panel is a duplicate Name");
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(w->Focus(), &w->Ctl("txtName"));
  // 5 is the length of "Panel", so the whole name is selected for retyping.
  EXPECT_EQ(w->Ctl("txtName").SelLength, 5);

  // A screen named like a keyword, or like another screen, stops the make
  // with that screen's editor open and its name selected.
  Init_Dupe_Check();
  fake.Messages.clear();
  // "main2" and "MAIN2" clash, so the check ignores case. The message names one screen, while the
  // editor that opens, selecting its five characters, is the second screen's.
  w->Screen(0).MyName = "main2";
  clsQMX60 twin;
  twin.MyName = "MAIN2";
  // LoadSection on a window that is already loaded adds the twin as a second screen beside Main.
  LoadSection(*w, "Begin QMX-61\r\n" + twin.Data_Save() + "End QMX-61\r\n");
  EXPECT_TRUE(w->DupeNameCheck());
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text, "main2 is a duplicate Name");
  frmScreenSetup* editor = w->Screen(1).FormPointer;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Caption, "QMX61 Setup");
  EXPECT_EQ(editor->TestFrame().Caption, "QMX61 Display");
  EXPECT_EQ(editor->Focus(), &editor->Ctl("txtName"));
  EXPECT_EQ(editor->Ctl("txtName").SelLength, 5);
}

TEST_F(Qmx61Test, DataSheet) {
  // The section is loaded through a whole project so that the master's program name reaches the
  // sheet's head line.
  LoadResult r = ProjectWith(DisplayFixture("qmx61_panel.sec"), "Crane_v2");
  auto* w = FirstWindow<frmObjQMX61>(r);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->ScreenCount(), 1);
  RecordingPrinter p;
  w->Print_Data_Sheet(p);
  // SheetTexts gives two blank lines, the head, a blank, the Mac ID line and two blanks, then each
  // screen's listing lines followed by a blank.
  EXPECT_EQ(p.Texts, SheetTexts("Program Name: Crane_v2          QMX61: ", 12, *w));
  EXPECT_TRUE(p.Ended);
  EXPECT_EQ(p.ScaleWidth(), 850);
  EXPECT_EQ(p.ScaleHeight(), 1100);
  // The third recorded printer call names Courier New at size 12.
  EXPECT_NE(p.Calls[2].find("Courier New 12"), std::string::npos) << p.Calls[2];
}

TEST_F(Qmx61Test, PinoutSheet) {
  struct Case {
    const char *a, *b, *want;
  } cases[] = {
      {"Start", "Stop", "Start (Sourcing)/ Stop (Sinking)"},
      {"", "Stop", "Stop (Sinking)"},
      {"Start", "", "Start (Sourcing)"},
      {"", "", ""},
      {" ", "", "  (Sourcing)"},  // names are not trimmed
  };
  // The A name is marked Sourcing and the B name Sinking, joined by "/ " when both are set. An
  // empty name drops its half, so two empty names give "".
  for (const auto& c : cases) EXPECT_EQ(frmPrintQMX61::PairText(c.a, c.b), c.want) << c.a << "|" << c.b;

  auto w = Panel();
  // With input 0 disabled, "Start" must still appear below, in "Start (Sourcing)/ Stop (Sinking)".
  w->Input(0).Enable = 0;  // the sheet shows names whether enabled or not
  // Input 5 is 3B, so row 3 becomes "Input3A (Sourcing)" alone. Row 2 reads "Input2B (Sinking)"
  // because the fixture's input 2 is unnamed.
  w->Input(5).MyName = "";
  RecordingPrinter p;
  w->Print_Pinout_Sheet(p);
  EXPECT_TRUE(p.Ended);
  auto has = [&](const std::string& text) {
    return std::find(p.Texts.begin(), p.Texts.end(), text) != p.Texts.end();
  };
  for (const char* text : {"Program Name:", "QMX-61 Connector Pinouts", "Connector as seen from",
                           "the back of the QMX-61", "DT15-12PA", "Pin Assignments", "Pin", "Func", "Name",
                           "Input 1A/1B", "Input 2A/2B", "+PWR", "GROUND", "CANH", "CANL", "RS-232 (TXD)",
                           "RS-232 (RXD)", "INPUT 3A/3B", "INPUT 4A/4B", "INPUT 5A/5B",
                           "Start (Sourcing)/ Stop (Sinking)", "Input2B (Sinking)", "Input3A (Sourcing)",
                           "Input4A (Sourcing)/ Input4B (Sinking)"})
    EXPECT_TRUE(has(text)) << text;
  // Each pin's number appears twice: above its circle and in the table.
  for (int pin = 1; pin <= 12; ++pin)
    EXPECT_EQ(std::count(p.Texts.begin(), p.Texts.end(), std::to_string(pin)), 2) << pin;
}

// Typing a name updates MyName, the caption and the icon label handed in as DescPointer. An empty
// name changes only the caption, and the label keeps its last name. Spaces are removed when the
// box loses focus, with one message.
TEST_F(Qmx61Test, TheWindowsSettingsStrip) {
  frmObjQMX61 w;
  w.Init();
  Control label(nullptr, ControlKind::Label, "Icon");
  label.Caption = "QMX61";
  w.DescPointer = &label;
  w.Show(false);
  EXPECT_EQ(w.Caption, "QMX61: QMX61");
  EXPECT_EQ(w.Ctl("txtName").Text(), "QMX61");
  EXPECT_EQ(w.Ctl("txtNode").Value(), 61);
  EXPECT_EQ(w.Ctl("ComboType").List(0), "CAN Bus");
  EXPECT_EQ(w.Ctl("ComboType").List(1), "RS232");
  EXPECT_EQ(w.Ctl("Label1").Caption, "Mac ID:");
  EXPECT_EQ(w.Ctl("cmdSetup").Caption, "Input Setup");
  w.Ctl("txtName").SetText("Dash");
  EXPECT_EQ(w.MyName, "Dash");
  EXPECT_EQ(w.Caption, "QMX61: Dash");
  EXPECT_EQ(label.Caption, "Dash");
  w.Ctl("txtName").SetText("");
  EXPECT_EQ(w.Caption, "QMX61: ");
  EXPECT_EQ(label.Caption, "Dash");
  w.Ctl("txtName").SetText("A b");
  w.Raise("txtName_LostFocus");
  EXPECT_EQ(w.MyName, "Ab");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Space(s) are not allowed in names! I am removing them."});

  // Choosing RS232 (index 1) hides the Mac ID label and box but keeps the node value.
  w.Ctl("txtNode").SetValue(33);
  EXPECT_EQ(w.Node, 33);
  w.Ctl("ComboType").SetListIndex(1);
  EXPECT_EQ(w.MyBus, 1);
  EXPECT_FALSE(w.Ctl("Label1").Visible);
  EXPECT_FALSE(w.Ctl("txtNode").Visible);
  // The Mac ID stays and is saved; reopening shows the bus.
  w.Unload(1);
  w.Show(false);
  EXPECT_EQ(w.Ctl("ComboType").ListIndex(), 1);
  EXPECT_FALSE(w.Ctl("txtNode").Visible);
  EXPECT_NE(w.Data_Save().find("   .Node    = 33\r\n"), std::string::npos);
  EXPECT_NE(w.Data_Save().find("   .MyBus   = 1\r\n"), std::string::npos);
  w.Ctl("ComboType").SetListIndex(0);
  EXPECT_TRUE(w.Ctl("txtNode").Visible);
}

// ---- the input setup dialog ------------------------------------------------------------

TEST_F(Qmx61Test, TheDialogCommitsEveryTabOnOkAndDropsThemOnCancel) {
  // The same edits are made on two tabs each time. On OK every tab is committed; on Cancel the
  // window keeps its Init values: Input1A, debounce 10, toggle 0 and Input3B.
  for (bool ok : {true, false}) {
    frmObjQMX61 w;
    w.Init();
    w.cmdSetup_Click();
    frmQMX61_inputs& d = frmQMX61_inputs::Instance();
    ASSERT_TRUE(d.IsOpen());
    EXPECT_EQ(d.Caption, "QMX 61 Input Setup");
    EXPECT_EQ(d.CurrentTab, 1);
    EXPECT_EQ(d.Ctl("InputA_on").Caption, "Input 1A - Active High");
    EXPECT_EQ(d.Ctl("InputB_on").Caption, "Input 1B - Active Low");
    EXPECT_EQ(d.Ctl("txtNameA").Text(), "Input1A");
    d.Ctl("txtNameA").SetText("Start");
    d.Ctl("debounce_A").SetValue(50);
    d.Ctl("Toggle_B").SetListIndex(1);
    // Tab t shows inputs 2(t−1) and 2(t−1)+1 in the same controls. Worked: tab 3's B box edits
    // input 5, and the tab 1 edits stay pending until the commit.
    d.Ctl("TabStrip1").SetValue(3);
    EXPECT_EQ(d.CurrentTab, 3);
    EXPECT_EQ(d.Ctl("InputA_on").Caption, "Input 3A - Active High");
    EXPECT_EQ(d.Ctl("txtNameA").Text(), "Input3A");
    d.Ctl("txtNameB").SetText("Stop3");
    // Nothing reaches the window before the dialog commits.
    EXPECT_EQ(w.Input(0).MyName, "Input1A");
    if (ok) d.Raise("cmdAccept_Click");
    else d.Raise("cmdCancel_Click");
    EXPECT_FALSE(d.IsOpen());
    EXPECT_EQ(w.Input(0).MyName, ok ? "Start" : "Input1A");
    EXPECT_EQ(w.Input(0).Debounce, ok ? 50 : 10);
    EXPECT_EQ(w.Input(1).Toggle, ok ? 1 : 0);
    EXPECT_EQ(w.Input(5).MyName, ok ? "Stop3" : "Input3B");
  }
}

// Unticking input A disables all four of its controls, and the picture switches to B alone.
TEST_F(Qmx61Test, TheCloseBoxCommitsAndAnUntickedInputKeepsItsValues) {
  auto w = Panel();
  w->cmdSetup_Click();
  frmQMX61_inputs& d = frmQMX61_inputs::Instance();
  d.Ctl("InputA_on").SetValue(0);
  EXPECT_FALSE(d.Ctl("txtNameA").Enabled);
  EXPECT_FALSE(d.Ctl("debounce_A").Enabled);
  EXPECT_FALSE(d.Ctl("Toggle_A").Enabled);
  EXPECT_FALSE(d.Ctl("lblNameA").Enabled);
  EXPECT_TRUE(d.Ctl("txtNameB").Enabled);
  EXPECT_FALSE(d.Ctl("pInputA").Visible);
  EXPECT_TRUE(d.Ctl("pInputB").Visible);
  EXPECT_FALSE(d.Ctl("pInputAB").Visible);
  // Unload(0) commits like OK. Input 0 ends up disabled, but its name and debounce keep the
  // fixture's values rather than being cleared.
  EXPECT_TRUE(d.Unload(0));  // the close box
  EXPECT_EQ(w->Input(0).Enable, 0);
  EXPECT_EQ(w->Input(0).MyName, "Start");
  EXPECT_EQ(w->Input(0).Debounce, 10);
  EXPECT_EQ(w->Input(1).Toggle, 1);
  // The polarity is never changed by the dialog.
  EXPECT_EQ(w->Input(3).InputPol, 1);
}

// On tab 3 both inputs are ticked in the fixture, so the picture shows the pair. The B label
// follows txtNameB as it is typed.
TEST_F(Qmx61Test, ThePictureFollowsTheTicksAndTheNames) {
  auto w = Panel();
  w->cmdSetup_Click();
  frmQMX61_inputs& d = frmQMX61_inputs::Instance();
  d.Ctl("TabStrip1").SetValue(3);
  EXPECT_TRUE(d.Ctl("pInputAB").Visible);
  EXPECT_FALSE(d.Ctl("pInputA").Visible);
  EXPECT_EQ(d.Ctl("lblPin", 2).Caption, "Pin 10");
  EXPECT_EQ(d.Ctl("lblInputA", 2).Caption, "Input 3A    Input3A");
  EXPECT_EQ(d.Ctl("lblInputB", 2).Caption, "Input 3B    Input3B");
  d.Ctl("txtNameB").SetText("Horn");
  EXPECT_EQ(d.Ctl("lblInputB", 2).Caption, "Input 3B    Horn");
  // With only B unticked the picture shows A; with both unticked no picture shows.
  d.Ctl("InputB_on").SetValue(0);
  EXPECT_TRUE(d.Ctl("pInputA").Visible);
  d.Ctl("InputA_on").SetValue(0);
  for (const char* p : {"pInputA", "pInputB", "pInputAB"}) EXPECT_FALSE(d.Ctl(p).Visible) << p;
  struct Tab {
    int tab;
    const char* pin;
  } tabs[] = {{1, "Pin 1"}, {2, "Pin 2"}, {4, "Pin 11"}, {5, "Pin 12"}};
  // Worked: tabs 1 to 5 name pins 1, 2, 10, 11 and 12; tab 3's Pin 10 is checked above.
  for (const auto& t : tabs) {
    d.Ctl("TabStrip1").SetValue(t.tab);
    EXPECT_EQ(d.Ctl("lblPin", 0).Caption, t.pin);
  }
}

// All windows share one dialog. Opening it for another window first commits the pending edit
// ("Mine") to the window it held, then refills it from the new window.
TEST_F(Qmx61Test, OneWindowsEditsNeverReachAnothers) {
  frmObjQMX61 first, second;
  first.Init();
  second.Init();
  second.Input(0).MyName = "Other";
  frmQMX61_inputs& d = frmQMX61_inputs::Instance();
  first.cmdSetup_Click();
  d.Ctl("txtNameA").SetText("Mine");
  // The second window's Input Setup: the first window's edit goes to it, and
  // the open tab shows the second window's inputs.
  second.cmdSetup_Click();
  EXPECT_EQ(first.Input(0).MyName, "Mine");
  EXPECT_EQ(d.Ctl("txtNameA").Text(), "Other");
  d.Ctl("txtNameA").SetText("Theirs");
  d.Raise("cmdAccept_Click");
  EXPECT_EQ(second.Input(0).MyName, "Theirs");
  EXPECT_EQ(first.Input(0).MyName, "Mine");
  // The same window again refills the dialog from its records.
  first.cmdSetup_Click();
  d.Ctl("txtNameA").SetText("Dropped");
  // Opening it again for the window it already holds refills it from that window's records, so
  // "Dropped" is lost.
  first.cmdSetup_Click();
  EXPECT_EQ(d.Ctl("txtNameA").Text(), "Mine");
  // A window that goes closes its open dialog without a commit.
  {
    frmObjQMX61 gone;
    gone.Init();
    gone.cmdSetup_Click();
    d.Ctl("txtNameA").SetText("Lost");
  }
  EXPECT_FALSE(d.IsOpen());
  // A window destroyed with the dialog open closes it without committing "Lost", and the dialog's
  // FormPointer is cleared.
  EXPECT_EQ(d.FormPointer, nullptr);
}

// ---- the screens ---------------------------------------------------------------------

TEST_F(Qmx61Test, ScreenEditorsCloseWithTheirScreenAndTheirWindowWithoutAQuestion) {
  // Each screen is added by a right button release on the work area followed by the Add Screen
  // menu item.
  frmObjQMX61 w;
  w.Init();
  w.Show(false);
  for (float x : {2000.f, 4000.f, 6000.f}) {
    w.WorkArea_MouseUp(2, x, 3000);
    w.Raise("mnuAddScreen_Click");
  }
  EXPECT_EQ(w.Ctl("mnuAddScreen").Caption, "Add Screen");
  ASSERT_EQ(w.ScreenCount(), 3);
  EventArgs dbl;
  // Icon index 2 belongs to Screen(1): icons count from 1 and screens from 0.
  dbl.Index = 2;
  w.Raise("IconObj_DblClick", dbl);
  frmScreenSetup* editor = w.Screen(1).FormPointer;
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->Caption, "QMX61 Setup");
  EXPECT_EQ(editor->TestFrame().Caption, "QMX61 Display");
  // A second double click brings the same editor forward.
  w.Raise("IconObj_DblClick", dbl);
  EXPECT_EQ(w.Screen(1).FormPointer, editor);
  EXPECT_EQ(editor->FrontRequests(), 1);
  EXPECT_EQ(w.Editors().OpenEditors().size(), 1u);
  // Renaming in the editor renames and re-centres the icon's caption.
  editor->Ctl("txtName").SetText("Alarms");
  const Control& label = w.Ctl("IconLbl", 2);
  EXPECT_EQ(label.Caption, "Alarms");
  // The caption is re-centred at 480 past the icon's Left, so a wider caption moves further left.
  EXPECT_EQ(label.Left, w.Ctl("IconObj", 2).Left + 480 - label.Width / 2);

  // Delete: the editor closes, with no question asked.
  w.SelectedIcon = 2;
  w.Raise("mnuDeleteIcon_Click");
  EXPECT_TRUE(w.Editors().OpenEditors().empty());
  EXPECT_TRUE(fake.Messages.empty());
  w.WorkArea_MouseUp(2, 8000, 3000);
  w.Raise("mnuAddScreen_Click");
  // Three screens were added and one deleted, yet the new one is Screen4 with Key4: the numbering
  // is not reused.
  EXPECT_EQ(w.Screen(2).MyName, "Screen4");
  EXPECT_EQ(w.ItemKey(2), "Key4");

  // Copy closes an open editor before the screen goes on the clipboard.
  w.Open_Item(1);
  ASSERT_NE(w.Screen(0).FormPointer, nullptr);
  w.SelectedIcon = 1;
  w.Raise("mnuCopyScreen_Click");
  EXPECT_EQ(w.Screen(0).FormPointer, nullptr);
  // The clipboard holds a "QMX60Clipboard" line followed by the screen's saved section.
  EXPECT_EQ(fake.GetClipboardText(), "QMX60Clipboard\r\n" + w.Screen(0).Data_Save());

  // Closing the window closes every editor; the screens stay and are
  // numbered afresh on reopening.
  w.Open_Item(1);
  w.Open_Item(3);
  EXPECT_EQ(w.Editors().OpenEditors().size(), 2u);
  // Two editors are open; Unload closes both and shows no message.
  w.Unload(1);
  EXPECT_TRUE(w.Editors().OpenEditors().empty());
  EXPECT_TRUE(fake.Messages.empty());
  w.Show(false);
  // After reopening, the three screens take keys afresh, so the last is Key3, and NextIconIndex is
  // one past them at 4.
  EXPECT_EQ(w.ItemKey(2), "Key3");
  EXPECT_EQ(w.NextIconIndex, 4);
}

TEST_F(Qmx61Test, AddingNearTheCornerAndPastingAtTheClick) {
  frmObjQMX61 w;
  w.Init();
  w.Show(false);
  // A screen added at a right click at (150, 100) is placed at (0, 0).
  w.WorkArea_MouseUp(2, 150, 100);
  w.Raise("mnuAddScreen_Click");
  EXPECT_EQ(w.Screen(0).Top, 0);
  EXPECT_EQ(w.Screen(0).Left, 0);
  w.SelectedIcon = 1;
  w.Raise("mnuCopyScreen_Click");
  w.WorkArea_MouseUp(2, 150, 100);
  EXPECT_TRUE(w.Ctl("mnuPasteScreen").Visible);
  // A pasted screen lands exactly at the right click, (150, 100), and keeps its copied name
  // Screen1.
  w.Raise("mnuPasteScreen_Click");
  EXPECT_EQ(w.Screen(1).Top, 100);
  EXPECT_EQ(w.Screen(1).Left, 150);
  EXPECT_EQ(w.Screen(1).MyName, "Screen1");
  // Dragged towards the corner it stops below the settings strip.
  w.IconObj_MouseDown(2, 1, 0, 0);
  // Dragged 1000 up and left from the corner, the screen stops at Top 900 and Left 0.
  w.IconObj_MouseMove(2, 1, -1000, -1000);
  EXPECT_EQ(w.Screen(1).Top, 900);
  EXPECT_EQ(w.Screen(1).Left, 0);
}

}  // namespace
}  // namespace qmx::test
