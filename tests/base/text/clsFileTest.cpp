#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/text/LoadProgress.h"
#include "base/text/clsFile.h"
#include "base/text/clsStack.h"

using namespace qmx;
using Texts = std::vector<std::string>;

namespace {

Texts storedLines(clsFile& f) {
  Texts out;
  for (int i = 0; i < f.linecount(); ++i) out.push_back(f.Line(i).Line());
  return out;
}

struct SplitCase {
  std::string text;
  Texts lines;
};

class FileSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(FileSplit, SplitsAtEveryCrLf) {
  clsFile f;
  f.SetFile(GetParam().text);
  EXPECT_EQ(storedLines(f), GetParam().lines);
  EXPECT_EQ(f.File(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, FileSplit,
                         ::testing::Values(SplitCase{"A\r\nB", {"A", "B"}},
                                           SplitCase{"A\r\nB\r\n", {"A", "B"}},
                                           SplitCase{"A\r\n\r\n", {"A", ""}},
                                           SplitCase{"", {}},
                                           SplitCase{"\r\n", {""}},
                                           SplitCase{"A\rB\nC\r\nD", {"A\rB\nC", "D"}},
                                           SplitCase{"A\r\r\nB\n\r\n\n", {"A\r", "B\n", "\n"}},
                                           SplitCase{"X = 1\r\n  Y=2  ", {"X = 1", "  Y=2  "}}),
                         [](const ::testing::TestParamInfo<SplitCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

TEST(clsFile, GetLineReadsEveryLineThenOneEmptyLine) {
  clsFile f;
  f.SetFile("A\r\nB");
  EXPECT_EQ(f.CurrentLine(), 0);
  EXPECT_EQ(f.GetLine().Line(), "A");
  EXPECT_FALSE(f.Eof());
  EXPECT_EQ(f.GetLine().Line(), "B");
  EXPECT_FALSE(f.Eof());
  clsLine& past = f.GetLine();
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(f.CurrentLine(), 3);
  EXPECT_EQ(past.Line(), "");
  EXPECT_EQ(past.WordCount(), 0);
  EXPECT_EQ(f.linecount(), 2);  // the empty line is not stored
  f.GetLine();
  EXPECT_EQ(f.CurrentLine(), 4);

  f.GotoStart();
  EXPECT_FALSE(f.Eof());
  EXPECT_EQ(f.CurrentLine(), 0);
  EXPECT_EQ(f.GetLine().Line(), "A");
}

TEST(clsFile, EmptyTextIsAtItsEndOnTheFirstRead) {
  clsFile f;
  f.SetFile("");
  EXPECT_EQ(f.linecount(), 0);
  EXPECT_EQ(f.GetLine().WordCount(), 0);
  EXPECT_TRUE(f.Eof());
}

TEST(clsFile, LineGivesTheStoredObjectOrABlankOne) {
  clsFile f;
  f.SetFile("A B\r\nC");
  f.Line(0).SetLine("Z");  // the stored line itself
  EXPECT_EQ(f.Line(0).Line(), "Z");
  EXPECT_EQ(f.Line(0).WordCount(), 3);
  EXPECT_EQ(f.Line(2).WordCount(), 0);
  EXPECT_EQ(f.Line(-1).Line(), "");
  EXPECT_EQ(f.File(), "A B\r\nC");  // File is the text as assigned
}

TEST(clsFile, AssigningAgainReplacesLinesAndResetsTheCursor) {
  clsFile f;
  f.SetFile("A\r\nB\r\n");
  f.GetLine();
  f.GetLine();
  f.GetLine();
  f.SetFile("C\r\n");
  EXPECT_EQ(storedLines(f), Texts{"C"});
  EXPECT_EQ(f.CurrentLine(), 0);
  EXPECT_FALSE(f.Eof());
}

TEST(clsFile, AddLineAppendsCrLfToTheCallersVariable) {
  clsFile f;
  f.SetFile("A\r\n");
  f.GetLine();
  std::string v = "X = 1";
  f.AddLine(v);
  EXPECT_EQ(v, "X = 1\r\n");
  EXPECT_EQ(f.File(), "A\r\nX = 1\r\n");
  EXPECT_EQ(f.linecount(), 2);
  EXPECT_EQ(f.Line(1).LeftStr(), "X");
  EXPECT_EQ(f.CurrentLine(), 1);  // cursor untouched

  std::string already = "Y\r\n";
  f.AddLine(already);
  EXPECT_EQ(already, "Y\r\n");

  // A text with a CR LF inside adds one line object but the whole text.
  std::string two = "P\r\nQ";
  f.AddLine(two);
  EXPECT_EQ(two, "P\r\nQ");
  EXPECT_EQ(f.Line(3).Line(), "P");
  EXPECT_EQ(f.linecount(), 4);
  EXPECT_EQ(f.File(), "A\r\nX = 1\r\nY\r\nP\r\nQ");

  f.AddLine("literal");
  EXPECT_EQ(f.File(), "A\r\nX = 1\r\nY\r\nP\r\nQliteral\r\n");
}

TEST(clsFile, ALineAddedAfterAnUnendedLastLineJoinsIt) {
  // The last line of the assigned text has no CR LF: the added line's text
  // runs on from it, and the added line starts where it was added.
  clsFile f;
  f.SetFile("A\r\nB");
  f.AddLineText("x");
  EXPECT_EQ(f.File(), "A\r\nBx\r\n");
  EXPECT_EQ(f.LineText(0), "A");
  EXPECT_EQ(f.LineText(1), "Bx");
  EXPECT_EQ(f.Line(1).Line(), "Bx");
  EXPECT_EQ(f.LineText(2), "x");
}

TEST(clsFile, AddedLinesKeepEarlierReferencesValid) {
  clsFile f;
  f.AddLine("first");
  clsLine& first = f.Line(0);
  for (int i = 0; i < 2000; ++i) f.AddLine("more");
  EXPECT_EQ(first.Line(), "first");
}

struct ProgressHooks {
  ProgressHooks() {
    LoadProgress::Begin = [this] { ++begins; };
    LoadProgress::Report = [this](double p) { reports.push_back(p); };
  }
  ~ProgressHooks() {
    LoadProgress::Begin = nullptr;
    LoadProgress::Report = nullptr;
  }
  int begins = 0;
  std::vector<double> reports;
};

TEST(clsFile, ReportsProgressEvery601LinesAndNeverAHundred) {
  // 1202 lines of "ABCDEFGH" CR LF (10 characters each): reports after line
  // 601 (remaining 6010 of 12020: 50 %) and after line 1202 (remaining 0:
  // 100 %, which is not sent).
  std::string text;
  for (int i = 0; i < 1202; ++i) text += "ABCDEFGH\r\n";
  {
    ProgressHooks hooks;
    clsFile f;
    f.showProgress = -1;
    f.SetFile(text);
    EXPECT_EQ(f.linecount(), 1202);
    EXPECT_EQ(hooks.begins, 1);
    EXPECT_EQ(hooks.reports, (std::vector<double>{50}));
  }
  {
    ProgressHooks hooks;
    clsFile f;  // showProgress 0: no display
    f.SetFile(text);
    EXPECT_EQ(hooks.begins, 0);
    EXPECT_TRUE(hooks.reports.empty());
  }
}

TEST(clsFile, ProgressRoundsHalvesToEven) {
  std::string t;
  for (int i = 0; i < 601; ++i) t += "ABCDEFGH\r\n";
  // After line 601 the remaining text is the tail: N = 6010 + 3606 = 9616,
  // R = 3606, 100 - 37.5 = 62.5, which goes to the even 62.
  t += std::string(3606, 'x');
  ProgressHooks hooks;
  clsFile f;
  f.showProgress = -1;
  f.SetFile(t);
  EXPECT_EQ(hooks.reports, (std::vector<double>{62}));
}

TEST(clsFile, LinesReadOneAfterAnotherStayWhole) {
  clsFile f;
  f.SetFile("   .Key = Key1\r\n   .Line  = a = b\r\nEnd Bubble\r\n");
  clsLine& first = f.GetLine();
  EXPECT_EQ(first.LeftStr(), ".Key");
  clsLine& second = f.GetLine();
  EXPECT_EQ(second.RightLine(), "a = b");
  // The first line gave its parsed texts back when the cursor moved on;
  // asked again, it gives the same.
  EXPECT_EQ(first.Line(), "   .Key = Key1");
  EXPECT_EQ(first.RightStr(), "Key1");
  EXPECT_EQ(&f.Line(0), &first);

  // A line somebody changed keeps its own text whatever is read after it.
  second.SetLine("changed = 1");
  EXPECT_EQ(f.GetLine().Words(), (Texts{"End", "Bubble"}));
  f.GetLine();
  EXPECT_TRUE(f.Eof());
  EXPECT_EQ(second.Line(), "changed = 1");
  EXPECT_EQ(f.Line(1).Words(), (Texts{".Line", "=", "a", "=", "b", "changed", "=", "1"}));
  EXPECT_EQ(f.File(), "   .Key = Key1\r\n   .Line  = a = b\r\nEnd Bubble\r\n");

  f.GotoStart();
  EXPECT_EQ(f.GetLine().Line(), "   .Key = Key1");
  EXPECT_EQ(f.GetLine().Line(), "changed = 1");
}

TEST(clsFile, CopiesAndMovesKeepTheirLines) {
  clsFile f;
  f.SetFile(std::string("A = 1\r\nB = 2\r\nC"));
  clsLine& b = f.Line(1);
  f.Line(2).SetLine("Z");
  clsFile copy = f;
  f.Line(0).SetLine("changed");
  EXPECT_EQ(copy.Line(0).Line(), "A = 1");
  EXPECT_EQ(copy.Line(1).RightStr(), "2");
  EXPECT_EQ(copy.Line(2).Line(), "Z");
  EXPECT_EQ(copy.File(), "A = 1\r\nB = 2\r\nC");

  clsFile moved = std::move(f);
  EXPECT_EQ(&moved.Line(1), &b);  // the line object itself, still reading its text
  EXPECT_EQ(b.LeftStr(), "B");
  EXPECT_EQ(moved.Line(0).Line(), "changed");
  moved.AddLine(std::string("D"));
  EXPECT_EQ(b.Line(), "B = 2");
  EXPECT_EQ(moved.Line(3).Line(), "D");
}

TEST(clsFile, LineTextReadsALineWithoutMakingIt) {
  clsFile f;
  f.AddLineText("first");
  f.AddLine(std::string("second\r\nrest"));
  f.AddLineText("");
  EXPECT_EQ(f.File(), "first\r\nsecond\r\nrest\r\n");
  EXPECT_EQ(f.linecount(), 3);
  EXPECT_EQ(f.LineText(0), "first");
  EXPECT_EQ(f.LineText(1), "second");
  EXPECT_EQ(f.LineText(2), "");
  EXPECT_EQ(f.LineText(3), "");
  EXPECT_EQ(f.LineText(-1), "");
  f.Line(0).SetLine("other");
  EXPECT_EQ(f.LineText(0), "other");
}

TEST(clsStack, AddsAtBothEndsAndReadsByPosition) {
  clsStack s;
  s.AddItem("a");
  s.AddItem("b");
  s.AddBottom("c");
  EXPECT_EQ(s.ListCount(), 3);
  EXPECT_EQ(s.List(0), "c");
  EXPECT_EQ(s.List(1), "a");
  EXPECT_EQ(s.List(2), "b");
  EXPECT_EQ(s.List(3), "");
  EXPECT_EQ(s.List(-1), "");
  s.RemoveItem(0);
  EXPECT_EQ(s.List(0), "a");
  s.RemoveItem(7);  // names no item: nothing happens
  EXPECT_EQ(s.ListCount(), 2);
  s.Clear();
  EXPECT_EQ(s.ListCount(), 0);
  s.RemoveItem(0);  // empty stays empty
  EXPECT_EQ(s.ListCount(), 0);
  s.AddBottom("only");
  EXPECT_EQ(s.List(0), "only");
}

// The places of an item follow every change of the list, asked for
// between the changes.
TEST(clsStack, PlacesOfAnItemFollowTheList) {
  clsStack s;
  using Places = std::vector<int>;
  const std::pair<std::function<void()>, Places> steps[] = {
      {[&] {}, {}},
      {[&] { s.AddItem("a"); }, {0}},
      {[&] { s.AddItem("b"); s.AddItem("a"); }, {0, 2}},
      {[&] { s.AddBottom("a"); }, {0, 1, 3}},
      {[&] { s.RemoveItem(1); }, {0, 2}},
      {[&] { s.Clear(); s.AddItem("b"); }, {}},
      {[&] { s.AddItem("a"); }, {1}},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    steps[i].first();
    EXPECT_EQ(s.PlacesOf("a"), steps[i].second) << "step " << i;
  }
  EXPECT_EQ(s.PlacesOf("A"), Places{});  // letter case counts
}

}  // namespace
