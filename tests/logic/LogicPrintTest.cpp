// The code listing and the diagram printout of a logic sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "FakePlatform.h"
#include "logic/LogicDiagram.h"
#include "logic/LogicPrint.h"
#include "logic/frmObjLogicSeq.h"
#include "base/forms/RecordingPrinter.h"
#include "modules/master/frmObjQMX10.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx {
namespace {

std::string fixture(const std::string& name) {
  // Reads the file in binary mode so the fixture's own line endings reach the comparison
  // unchanged.
  std::ifstream in(std::string(QMX_FIXTURES_DIR) + "/diagram/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Two bubbles, the start bubble "1" at (120, 120) and "2" at (320, 120),
// joined by a transition whose condition towards "2" is Count > 10 and whose
// condition back is blanks only.
class LogicPrintTest : public ::testing::Test {
 protected:
  // Init and SyncToRecord run before the diagram loads, so the record already carries the name
  // "Pump" that the printouts head with. FromBubble and ToBubble are set before Add_Transition,
  // which joins them, and both conditions are set before Draw_Transition.
  void SetUp() override {
    w.Init();
    w.MyName = "Pump";
    w.SyncToRecord();
    LogicDiagram& d = w.Diagram();
    d.Form_Load();
    clsBubble& b0 = *w.ClassPointer->BubbleList.Item("Key0");
    b0.BubbleDesc = "Idle";
    b0.BubbleEntryCode = "Out1 = 1";
    b0.BubbleAlwaysCode = "Count = Count + 1";
    d.Add_Bubble(320, 120);
    d.FromBubble = &b0;
    d.ToBubble = d.NewBubble;
    d.Add_Transition();
    d.NewTran->TranBCond = "Count > 10";
    // A condition of blanks only still counts as present, so the diagram test expects an arrow
    // head at the A end too.
    d.NewTran->TranACond = "  ";
    d.Draw_Transition(*d.NewTran);
  }
  test::FakePlatform fake;
  frmObjLogicSeq w;
};

TEST_F(LogicPrintTest, ListingOfTheSequence) {
  EXPECT_EQ(LogicPrint::Listing(*w.ClassPointer), fixture("pump_listing.txt"));
  RecordingPrinter p;
  LogicPrint::PrintListing(p, "PROG", *w.ClassPointer);
  ASSERT_GE(p.Texts.size(), 4u);
  EXPECT_EQ(p.Texts[1], "Program Name: PROG          Logic Sequence: Pump");
  EXPECT_EQ(p.Texts[4], "Begin Bubble (1)");
  EXPECT_EQ(p.Texts.back(), "");
  EXPECT_TRUE(p.Ended);
}

// The project's master supplies the program name "Crane", which heads the printouts in place of a
// name passed by the caller.
TEST_F(LogicPrintTest, PrintoutsAreHeadedByTheMastersProgramName) {
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(frmProject::NewProjectTemplate(), true, counter);
  ASSERT_EQ(r.Status, LoadStatus::Loaded);
  Project& doc = *r.Doc;
  dynamic_cast<frmObjQMX10&>(*doc.Master()).ProgramName = "Crane";
  doc.Attach(w);
  w.Data_Print();
  ASSERT_NE(fake.LastPrintJob(), nullptr);
  EXPECT_EQ(fake.LastPrintJob()->Texts[1], "Program Name: Crane          Logic Sequence: Pump");
  w.Diagram_Print();
  const auto& diagram = fake.LastPrintJob()->Texts;
  EXPECT_NE(std::find(diagram.begin(), diagram.end(),
                      "Program Name: Crane          Logic Sequence: Pump"),
            diagram.end());
  doc.colIcons.Item("Always")->Data_Print();
  // The Always icon has no name of its own, so its heading ends after "Always Bubble: ".
  EXPECT_EQ(fake.LastPrintJob()->Texts[1], "Program Name: Crane          Always Bubble: ");
  // Detaches the window, because the fixture's window outlives the project that is local to this
  // test.
  w.SetDoc(nullptr);
}

TEST_F(LogicPrintTest, EmptySequenceListsNothing) {
  w.ClassPointer->NewInit();
  EXPECT_EQ(LogicPrint::Listing(*w.ClassPointer), "");
}

TEST_F(LogicPrintTest, DiagramDrawsCirclesLinesAndHeads) {
  RecordingPrinter p;
  LogicPrint::PrintDiagram(p, "PROG", *w.ClassPointer);
  std::vector<std::string> shapes;
  for (const std::string& c : p.Calls)
    if (c.rfind("Line", 0) == 0 || c.rfind("Circle", 0) == 0) shapes.push_back(c);
  // Bubble "1" at left 120 gives a circle centre x of 120 + 24.5 = 144.5 with radius 24.5. The
  // line runs from 168 on the edge of bubble "1" to 320, the left of bubble "2". Each head is two
  // strokes, 13 units back along the line and 5 to either side.
  const std::vector<std::string> expected = {
      "Circle 144.5,244.5,24.5,0,0,1", "Circle 344.5,244.5,24.5,0,0,1",
      "Line 168,244,320,244",
      // Blanks count as a condition on the diagram: a head at the A end.
      "Line 168,244,181,239", "Line 168,244,181,249",
      "Line 320,244,307,239", "Line 320,244,307,249"};
  EXPECT_EQ(shapes, expected);
  EXPECT_EQ(p.ScaleWidth(), 1000);
  EXPECT_NE(std::find(p.Texts.begin(), p.Texts.end(), "Program Name: PROG          Logic Sequence: Pump"),
            p.Texts.end());
  // The description above the start bubble, and the condition labels.
  EXPECT_NE(std::find(p.Texts.begin(), p.Texts.end(), "(S) Idle"), p.Texts.end());
  EXPECT_NE(std::find(p.Texts.begin(), p.Texts.end(), "2: Count > 10"), p.Texts.end());
  EXPECT_TRUE(p.Ended);
}

// With bubble "2" moved straight below, A is the bottom of bubble "1" at 120 + 48 = 168 and B is
// the top of bubble "2" at 320. The B head then sits 13 above B, at 307, and 5 to either side, at
// x 149 and 139.
TEST_F(LogicPrintTest, VerticalTransitionHeadsPointAlongIt) {
  clsBubbleTransition& t = *w.ClassPointer->TranList.Item("Key0");
  clsBubble& b1 = *w.ClassPointer->BubbleList.Item("Key1");
  b1.SetLeft(120);
  b1.SetTop(320);  // straight below the start bubble
  const LogicPrint::Arrow a = LogicPrint::Calc_Arrow_Heads(t);
  EXPECT_EQ(a.AX, 144);
  EXPECT_EQ(a.AY, 168);
  EXPECT_EQ(a.BX, 144);
  EXPECT_EQ(a.BY, 320);
  EXPECT_NEAR(a.LeftBX, 149, 1e-9);
  EXPECT_NEAR(a.LeftBY, 307, 1e-9);
  EXPECT_NEAR(a.RightBX, 139, 1e-9);
  EXPECT_NEAR(a.RightBY, 307, 1e-9);
}

}  // namespace
}  // namespace qmx
