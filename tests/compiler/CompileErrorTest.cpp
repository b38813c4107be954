// The compile error display: where the first error of a make takes the user.
#include <gtest/gtest.h>

#include "CompilerTestProject.h"
#include "FakePlatform.h"
#include "compiler/CompileErrorDisplay.h"

namespace qmx {
namespace {

using test::CompileProject;
using test::TestProject;

struct FakeAlways : AlwaysErrorWindow {
  std::string Code;
  int Reloads = 0;
  long Start = -1, Length = -1;
  std::string AlwaysCode() override { return Code; }
  void Reload() override { ++Reloads; }
  std::string CodeBoxText() override { return Code; }
  void Select(long start, long length) override {
    Start = start;
    Length = length;
  }
};

struct FakeLogic : LogicErrorWindow {
  int Shown = 0;
  std::vector<std::pair<int, std::string>> Popups;
  std::vector<int> PopupLines;  // the line count each popup was given
  void ShowAgain() override { ++Shown; }
  std::vector<std::pair<int, std::string>> TransitionPopups;
  void PopupBadBubble(int16_t& badBubble, std::string& badCode, int& line) override {
    Popups.emplace_back(badBubble, badCode);
    PopupLines.push_back(line);
  }
  void PopupBadTransition(int16_t& badBubble, std::string& badCode, int&) override {
    TransitionPopups.emplace_back(badBubble, badCode);
  }
};

struct FakeWindows : CompileErrorWindows {
  FakeAlways Always;
  FakeLogic Logic;
  int LogicIndex = -1;
  bool HasAlways = true;
  int FindShown = 0;
  std::vector<std::string> Searches;
  std::vector<std::pair<std::string, int>> Included;  // the files and lines told
  void IncludedLine(const std::string& file, int line) override { Included.emplace_back(file, line); }
  void ShowFindDialog() override { ++FindShown; }
  void FindAndOpenFirst(const std::string& text) override { Searches.push_back(text); }
  AlwaysErrorWindow* AlwaysWindow() override { return HasAlways ? &Always : nullptr; }
  LogicErrorWindow* LogicWindow(int16_t index) override {
    LogicIndex = index;
    return index == 2 ? &Logic : nullptr;
  }
};

const char* kHeader = "@@HEADER\nUnsigned Int DIGBITS @01F0\n#Bit Start DIGBITS.0\n";

class CompileErrorTest : public ::testing::Test {
 protected:
  test::FakePlatform platform;
  FakeWindows windows;

  test::CompileRun Compile(const std::string& fixture) {
    TestProject p = TestProject::Parse(std::string(kHeader) + fixture);
    windows.Always.Code = p.Always;
    return CompileProject(p, &windows);
  }
};

TEST_F(CompileErrorTest, AlwaysCodeErrorSelectsTheStatement) {
  test::CompileRun run = Compile("@@ALWAYS\nDIM X AS UINT\nX = 1\nY = 2\n");
  ASSERT_EQ(run.Result, 1);
  EXPECT_EQ(run.ErrorTexts, (std::vector<std::string>{"Undefined Variable", "Undefined Variable"}));
  // The note shows the statement without its line's CR.
  EXPECT_EQ(run.Notes, (std::vector<std::string>{"Y = 2"}));
  EXPECT_EQ(windows.Always.Reloads, 1);
  // "DIM X AS UINT" CR LF "X = 1" CR LF: the third line starts at 22; the
  // selection runs over the statement to its line end.
  EXPECT_EQ(windows.Always.Start, 22);
  EXPECT_EQ(windows.Always.Length, 7);
  EXPECT_TRUE(platform.Messages.empty());
}

// Code with an #INCLUDE line has more lines in the source than in its
// window. A line of the code after the #INCLUDE is selected at its own line;
// a line of the included file lands on the #INCLUDE line that brought it in
// (the display is told the file and the line), and in the Always window the
// box names its statement too. inc/sub_file.txt holds two lines and an
// #INCLUDE on its third, which the compiler refuses.
TEST_F(CompileErrorTest, ALineOfCodeWithAnIncludeLandsWhereTheWindowHoldsIt) {
  const std::string include = "#INCLUDE \"inc\\sub_file.txt\"";
  const std::string nested = "#INCLUDE inside the included file \"inc\\sub_file.txt\" is not allowed";
  struct Case {
    std::string name, code;
    std::string message;
    long start, length;  // the Always window's selection
    std::vector<std::string> boxes;
    std::vector<std::pair<std::string, int>> included;
  } cases[] = {
      {"a line of the Always code after the #INCLUDE", "@@ALWAYS\n#INCLUDE \"include_main.txt\"\nLevel = Q\n",
       "Undefined Variable", 29, 11, {}, {}},
      // The selection starts after "DIM X AS UINT" CR LF and runs over the
      // #INCLUDE line and its line break.
      {"a line of a file the Always code includes", "@@ALWAYS\nDIM X AS UINT\n" + include + "\nX = 1\n", nested, 15,
       static_cast<long>(include.size()) + 2, {"INCLUDE ERROR: #INCLUDE \"include_main.txt\""},
       {{"inc\\sub_file.txt", 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::FakePlatform p;
    windows = FakeWindows{};
    test::CompileRun run = Compile(c.code);
    ASSERT_EQ(run.Result, 1);
    EXPECT_EQ(run.ErrorTexts.back(), c.message);
    EXPECT_EQ(windows.Always.Reloads, 1);
    EXPECT_EQ(windows.Always.Start, c.start);
    EXPECT_EQ(windows.Always.Length, c.length);
    EXPECT_EQ(p.MessageTexts(), c.boxes);
    EXPECT_EQ(windows.Included, c.included);
  }

  // In a bubble's entry and repeat code: the logic window is given the
  // #INCLUDE line, and the line count of that line in the block as the
  // window holds it (the entry code's first line is 1; the repeat code's
  // lines follow the entry block's as the make wrote them).
  const struct {
    const char* name;
    std::string code;
    std::pair<int, std::string> popup;
    int line;
  } bubbles[] = {
      {"entry code", "@@SEQUENCE 2 Pump\n@@BUBBLE 5\n@@ENTRY\nStart = 1\n" + include + "\n",
       {6, include + "\r"}, 2},
      // Repeat code after an entry code of one line: the entry block's two
      // lines, its End If and its empty line come between.
      {"repeat code", "@@SEQUENCE 2 Pump\n@@BUBBLE 5\n@@ENTRY\nStart = 1\n@@REPEAT\n" + include + "\n",
       {6, include + "\r"}, 6},
  };
  for (const auto& b : bubbles) {
    SCOPED_TRACE(b.name);
    test::FakePlatform p;
    windows = FakeWindows{};
    test::CompileRun run = Compile(b.code);
    ASSERT_EQ(run.Result, 1);
    EXPECT_EQ(run.ErrorTexts.back(), nested);
    EXPECT_EQ(windows.Logic.Popups, (std::vector<std::pair<int, std::string>>{b.popup}));
    EXPECT_EQ(windows.Logic.PopupLines, std::vector<int>{b.line});
    EXPECT_EQ(windows.Included, (std::vector<std::pair<std::string, int>>{{"inc\\sub_file.txt", 3}}));
    EXPECT_TRUE(p.Messages.empty());
  }
}

TEST_F(CompileErrorTest, EntryCodeErrorOpensTheBubble) {
  test::CompileRun run = Compile("@@SEQUENCE 2 Pump\n@@BUBBLE 5\n@@ENTRY\nQ = 1\n");
  ASSERT_EQ(run.Result, 1);
  EXPECT_EQ(run.ErrorTexts.back(), "Undefined Variable");
  EXPECT_EQ(windows.LogicIndex, 2);
  EXPECT_EQ(windows.Logic.Shown, 1);
  ASSERT_EQ(windows.Logic.Popups.size(), 1u);
  EXPECT_EQ(windows.Logic.Popups[0].first, 6);
  EXPECT_EQ(windows.Logic.Popups[0].second, "Q = 1\r");
}

TEST_F(CompileErrorTest, TransitionConditionErrorNamesTheCondition) {
  test::CompileRun run =
      Compile("@@SEQUENCE 2 Pump\n@@BUBBLE 0\n@@ENTRY\nStart = 1\n@@TRANSITION 1\nQ > 5\n@@BUBBLE 1\n");
  ASSERT_EQ(run.Result, 1);
  EXPECT_EQ(run.ErrorTexts.back(), "Bubble Transition Error");
  EXPECT_EQ(windows.Logic.Shown, 1);
  // The failing test is looked for among the bubble's transitions, and the
  // bubble's code is not searched.
  EXPECT_TRUE(windows.Logic.Popups.empty());
  EXPECT_EQ(windows.Logic.TransitionPopups,
            (std::vector<std::pair<int, std::string>>{{1, "If (Q > 5) Then\r"}}));
  ASSERT_EQ(platform.Messages.size(), 1u);
  EXPECT_EQ(platform.Messages[0].Text, "Undefined Variable or Syntax Error in Bubble Transition \" Q > 5\"");
  EXPECT_EQ(platform.Messages[0].Buttons, MsgButtons::OKCancel);
}

TEST_F(CompileErrorTest, OpenIfBlocksAtABubbleEnd) {
  test::CompileRun run = Compile("@@SEQUENCE 2 Pump\n@@BUBBLE 3\n@@REPEAT\nIF (Start) THEN\nIF (Start) THEN\n");
  ASSERT_EQ(run.Result, 1);
  EXPECT_EQ(run.ErrorTexts.back(), "Insufficient Bubble end ifs (2)");
  EXPECT_EQ(run.Notes.back(), " ");
  ASSERT_EQ(windows.Logic.Popups.size(), 1u);
  EXPECT_EQ(windows.Logic.Popups[0].first, 4);
  EXPECT_EQ(windows.Logic.Popups[0].second, "");
}

TEST_F(CompileErrorTest, OpenIfBlocksAtTheAlwaysEnd) {
  test::CompileRun run = Compile("@@ALWAYS\nIF (Start) THEN\n@@SEQUENCE 2 Pump\n@@BUBBLE 3\n");
  ASSERT_EQ(run.Result, 1);
  EXPECT_EQ(run.ErrorTexts.back(), "Not Enough End Ifs (1)");
  // The End line is widened: the label shows the 16 characters from the
  // line feed after it (the window's empty line, then the next block), the
  // line end it begins in shown whole.
  EXPECT_EQ(run.Notes.back(), "\r\n\r\nBegin Seq2_Ke");
  // The caret goes to the end of the code, where the END IF is missing; no
  // box, as no line came from a file.
  EXPECT_EQ(windows.Always.Reloads, 1);
  EXPECT_EQ(windows.Always.Start, static_cast<long>(windows.Always.Code.size()));
  EXPECT_EQ(windows.Always.Length, 0);
  EXPECT_TRUE(platform.Messages.empty());
}

TEST_F(CompileErrorTest, HeaderErrorShowsTheLine) {
  TestProject p = TestProject::Parse("@@HEADER\nUnsigned Int DIGBITS @01F0\nGARBAGE LINE\n");
  test::CompileRun run = CompileProject(p, &windows);
  ASSERT_EQ(run.Result, 1);
  EXPECT_EQ(run.ErrorTexts.back(), "Syntax Error");
  ASSERT_EQ(platform.Messages.size(), 1u);
  EXPECT_EQ(platform.Messages[0].Text,
            "The offending Source Code line is : \r\nGARBAGE LINE\r\nIf you can not correct this error, please "
            "e-mail your source code to\r\n" +
                std::string(CompileErrorDisplay::kSupportAddress));
}

TEST_F(CompileErrorTest, WordAddressMustBeFourHexDigits) {
  for (const char* bad : {"Unsigned Int W @12", "Unsigned Int W @12G4", "Unsigned Int W @012345"}) {
    test::FakePlatform p;
    TestProject project = TestProject::Parse(std::string("@@HEADER\n") + bad + "\n");
    test::CompileRun run = CompileProject(project, &windows);
    ASSERT_EQ(run.Result, 1) << bad;
    EXPECT_EQ(run.ErrorTexts.back(), "Syntax Error") << bad;
    ASSERT_EQ(p.Messages.size(), 1u);
    EXPECT_NE(p.Messages[0].Text.find(bad), std::string::npos);
  }
  TestProject good = TestProject::Parse("@@HEADER\nUnsigned Int W @01aF\nUnsigned Int V 0200\n");
  EXPECT_EQ(CompileProject(good, &windows).Result, 0);
}

TEST_F(CompileErrorTest, DuplicateVariableOpensTheFindDialog) {
  TestProject p = TestProject::Parse("@@HEADER\nUnsigned Int DIGBITS @01F0\n#Bit Flag_Alias DIGBITS.0\n#Bit Flag_Alias DIGBITS.1\n");
  test::CompileRun run = CompileProject(p, &windows);
  ASSERT_EQ(run.Result, 1);
  EXPECT_EQ(run.ErrorTexts.back(), "Duplicate Variable");
  // The note under the message shows the line met twice.
  EXPECT_EQ(run.Notes, (std::vector<std::string>{"#Bit Flag_Alias DIGBITS.1"}));
  EXPECT_EQ(windows.FindShown, 1);
  ASSERT_EQ(platform.Messages.size(), 1u);
  EXPECT_EQ(platform.Messages[0].Text, "\r\n#Bit Flag_Alias DIGBITS.1");
  // The line without its first 13 and last 6 characters.
  EXPECT_EQ(windows.Searches, (std::vector<std::string>{"as DIG"}));
}

TEST_F(CompileErrorTest, IncludeFailuresAreCompileErrorsNamingTheFile) {
  struct Case {
    const char* code;
    const char* message;
  } cases[] = {
      {"#INCLUDE \"no_such_file.txt\"\n", "Cannot read #INCLUDE file \"no_such_file.txt\""},
      {"#INCLUDE \"include_main.txt\n", "#INCLUDE file name without closing quote: #INCLUDE \"include_main.txt"},
      {"#INCLUDE \"inc\\sub_file.txt\"\n", "#INCLUDE inside the included file \"inc\\sub_file.txt\" is not allowed"},
  };
  for (const Case& c : cases) {
    test::CompileRun run = Compile(std::string("@@ALWAYS\n") + c.code);
    ASSERT_EQ(run.Result, 1) << c.code;
    EXPECT_EQ(run.ErrorTexts.back(), c.message) << c.code;
  }
}

TEST(CompileErrorParseTest, MarkerTexts) {
  EXPECT_EQ(CompileErrorDisplay::Parse_Bubble_Seq("Seq2_Key5"), 2);
  EXPECT_EQ(CompileErrorDisplay::Parse_Bubble_Key("Seq2_Key5"), 6);
  EXPECT_EQ(CompileErrorDisplay::Parse_Bubble_Seq("Seq12_Key15"), 12);
  EXPECT_EQ(CompileErrorDisplay::Parse_Bubble_Key("Seq12_Key15"), 16);
  EXPECT_EQ(CompileErrorDisplay::Parse_Bubble_Seq("ALWAYS"), -1);
  EXPECT_EQ(CompileErrorDisplay::Parse_Bubble_Seq("SeqX_Key1"), -1);
  EXPECT_EQ(CompileErrorDisplay::Parse_Bubble_Seq(""), -1);
}

}  // namespace
}  // namespace qmx

namespace qmx {
namespace {

TEST(CompileErrorHeadlessTest, WithoutWindowsOnlyTheMessageIsShown) {
  test::FakePlatform platform;
  TestProject p = TestProject::Parse("@@ALWAYS\nQ = 1\n");
  test::CompileRun run = CompileProject(p, nullptr);
  ASSERT_EQ(run.Result, 1);
  EXPECT_EQ(run.ErrorTexts.back(), "Undefined Variable");
  EXPECT_EQ(run.Notes.back(), "Q = 1");
  EXPECT_TRUE(platform.Messages.empty());
}

}  // namespace
}  // namespace qmx
