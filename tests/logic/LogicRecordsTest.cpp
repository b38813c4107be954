// The logic sequence records as they are made and changed.
#include <gtest/gtest.h>

#include "logic/clsBubbleLogicSeq.h"
#include "logic/frmObjLogicSeq.h"

namespace qmx {
namespace {

TEST(LogicRecords, NewSequenceAndNewInit) {
  clsBubbleLogicSeq seq;
  ASSERT_EQ(seq.BubbleList.Count(), 1);
  const clsBubble& start = *seq.BubbleList.At(0);
  EXPECT_EQ(start.Key, "Key0");
  EXPECT_EQ(start.OnlyBubbleCaption, "1");
  EXPECT_TRUE(start.StartPoint);
  EXPECT_EQ(start.Top(), 120);
  EXPECT_EQ(start.Left(), 120);
  EXPECT_EQ(start.ShowDesc, 1);
  EXPECT_EQ(seq.LastBubbleMade, 1);
  EXPECT_EQ(seq.LastTranMade, 0);
  EXPECT_EQ(seq.CurrentBubbleStringLength, 20);
  EXPECT_EQ(seq.MeTop, 300);
  EXPECT_EQ(seq.MeLeft, 300);

  seq.LastTranMade = 4;
  seq.CurrentBubbleEnable = 1;
  seq.TranList.Add("Key3", std::make_shared<clsBubbleTransition>());
  seq.NewInit();
  EXPECT_EQ(seq.BubbleList.Count(), 0);
  EXPECT_EQ(seq.TranList.Count(), 1);
  EXPECT_EQ(seq.LastBubbleMade, 1);
  EXPECT_EQ(seq.LastTranMade, 4);
  EXPECT_EQ(seq.CurrentBubbleEnable, 1);
}

TEST(LogicRecords, StartLabelAndSides) {
  clsBubbleLogicSeq seq;
  seq.BubbleList.At(0)->StartPoint = false;
  auto b3 = std::make_shared<clsBubble>();
  b3->Key = "Key3";
  b3->StartPoint = true;
  seq.BubbleList.Add("Key3", b3);
  EXPECT_EQ(seq.Get_Start_Bub_Name("L12"), "SEQ12_KEY3:");
  seq.BubbleList.At(0)->StartPoint = true;  // the later one in list order counts
  EXPECT_EQ(seq.Get_Start_Bub_Name("L12"), "SEQ12_KEY3:");

  clsBubbleTransition t;
  t.SetASide(b3.get());
  EXPECT_TRUE(t.IsASideSet);
  t.IsASideSet = false;
  EXPECT_EQ(t.ASide(), b3.get());
}

TEST(LogicRecords, WindowAnswersTheModuleMembers) {
  frmObjLogicSeq w;
  w.SetIndex(5);
  w.MyTag = "L5";
  w.Init();
  w.MyName = "Logic5";
  EXPECT_EQ(w.MyType(), "Logic");
  EXPECT_EQ(w.PrintName(), "Bubble: Logic5, Program");
  EXPECT_EQ(w.DiagramName(), "Bubble: Logic5, Program Diagram");
  EXPECT_FALSE(w.DupeNameCheck());
  EXPECT_EQ(w.Get_Start_Bub_Name(w.MyTag), "SEQ5_KEY0:");
  // The record follows the window's name and place when it is written.
  w.MyTop = 75;
  w.Data_Save();
  EXPECT_EQ(w.ClassPointer->MyName, "Logic5");
  EXPECT_EQ(w.ClassPointer->MyTop, 75);
  // The diagram window's geometry is remembered in the record, in the
  // normal state only.
  w.setthewindow();
  w.Top = 500;
  w.getthewindow();
  EXPECT_EQ(w.ClassPointer->MeTop, 500);
  w.WindowState = 2;
  w.Top = 0;
  w.getthewindow();
  EXPECT_EQ(w.ClassPointer->MeTop, 500);
}

}  // namespace
}  // namespace qmx
