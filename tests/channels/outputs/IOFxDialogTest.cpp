/*
 * Drives the input/output function dialog on a fake platform by setting control values and raising
 * its handlers, then checks the record, the owner's caption count and the plot arrays. A fresh
 * record holds eight points (0,0), (20,20), (30,30), (40,40), (50,50), (60,60), (80,80),
 * (100,100), as the expectations show. The tests pin down that OK and the close box commit while
 * Cancel discards, that points are cut to tenths and stably sorted by input, and when the slides,
 * boxes and graph follow that sort.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "OutputsTestSupport.h"
#include "channels/outputs/frmQMX_IOFx.h"

using namespace qmx;
using qmx::test::FakeOwner;

namespace {

// Unloading with 1 first lets a dialog still open on another record commit it before the pointers
// move, as the last test relies on; the pointers and index are set before Show so the boxes open
// on this record.
void Open(frmQMX_IOFx& dlg, clsQMXIOFx& rec, FakeOwner& owner, int index) {
  dlg.Unload(1);
  dlg.ClassPointer = &rec;
  dlg.FormPointer = &owner;
  dlg.SetCaption("Input/Output Function " + std::to_string(index + 1));
  dlg.Index = static_cast<int16_t>(index);
  dlg.Show();
}

// Copies the eight points of each array, so a failing EXPECT_EQ compares and prints whole curves
// rather than pointers.
std::vector<float> Inputs(const clsQMXIOFx& f) { return {f.xpoint, f.xpoint + 8}; }
std::vector<float> Outputs(const clsQMXIOFx& f) { return {f.ypoint, f.ypoint + 8}; }

}  // namespace

TEST(IOFxDialog, OkCommitsOnceCancelDiscards) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXIOFx rec;
  rec.MyName = "Fx_1";
  frmQMX_IOFx dlg;
  Open(dlg, rec, owner, 0);
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "Fx_1");
  EXPECT_DOUBLE_EQ(dlg.Ctl("HX", 3).Value(), 40);
  EXPECT_DOUBLE_EQ(dlg.Ctl("InSlide").Pointer(6), 80);
  EXPECT_DOUBLE_EQ(dlg.Ctl("OutSlide", 7).Value(), 100);

  // Not committed: Cancel below must leave ypoint[2] at its default 30 and call the owner back
  // zero times.
  dlg.Ctl("HY", 2).SetValue(45.55);
  dlg.Ctl("txtName").SetText("Throttle");
  dlg.Raise("cmdCancel_Click");
  EXPECT_FALSE(dlg.IsLoaded());
  EXPECT_EQ(owner.Captions, 0);
  EXPECT_EQ(rec.MyName, "Fx_1");
  EXPECT_FLOAT_EQ(rec.ypoint[2], 30);

  Open(dlg, rec, owner, 0);
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "Fx_1");
  dlg.Ctl("HY", 2).SetValue(45.55);
  EXPECT_DOUBLE_EQ(dlg.Ctl("OutSlide", 2).Value(), 45.5f);  // slides show the cut point
  dlg.Ctl("txtName").SetText("Throttle");
  dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(owner.Captions, 1);
  EXPECT_EQ(rec.MyName, "Throttle");
  EXPECT_FLOAT_EQ(rec.ypoint[2], 45.5f);

  Open(dlg, rec, owner, 0);
  EXPECT_DOUBLE_EQ(dlg.Ctl("HY", 2).Value(), 45.5f);
  dlg.Unload(0);  // the close box commits too
  EXPECT_EQ(owner.Captions, 2);
}

TEST(IOFxDialog, DraggingAPointerPastItsNeighbourSwapsThePoints) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXIOFx rec;
  frmQMX_IOFx dlg;
  Open(dlg, rec, owner, 0);
  Control& in = dlg.Ctl("InSlide");
  in.SetPointer(2, 45);  // point 2 (30, 30) moves past point 3 (40, 40)
  // The boxes show the sorted points at once; the pointers wait for the release.
  EXPECT_DOUBLE_EQ(dlg.Ctl("HX", 2).Value(), 40);
  EXPECT_DOUBLE_EQ(dlg.Ctl("HY", 2).Value(), 40);
  EXPECT_DOUBLE_EQ(dlg.Ctl("HX", 3).Value(), 45);
  EXPECT_DOUBLE_EQ(dlg.Ctl("HY", 3).Value(), 30);
  EXPECT_DOUBLE_EQ(in.Pointer(2), 45);
  // On release each pointer takes the input of the sorted point at its index: pointer 2 returns to
  // 40, pointer 3 takes 45.
  dlg.Raise("InSlide_MouseUp");
  EXPECT_DOUBLE_EQ(in.Pointer(2), 40);
  EXPECT_DOUBLE_EQ(in.Pointer(3), 45);
  EXPECT_DOUBLE_EQ(dlg.Ctl("OutSlide", 3).Value(), 30);
  // Plot indexes run one ahead of point indexes because index 0 holds the flat start: point 2 (40,
  // 40) is PlotX[3], point 3 (45, 30) gives PlotY[4].
  EXPECT_FLOAT_EQ(dlg.PlotX()[3], 40);
  EXPECT_FLOAT_EQ(dlg.PlotY()[4], 30);
  dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(Inputs(rec), (std::vector<float>{0, 20, 40, 45, 50, 60, 80, 100}));
  EXPECT_EQ(Outputs(rec), (std::vector<float>{0, 20, 40, 30, 50, 60, 80, 100}));
}

TEST(IOFxDialog, TypedFirstInputSortsAndMovesTheFlatStart) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXIOFx rec;
  rec.ypoint[0] = 10;
  frmQMX_IOFx dlg;
  Open(dlg, rec, owner, 0);
  // Point 0 (0, 10) becomes (90, 10), which sorts between (80, 80) and (100, 100) and lands at
  // index 6.
  dlg.Ctl("HX", 0).SetValue(90);
  // The box keeps what was typed; slides and graph show the sorted curve.
  EXPECT_DOUBLE_EQ(dlg.Ctl("HX", 0).Value(), 90);
  EXPECT_DOUBLE_EQ(dlg.Ctl("InSlide").Pointer(6), 90);
  EXPECT_DOUBLE_EQ(dlg.Ctl("OutSlide", 6).Value(), 10);
  EXPECT_FLOAT_EQ(dlg.PlotX()[0], 0);
  EXPECT_FLOAT_EQ(dlg.PlotY()[0], 20);  // flat at the output of the new first point
  EXPECT_FLOAT_EQ(dlg.PlotX()[9], 100);
  EXPECT_FLOAT_EQ(dlg.PlotY()[9], 100);
  dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(Inputs(rec), (std::vector<float>{20, 30, 40, 50, 60, 80, 90, 100}));
  EXPECT_EQ(Outputs(rec), (std::vector<float>{20, 30, 40, 50, 60, 80, 10, 100}));
}

TEST(IOFxDialog, EqualInputsKeepTheirOrder) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXIOFx rec;
  frmQMX_IOFx dlg;
  Open(dlg, rec, owner, 0);
  // Point 4 becomes (40, 50) and ties with point 3; the sort keeps it second, so the outputs keep
  // their old order.
  dlg.Ctl("HX", 4).SetValue(40);  // (40, 50) after (40, 40)
  dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(Inputs(rec), (std::vector<float>{0, 20, 30, 40, 40, 60, 80, 100}));
  EXPECT_EQ(Outputs(rec), (std::vector<float>{0, 20, 30, 40, 50, 60, 80, 100}));
}

TEST(IOFxDialog, ValuesAreCutToOneDecimal) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXIOFx rec;
  frmQMX_IOFx dlg;
  Open(dlg, rec, owner, 0);
  // 33.37 is cut down to 33.3, not rounded; with output 33.3 the point sorts after (30, 30).
  dlg.Ctl("HX", 1).SetValue(33.37);
  dlg.Ctl("HY", 1).SetValue(33.3);
  dlg.Ctl("HY", 0).SetValue(0.7);
  dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(rec.xpoint[1], 30.0f);  // sorted: (30, 30) comes first now
  EXPECT_EQ(rec.xpoint[2], 33.3f);
  EXPECT_EQ(rec.ypoint[2], 33.3f);
  EXPECT_EQ(rec.ypoint[0], 0.7f);
}

TEST(IOFxDialog, OkWithoutEditsCutsAndSortsARecordItWasGiven) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXIOFx rec;
  rec.xpoint[1] = 20.0391f;  // as a decoded image gives it
  // Point 5 becomes (10, 60), out of order; OK without an edit still sorts it to index 1, carrying
  // its output 60.
  rec.xpoint[5] = 10;
  frmQMX_IOFx dlg;
  Open(dlg, rec, owner, 0);
  // The boxes start with the points as the function keeps them, cut to
  // tenths: what OK commits, the save writes and the image holds.
  EXPECT_EQ(dlg.Ctl("HX", 1).Value(), 20.0f);
  dlg.Raise("cmdAccept_Click");
  EXPECT_EQ(Inputs(rec), (std::vector<float>{0, 10, 20, 30, 40, 50, 80, 100}));
  EXPECT_EQ(Outputs(rec), (std::vector<float>{0, 60, 20, 30, 40, 50, 80, 100}));
}

TEST(IOFxDialog, NameLosesItsSpacesAndOpeningAnotherCommits) {
  test::FakePlatform fake;
  FakeOwner owner;
  clsQMXIOFx f2, f3;
  f3.MyName = "Fx_3";
  frmQMX_IOFx dlg;
  Open(dlg, f2, owner, 1);
  dlg.Ctl("txtName").SetText("Boom Speed");
  dlg.Raise("txtName_LostFocus");  // leaving the box
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"Space(s) are not allowed in names! I am removing them."});
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "BoomSpeed");
  // The helper's Unload(1) commits f2's cleaned name and calls the owner back once before f3 is
  // shown.
  Open(dlg, f3, owner, 2);
  EXPECT_EQ(f2.MyName, "BoomSpeed");
  EXPECT_EQ(dlg.Ctl("txtName").Text(), "Fx_3");
  EXPECT_EQ(owner.Captions, 1);
}
