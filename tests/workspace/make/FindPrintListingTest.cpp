/*
 * Tests the find-and-replace window, the print selection dialog, the access word that reveals the
 * listings menu and the listing views, all driven through the project object p. Menu events are
 * raised by name on p or on a dialog. The fixture's fake records message boxes and printer
 * requests, and MakeCalls records what the windows asked to show or print. Later steps in a test
 * depend on the state that earlier steps left in the same window.
 */
#include <gtest/gtest.h>

#include "MakeTestSupport.h"
#include "image/MemHexDump.h"
#include "workspace/ListingViews.h"
#include "workspace/frmFind.h"
#include "workspace/frmPrint.h"

namespace qmx::test {
namespace {

// ---- find and replace ---------------------------------------------------

class FindTest : public MakeTest {
 protected:
  // Registers master, a and b in that order, which is the order find rows follow; b is constructed
  // as "Logic" but renamed "Pump", and its rows show "Pump", so the row prefix comes from MyName.
  void SetUp() override {
    MakeTest::SetUp();
    a = std::make_shared<FakeModule>("Always");
    a->MyName = "Always";
    a->Code = {"Tank = 1", "x = 2"};
    b = std::make_shared<FakeModule>("Logic");
    b->MyName = "Pump";
    b->Code = {"If (Tank) Then", "Tank = Tank + 1"};
    p->colIcons.Add(master, "QMX710");
    p->colIcons.Add(a, "Always");
    p->colIcons.Add(b, "L2");
  }
  // The rows currently shown in the find list, used to check what each find or replace left
  // listed.
  std::vector<std::string> Rows() { return p->FindWindow().FindList.Items; }
  std::shared_ptr<FakeModule> a, b;
};

// Every line holding the text is listed once, prefixed by its module's MyName; a search with no
// hit empties the list and raises a single OKCancel box with an empty title.
TEST_F(FindTest, FindListsEveryHitInProjectOrder) {
  frmFind& f = p->FindWindow();
  p->Raise("mnuEditFind_Click");
  EXPECT_TRUE(f.Visible);
  EXPECT_EQ(f.Label1.Caption, "Find");
  EXPECT_FALSE(f.cmdReplace.Visible);
  f.txtFind.SetText("Tank");
  f.cmdFind_Click();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Always -> Tank = 1", "Pump -> If (Tank) Then",
                                              "Pump -> Tank = Tank + 1"}));
  EXPECT_TRUE(fake.Messages.empty());

  f.txtFind.SetText("nothing");
  f.cmdFind_Click();
  EXPECT_TRUE(Rows().empty());
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text, "No find text matches found");
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::OKCancel);
  EXPECT_EQ(fake.Messages[0].Title, "");
}

// Row index 1 is b's first hit, so double-clicking it shows "Pump -> If (Tank) Then".
TEST_F(FindTest, DoubleClickOpensTheHitAndIgnoresNoSelectionAndDeletedWindows) {
  frmFind& f = p->FindWindow();
  f.txtFind.SetText("Tank");
  f.cmdFind_Click();
  f.FindList_DblClick();  // no row selected
  EXPECT_TRUE(MakeCalls().empty());
  f.FindList.SetListIndex(1);
  f.FindList_DblClick();
  EXPECT_EQ(MakeCalls(), std::vector<std::string>{"Show:Pump -> If (Tank) Then"});

  // The sequence is deleted: its hits go, and opening one does nothing.
  MakeCalls().clear();
  // Removing the L2 icon drops b's two rows, leaving only a's row, so index 2 now selects nothing
  // and double-clicking it opens nothing.
  p->colIcons.Remove("L2");
  f.FindList.SetListIndex(2);
  f.FindList_DblClick();
  EXPECT_TRUE(MakeCalls().empty());
  EXPECT_EQ(Rows(), std::vector<std::string>{"Always -> Tank = 1"});
  EXPECT_EQ(f.FindCollecion.size(), 1u);
  f.FindList.SetListIndex(0);
  f.FindList_DblClick();
  EXPECT_EQ(MakeCalls(), std::vector<std::string>{"Show:Always -> Tank = 1"});
}

// Replace mode hides Find and shows the replace box; an empty find text is refused with a message
// and changes no code.
TEST_F(FindTest, ReplaceAllReplacesEverywhereAndRefusesAnEmptyFindText) {
  frmFind& f = p->FindWindow();
  p->Raise("mnuEditReplace_Click");
  EXPECT_EQ(f.Label1.Caption, "Replace All");
  EXPECT_TRUE(f.txtReplace.Visible);
  EXPECT_FALSE(f.cmdFind.Visible);

  f.txtFind.SetText("");
  f.txtReplace.SetText("x");
  f.cmdReplace_Click();
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Enter the text to be replaced."});
  EXPECT_EQ(b->Code[0], "If (Tank) Then");

  // Enter in the find box lists without replacing.
  fake.Messages.clear();
  f.txtFind.SetText("Tank");
  f.txtReplace.SetText("Vat");
  // Enter (13) in the find box is consumed (set to 0) and only lists hits, so the code still reads
  // "Tank".
  int key = 13;
  f.txtFind_KeyPress(key);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_EQ(b->Code[1], "Tank = Tank + 1");

  f.cmdReplace_Click();
  // "Tank = Tank + 1" holds two hits and gives two rows, one after each replacement step, so three
  // matching lines list as four rows; a second replace then finds nothing.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Always -> Vat = 1", "Pump -> If (Vat) Then",
                                              "Pump -> Vat = Tank + 1", "Pump -> Vat = Vat + 1"}));
  f.cmdReplace_Click();
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"No replace text matches found"});

  // Exit hides the window and clears the list, the hit collection and both text boxes.
  f.Exit_Click();
  EXPECT_FALSE(f.Visible);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(f.FindCollecion.empty());
  EXPECT_EQ(f.txtFind.Text(), "");
  EXPECT_EQ(f.txtReplace.Text(), "");
}

// ---- print selection ----------------------------------------------------

TEST_F(MakeTest, PrintOffersEveryPrintoutInProjectOrder) {
  // Each module with a Print or Diagram text adds one entry per text: master 2, always 1, logger
  // 0, and 60 sequences at 2 each give 123 entries.
  master->Print = "QMX710: Prog, Data";
  master->Diagram = "QMX710: Prog, Diagram";
  always->Print = "Always Bubble: Program";
  auto logger = std::make_shared<FakeModule>("QMX70");
  Standard();
  p->colIcons.Add(logger, "QMX70");
  // Sixty sequences: 120 printouts, more than the old table's 100.
  for (int i = 0; i < 60; ++i) {
    // Tags 2 to 61 make entries 4 to 123, so the last entry is Logic61's diagram.
    auto l = std::make_shared<FakeLogic>(static_cast<int16_t>(i + 2), 0);
    l->Print = "Bubble: " + l->MyName + ", Program";
    l->Diagram = "Bubble: " + l->MyName + ", Program Diagram";
    p->colIcons.Add(l, l->MyTag);
  }
  p->Raise("mnuPrint_Click");
  frmPrint& d = p->PrintWindow();
  EXPECT_TRUE(d.Visible);
  ASSERT_EQ(d.EntryCount(), 123);
  EXPECT_EQ(d.Ctl("Check1", 1).Caption, "QMX710: Prog, Data");
  EXPECT_EQ(d.Ctl("Check1", 2).Caption, "QMX710: Prog, Diagram");
  EXPECT_EQ(d.Ctl("Check1", 3).Caption, "Always Bubble: Program");
  EXPECT_EQ(d.Ctl("Check1", 4).Caption, "Bubble: Logic2, Program");
  EXPECT_EQ(d.Ctl("Check1", 123).Caption, "Bubble: Logic61, Program Diagram");
  // Entries are 360 apart, starting at 600, and the work area grows with the count: (46 + 33 *
  // 123) * 15 = 61575.
  EXPECT_EQ(d.Ctl("Check1", 1).Top, 600);
  EXPECT_EQ(d.Ctl("Check1", 2).Top, 960);
  EXPECT_EQ(d.WorkArea.Height, (46 + 33 * 123) * 15);
  EXPECT_EQ(d.Entries[1].Kind, "Dia");

  // Nothing ticked: nothing printed, no printer asked for, the dialog closes.
  d.Print_Click();
  EXPECT_TRUE(MakeCalls().empty());
  EXPECT_TRUE(fake.PrinterRequests.empty());
  EXPECT_FALSE(d.Visible);
  EXPECT_FALSE(d.Loaded());

  // The printer is asked for once; every ticked entry prints, in list order.
  p->Raise("mnuPrint_Click");
  // Entry 2 is master's diagram, entry 3 always's printout (printed with an empty name) and entry
  // 123 Logic61's diagram; they print in list order after a single printer request.
  d.Ctl("Check1", 2).SetValue(1);
  d.Ctl("Check1", 3).SetValue(1);
  d.Ctl("Check1", 123).SetValue(1);
  d.Print_Click();
  EXPECT_EQ(MakeCalls(), (std::vector<std::string>{"Diagram_Print:Prog", "Data_Print:",
                                                   "Diagram_Print:Logic61"}));
  EXPECT_EQ(fake.PrinterRequests, std::vector<std::string>{"run: Print"});
  EXPECT_EQ(fake.PrintRuns, 1);

  // The printer choice cancelled: nothing is printed and the dialog closes.
  MakeCalls().clear();
  p->Raise("mnuPrint_Click");
  d.Ctl("Check1", 1).SetValue(1);
  // A false printer answer cancels the run, so the ticked entry is not printed.
  fake.PrinterAnswers.push_back(false);
  d.Print_Click();
  EXPECT_TRUE(MakeCalls().empty());
  EXPECT_FALSE(d.Visible);

  // Printer Select opens the printer selection box, and prints nothing.
  fake.PrinterRequests.clear();
  p->Raise("mnuPrint_Click");
  d.Raise("Command1_Click");
  EXPECT_EQ(fake.PrinterRequests, std::vector<std::string>{"select"});
  EXPECT_TRUE(MakeCalls().empty());
  EXPECT_TRUE(d.Visible);
  d.Unload(1);

  MakeCalls().clear();
  p->Raise("mnuPrint_Click");
  // Select-all followed by unselect-all clears every box, so only entry 1, ticked after them,
  // prints.
  d.SelAll_Click();
  d.UnAll_Click();
  d.Ctl("Check1", 1).SetValue(1);
  d.Print_Click();
  EXPECT_EQ(MakeCalls(), std::vector<std::string>{"Data_Print:Prog"});
}

// ---- listings -----------------------------------------------------------

TEST_F(MakeTest, TheAccessWordShowsTheListingsMenu) {
  // The menu appears only when the whole box text equals the word; a longer text ("xkrova") or a
  // prefix ("krov") keeps it hidden.
  Control& box = p->Ctl("Password");
  EXPECT_FALSE(p->Ctl("mnuView").Visible);
  box.SetText("x");
  box.SetText("xkrova");
  EXPECT_FALSE(p->Ctl("mnuView").Visible);
  box.SetText("");
  box.SetText("krov");
  EXPECT_FALSE(p->Ctl("mnuView").Visible);
  box.SetText("krova");
  EXPECT_TRUE(p->Ctl("mnuView").Visible);
  EXPECT_TRUE(p->Doc().ListingsOn);  // the make writes the listings now
}

TEST_F(MakeTest, TheAccessWordIsASetting) {
  // A saved AccessWord replaces the default word and is matched without regard to case.
  fake.SaveSetting("QMX", "Listings", "AccessWord", "Open Up");
  Control& box = p->Ctl("Password");
  box.SetText("krova");
  EXPECT_FALSE(p->Ctl("mnuView").Visible);
  box.SetText("OPEN UP");
  EXPECT_TRUE(p->Ctl("mnuView").Visible);
}

TEST_F(MakeTest, ListingViewsShowTheFilesOfTheLastMake) {
  Standard();
  auto l = std::make_shared<FakeLogic>(2, 0);
  l->Code = {"Dim X as Uint", "X = 1"};
  p->colIcons.Add(l, "L2");
  Named();
  ListingViews& v = *p->Listings;
  // Before any make the file views open nothing; the header view opens.
  p->Raise("mnuViewLoCode_Click");
  p->Raise("mnuViewMemHex_Click");
  EXPECT_EQ(v.Window("Lo Code"), nullptr);
  EXPECT_EQ(v.Window("Mem Hex"), nullptr);
  p->Raise("mnuViewHeader_Click");
  ASSERT_NE(v.Window("Header"), nullptr);
  EXPECT_TRUE(v.Window("Header")->Visible);
  EXPECT_EQ(v.Window("Header")->Caption, "Header");
  EXPECT_EQ(v.Window("Header")->Text1.Text(), "");

  p->Doc().ListingsOn = true;
  ASSERT_TRUE(Make().Ok());
  // A successful make refreshes the already-open header window with p->Header.
  EXPECT_EQ(v.Window("Header")->Text1.Text(), p->Header);  // refreshed
  p->Raise("mnuViewMemHex_Click");
  p->Raise("mnuViewPgmHex_Click");
  p->Raise("mnuViewLoCode_Click");
  p->Raise("mnuViewHiCode_Click");
  p->Raise("mnuViewMemMap_Click");
  EXPECT_EQ(v.Window("Mem Hex")->Text1.Text(), Mem_Hex_Dump(Out(".MEM")));
  EXPECT_EQ(v.Window("Pgm Hex")->Text1.Text(), Pgm_Hex_Dump(Out(".PGM")));
  EXPECT_EQ(v.Window("Lo Code")->Text1.Text(), Out(".ASM"));
  EXPECT_EQ(v.Window("Hi Code")->Text1.Text(), Out(".SRC"));
  EXPECT_EQ(v.Window("Mem Map")->Caption, "Mem Map");
  EXPECT_EQ(v.Window("Mem Map")->Text1.Text(), Out(".MAP"));

  // A new make refreshes the open windows.
  l->Code = {"Dim X as Uint", "X = 2"};
  ASSERT_TRUE(Make().Ok());
  EXPECT_EQ(v.Window("Mem Hex")->Text1.Text(), Mem_Hex_Dump(Out(".MEM")));
  EXPECT_EQ(v.Window("Lo Code")->Text1.Text(), Out(".ASM"));
  // Confirms the second make used the edited code and did not reuse the first listing.
  EXPECT_NE(Out(".ASM").find("MOVI X,#2"), std::string::npos);

  p->Raise("mnuViewSaveFile_Click");
  EXPECT_EQ(v.Window("Save File")->Text1.Text(), p->Build_Save_Text());
  EXPECT_EQ(p->SavFil, p->Build_Save_Text());

  // Text1 is the form width less 120, so 300 gives 180; narrowing the form to 200 leaves Text1 at
  // 180 rather than 80.
  frmTextDisplay& w = *v.Window("Save File");
  w.Width = 300;
  w.Form_Resize();
  EXPECT_EQ(w.Text1.Width, 300 - 120);
  const int kept = w.Text1.Width;
  w.Width = 200;
  w.Form_Resize();
  EXPECT_EQ(w.Text1.Width, kept);
}

}  // namespace
}  // namespace qmx::test
