/*
 * Checks pass 1 of the assembler, which walks the source line by line, gives each label the
 * location counter of its statement, records the #WORD, #DS, #BIT and #DEFINE symbols in a
 * SymbolCollection, and stops at the first error. Pass1Run calls Assemble_Pass1 once, in its
 * constructor, and records every Text and Progress hook call, so a test reads all results right
 * after construction. The reader tests require AssemblyLineReader to split each line exactly as
 * Split_Label followed by Split_Statement does. The last tests check the 17-bit address limit, the
 * five-digit label form, progress reports and yields to the user interface, which are driven by a
 * fake platform clock.
 */
#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "assembler/AssemblerPass1.h"
#include "assembler/AssemblyLine.h"
#include "base/text/TextConv.h"

namespace qmx {
namespace {

// Runs pass 1 on text, recording what reached the hooks.
struct Pass1Run {
  // Passed to Assemble_Pass1 by reference, so after construction it holds the text as pass 1 left
  // it, for example with a final "\r\n" added.
  std::string Text;
  SymbolCollection Symbols;
  std::vector<std::string> Shown;
  std::vector<double> Progress;
  AsmResult Result;

  // The hooks capture this and run only during the call below, so Shown and Progress are complete
  // once the constructor returns.
  explicit Pass1Run(std::string text) : Text(std::move(text)) {
    AssemblerHooks hooks;
    hooks.Text = [this](const std::string& m) { Shown.push_back(m); };
    hooks.Progress = [this](double p) { Progress.push_back(p); };
    Result = Assemble_Pass1(Text, Symbols, hooks);
  }
  std::string Value(const std::string& key) const {
    const clsVariable* v = Symbols.Find(key);
    return v ? v->VarValue : "<none>";
  }
};

// Trace: MOV takes 5 bytes at 0, NOP 1 byte at 5, JMP 3 bytes at 6, so END_ gets 9 and RET brings
// the counter to 10; START has no statement of its own and takes the next statement's address, 0.
TEST(AssemblerPass1, GivesLabelsTheAddressOfTheirStatement) {
  Pass1Run run(
      "START:\r\n"
      "loop: MOV A,B\r\n"       // 5 bytes at 0
      "    NOP ; wait: 5 ms\r\n" // the colon in the comment is no label
      "\tJMP LOOP\r\n"          // 3 bytes at 6
      "END_:\r\n"
      "    RET");                // no final line end: pass 1 adds one
  ASSERT_EQ(run.Result.Code, 0);
  // Pass 1 changes the caller's text: only the missing final line end is added, and the case and
  // comments are kept.
  EXPECT_EQ(run.Text, "START:\r\nloop: MOV A,B\r\n    NOP ; wait: 5 ms\r\n\tJMP LOOP\r\nEND_:\r\n    RET\r\n");
  ASSERT_EQ(run.Symbols.Count(), 3u);
  EXPECT_EQ(run.Symbols.Item(0).VarName, "START:");
  EXPECT_EQ(run.Symbols.Item(0).VarType, "Label");
  EXPECT_EQ(run.Value("START:"), "$0000");
  // The key keeps its colon and is upper-cased, so "loop:" and "LOOP:" are the same label.
  EXPECT_EQ(run.Symbols.Item(1).VarName, "LOOP:");  // stored in upper case
  EXPECT_EQ(run.Value("LOOP:"), "$0000");
  EXPECT_EQ(run.Value("END_:"), "$0009");
  EXPECT_EQ(run.Result.LocationCounter, 10);
  EXPECT_TRUE(run.Shown.empty());
}

// Directive symbols: #WORD and #DS give "M" plus the four hex digits, with or without "@". #BIT
// looks up its word by name and gives "address,#bit". #DEFINE stores "#" plus the value exactly as
// written.
TEST(AssemblerPass1, DefinesDirectiveSymbols) {
  Pass1Run run(
      "#WORD COUNT @0123\r\n"
      "#DS BUF 16 @0200\r\n"
      "#WORD PUMP.SPEED 0ABC\r\n"
      "    #BIT FLAG COUNT.3\r\n"
      "#BIT DEEP PUMP.SPEED.15\r\n"
      "#DEFINE HALF 50%\r\n"
      "#DEFINE K 12MS\r\n"
      "COUNT: NOP\r\n");  // a label and a word of the same name
  ASSERT_EQ(run.Result.Code, 0) << run.Result.Message;
  // Rows are in definition order. "COUNT:" and "COUNT" are separate keys because the label keeps
  // its colon.
  const char* expected[][3] = {
      {"COUNT", "Word", "M0123"},      {"BUF", "Word", "M0200"},
      {"PUMP.SPEED", "Word", "M0ABC"}, {"FLAG", "Bit", "M0123,#3"},
      {"DEEP", "Bit", "M0ABC,#15"},    {"HALF", "Define", "#50%"},
      {"K", "Define", "#12MS"},        {"COUNT:", "Label", "$0000"},
  };
  ASSERT_EQ(run.Symbols.Count(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(run.Symbols.Item(i).VarName, expected[i][0]);
    EXPECT_EQ(run.Symbols.Item(i).VarType, expected[i][1]);
    EXPECT_EQ(run.Symbols.Item(i).VarValue, expected[i][2]);
  }
  EXPECT_EQ(run.Result.LocationCounter, 1);  // directives take no bytes
}

// Pass 1 empties the collection before filling it, so symbols from an earlier run do not survive;
// the hooks argument can be left out.
TEST(AssemblerPass1, ReplacesTheCompilersSymbols) {
  std::string text = "#WORD A @0001\r\n";
  SymbolCollection symbols;
  symbols.Add("OLD", "UWord", "");
  ASSERT_EQ(Assemble_Pass1(text, symbols).Code, 0);
  EXPECT_FALSE(symbols.Exists("OLD"));
  EXPECT_TRUE(symbols.Exists("A"));
}

struct ErrorCase {
  const char* Text;
  const char* Message;
  int Line;
};

// Each case must return code 1, the expected message and the 1-based line number, and must send
// that message to the Text hook exactly once. Duplicates are found without regard to case, as "a:"
// against "A:" shows. "BIQD W" fails because W is defined only on the following line.
TEST(AssemblerPass1, StopsAtTheFirstErrorWithItsMessage) {
  const ErrorCase cases[] = {
      {"NOP\r\nMY LOOP: NOP\r\n", "Label Error", 2},
      {"A: NOP\r\nB: NOP\r\na: NOP\r\n", "Dublicate Label", 3},
      {"MOV A, B, C\r\n", "Too many args", 1},
      {"#DEFINE K = 5\r\n", "Too many args", 1},
      {"#WORD W\r\n", "Argument Error", 1},
      {"#WORD W @12\r\n", "Argument Error", 1},    // fewer than four address digits
      {"#WORD W @01G3\r\n", "Argument Error", 1},  // not hex
      {"#DEFINE K\r\n", "Argument Error", 1},
      {"#WORD W @0001\r\n#BIT FLAG W3\r\n", "Argument Error", 2},
      {"#WORD W @0123\r\n#WORD W @0124\r\n", "Duplicate Name", 2},
      {"#WORD W @0123\r\n#DEFINE w 5\r\n", "Duplicate Name", 2},
      {"#WORD W @0123\r\n#BIT W W.1\r\n", "Duplicate Name", 2},
      {"#BIT FLAG W.3\r\n", "Variable Undefined", 1},
      {"#DEFINE K ABC\r\n", "Variable Undefined", 1},
      {"#DEFINE K 0X12G4\r\n", "Variable Undefined", 1},
      {"BIQD W\r\n#WORD W @0001\r\n", "Variable Undefined", 1},
      {"FOO A,B\r\n", "Syntax Error", 1},
      {"mov a,b\r\nnop\r\nret\r\n#asm\r\n", "Syntax Error", 4},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.Text);
    Pass1Run run(c.Text);
    EXPECT_EQ(run.Result.Code, 1);
    EXPECT_EQ(run.Result.Message, c.Message);
    EXPECT_EQ(run.Result.Line, c.Line);
    EXPECT_EQ(run.Shown, std::vector<std::string>{c.Message});
  }
  // Symbols defined before the error stay.
  Pass1Run run("#WORD W @0001\r\nX: NOP\r\nBAD\r\n");
  EXPECT_TRUE(run.Symbols.Exists("W"));
  EXPECT_TRUE(run.Symbols.Exists("X:"));
}

// Each row gives the expected label, mnemonic, two operands and both flags for one source line.
TEST(AssemblyLineReader, SplitsEachLineAsSplitLabelAndSplitStatementDo) {
  struct SplitCase {
    std::string Line;
    std::string Label, Mnemonic, Operand1, Operand2;
    bool LabelHasBlank = false;
    bool TooManyWords = false;
  };
  // Splitting rules shown here: a comment after ";" is dropped. Operand 1 keeps its comma ("A,").
  // Operand 2 takes the rest of the line, and a third word sets TooManyWords. "=" splits into its
  // own word. A blank inside a label sets LabelHasBlank. Upper-casing folds Windows-1252 letters
  // (0xE9 becomes 0xC9).
  const SplitCase cases[] = {
      {"  loop:\tmov  a,b ; copy", "LOOP:", "MOV", "A,", "B"},
      {"x = 5", "", "X", "=", "5"},
      {"A: B: NOP", "A:", "B:", "NOP", ""},  // a colon after the label's is part of the statement
      {"; only: a comment", "", "", "", ""},
      {"my loop: nop", "MY LOOP:", "NOP", "", "", true},
      {"  lbl :  ", "LBL :", "", "", "", true},
      {"#ds buf 16 @0200", "", "#DS", "BUF", "16 @0200"},
      {"mov a, b, c", "", "MOV", "A,", "B, C", false, true},
      {"a==b", "", "A", "=", "= B", false, true},
      {"\t,x", "", ",", "X", ""},
      {"\xE9: ret\t", "\xC9:", "RET", "", ""},
  };
  // All rows are joined with "\r\n", so the reader must return them in order, one statement per
  // row.
  std::string text;
  for (const SplitCase& c : cases) text += c.Line + "\r\n";
  AssemblyLineReader reader(text);
  AssemblyStatement s;
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.Line);
    ASSERT_TRUE(reader.Next(s));
    EXPECT_EQ(s.Label, c.Label);
    EXPECT_EQ(s.Mnemonic, c.Mnemonic);
    EXPECT_EQ(s.Operand1, c.Operand1);
    EXPECT_EQ(s.Operand2, c.Operand2);
    EXPECT_EQ(s.LabelHasBlank, c.LabelHasBlank);
    EXPECT_EQ(s.TooManyWords, c.TooManyWords);

    // LineText is the whole current line, upper-cased. Split_Label must take the label out of it,
    // or else Split_Statement would return the label as the mnemonic.
    std::string line = reader.LineText(), label, mnemonic, operand1, operand2;
    std::string upper;
    for (char ch : c.Line) upper += TextConv::UpperChar(ch);
    EXPECT_EQ(line, upper);
    EXPECT_EQ(Split_Label(line, label), c.LabelHasBlank ? 1 : 0);
    EXPECT_EQ(label, c.Label);
    EXPECT_EQ(Split_Statement(line, mnemonic, operand1, operand2), c.TooManyWords ? 1 : 0);
    EXPECT_EQ(mnemonic + "|" + operand1 + "|" + operand2, c.Mnemonic + "|" + c.Operand1 + "|" + c.Operand2);
  }
  // After the last line, Next reports false.
  EXPECT_FALSE(reader.Next(s));
}

// With bare "\n" endings, NOP still sits at 0 and RET at 1, which gives LAST the address $0001 and
// a counter of 2.
TEST(AssemblerPass1, ReadsLinesEndedByALineFeedAlone) {
  Pass1Run run("NOP\nLAST: RET\n");  // no character of a statement is lost
  EXPECT_EQ(run.Result.Code, 0) << run.Result.Message;
  EXPECT_EQ(run.Value("LAST:"), "$0001");
  EXPECT_EQ(run.Result.LocationCounter, 2);
}

TEST(AssemblerPass1, EmptyTextPassesWithNoSymbols) {
  Pass1Run run("");
  EXPECT_EQ(run.Result.Code, 0);
  EXPECT_EQ(run.Symbols.Count(), 0u);
  EXPECT_EQ(run.Result.LocationCounter, 0);
}

// 0x10000 bytes of code: 13107 five-byte MOVs and one NOP.
std::string Code64K() {
  // 13107 MOVs of 5 bytes make 65535 bytes, and the NOP brings the total to 65536.
  std::string text;
  for (int i = 0; i < 13107; ++i) text += "    MOV A,B\r\n";
  text += "    NOP\r\n";
  return text;
}

// Labels at or above 0x10000 take five hex digits; labels below that keep four.
TEST(AssemblerPass1, LabelsFrom64KOnHaveFiveDigitsAndReportProgress) {
  Pass1Run run(Code64K() + "HIGH: NOP\r\nNEXT: RET\r\n");
  ASSERT_EQ(run.Result.Code, 0);
  EXPECT_EQ(run.Value("HIGH:"), "$10000");
  EXPECT_EQ(run.Value("NEXT:"), "$10001");
  // Progress every 251 lines, rising within 50..75 %.
  ASSERT_EQ(run.Progress.size(), 13110u / 251u);
  // 13110 lines with one report every 251 lines make 52 reports. Pass 1 keeps them between 50 and
  // 75 percent, and the file-writing test shows pass 2 reporting above 75.
  EXPECT_GT(run.Progress.front(), 50);
  EXPECT_LT(run.Progress.back(), 75);
  EXPECT_TRUE(std::is_sorted(run.Progress.begin(), run.Progress.end()));
}

// Two Code64K blocks make 26216 lines and 0x20000 bytes. A counter that reaches 0x20000 exactly is
// accepted, but a byte or a label placed at that address is refused.
TEST(AssemblerPass1, AProgramReachingTheEndOfTheAddressSpaceIsRefused) {
  // 0x20000 bytes fill the 17-bit address space exactly.
  std::string full = Code64K() + Code64K();
  {
    Pass1Run run(full);
    EXPECT_EQ(run.Result.Code, 0);
    EXPECT_EQ(run.Result.LocationCounter, 0x20000);
  }
  {
    Pass1Run run(full + "    NOP\r\n");  // its byte would be at 0x20000
    EXPECT_EQ(run.Result.Code, 1);
    EXPECT_EQ(run.Shown, std::vector<std::string>{"Program Too Large"});
    EXPECT_EQ(run.Result.Line, 26217);
  }
  {
    Pass1Run run(full + "AFTER:\r\n");  // a label there could not be encoded
    EXPECT_EQ(run.Result.Code, 1);
    EXPECT_EQ(run.Result.Message, "Program Too Large");
    // The label is refused before it is added, so the collection never holds an address beyond 17
    // bits.
    EXPECT_FALSE(run.Symbols.Exists("AFTER:"));
  }
}

// A clock that moves 10 ms every time it is read.
struct TickingPlatform : test::FakePlatform {
  // Each read adds 10 ms to the fake clock and returns the new value, so time moves only when the
  // assembler asks for it.
  int64_t Milliseconds() override { return Clock += 10; }
};

// Yields depend on time, not on the line count. With 10 ms for each line a yield comes every third
// line, and 1000 / 3 gives 333.
TEST(AssemblerPass1, YieldsToTheUserInterfaceByTimeNotByLine) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "NOP\r\n";
  SymbolCollection symbols;
  AssemblerHooks hooks;
  int yields = 0;
  // yields is not reset between the blocks, so the 333 comes only from the ticking block, after 0
  // in the still one.
  hooks.DoEvents = [&] { ++yields; };
  {
    test::FakePlatform still;  // the clock stands still: no yield at all
    ASSERT_EQ(Assemble_Pass1(text, symbols, hooks).Code, 0);
    EXPECT_EQ(yields, 0);
  }
  {
    TickingPlatform ticking;  // 10 ms a line: a yield every third line
    ASSERT_EQ(Assemble_Pass1(text, symbols, hooks).Code, 0);
    EXPECT_EQ(yields, 333);
  }
  {
    // Without a DoEvents hook, the yield goes to the platform, which counts the calls in
    // DoEventsCalls.
    TickingPlatform ticking;  // without a hook the platform's DoEvents runs
    ASSERT_EQ(Assemble_Pass1(text, symbols).Code, 0);
    EXPECT_EQ(ticking.DoEventsCalls, 333);
  }
}

}  // namespace
}  // namespace qmx
