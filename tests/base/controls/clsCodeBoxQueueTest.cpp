#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "CodeBoxHarness.h"
#include "WholeCopyHistory.h"
#include "base/controls/clsCodeBoxQueue.h"

using namespace qmx;
using qmx::test::CodeBoxHarness;
using qmx::test::WholeCopyHistory;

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

namespace {

WholeCopyHistory::Snapshot stateOf(CodeBoxHarness& h) {
  return {h.area().GetRichText(), h.area().SelStart(), h.box.last_line_start, h.box.last_line_end,
          h.box.last_line_edited, h.box.clear_current_line};
}

// Two editors sharing one history, driven by random keys, clicks, edits,
// undo and redo, with the whole-copy history kept beside them: every step
// put back must be the snapshot the whole-copy history puts back (text,
// colours, caret, line tracking), and the history's indices the same.
// Returns the most steps undone in one run back to the oldest snapshot.
int RunAgainstWholeCopies(int16_t qmax, unsigned seed, int steps) {
  CodeBoxHarness a, b;
  auto q = std::make_shared<clsCodeBoxQueue>();
  q->set_qmax(qmax);
  a.box.set_queue(q);
  b.box.set_queue(q);
  WholeCopyHistory ref(qmax);
  // Each change that takes a snapshot is taken into the whole-copy history
  // from the same state; a step back it makes is checked where it lands.
  CodeBoxHarness* acting = &a;
  std::optional<WholeCopyHistory::Snapshot> stepBack;
  for (CodeBoxHarness* h : {&a, &b}) {
    h->box.change = [&, h] {
      if (q->qhold || h->area().SelLength() != 0) return;
      stepBack = ref.Add(stateOf(*h));
    };
  }
  // After an undo or a redo the acting editor shows the snapshot put back;
  // after a change that stepped back at once, the keys' release may have
  // moved on since, and the snapshot is checked where the history holds it.
  const auto expectPutBack = [&](const std::optional<WholeCopyHistory::Snapshot>& want, const char* what, int step,
                                 bool shown) {
    if (want) {
      if (shown) {
        ASSERT_EQ(stateOf(*acting), *want) << what << " at step " << step;
      }
      const int16_t i = q->qndex;
      const WholeCopyHistory::Snapshot held{q->qString(i), std::stoi(q->qSelStart(i)), q->qlast_line_start(i),
                                            std::stoi(q->qlast_line_end(i)), q->qlast_line_edited(i),
                                            q->qclear_current_line(i)};
      ASSERT_EQ(held, *want) << what << " at step " << step;
    }
    ASSERT_EQ(q->qhead, ref.head) << what << " at step " << step;
    ASSERT_EQ(q->qndex, ref.ndex) << what << " at step " << step;
    ASSERT_EQ(q->qtail, ref.tail) << what << " at step " << step;
  };
  a.box.SetText("IF A THEN\r\n  B = \"x\" ' c\r\nEND IF");
  ref.Init();
  a.box.colorize();
  ref.Init();

  // All the way back to the oldest snapshot and forward again, every step
  // checked; the steps undone.
  const auto backAndForth = [&](CodeBoxHarness& h, int step) {
    int undone = 0;
    for (auto want = ref.Undo(); want; want = ref.Undo(), ++undone) {
      h.box.undo();
      expectPutBack(want, "undo all", step, true);
      if (::testing::Test::HasFatalFailure()) return undone;
    }
    h.box.undo();  // nothing more
    expectPutBack(std::nullopt, "undo past the oldest", step, true);
    for (int i = 0; i < undone; ++i) {
      const auto want = ref.Redo();
      h.box.redo();
      expectPutBack(want, "redo all", step, true);
      if (::testing::Test::HasFatalFailure()) return undone;
    }
    return undone;
  };

  std::mt19937 rng(seed);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  const std::string letters = "IFTHENDOR XAS\"'()=1";
  for (int step = 0; step < steps; ++step) {
    acting = pick(8) == 0 ? &b : &a;
    CodeBoxHarness& h = *acting;
    const int len = static_cast<int>(h.box.Text().size());
    stepBack.reset();
    switch (pick(20)) {
      case 0:
      case 1: {
        const auto before = ref.Undo();
        h.ctrl(90);
        expectPutBack(before, "undo", step, true);
        break;
      }
      case 2: {
        const auto before = ref.Redo();
        h.ctrl(89);
        expectPutBack(before, "redo", step, true);
        break;
      }
      case 3: h.moveTo(pick(len + 1)); break;
      case 4: h.click(pick(len + 1)); break;
      case 5: h.key(13, 0, 13); break;
      case 6: h.key(8, 0, 8); break;
      case 7: {
        // A stretch selected and typed over.
        const int from = pick(len + 1);
        h.area().Select(from, pick(len - from + 1));
        h.type(std::string(1, letters[static_cast<std::size_t>(pick(static_cast<int>(letters.size())))]));
        break;
      }
      case 8: h.tab(static_cast<int16_t>(pick(2))); break;
      case 9:
        if (pick(10) == 0) {
          h.box.colorize();
          ref.Init();
          break;
        }
        [[fallthrough]];
      default:
        h.type(std::string(1, letters[static_cast<std::size_t>(pick(static_cast<int>(letters.size())))]));
        break;
    }
    expectPutBack(stepBack, "change", step, false);
    if (::testing::Test::HasFatalFailure()) return 0;
    if (pick(60) == 0 && (backAndForth(h, step), ::testing::Test::HasFatalFailure())) return 0;
  }
  // The ring filled once more, and emptied by undo.
  for (int i = 0; i <= qmax; ++i) {
    a.type("x");
    expectPutBack(stepBack, "change", steps + i, false);
  }
  return backAndForth(a, steps + qmax);
}

TEST(clsCodeBoxQueue, PutsBackWhatWholeCopiesWouldThroughAndPastTheWrap) {
  // The ring of 501 slots, filled several times over, and rings of seven
  // and of two slots that wrap every few steps; each run goes back once
  // through the whole ring, the current snapshot and the slot before the
  // oldest aside.
  EXPECT_EQ(RunAgainstWholeCopies(500, 7, 1800), 499);
  EXPECT_EQ(RunAgainstWholeCopies(6, 11, 600), 5);
  EXPECT_EQ(RunAgainstWholeCopies(1, 3, 200), 0);
}

}  // namespace
