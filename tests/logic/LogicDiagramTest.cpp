// The diagram's interaction over scripted mouse and key sequences: drawing a
// transition between two bubbles, dragging a bubble with its transitions,
// detaching and re-attaching an end, deleting with the key, the pop-up menu
// and the clipboard records, and the labels of bubbles and transitions.
#include <gtest/gtest.h>

#include <functional>

#include "FakePlatform.h"
#include "base/text/TextConv.h"
#include "logic/LogicDiagram.h"
#include "logic/frmBubble.h"
#include "logic/frmBubbleTransition.h"
#include "logic/frmObjLogicSeq.h"

namespace qmx {
namespace {

constexpr int kLeft = 1, kRight = 2;

class LogicDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    w.Init();
    w.MyName = "Pump";
    w.SyncToRecord();
    d = &w.Diagram();
    d->ShowPopup = [] {};
    d->Form_Load();
  }
  clsBubbleLogicSeq& seq() { return *w.ClassPointer; }
  clsBubble& bubble(const std::string& key) { return *seq().BubbleList.Item(key); }
  clsBubbleTransition& tran(const std::string& key) { return *seq().TranList.Item(key); }
  void click(int button, float x, float y) {
    d->MouseDown(button, 0, x, y);
    d->MouseUp(button, 0, x, y);
  }
  void drag(float x1, float y1, float x2, float y2) {
    d->MouseDown(kLeft, 0, x1, y1);
    d->MouseMove(kLeft, 0, (x1 + x2) / 2, (y1 + y2) / 2);
    d->MouseMove(kLeft, 0, x2, y2);
    d->MouseUp(kLeft, 0, x2, y2);
  }
  bool menuShows(const std::string& name) { return w.Ctl(name).Visible; }
  // Adds bubble Key1 with its circle's top left at (320, 120): centre
  // (344, 144), level with the start bubble's centre (144, 144).
  void addSecondBubble() {
    click(kRight, 334.5f, 134.5f);
    ASSERT_TRUE(menuShows("mnuAddBubble"));
    d->mnuAddBubble_Click();
  }
  // Transition Key0 from the start bubble (A) to Key1 (B).
  void drawTransition() {
    click(kRight, 144, 144);
    ASSERT_TRUE(menuShows("mnuAddTransition"));
    d->mnuAddTransition_Click();
    EXPECT_TRUE(d->TargetMode);
    click(kLeft, 344, 144);
    EXPECT_FALSE(d->TargetMode);
  }

  test::FakePlatform fake;
  frmObjLogicSeq w;
  LogicDiagram* d = nullptr;
};

TEST_F(LogicDiagramTest, DrawsATransitionBetweenTwoBubbles) {
  fake.SetClipboardText("text of another program");
  addSecondBubble();
  clsBubble& b1 = bubble("Key1");
  EXPECT_EQ(b1.BubbleCaption(), "2");
  EXPECT_EQ(b1.Left(), 320);
  EXPECT_EQ(b1.Top(), 120);
  EXPECT_FALSE(b1.StartPoint);
  drawTransition();
  ASSERT_EQ(seq().TranList.Count(), 1);
  clsBubbleTransition& t = tran("Key0");
  EXPECT_EQ(t.ASide(), &bubble("Key0"));
  EXPECT_EQ(t.BSide(), &b1);
  EXPECT_TRUE(t.IsASideSet && t.IsBSideSet);
  EXPECT_TRUE(bubble("Key0").TranList.Contains("Key0"));
  EXPECT_TRUE(b1.TranList.Contains("Key0"));
  // Each end on its circle, on the line between the centres.
  EXPECT_EQ(t.X1, 168);
  EXPECT_EQ(t.Y1, 144);
  EXPECT_EQ(t.X2, 320);
  EXPECT_EQ(t.Y2, 144);
  EXPECT_EQ(d->ShapeOf(&t)->Color, LogicDiagram::kBlack);
  EXPECT_EQ(d->ShapeOf(&t)->Text.Caption, "\r\n");
  EXPECT_EQ(seq().LastTranMade, 1);
  // Neither Add Bubble nor Add Transition touched the clipboard.
  EXPECT_EQ(fake.GetClipboardText(), "text of another program");

  // A press on the bubble it started from makes nothing and ends the mode.
  click(kRight, 144, 144);
  d->mnuAddTransition_Click();
  click(kLeft, 144, 144);
  EXPECT_FALSE(d->TargetMode);
  EXPECT_EQ(seq().TranList.Count(), 1);
}

TEST_F(LogicDiagramTest, ArrowHeadsAndLabelFollowTheConditions) {
  addSecondBubble();
  drawTransition();
  clsBubbleTransition& t = tran("Key0");
  t.TranACond = "X > 5";
  d->Draw_Transition(t);
  const LogicDiagram::TransitionShape& s = *d->ShapeOf(&t);
  EXPECT_EQ(s.Text.Caption, "1: X > 5\r\n");
  EXPECT_TRUE(s.LeftA.Visible);
  EXPECT_FALSE(s.LeftB.Visible);
  EXPECT_NEAR(s.LeftA.X2, 181, 1e-4);
  EXPECT_NEAR(s.LeftA.Y2, 139, 1e-4);
  EXPECT_NEAR(s.RightA.X2, 181, 1e-4);
  EXPECT_NEAR(s.RightA.Y2, 149, 1e-4);
  t.TranBCond = "Y = 1";
  d->Draw_Transition(t);
  EXPECT_EQ(s.Text.Caption, "1: X > 5\r\n2: Y = 1");
  EXPECT_NEAR(s.LeftB.X2, 307, 1e-4);
  EXPECT_NEAR(s.LeftB.Y2, 139, 1e-4);
  t.TranACond.clear();
  d->Draw_Transition(t);
  EXPECT_EQ(s.Text.Caption, "2: Y = 1\r\n");
  EXPECT_FALSE(s.LeftA.Visible);
  // The start bubble's description label.
  EXPECT_EQ(d->ShapeOf(&bubble("Key0"))->Desc.Caption, "(S) ");
  EXPECT_EQ(d->ShapeOf(&bubble("Key1"))->Desc.Caption, "");
}

TEST_F(LogicDiagramTest, DraggedBubbleTakesItsTransitionsAlong) {
  addSecondBubble();
  drawTransition();
  clsBubble& b1 = bubble("Key1");
  d->MouseDown(kLeft, 0, 344, 144);
  EXPECT_TRUE(w.BubbleSelected);
  EXPECT_EQ(d->ShapeOf(&b1)->Fill, LogicDiagram::kSelection);
  d->MouseMove(kLeft, 0, 344, 194);
  d->MouseMove(kLeft, 0, 344, 244);
  d->MouseUp(kLeft, 0, 344, 244);
  EXPECT_EQ(b1.Top(), 220);
  EXPECT_EQ(b1.Left(), 320);
  clsBubbleTransition& t = tran("Key0");
  // Centres (144, 144) and (344, 244), 224 apart: each end 24 from its centre.
  EXPECT_EQ(t.X1, 165);
  EXPECT_EQ(t.Y1, 155);
  EXPECT_EQ(t.X2, 323);
  EXPECT_EQ(t.Y2, 233);

  // The circle stays on the work area.
  drag(344, 244, 5000, 5000);
  EXPECT_EQ(b1.Left(), 1236);
  EXPECT_EQ(b1.Top(), 948);
  drag(1260, 972, -500, -500);
  EXPECT_EQ(b1.Left(), 1);
  EXPECT_EQ(b1.Top(), 1);
  // A move without the left button drags nothing.
  d->MouseDown(kLeft, 0, 25, 25);
  d->MouseMove(kRight, 0, 300, 300);
  d->MouseUp(kLeft, 0, 300, 300);
  EXPECT_EQ(b1.Left(), 1);
}

TEST_F(LogicDiagramTest, SelectionTestOfABubbleIsStrict) {
  // The start bubble's centre is (144, 144); 24 pixels away is outside.
  click(kLeft, 168, 144);
  EXPECT_FALSE(w.BubbleSelected);
  click(kLeft, 167, 144);
  EXPECT_TRUE(w.BubbleSelected);
  click(kLeft, 144 + 17, 144 + 17);  // 24.04 rounds to 24: outside
  EXPECT_FALSE(w.BubbleSelected);
}

TEST_F(LogicDiagramTest, EndIsDetachedByDraggingAndReattachedByDropping) {
  addSecondBubble();
  drawTransition();
  clsBubbleTransition& t = tran("Key0");
  clsBubble& b1 = bubble("Key1");

  // A click near the B end selects the transition and leaves the end on.
  click(kLeft, 318, 144);
  EXPECT_TRUE(w.TranSelected);
  EXPECT_TRUE(t.IsBSideSet);
  EXPECT_TRUE(b1.TranList.Contains("Key0"));
  EXPECT_EQ(d->GrabbedEnd, 3);
  // So does a right press there.
  click(kRight, 318, 144);
  EXPECT_TRUE(t.IsBSideSet);
  EXPECT_TRUE(menuShows("mnuCopyTransition"));

  // Dragging it off leaves it free and red where it is dropped.
  drag(318, 144, 500, 400);
  EXPECT_FALSE(t.IsBSideSet);
  EXPECT_FALSE(b1.TranList.Contains("Key0"));
  EXPECT_FALSE(w.TranSelected);
  EXPECT_EQ(t.X2, 500);
  EXPECT_EQ(t.Y2, 400);
  EXPECT_EQ(d->ShapeOf(&t)->Color, LogicDiagram::kRed);

  // Dropping it on another bubble attaches it there, on the circle.
  drag(498, 398, 344, 150);
  ASSERT_TRUE(t.IsBSideSet);
  EXPECT_EQ(t.BSide(), &b1);
  EXPECT_TRUE(b1.TranList.Contains("Key0"));
  EXPECT_EQ(t.X2, 320);
  EXPECT_EQ(t.Y2, 144);
  EXPECT_EQ(d->ShapeOf(&t)->Color, LogicDiagram::kBlack);
  EXPECT_TRUE(w.BubbleSelected);
  EXPECT_EQ(w.SelBubble, &b1);

  // Dropping it on the bubble of the other end is refused.
  drag(318, 144, 144, 144);
  EXPECT_FALSE(t.IsBSideSet);
  EXPECT_EQ(t.X2, 144);
  EXPECT_EQ(d->ShapeOf(&t)->Color, LogicDiagram::kRed);
}

TEST_F(LogicDiagramTest, DeleteKeyRemovesTheSelection) {
  addSecondBubble();
  drawTransition();
  // The line's body selects the transition; the release keeps it selected.
  click(kLeft, 250, 146);
  ASSERT_TRUE(w.TranSelected);
  d->KeyDown(46, 0);
  EXPECT_EQ(seq().TranList.Count(), 0);
  EXPECT_FALSE(bubble("Key0").TranList.Contains("Key0"));
  EXPECT_FALSE(bubble("Key1").TranList.Contains("Key0"));
  EXPECT_FALSE(w.TranSelected);

  // The start bubble is never deleted; another bubble is.
  drawTransition();
  click(kLeft, 144, 144);
  d->KeyDown(46, 0);
  EXPECT_EQ(seq().BubbleList.Count(), 2);
  click(kLeft, 344, 144);
  d->KeyDown(46, 0);
  EXPECT_EQ(seq().BubbleList.Count(), 1);
  EXPECT_FALSE(w.BubbleSelected);
  // Its transition stays, red, with that end free and no pointer to it.
  clsBubbleTransition& t = tran("Key1");
  EXPECT_FALSE(t.IsBSideSet);
  EXPECT_EQ(t.BSide(), nullptr);
  EXPECT_TRUE(t.IsASideSet);
  EXPECT_EQ(d->ShapeOf(&t)->Color, LogicDiagram::kRed);
  // The key counters never fall.
  click(kRight, 600, 600);
  d->mnuAddBubble_Click();
  EXPECT_TRUE(seq().BubbleList.Contains("Key2"));
  EXPECT_EQ(bubble("Key2").BubbleCaption(), "3");
}

TEST_F(LogicDiagramTest, DeletingTheFromBubbleEndsTheNewTransition) {
  addSecondBubble();
  click(kRight, 344, 144);
  d->mnuAddTransition_Click();
  ASSERT_TRUE(d->TargetMode);
  d->KeyDown(46, 0);  // Key1 is selected by the right press
  EXPECT_FALSE(seq().BubbleList.Contains("Key1"));
  EXPECT_FALSE(d->TargetMode);
  click(kLeft, 144, 144);
  EXPECT_EQ(seq().TranList.Count(), 0);
}

TEST_F(LogicDiagramTest, EscapeEndsTheNewTransition) {
  addSecondBubble();
  click(kRight, 144, 144);
  d->mnuAddTransition_Click();
  click(kLeft, 700, 700);  // a press beside the bubbles keeps the mode
  EXPECT_TRUE(d->TargetMode);
  d->KeyDown(27, 0);
  EXPECT_FALSE(d->TargetMode);
  click(kLeft, 344, 144);
  EXPECT_EQ(seq().TranList.Count(), 0);
}

TEST_F(LogicDiagramTest, PopupMenuItemsFollowThePress) {
  const std::vector<std::string> all = {"mnuAddBubble",      "mnuAddTransition",  "mnuLine3",
                                        "mnuPasteBubble",    "mnuPasteTransition", "mnuCopyBubble",
                                        "mnuCopyTransition", "mnuLine1",          "mnuSetStartPoint",
                                        "mnuLine2",          "mnuDeleteBubble",   "mnuDeleteTransition"};
  const auto shown = [&] {
    std::vector<std::string> v;
    for (const auto& n : all)
      if (menuShows(n)) v.push_back(n);
    return v;
  };
  click(kRight, 600, 600);
  EXPECT_EQ(shown(), (std::vector<std::string>{"mnuAddBubble"}));
  click(kRight, 144, 144);
  EXPECT_EQ(shown(), (std::vector<std::string>{"mnuAddTransition", "mnuLine3", "mnuCopyBubble"}));
  addSecondBubble();
  drawTransition();
  click(kRight, 344, 144);
  EXPECT_EQ(shown(), (std::vector<std::string>{"mnuAddTransition", "mnuLine3", "mnuCopyBubble", "mnuLine1",
                                               "mnuSetStartPoint", "mnuLine2", "mnuDeleteBubble"}));
  click(kRight, 250, 144);
  EXPECT_EQ(shown(), (std::vector<std::string>{"mnuCopyTransition", "mnuLine2", "mnuDeleteTransition"}));
  d->mnuCopyTransition_Click();
  click(kRight, 144, 144);
  EXPECT_TRUE(menuShows("mnuPasteTransition"));
  click(kRight, 600, 600);
  EXPECT_FALSE(menuShows("mnuPasteBubble"));
  EXPECT_FALSE(w.Ctl("mnuTempVisible").Visible);
}

TEST_F(LogicDiagramTest, CopyAndPasteOfBubblesAndTransitions) {
  addSecondBubble();
  clsBubble& b1 = bubble("Key1");
  b1.BubbleDesc = "Fill";
  b1.BubbleEntryCode = "Out1 = 1";
  b1.BubbleAlwaysCode = "Count = Count + 1";
  d->SetBubbleCaption(b1, "Filling");
  // Copy the start bubble: the paste is not a start bubble.
  click(kRight, 144, 144);
  d->mnuCopyBubble_Click();
  EXPECT_EQ(fake.GetClipboardText(), "BubbleClipboard\r\n" + bubble("Key0").Data_Save());
  click(kRight, 600, 600);
  ASSERT_TRUE(menuShows("mnuPasteBubble"));
  d->mnuPasteBubble_Click();
  EXPECT_FALSE(bubble("Key2").StartPoint);
  EXPECT_TRUE(bubble("Key0").StartPoint);
  // Copy Key1: the paste carries its texts under a new key and place.
  click(kRight, 344, 144);
  d->mnuCopyBubble_Click();
  click(kRight, 600, 300);
  d->mnuAddBubble_Click();  // Add Bubble leaves the copy on the clipboard
  click(kRight, 800, 300);
  ASSERT_TRUE(menuShows("mnuPasteBubble"));
  d->mnuPasteBubble_Click();
  clsBubble& pasted = bubble("Key4");
  EXPECT_EQ(pasted.BubbleCaption(), "Filling");
  EXPECT_EQ(pasted.BubbleDesc, "Fill");
  EXPECT_EQ(pasted.BubbleEntryCode, "Out1 = 1");
  EXPECT_EQ(pasted.BubbleAlwaysCode, "Count = Count + 1");
  EXPECT_EQ(pasted.Left(), 785.5f);
  EXPECT_EQ(d->ShapeOf(&pasted)->Name.Caption, "Filling");

  // A copied transition's texts go into the next Paste Transition only.
  drawTransition();
  clsBubbleTransition& t = tran("Key0");
  t.TranACond = "A > 1";
  t.TranBCond = "B > 2";
  t.TranDesc = "Go";
  click(kRight, 250, 144);
  d->mnuCopyTransition_Click();
  click(kRight, 344, 144);
  d->mnuAddTransition_Click();
  click(kLeft, 809.5f, 314.5f);  // Key4's centre
  clsBubbleTransition& plain = tran("Key1");
  EXPECT_EQ(plain.TranACond, "");
  click(kRight, 344, 144);
  d->mnuPasteTransition_Click();
  click(kLeft, 809.5f, 314.5f);
  clsBubbleTransition& copy = tran("Key2");
  EXPECT_EQ(copy.TranACond, "A > 1");
  EXPECT_EQ(copy.TranBCond, "B > 2");
  EXPECT_EQ(copy.TranDesc, "Go\r\n");  // a text block read back ends in CR LF
  EXPECT_EQ(copy.ASide(), &b1);
  EXPECT_EQ(copy.BSide(), &pasted);
}

// A copied bubble or transition that holds what no project file holds (a
// control character its reader does not take as part of a text) is refused
// at the paste, the line named and nothing changed; the same record with
// the words of the file's own lines is pasted as it stands. Before, it was
// pasted, and the saved project did not open again.
TEST_F(LogicDiagramTest, APasteTakesOnlyWhatTheProjectFileHolds) {
  addSecondBubble();
  const std::string caption = "      .Caption     = End Screen\r\n";
  const std::string bubbleRecord = "   Begin Bubble\r\n" + caption + "   End Bubble\r\n";
  fake.SetClipboardText("BubbleClipboard\r\n" + TextConv::ReplaceAll(bubbleRecord, "End Screen", "End\x02Screen"));
  click(kRight, 600, 600);
  d->mnuPasteBubble_Click();
  EXPECT_EQ(seq().BubbleList.Count(), 2);
  ASSERT_EQ(fake.MessageTexts().size(), 1u);
  EXPECT_EQ(fake.MessageTexts()[0],
            "The clipboard does not hold a bubble that can be pasted: line 3 of it: the line \".Caption     = "
            "End[0x02]Screen\" holds the control character [0x02], which only a line of code, of a description or of "
            "a screen text may hold.");
  fake.SetClipboardText("BubbleClipboard\r\n" + bubbleRecord);
  d->mnuPasteBubble_Click();
  ASSERT_EQ(seq().BubbleList.Count(), 3);
  EXPECT_EQ(bubble("Key2").BubbleCaption(), "End Screen");

  // A transition's record is refused before its ends are picked.
  drawTransition();
  const std::string condition = "   Begin Transition\r\n      .TranACond    = X .Y = 1\r\n   End Transition\r\n";
  fake.SetClipboardText("TransitionClipboard\r\n" + TextConv::ReplaceAll(condition, "X .Y", "X\n.Y"));
  click(kRight, 344, 144);
  d->mnuPasteTransition_Click();
  EXPECT_FALSE(d->TargetMode);
  ASSERT_EQ(fake.MessageTexts().size(), 2u);
  EXPECT_EQ(fake.MessageTexts()[1],
            "The clipboard does not hold a transition that can be pasted: line 3 of it: the line \".TranACond    = "
            "X[0x0A].Y = 1\" holds a line feed (LF), which only a line of code, of a description or of a screen text "
            "may hold.");
  EXPECT_EQ(seq().TranList.Count(), 1);
  fake.SetClipboardText("TransitionClipboard\r\n" + condition);
  d->mnuPasteTransition_Click();
  click(kLeft, 144, 144);
  ASSERT_EQ(seq().TranList.Count(), 2);
  EXPECT_EQ(tran("Key1").TranACond, "X .Y = 1");
  EXPECT_EQ(fake.MessageTexts().size(), 2u);
}

TEST_F(LogicDiagramTest, SetStartPointMovesTheFlag) {
  addSecondBubble();
  click(kRight, 344, 144);
  d->mnuSetStartPoint_Click();
  EXPECT_TRUE(bubble("Key1").StartPoint);
  EXPECT_FALSE(bubble("Key0").StartPoint);
  EXPECT_EQ(d->ShapeOf(&bubble("Key1"))->Desc.Caption, "(S) ");
  EXPECT_EQ(d->ShapeOf(&bubble("Key0"))->Desc.Caption, "");
}

TEST_F(LogicDiagramTest, NameAndOptionControls) {
  d->txtName.SetText("Fill Tank");
  EXPECT_EQ(seq().MyName, "Fill Tank");
  EXPECT_EQ(w.Caption, "Fill Tank");
  d->txtName_Validate();
  EXPECT_EQ(seq().MyName, "FillTank");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Space(s) are not allowed in names! I am removing them."});
  d->chkCurrentBubbleEnable.SetValue(1);
  EXPECT_EQ(seq().CurrentBubbleEnable, 1);
  EXPECT_TRUE(d->cmbCurrentBubbleStringType.Visible);
  d->cmbCurrentBubbleStringType.SetListIndex(6);
  EXPECT_EQ(seq().CurrentBubbleStringType, 6);
  d->cwCurrentBubbleStringLength.SetValue(12);
  EXPECT_EQ(seq().CurrentBubbleStringLength, 12);
  d->chkCurrentBubbleEnable.SetValue(0);
  EXPECT_FALSE(d->cwCurrentBubbleStringLength.Visible);
  EXPECT_EQ(seq().CurrentBubbleStringLength, 12);
}

TEST_F(LogicDiagramTest, ReloadRebuildsTheSamePicture) {
  addSecondBubble();
  drawTransition();
  drag(318, 144, 500, 400);  // a free end
  const auto before = *d->ShapeOf(&tran("Key0"));
  d->Form_Unload();
  d->Form_Load();
  const auto& after = *d->ShapeOf(&tran("Key0"));
  EXPECT_EQ(after.Line.X2, before.Line.X2);
  EXPECT_EQ(after.Line.Y2, before.Line.Y2);
  EXPECT_EQ(after.Color, LogicDiagram::kRed);
  EXPECT_TRUE(bubble("Key0").TranList.Contains("Key0"));
  EXPECT_FALSE(bubble("Key1").TranList.Contains("Key0"));
}

TEST_F(LogicDiagramTest, DoubleClickOpensTheEditorsWhichWriteTheRecords) {
  addSecondBubble();
  drawTransition();
  click(kLeft, 344, 144);
  d->DblClick();
  clsBubble& b1 = bubble("Key1");
  ASSERT_NE(b1.BubForm, nullptr);
  auto& editor = *static_cast<frmBubble*>(b1.BubForm);
  EXPECT_EQ(editor.Caption, "2");
  editor.LabelName.SetText("Fill");
  EXPECT_EQ(b1.BubbleCaption(), "Fill");
  EXPECT_EQ(d->ShapeOf(&b1)->Name.Caption, "Fill");
  editor.BubbleDesc.SetText("Filling the tank");
  EXPECT_EQ(b1.BubbleDesc, "Filling the tank");
  EXPECT_EQ(d->ShapeOf(&b1)->Desc.Caption, "Filling the tank");
  editor.BubbleCode.SetSelText("Count = Count + 1");
  EXPECT_EQ(b1.BubbleAlwaysCode, "Count = Count + 1");
  // A second double click shows the same editor.
  d->DblClick();
  EXPECT_EQ(b1.BubForm, &editor);
  editor.Unload(0);
  EXPECT_EQ(b1.BubForm, nullptr);
  EXPECT_EQ(b1.BubbleEntryCode, "\r\n");  // an empty entry code is stored as CR LF

  // The transition editor: captions follow the bubbles, conditions go in at once.
  click(kLeft, 250, 146);
  d->DblClick();
  clsBubbleTransition& t = tran("Key0");
  ASSERT_NE(t.TranForm, nullptr);
  auto& te = *static_cast<frmBubbleTransition*>(t.TranForm);
  EXPECT_EQ(te.Caption, "Transition between 1 and Fill");
  EXPECT_EQ(te.Cond2Lbl.Caption, "Transition to Fill when");
  te.TranBCond.SetText("Level > 90");
  EXPECT_EQ(t.TranBCond, "Level > 90");
  EXPECT_TRUE(d->ShapeOf(&t)->LeftB.Visible);
  EXPECT_EQ(d->ShapeOf(&t)->Text.Caption, "Fill: Level > 90\r\n");
  // Deleting the A bubble's end leaves the A side without a connection.
  drag(170, 144, 600, 600);
  EXPECT_EQ(te.Caption, "Transition between no connection and Fill");
  EXPECT_EQ(te.Cond1lbl.Caption, "");
  EXPECT_FALSE(te.TranACond.Enabled);
}

TEST_F(LogicDiagramTest, UndoHistoryOfABubbleOutlivesItsEditor) {
  click(kLeft, 144, 144);
  d->DblClick();
  clsBubble& b0 = bubble("Key0");
  auto* editor = static_cast<frmBubble*>(b0.BubForm);
  editor->EntryCode.SetSelText("A = 1");
  editor->EntryCode.add();
  editor->Unload(0);
  EXPECT_EQ(b0.BubbleEntryCode, "A = 1");
  d->DblClick();
  editor = static_cast<frmBubble*>(b0.BubForm);
  EXPECT_EQ(editor->EntryCode.Text(), "A = 1");
  EXPECT_TRUE(editor->EntryCode.canundo());
  editor->EntryCode.undo();
  EXPECT_EQ(editor->EntryCode.Text(), "");
}

TEST_F(LogicDiagramTest, RightPressInACodeBoxShowsTheEditingMenu) {
  click(kLeft, 144, 144);
  d->DblClick();
  auto& editor = *static_cast<frmBubble*>(bubble("Key0").BubForm);
  int16_t button = 2, shift = 0;
  float x = 10, y = 10;
  editor.BubbleCode.rtb_MouseDown(button, shift, x, y);
  EXPECT_EQ(fake.PopupMenus, std::vector<std::string>{"frmBubble.mnurightclick"});
  EXPECT_EQ(editor.EditTarget, 4);
  EXPECT_FALSE(editor.Ctl("mnurightclickcopy").Enabled);
}

TEST_F(LogicDiagramTest, CompileErrorOpensTheBubbleWithTheStatementSelected) {
  clsBubble& b0 = bubble("Key0");
  b0.BubbleEntryCode = "A = 1\r\nB = = 2\r\nC = 3";
  int16_t badBubble = 1;
  std::string badCode = "B = = 2";
  int line = 2;
  w.PopupBadBubble(badBubble, badCode, line);
  d->ShowError(badBubble);
  ASSERT_NE(b0.BubForm, nullptr);
  auto& editor = *static_cast<frmBubble*>(b0.BubForm);
  EXPECT_EQ(editor.EntryCode.SelStart(), 7);
  EXPECT_EQ(editor.EntryCode.SelText().substr(0, 8), "B = = 2\r");
  EXPECT_TRUE(fake.MessageTexts().empty());
}

// The place a compile error or a find hit opens is drawn selected, as a
// click on it draws it, and what the user had selected before is drawn
// unselected: the bubble with the selection fill, the transition in the
// selection colour.
TEST_F(LogicDiagramTest, ErrorAndFindPlacesAreDrawnSelectedAsAClickDrawsThem) {
  addSecondBubble();
  drawTransition();
  clsBubble& b0 = bubble("Key0");
  clsBubble& b1 = bubble("Key1");
  clsBubbleTransition& t = tran("Key0");
  b1.BubbleEntryCode = "A = 1\r\nB = = 2";
  b1.BubbleAlwaysCode = "C = 3";
  t.TranBCond = "Q > 4";
  // A compile error at a statement of a bubble's block, as the compiler's
  // error display reports it.
  const auto error = [&](int16_t bad, std::string code, int line) {
    return [&, bad, code, line]() mutable { w.PopupBadBubble(bad, code, line); };
  };
  struct Case {
    const char* name;
    std::function<void()> show;
    const clsBubble* bubble;           // drawn selected, or none
    const clsBubbleTransition* tran;  // drawn selected, or none
  } cases[] = {
      {"error in an entry code", error(2, "B = = 2", 2), &b1, nullptr},
      {"error in a transition condition", error(1, "IF (Q > 4) THEN", 1), nullptr, &t},
      {"find hit in a repeat code", [&] { d->ShowBubbleHit(b1, 80, 1, 1); }, &b1, nullptr},
      {"find hit in a condition", [&] { d->ShowTransitionHit(t, 86, 1, 1); }, nullptr, &t},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The user had the other bubble, or the transition, selected.
    if (c.bubble == &b1) click(kLeft, 144, 144);
    else click(kLeft, 344, 144);
    c.show();
    ASSERT_EQ(w.BubbleSelected, c.bubble != nullptr);
    ASSERT_EQ(w.TranSelected, c.tran != nullptr);
    for (const clsBubble* b : {&b0, &b1})
      EXPECT_EQ(d->ShapeOf(b)->Fill, b == c.bubble ? LogicDiagram::kSelection : LogicDiagram::kWhite)
          << b->Key;
    EXPECT_EQ(d->ShapeOf(&t)->Color, c.tran ? LogicDiagram::kSelection : LogicDiagram::kBlack);
    for (const auto& [k, b] : seq().BubbleList) b->UnloadForm();
    for (const auto& [k, tr] : seq().TranList) tr->UnloadForm();
  }
}

TEST_F(LogicDiagramTest, CompileErrorOfADeletedBubbleIsReported) {
  int16_t badBubble = 7;  // "Key6": deleted since the make
  std::string badCode = "X = ";
  w.PopupBadBubble(badBubble, badCode);
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_NE(fake.Messages[0].Text.find("bubble 7"), std::string::npos);
}

}  // namespace
}  // namespace qmx
