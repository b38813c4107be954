#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "CodeBoxHarness.h"
#include "base/controls/clsCodeBoxQueue.h"

using namespace qmx;
using qmx::test::CodeBoxHarness;

namespace {

// One edit: a character typed at the end of the text.
void edit(CodeBoxHarness& h) {
  h.area().SetSelStart(static_cast<int>(h.box.Text().size()));
  h.area().SetSelText("a");
}

// Undoes until nothing changes; returns how many steps changed the text.
int undoAll(CodeBoxHarness& h) {
  int steps = 0;
  while (true) {
    std::string before = h.box.Text();
    h.box.undo();
    if (h.box.Text() == before) return steps;
    ++steps;
    if (steps > 1000) return -1;
  }
}

TEST(clsCodeBoxQueue, ANewQueueHoldsOneEmptySnapshot) {
  clsCodeBoxQueue q;
  EXPECT_EQ(q.qhead, 0);
  EXPECT_EQ(q.qndex, 1);
  EXPECT_EQ(q.qtail, 1);
  EXPECT_EQ(q.qmax(), 500);
  EXPECT_EQ(q.qString(1), RichText());
  EXPECT_EQ(q.qSelStart(1), "0");
  EXPECT_EQ(q.qlast_line_start(1), -1);
  EXPECT_EQ(q.qlast_line_end(1), "-1");
  EXPECT_THROW(q.qString(501), std::out_of_range);
  EXPECT_THROW(q.qString(-1), std::out_of_range);
  EXPECT_NO_THROW(q.qString(500));
  EXPECT_THROW(q.set_qmax(501), std::out_of_range);

  CodeBoxHarness h;
  EXPECT_FALSE(h.box.canundo());
  EXPECT_FALSE(h.box.canredo());
}

TEST(clsCodeBoxQueue, AfterInitTheFirstChangeCannotBeUndone) {
  CodeBoxHarness h;
  h.box.SetText("start");
  EXPECT_TRUE(h.box.canundo());
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "start");
  edit(h);
  EXPECT_EQ(h.box.queue()->qndex, 1);
  EXPECT_FALSE(h.box.canundo());
}

TEST(clsCodeBoxQueue, AHostCanMakeTheShownTextTheFirstSnapshot) {
  CodeBoxHarness h;
  h.box.SetText("start");
  auto q = h.box.queue();
  q->qndex = q->qhead;
  h.box.add();
  edit(h);
  EXPECT_TRUE(h.box.canundo());
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "start");
  EXPECT_FALSE(h.box.canundo());
}

TEST(clsCodeBoxQueue, FiveHundredEditsGiveFourHundredNinetyNineUndoSteps) {
  CodeBoxHarness h;
  h.box.SetText("");
  for (int i = 0; i < 500; ++i) edit(h);
  EXPECT_EQ(h.box.Text(), std::string(500, 'a'));
  EXPECT_EQ(undoAll(h), 499);
  EXPECT_EQ(h.box.Text(), "a");
  EXPECT_FALSE(h.box.canundo());
  EXPECT_TRUE(h.box.canredo());
  // Redo goes all the way forward again.
  int redone = 0;
  while (h.box.canredo()) {
    h.box.redo();
    ++redone;
  }
  EXPECT_EQ(redone, 499);
  EXPECT_EQ(h.box.Text(), std::string(500, 'a'));
  EXPECT_EQ(h.area().SelStart(), 500);
}

TEST(clsCodeBoxQueue, TheRingDropsTheOldestSnapshots) {
  CodeBoxHarness h;
  h.box.SetText("");
  for (int i = 0; i < 600; ++i) edit(h);
  EXPECT_EQ(undoAll(h), 499);
  EXPECT_EQ(h.box.Text(), std::string(101, 'a'));
  EXPECT_FALSE(h.box.canundo());
}

TEST(clsCodeBoxQueue, ANewEditAfterUndoDropsTheRedoSteps) {
  CodeBoxHarness h;
  h.box.SetText("");
  for (int i = 0; i < 5; ++i) edit(h);
  h.box.undo();
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "aaa");
  EXPECT_TRUE(h.box.canredo());
  h.area().SetSelStart(0);
  h.area().SetSelText("b");
  EXPECT_FALSE(h.box.canredo());
  h.box.redo();
  EXPECT_EQ(h.box.Text(), "baaa");
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "aaa");
}

TEST(clsCodeBoxQueue, UndoAndRedoRestoreColoursCaretAndTracking) {
  CodeBoxHarness h;
  h.box.SetText("");
  h.type("if x then\r");
  const std::string coloured = h.colours();
  const int caret = h.area().SelStart();
  // The snapshot keeps the tracking state of the moment of the change:
  // the line Enter ended, before the key release moved on to the new line.
  const int16_t slot = h.box.queue()->qndex;
  EXPECT_EQ(h.box.queue()->qlast_line_start(slot), 0);
  EXPECT_EQ(h.box.queue()->qlast_line_end(slot), "10");
  h.type("y");
  h.box.undo();
  h.box.redo();
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "if x then\r\n");
  EXPECT_EQ(h.colours(), coloured);
  EXPECT_EQ(h.area().SelStart(), caret);
  EXPECT_EQ(h.box.last_line_start, 0);
  EXPECT_EQ(h.box.last_line_end, 10);
}

TEST(clsCodeBoxQueue, AChangeThatChangesNothingAddsNoUndoStep) {
  CodeBoxHarness h;
  h.box.SetText("");
  edit(h);
  edit(h);
  const int16_t ndex = h.box.queue()->qndex;
  h.area().SetSelText("");  // a notification with the text as it was
  EXPECT_EQ(h.box.queue()->qndex, ndex);
  EXPECT_TRUE(h.box.canundo());
  EXPECT_TRUE(h.box.canredo());
  h.box.undo();
  EXPECT_EQ(h.box.Text(), "a");
}

TEST(clsCodeBoxQueue, NoSnapshotWhileTextIsSelected) {
  CodeBoxHarness h;
  h.box.SetText("abc");
  edit(h);
  const int16_t ndex = h.box.queue()->qndex;
  h.area().Select(0, 2);
  h.box.add();
  EXPECT_EQ(h.box.queue()->qndex, ndex);
}

TEST(clsCodeBoxQueue, TwoEditorsCanShareOneHistory) {
  CodeBoxHarness a, b;
  auto shared = std::make_shared<clsCodeBoxQueue>();
  a.box.set_queue(shared);
  b.box.set_queue(shared);
  a.box.SetText("");
  edit(a);
  edit(a);
  EXPECT_TRUE(b.box.canundo());
  b.box.undo();
  EXPECT_EQ(b.box.Text(), "a");
  EXPECT_TRUE(a.box.canredo());
}

}  // namespace
