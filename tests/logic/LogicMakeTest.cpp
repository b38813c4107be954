// Logic code through the compiler's own streams, the statement compiler and
// the assembler, and compile errors taken back to their place in the logic.
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "LogicTestSupport.h"
#include "image/Allocator.h"
#include "assembler/AssemblerPass1.h"
#include "assembler/AssemblerPass2.h"
#include "image/MemImage.h"
#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"
#include "MakeScratch.h"
#include "logic/LogicCompileErrorWindows.h"
#include "logic/LogicText.h"
#include "logic/frmBubble.h"
#include "logic/frmBubbleTransition.h"
#include "logic/LogicDiagram.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "project/ModuleCollection.h"
#include "base/text/mDupeNameCheck.h"

namespace qmx {
namespace {

// A project of the Always window and logic sequences, made as far as the
// program image.
class LogicMake : public ::testing::Test {
 protected:
  test::FakePlatform fake;
  ModuleCollection windows;
  std::shared_ptr<frmObjAlwaysBubble> always = std::make_shared<frmObjAlwaysBubble>();
  std::string Source, Assembly, Image;
  std::vector<std::string> Errors;

  void SetUp() override {
    always->Init();
    always->MyTag = "Always";
    windows.Add(always, "Always");
  }

  std::shared_ptr<frmObjLogicSeq> Add(int16_t n, const std::string& section) {
    auto w = std::make_shared<frmObjLogicSeq>();
    w->Init();
    w->MyTag = "L" + std::to_string(n);
    w->SetIndex(n);
    windows.Add(w, w->MyTag);
    w->NewInit();
    test::FeedSection(*w, section);
    return w;
  }

  // Fills the streams as the make does, places the variables, compiles and,
  // when that worked, assembles. Returns the compiler's result.
  int Make() {
    Init_Dupe_Check();
    make = std::make_unique<test::MakeScratch>();
    MemImage& mem = make->Mem;
    mem = MemImage::Start(544);
    std::string& hdr = make->Hdr;
    for (const auto& entry : windows) entry.Window->CompileData(make->Ctx);
    SourceStreams& streams = make->Streams;
    std::string decl = streams.DeclarationStream.File();
    LogicGroupsInfo logic;
    for (const auto& entry : windows)
      if (entry.Window->Kind == ModuleKind::LogicSeq) logic.Sequences.push_back({0, 0});
    Allocate_Memory(mem, hdr, decl, streams.EEMEMStream.File(), logic, ProjectType::Qmx710);
    Source = hdr + "\r\n" + streams.CodeStream.File();
    StatementCompiler& compiler = make->Compiler;
    LogicCompileErrorWindows targets(windows);
    compiler.Windows = &targets;
    compiler.Hooks.ErrorText = [this](const std::string& t) { Errors.push_back(t); };
    const int result = compiler.Compile_Source(Source, Assembly);
    if (result != 0) return result;
    SymbolCollection asmSymbols;
    AsmResult pass1 = Assemble_Pass1(Assembly, asmSymbols);
    EXPECT_EQ(pass1.Code, 0) << pass1.Message << " at " << pass1.LineText;
    AsmResult pass2 = Encode_Program(Assembly, asmSymbols, ProjectType::Qmx710, Image);
    EXPECT_EQ(pass2.Code, 0) << pass2.Message << " at " << pass2.LineText;
    return result;
  }
  // The last make's image, header, streams and compiler.
  std::unique_ptr<test::MakeScratch> make;
};

TEST_F(LogicMake, GoldenSequenceFillsTheStreamsExactlyAndAssembles) {
  always->AlwaysCode = "DIM Valve AS UINT\r\nDIM Level AS UINT\r\nDIM Alarm AS UINT";
  auto tank = Add(2, test::ReadFixture("golden.section"));
  ASSERT_EQ(Make(), 0) << (Errors.empty() ? "" : Errors[0]);
  EXPECT_EQ(make->Streams.CodeStream.File(), test::ReadFixture("golden.code"));
  EXPECT_EQ(make->Streams.DeclarationStream.File(), test::ReadFixture("golden.decl"));
  // Every bubble label and the start label are in the assembly text.
  for (const char* label : {"SEQ2_KEY0:", "SEQ2_KEY1:", "SEQ2_KEY2:"})
    EXPECT_NE(TextConv::UCase(Assembly).find(label), std::string::npos) << label;
  EXPECT_EQ(tank->Get_Start_Bub_Name(tank->MyTag), "SEQ2_KEY0:");
  EXPECT_FALSE(Image.empty());
  EXPECT_TRUE(fake.Messages.empty());
}


// A sequence of two bubbles: Key0 (start) and Key1, joined by transition
// Key0 whose condition from Key0 to Key1 is given.
std::string twoBubbles(const std::string& entry1, const std::string& repeat1, const std::string& toKey1) {
  auto lines = [](const std::string& code) {
    std::string s;
    for (const std::string& l : LogicText::Lines(code)) s += "         .Line   = " + l + "\r\n";
    return s;
  };
  return "Begin LogicSeq\r\n   .Name           = Pump\r\n"
         "   Begin Bubble\r\n      .Key         = Key0\r\n      .Start       = True\r\n"
         "      Begin Entry Code\r\n         .Line   = Valve = 0\r\n      End Entry Code\r\n"
         "   End Bubble\r\n"
         "   Begin Bubble\r\n      .Key         = Key1\r\n      .Start       = False\r\n"
         "      Begin Entry Code\r\n" + lines(entry1) + "      End Entry Code\r\n"
         "      Begin Repeat Code\r\n" + lines(repeat1) + "      End Repeat Code\r\n"
         "   End Bubble\r\n"
         "   Begin Transition\r\n      .Key          = Key0\r\n      .IsASideSet   = True\r\n"
         "      .ASide        = Key0\r\n      .IsBSideSet   = True\r\n      .TranBCond    = " + toKey1 +
         "\r\n      .BSide        = Key1\r\n   End Transition\r\nEnd LogicSeq\r\n";
}

const char* kDeclarations = "DIM Valve AS UINT\r\nDIM Level AS UINT";

TEST_F(LogicMake, ErrorInEntryCodeSelectsTheStatementInTheEntryCode) {
  always->AlwaysCode = kDeclarations;
  auto pump = Add(3, twoBubbles("Valve = 1\r\n  Valve = Nowhere + 1\r\nValve = 2", "Level = 1", "Level > 5"));
  EXPECT_EQ(Make(), 1);
  ASSERT_FALSE(Errors.empty());
  const auto& e = pump->LastError;
  EXPECT_EQ(e.Box, frmObjLogicSeq::ErrorBox::EntryCode);
  EXPECT_EQ(e.BubbleKey, "Key1");
  EXPECT_EQ(pump->SelBubble, pump->ClassPointer->BubbleList.Item("Key1").get());
  const std::string& code = pump->ClassPointer->BubbleList.Item("Key1")->BubbleEntryCode;
  EXPECT_EQ(code.substr(e.SelStart, e.SelLength), "Valve = Nowhere + 1\r\n");
  EXPECT_TRUE(pump->Visible);
  // The bubble's editor is open on the statement.
  auto* editor = static_cast<frmBubble*>(pump->ClassPointer->BubbleList.Item("Key1")->BubForm);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->Visible);
  EXPECT_EQ(editor->EntryCode.SelText(), "Valve = Nowhere + 1\r\n");
  EXPECT_EQ(editor->BubbleCode.SelLength(), 0);
  EXPECT_EQ(editor->Focus(), &editor->EntryCodeCtl);
}

TEST_F(LogicMake, ErrorInRepeatCodeSelectsTheStatementInTheRepeatCode) {
  // The repeat code's place in the block depends on the entry block before
  // it: the entry code's lines, and whether there is an entry block at all.
  struct Case {
    std::string entry;
    int16_t showCurrent;
  } cases[] = {{"Valve = 1\r\nValve = 2", 0}, {"", 0}, {"", 1}, {"\r\n", 0}, {"Valve = 1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry + " / " + std::to_string(c.showCurrent));
    windows.Remove("L3");
    auto pump = Add(3, twoBubbles("Valve = 1", "", "Level > 5"));
    pump->ClassPointer->CurrentBubbleEnable = c.showCurrent;
    auto key1 = pump->ClassPointer->BubbleList.Item("Key1");
    key1->BubbleEntryCode = c.entry;
    key1->BubbleAlwaysCode = "Level = 1\r\nLevel = 2\r\nLevel = Bogus\r\nLevel = 3";
    always->AlwaysCode = kDeclarations;
    EXPECT_EQ(Make(), 1);
    const auto& e = pump->LastError;
    EXPECT_EQ(e.Box, frmObjLogicSeq::ErrorBox::RepeatCode);
    EXPECT_EQ(e.BubbleKey, "Key1");
    EXPECT_EQ(key1->BubbleAlwaysCode.substr(e.SelStart, e.SelLength), "Level = Bogus\r\n");
    auto* editor = static_cast<frmBubble*>(key1->BubForm);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->Visible);
    EXPECT_EQ(editor->BubbleCode.SelText(), "Level = Bogus\r\n");
    EXPECT_EQ(editor->Focus(), &editor->BubbleCodeCtl);
  }
}

// A condition with an undefined name, tested in Key0, which has an entry
// block (the compiler reports a "Bubble Transition Error" and shows the
// condition in its box) or none (the compiler reports it as any other
// error): either way the transition opens with its condition selected. A
// private name of the sequence in the condition is read with its prefix.
TEST_F(LogicMake, ErrorInAConditionOpensTheTransitionOnTheCondition) {
  struct Case {
    const char* name;
    std::string key0Entry;
    std::string condition;
    const char* reason;
    const char* box;  // the compiler's condition box, or none
  } cases[] = {
      {"entry block", "Valve = 0", "Nothing > 5", "Bubble Transition Error",
       "Undefined Variable or Syntax Error in Bubble Transition \" Nothing > 5\""},
      {"no entry block", "", "Nothing > 5", "Undefined Variable", nullptr},
      {"private name, entry block", "Valve = 0", "cnt  >  Nothing", "Bubble Transition Error",
       "Undefined Variable or Syntax Error in Bubble Transition \" Pump.CNT > Nothing\""},
      {"private name, no entry block", "", "cnt  >  Nothing", "Undefined Variable", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    windows.Remove("L3");
    fake.Messages.clear();
    Errors.clear();
    always->AlwaysCode = kDeclarations;
    auto pump = Add(3, twoBubbles("Valve = 1", "PRIVATE CNT AS UINT\r\nCNT = 1", c.condition));
    pump->ClassPointer->BubbleList.Item("Key0")->BubbleEntryCode = c.key0Entry;
    EXPECT_EQ(Make(), 1);
    ASSERT_FALSE(Errors.empty());
    EXPECT_EQ(Errors.back(), c.reason);
    if (c.box) {
      EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{c.box});
    } else {
      EXPECT_TRUE(fake.MessageTexts().empty());
    }
    EXPECT_TRUE(pump->Visible);
    const auto& e = pump->LastError;
    EXPECT_EQ(e.Box, frmObjLogicSeq::ErrorBox::Transition);
    EXPECT_EQ(e.TransitionKey, "Key0");
    EXPECT_EQ(e.ConditionBox, 4);
    EXPECT_TRUE(pump->TranSelected);
    EXPECT_FALSE(pump->BubbleSelected);
    auto* editor = static_cast<frmBubbleTransition*>(pump->ClassPointer->TranList.Item("Key0")->TranForm);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->Focus(), &editor->TranBCond);
    EXPECT_EQ(editor->TranBCond.SelStart, 0);
    EXPECT_EQ(editor->TranBCond.SelLength, static_cast<int>(c.condition.size()));
  }
}

// Repeat code of a bubble that has no entry code, its editor open at the
// make: the error display closes the editor, which stores the empty entry
// code as CR LF, and the statement is still found where the compile met
// it, in the repeat code. Line 6's comment holds the statement, so a search
// that starts too early stops there; a line counted as after an entry block
// that the compile never wrote lands in the entry code.
TEST_F(LogicMake, ErrorInRepeatCodeIsFoundInTheCodeAsCompiled) {
  struct Case {
    const char* name;
    std::string repeat;
    std::size_t at;  // where the statement's line begins
  } cases[] = {
      {"line 3 of 4", "Level = 1\r\nLevel = 2\r\nLevel = Bogus\r\nLevel = 4", 22},
      {"line 9 of 10",
       "Level = 1\r\nLevel = 2\r\nLevel = 3\r\nLevel = 4\r\nLevel = 5\r\nLevel = 6 ' not Level = Bogus\r\n"
       "Level = 7\r\nLevel = 8\r\nLevel = Bogus\r\nLevel = 10",
       108},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    windows.Remove("L3");
    always->AlwaysCode = kDeclarations;
    auto pump = Add(3, twoBubbles("Valve = 1", "", "Level > 5"));
    auto key1 = pump->ClassPointer->BubbleList.Item("Key1");
    key1->BubbleEntryCode = "";
    key1->BubbleAlwaysCode = c.repeat;
    ASSERT_EQ(c.repeat.substr(c.at, 15), "Level = Bogus\r\n");
    // The bubble's editor is open, its entry code never typed.
    pump->Show(false);
    pump->SelBubble = key1.get();
    pump->BubbleSelected = true;
    pump->Diagram().DblClick();
    ASSERT_NE(key1->BubForm, nullptr);

    EXPECT_EQ(Make(), 1);
    EXPECT_EQ(key1->BubbleEntryCode, "\r\n");  // stored by the closing editor
    const auto& e = pump->LastError;
    EXPECT_EQ(e.Box, frmObjLogicSeq::ErrorBox::RepeatCode);
    EXPECT_EQ(e.SelStart, static_cast<int>(c.at));
    EXPECT_EQ(key1->BubbleAlwaysCode.substr(e.SelStart, e.SelLength), "Level = Bogus\r\n");
    auto* editor = static_cast<frmBubble*>(key1->BubForm);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->BubbleCode.SelText(), "Level = Bogus\r\n");
    EXPECT_EQ(editor->EntryCode.SelLength(), 0);
    EXPECT_EQ(editor->Focus(), &editor->BubbleCodeCtl);
  }
}

TEST_F(LogicMake, ErrorInAlwaysCodeSelectsTheAlwaysLine) {
  always->AlwaysCode = "DIM Valve AS UINT\r\nDIM Level AS UINT\r\n\tLevel = Missing + 1\r\nValve = 2";
  Add(3, twoBubbles("Valve = 1", "Level = 1", "Level > 5"));
  EXPECT_EQ(Make(), 1);
  EXPECT_TRUE(always->Visible);
  EXPECT_EQ(always->txtAlways.Text(), always->AlwaysCode);
  const std::string sel = always->AlwaysCode.substr(static_cast<std::size_t>(always->txtAlways.SelStart),
                                                    static_cast<std::size_t>(always->txtAlways.SelLength));
  EXPECT_EQ(sel, "\tLevel = Missing + 1\r\n");
}

TEST(PopupBadBubble, TransitionLinesDeletedBubblesAndLinesPastTheCode) {
  frmObjLogicSeq w;
  w.SetIndex(3);
  w.Init();
  std::string section = twoBubbles("Valve = 1\r\nValve = 2", "Level = 1", "Count  >  10");
  w.NewInit();
  test::FeedSection(w, section);

  // The failing test of a transition opens that transition.
  int16_t bubble = 1;
  std::string code = "If (count > 10) Then\r\n";
  int counter = 9;
  w.PopupBadBubble(bubble, code, counter);
  EXPECT_EQ(w.LastError.Box, frmObjLogicSeq::ErrorBox::Transition);
  EXPECT_EQ(w.LastError.TransitionKey, "Key0");
  EXPECT_TRUE(w.TranSelected);
  EXPECT_NE(w.ClassPointer->TranList.Item("Key0")->TranForm, nullptr);

  // A bubble deleted since the make: nothing to select, no failure.
  bubble = 9;
  w.PopupBadBubble(bubble, code, counter);
  EXPECT_EQ(w.LastError.Box, frmObjLogicSeq::ErrorBox::None);

  // A line counted past both codes: the entry code from its start.
  bubble = 2;
  code = "End";
  counter = 40;
  w.PopupBadBubble(bubble, code, counter);
  EXPECT_EQ(w.LastError.Box, frmObjLogicSeq::ErrorBox::EntryCode);
  EXPECT_EQ(w.LastError.SelStart, 0);
  EXPECT_EQ(w.LastError.SelLength, 4);
  EXPECT_EQ(w.SelBubble, w.ClassPointer->BubbleList.Item("Key1").get());
}

}  // namespace
}  // namespace qmx
