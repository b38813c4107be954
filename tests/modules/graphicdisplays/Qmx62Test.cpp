// The QMX62 pendant window without a window on screen: its section and its
// block and declarations against fixtures, the reader, the name check of its
// screens, its data sheet and its settings strip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PendantTestSupport.h"
#include "FakePlatform.h"
#include "base/forms/RecordingPrinter.h"
#include "base/text/clsFile.h"
#include "base/text/mDupeNameCheck.h"
#include "modules/graphicdisplays/frmObjQMX62.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx::test {
namespace {

class Qmx62Test : public ::testing::Test {
 protected:
  void SetUp() override { Init_Dupe_Check(); }
  FakePlatform fake;
};

TEST_F(Qmx62Test, TheSectionReadsBackWithBusOne) {
  frmObjQMX62 w;
  w.Init();
  EXPECT_EQ(w.MyType(), "QMX62");
  EXPECT_EQ(w.Tag, "Count");
  EXPECT_EQ(w.Node, 62);
  EXPECT_EQ(w.MyName, "QMX62");
  EXPECT_EQ(w.PrintName(), "QMX62: QMX62, Data");
  // The pendant has no diagram sheet to offer.
  EXPECT_EQ(w.DiagramName(), "");
  // A section whose bus line holds 0 is saved back with 1.
  std::string section = DisplayFixture("qmx62_pendant.sec");
  std::string withBus0 = section;
  withBus0.replace(withBus0.find(".MyBus   = 1"), 12, ".MyBus   = 0");
  LoadSection(w, withBus0);
  EXPECT_EQ(w.MyBus, 0);
  EXPECT_EQ(w.Node, 7);
  EXPECT_EQ(w.MyLeft, 337.5f);
  ASSERT_EQ(w.ScreenCount(), 1);
  EXPECT_EQ(w.Screen(0).MyName, "Main");
  EXPECT_EQ(Bars(w.Data_Save()), Bars(section));
  EXPECT_EQ(w.MyBus, 1);
  // ".Index" and unknown lines are ignored; a value that is no number is refused.
  for (const char* line : {"   .Index   = 99", "   .Other   = x"}) {
    clsLine l = Parsed(line);
    w.Data_Load(l);
  }
  EXPECT_EQ(Bars(w.Data_Save()), Bars(section));
  for (const char* line : {"   .Node    = x", "   .MyTop   = top", "   .MyBus   = "}) {
    clsLine l = Parsed(line);
    EXPECT_THROW(w.Data_Load(l), std::runtime_error) << line;
  }
}

TEST_F(Qmx62Test, TheBlockAtWord100) {
  frmObjQMX62 w;
  w.Init();
  w.Node = 7;  // the node is never compiled
  MakeBench empty(100);
  MakeContext c1 = empty.Context();
  w.CompileData(c1);
  ASSERT_FALSE(empty.Mem.Failed()) << empty.Mem.Error();
  std::vector<int> want = {0, 62, 64, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2047, 2047, 0, 0};
  EXPECT_EQ(WordsFrom(empty.Mem, 100, 21), want);
  EXPECT_EQ(empty.Mem.NextWord(), 121);
  const std::string hdr = DisplayFixture("qmx62_pendant_at100.hdr");
  EXPECT_EQ(Bars(empty.Hdr), Bars(hdr.substr(0, hdr.find("#DEFINE"))));

  LoadSection(w, DisplayFixture("qmx62_pendant.sec"));
  MakeBench bench(100);
  MakeContext ctx = bench.Context();
  w.CompileData(ctx);
  EXPECT_EQ(Bars(bench.Hdr), Bars(hdr));
  clsQMX60 main;
  LoadBlock(main, Fixture("qmx60_main.blk"));
  EXPECT_EQ(bench.Mem.Bytes().substr(2 * 121), main.Static_Mem());
}

TEST_F(Qmx62Test, TwoScreensOfOneNameStopTheMakeAtTheSecond) {
  frmObjQMX62 w;
  w.Init();
  clsQMX60 a, b;
  a.MyName = "Main";
  b.MyName = "Main";
  LoadSection(w, "Begin QMX-62\r\n" + a.Data_Save() + b.Data_Save() + "End QMX-62\r\n");
  EXPECT_TRUE(w.DupeNameCheck());
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Main is a duplicate Name"});
  EXPECT_EQ(w.Screen(0).FormPointer, nullptr);
  frmScreenSetup* editor = w.Screen(1).FormPointer;
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(editor->Caption, "QMX62 Setup");
  EXPECT_EQ(editor->TestFrame().Caption, "QMX62 Pendant Display");
  EXPECT_EQ(editor->Ctl("txtName").SelLength, 4);
  // The pendant's own name is registered too: its words are declared
  // under it, as the QMX61's are.
  Init_Dupe_Check();
  frmObjQMX62 other;
  other.Init();
  EXPECT_FALSE(other.DupeNameCheck());
  EXPECT_TRUE(Check_Dupe_Name("QMX62"));
}

TEST_F(Qmx62Test, DataSheetAndNameBox) {
  LoadResult r = ProjectWith(DisplayFixture("qmx62_pendant.sec"), "Crane_v2");
  auto* w = FirstWindow<frmObjQMX62>(r);
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->ScreenCount(), 1);
  RecordingPrinter p;
  w->Print_Data_Sheet(p);
  EXPECT_EQ(p.Texts, SheetTexts("Program Name: Crane_v2          QMX62: ", 7, *w));
  EXPECT_TRUE(p.Ended);

  // The window: screens read from the file appear as icons when opened.
  Control label(nullptr, ControlKind::Label, "Icon");
  label.Caption = "QMX62";
  w->DescPointer = &label;
  w->Show(false);
  EXPECT_EQ(w->Ctl("IconLbl", 1).Caption, "Main");
  EXPECT_EQ(w->Caption, "QMX62: QMX62");
  EXPECT_EQ(w->Ctl("lblNode").Caption, "RS232 Connected Pendant");
  EXPECT_EQ(w->Ctl("txtNode").Value(), 7);
  w->Ctl("txtNode").SetValue(9);
  EXPECT_NE(w->Data_Save().find("   .Node    = 9\r\n"), std::string::npos);
  w->Ctl("txtName").SetText("");
  EXPECT_EQ(w->MyName, "");
  EXPECT_EQ(w->Caption, "QMX62: ");
  EXPECT_EQ(label.Caption, "QMX62");
  w->Ctl("txtName").SetText("Hand");
  EXPECT_EQ(label.Caption, "Hand");
}

}  // namespace
}  // namespace qmx::test
