// Find and replace in logic code: the matching rules, the hits' places and
// listed lines, and open editors after Replace All.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "logic/LogicDiagram.h"
#include "logic/LogicFind.h"
#include "logic/frmBubble.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "project/clsFindNode.h"

namespace qmx {
namespace {

using Hits = std::vector<LogicFind::Hit>;

// Runs FindIn over the text and collects the hits in the order its callback reports them. The
// empty third argument and the empty-braced fourth are passed the same way by every call in these
// tests.
Hits find(const std::string& text, const std::string& what) {
  Hits hits;
  LogicFind::FindIn(text, what, "", {}, [&](const LogicFind::Hit& h) { hits.push_back(h); });
  return hits;
}

// Changes the text in place and collects one hit per replacement. The always flag is passed
// straight to ReplaceIn; with it set, an empty replacement is recorded one character earlier.
Hits replace(std::string& text, const std::string& what, const std::string& with, bool always = false) {
  Hits hits;
  LogicFind::ReplaceIn(text, what, with, "", {}, always, [&](const LogicFind::Hit& h) { hits.push_back(h); });
  return hits;
}

// Matching ignores case, but each line gives only its first match. So "AB ab" yields a single hit
// at Start 1, which shows that starts count from 1.
TEST(LogicFindTest, FindGivesTheFirstMatchOfEachLine) {
  Hits h = find("AB ab", "ab");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].Start, 1);
  EXPECT_EQ(h[0].Length, 2);
  EXPECT_EQ(h[0].Line, "AB ab");
  // Starts count across the whole text, CR LF pairs included. "x = x\r\n" and "y = 1\r\n" take 7
  // characters each, so the third line begins at index 14 and its X is reported at Start 15.
  h = find("x = x\r\ny = 1\r\nX = 2", "x");
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[1].Start, 15);
  EXPECT_EQ(h[1].Line, "X = 2");
  EXPECT_TRUE(find("abc", "zz").empty());
  EXPECT_TRUE(find("", "a").empty());
  // An empty find text lists every line once.
  h = find("a\r\nb", "");
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].Length, 0);
}

// After each match the search resumes past the inserted text. So "aaa" with "aa" becomes "ba" with
// one hit, and the "ab" left behind in "aabb" is not searched again. Each start is a position in
// the text as already changed, which is why the second x of "x x" is found at 4.
TEST(LogicFindTest, ReplaceRunsLeftToRightWithoutSearchingReplacements) {
  const struct {
    const char *text, *what, *with, *result;
    std::vector<int> starts;
  } cases[] = {{"x x", "x", "xx", "xx xx", {1, 4}},
               {"aaa", "aa", "b", "ba", {1}},
               {"aabb", "ab", "", "ab", {2}},
               {"Abc abc", "b", "B", "ABc aBc", {2, 6}}};
  for (const auto& c : cases) {
    std::string text = c.text;
    const Hits h = replace(text, c.what, c.with);
    EXPECT_EQ(text, c.result) << c.text;
    std::vector<int> starts;
    for (const auto& x : h) starts.push_back(x.Start);
    EXPECT_EQ(starts, c.starts) << c.text;
  }
  // The Always code records an empty replacement one character earlier.
  std::string text = "a = bb";
  // Without the flag, this hit would be recorded at 5, where "bb" begins.
  const Hits h = replace(text, "bb", "", true);
  EXPECT_EQ(text, "a = ");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0].Start, 4);
  // An empty find text replaces nothing (it would never end).
  text = "abc";
  EXPECT_TRUE(replace(text, "", "x").empty());
  EXPECT_EQ(text, "abc");
}

// Each replacement lists its line as the text reads at that moment: the
// earlier replacements of the line made, the later ones not yet.
TEST(LogicFindTest, ReplaceListsEachLineAsItReadsThen) {
  // The starts track the growing text. After the first x becomes yy, the second x sits at index 9
  // (Start 10); after that, the x on the next line sits at index 13 (Start 14).
  const struct {
    const char *text, *what, *with;
    bool always;
    const char* result;
    std::vector<int> starts;
    std::vector<std::string> lines;
  } cases[] = {
      {"a = x + x\r\nx = 1", "x", "yy", false, "a = yy + yy\r\nyy = 1", {5, 10, 14},
       {"a = yy + x", "a = yy + yy", "yy = 1"}},
      // A replacement that is a line break puts the hit on the break.
      {"a;b", ";", "\r\n", false, "a\r\nb", {2}, {""}},
      {"a = bb\r\nc", "bb", "", true, "a = \r\nc", {4}, {"a = "}},
      {"ab", "b", "", false, "a", {2}, {"a"}},
      {"x\r\n\r\nX", "x", "z", false, "z\r\n\r\nz", {1, 6}, {"z", "z"}},
  };
  for (const auto& c : cases) {
    std::string text = c.text;
    const Hits h = replace(text, c.what, c.with, c.always);
    EXPECT_EQ(text, c.result) << c.text;
    std::vector<int> starts;
    std::vector<std::string> lines;
    for (const auto& x : h) {
      starts.push_back(x.Start);
      lines.push_back(x.Line);
    }
    EXPECT_EQ(starts, c.starts) << c.text;
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

class LogicFindSequenceTest : public ::testing::Test {
 protected:
  // The order of steps matters: FromBubble and ToBubble must be set before Add_Transition, and
  // NewBubble and NewTran are read right after the calls that fill them. fake is declared before
  // w, so it is built first and outlives it.
  void SetUp() override {
    w.Init();
    w.MyName = "Pump";
    w.SyncToRecord();
    LogicDiagram& d = w.Diagram();
    d.Form_Load();
    b0 = w.ClassPointer->BubbleList.Item("Key0").get();
    b0->BubbleEntryCode = "Out1 = 1";
    b0->BubbleAlwaysCode = "Count = Count + 1";
    d.Add_Bubble(320, 120);
    d.FromBubble = b0;
    d.ToBubble = d.NewBubble;
    d.Add_Transition();
    t = d.NewTran;
    t->TranBCond = "Count > 10";
    t->TranACond = "Stop = 1";
  }
  Hits all(const std::string& what) {
    Hits hits;
    LogicFind::FindInSequence(w, what, [&](const LogicFind::Hit& h) { hits.push_back(h); });
    return hits;
  }
  test::FakePlatform fake;
  frmObjLogicSeq w;
  clsBubble* b0 = nullptr;
  clsBubbleTransition* t = nullptr;
};

// Only the Always code and the B-side condition contain "count"; "Out1 = 1" and "Stop = 1" do not.
// The listed line names the sequence, then the bubble number or the From and To ends.
TEST_F(LogicFindSequenceTest, HitsInSearchOrderWithTheirLines) {
  const Hits h = all("count");
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].Line, "Pump, 1 -> Count = Count + 1");
  EXPECT_EQ(h[0].ObjType, 100);
  EXPECT_EQ(h[0].Location, 80);
  EXPECT_EQ(h[0].SubObj, b0);
  EXPECT_EQ(h[1].Line, "Pump, From: 1 To: 2 -> Count > 10");
  EXPECT_EQ(h[1].ObjType, 101);
  EXPECT_EQ(h[1].Location, 86);
  // A side that is not set shows "?".
  t->IsASideSet = false;
  const Hits s = all("stop");
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].Line, "Pump, From: 2 To: ? -> Stop = 1");
}

// DblClick with b0 selected opens its editor and stores it in BubForm. Three replacements are
// made: two in the Always code and one in the condition.
TEST_F(LogicFindSequenceTest, ReplaceAllRefreshesAnOpenEditor) {
  w.BubbleSelected = true;
  w.SelBubble = b0;
  w.Diagram().DblClick();
  auto* editor = static_cast<frmBubble*>(b0->BubForm);
  ASSERT_NE(editor, nullptr);
  Hits hits;
  LogicFind::ReplaceInSequence(w, "Count", "Total", [&](const LogicFind::Hit& h) { hits.push_back(h); });
  EXPECT_EQ(hits.size(), 3u);
  EXPECT_EQ(b0->BubbleAlwaysCode, "Total = Total + 1");
  EXPECT_EQ(t->TranBCond, "Total > 10");
  EXPECT_EQ(editor->BubbleCode.Text(), "Total = Total + 1");
  // Closing the editor keeps the replaced text.
  editor->Unload(0);
  EXPECT_EQ(b0->BubbleAlwaysCode, "Total = Total + 1");
}

// ShowInSequence opens the bubble's editor by itself and selects the hit there, keeping the code's
// own case.
TEST_F(LogicFindSequenceTest, ShowingAHitSelectsItInItsEditor) {
  const Hits h = all("count + 1");
  ASSERT_EQ(h.size(), 1u);
  LogicFind::ShowInSequence(w, h[0]);
  auto* editor = static_cast<frmBubble*>(b0->BubForm);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->BubbleCode.SelText(), "Count + 1");
  EXPECT_EQ(editor->FocusedBox, 4);
}

// The find dialog reaches the sequence only through the ModuleWindow base. Each hit carries the
// window as ObjForm. Repl's lower-case find text still replaces all three occurrences of "Count".
TEST_F(LogicFindSequenceTest, TheFindDialogReachesTheSequenceThroughTheModuleMembers) {
  ModuleWindow& m = w;
  FindCollection hits;
  m.Find("count", hits);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].ObjForm, &w);
  EXPECT_EQ(hits[0].Line, "Pump, 1 -> Count = Count + 1");
  m.FindNodeShow(hits[0]);
  ASSERT_NE(b0->BubForm, nullptr);
  EXPECT_EQ(static_cast<frmBubble*>(b0->BubForm)->BubbleCode.SelText(), "Count");
  FindCollection replaced;
  m.Repl("count", "N", replaced);
  EXPECT_EQ(replaced.size(), 3u);
  EXPECT_EQ(static_cast<frmBubble*>(b0->BubForm)->BubbleCode.Text(), "N = N + 1");
}

// "Dim Tmp as Uint\r\n" is 17 characters, so the second Tmp is at Start 18. After the replacement,
// "Dim Level as Uint\r\n" is 19 characters. ShowInAlways then selects from index 19, counted from
// 0, for the 5 characters of "Level".
TEST(LogicFindAlwaysTest, FindReplaceAndShowInTheAlwaysCode) {
  test::FakePlatform fake;
  frmObjAlwaysBubble always;
  always.Init();
  always.AlwaysCode = "Dim Tmp as Uint\r\nTmp = 1";
  always.Form_Load();
  Hits hits;
  const auto sink = [&](const LogicFind::Hit& h) { hits.push_back(h); };
  LogicFind::FindInAlways(always, "tmp", sink);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[1].Line, "Always Bubble -> Tmp = 1");
  EXPECT_EQ(hits[1].Start, 18);
  hits.clear();
  LogicFind::ReplaceInAlways(always, "Tmp", "Level", sink);
  EXPECT_EQ(always.AlwaysCode, "Dim Level as Uint\r\nLevel = 1");
  EXPECT_EQ(always.txtAlways.Text(), always.AlwaysCode);
  ASSERT_EQ(hits.size(), 2u);
  LogicFind::ShowInAlways(always, hits[1]);
  EXPECT_EQ(always.txtAlways.SelStart, 19);
  EXPECT_EQ(always.txtAlways.SelLength, 5);
}

}  // namespace
}  // namespace qmx
