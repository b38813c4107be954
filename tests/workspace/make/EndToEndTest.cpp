// The make of whole projects, through the qmxmake harness and through the
// project window's own Make command. The projects are the built-in new
// project and fixtures built from its master section with other Always code
// and logic sequences (tests/fixtures/make).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "MakeTestSupport.h"
#include "project/MakeObserver.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"
#include "image/MemImage.h"
#include "base/text/TextConv.h"

namespace qmx::test {
namespace {

class EndToEnd : public MakeTest {
 protected:
  // Writes the project as NAME.QMX and runs the harness on it.
  ToolRun Tool(const std::string& text, const std::string& name = "PROJ", bool listings = false) {
    WriteBytes(dir / (name + ".QMX"), text);
    return RunTool(std::string(listings ? "--listings " : "") + "--stamp \"" + kStamp + "\" \"" +
                       Path(name + ".QMX") + "\"",
                   dir / "errors.txt");
  }
};


// The end of an image whose allocator placed only the built-ins: their 16
// words, the EEMEM block of a type-101 project without variables, an empty
// logic table and the end mark.
std::string BuiltinTail() {
  return W({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + W({0, 1, 0, 0, 0}) +
         W({0, 0, 0, 0}) + W({0xFFFF});
}

TEST_F(EndToEnd, TheNewProject) {
  ToolRun r = Tool(frmProject::NewProjectTemplate(), "NEW", true);
  ASSERT_EQ(r.Status, 0) << r.Errors;
  const std::string mem = ReadFile(dir / "NEW.MEM");
  const std::string trailerless = mem.substr(0, mem.size() - Trailer("0").size());
  EXPECT_EQ(Read_Mem_Word(0, mem), 544);
  EXPECT_EQ(Read_Mem_Word(1, mem), 4);
  ASSERT_GT(trailerless.size(), BuiltinTail().size());
  EXPECT_EQ(trailerless.substr(trailerless.size() - BuiltinTail().size()), BuiltinTail());
  // Word 3 points at the logic table: the four words before the end mark.
  EXPECT_EQ(Read_Mem_Word(3, mem), static_cast<int32_t>(trailerless.size() / 2) - 5);
  EXPECT_EQ(mem.substr(trailerless.size()), Trailer(std::to_string(MakeDriver::Word_Sum(trailerless))));
  // The program is the Always block's END: the preamble's sum with 0x26 as
  // the high byte of word 6: 38 + 38*256 + 5*32 + 5*32*256 + 38*256.
  EXPECT_EQ(ReadFile(dir / "NEW.PGM"), "&&60614     " + std::string(1, '\0') + "\x26\r\n");
  const std::string asmText = ReadFile(dir / "NEW.ASM");
  const std::string code = "\r\nALWAYSCODE:\r\n    END\r\n\r\n";
  EXPECT_EQ(asmText.substr(asmText.size() - code.size()), code);
  EXPECT_EQ(ReadFile(dir / "NEW.OBJ"), "");
  const std::string map = ReadFile(dir / "NEW.MAP");
  EXPECT_EQ(map.substr(map.size() - 23), "$0000     ALWAYSCODE:\r\n");
  const std::string src = ReadFile(dir / "NEW.SRC");
  const std::string hdr = ReadFile(dir / "NEW.HDR");
  EXPECT_EQ(src, hdr + "\r\nBegin AlwaysCode\r\n'?BUBBLE ALWAYS\r\n    \r\n    \r\nEnd\r\n\r\n");
  // The built-ins follow the master's header lines; the first free word is
  // the table's start less the built-ins and the EEMEM block.
  const int a = Read_Mem_Word(3, mem) - 21;
  std::string builtins = "Unsigned Int LEFTBIT @" + TextConv::HexPad(a, 4) + "\r\n";
  EXPECT_NE(hdr.find(builtins), std::string::npos) << hdr;
  const std::string tail = "Unsigned Int EECommand @" + TextConv::HexPad(a + 18, 4) +
                           "\r\n#Define EEWrite 85\r\n#Define EERead 170\r\n";
  EXPECT_EQ(hdr.substr(hdr.size() - tail.size()), tail);
  // The second save recorded the results.
  const std::string saved = ReadFile(dir / "NEW.QMX");
  EXPECT_NE(saved.find(std::string(".CompileTS  = ") + kStamp), std::string::npos);
  EXPECT_NE(saved.find(".PgmCS = 60614"), std::string::npos);
}

TEST_F(EndToEnd, TheToolItselfWritesTheSameFilesAsTheHarness) {
  ToolRun r = Tool(frmProject::NewProjectTemplate(), "NEW", true);
  ASSERT_EQ(r.Status, 0) << r.Errors;

  const std::filesystem::path own = dir / "own";
  std::filesystem::create_directories(own);
  p->Form_Load();
  p->Ctl("Password").SetText("KROVA");
  fake.FileAnswers.push_back((own / "new.qmx").string());
  p->Raise("mnuMakeCompile_Click");
  for (const char* ext : {".PGM", ".MEM", ".ASM", ".SRC", ".HDR", ".MAP", ".OBJ"})
    EXPECT_EQ(ReadFile(own / (std::string("NEW") + ext)), ReadFile(dir / (std::string("NEW") + ext)))
        << ext;
}

TEST_F(EndToEnd, AlwaysCodeWithDeclarationsTimersStringsEememAndAsm) {
  ToolRun r = Tool(ProjectWith(MakeFixture("always.section")), "PROJ", true);
  ASSERT_EQ(r.Status, 0) << r.Errors;
  const std::string mem = Out(".MEM");
  const std::string image = mem.substr(0, mem.size() - Trailer("0").size());
  const std::string hdr = Out(".HDR");
  // The allocator: Speed at A, the timer Delay's link and value at A+1 and
  // A+2 (word 2 points at the link), the string "Hi" at A+3 (H, i, NUL, NUL),
  // then the built-ins and the EEMEM block with Saved.
  const auto at = hdr.find("Unsigned Int Speed @");
  ASSERT_NE(at, std::string::npos) << hdr;
  uint32_t a = 0;
  ASSERT_TRUE(TextConv::TryParseHex(hdr.substr(at + 20, 4), a));
  const std::string lines = "Unsigned Int Speed @" + TextConv::HexPad(a, 4) + "\r\nUnsigned Int Delay @" +
                            TextConv::HexPad(a + 2, 4) + "\r\n#DEFINE Greeting  " + std::to_string(a + 3) +
                            " ' \"Hi\"\r\nUnsigned Int LEFTBIT @" + TextConv::HexPad(a + 5, 4) + "\r\n";
  EXPECT_EQ(hdr.substr(at, lines.size()), lines);
  EXPECT_EQ(Read_Mem_Word(2, mem), static_cast<int32_t>(a + 1));
  EXPECT_EQ(image.substr(2 * a, 10), W({0, 0, 0}) + std::string("Hi\0\0", 4));
  // EEMEM block at B = A+5+16: 0, 1, 0, N=1, one word, one more (type
  // 101), "Saved" NUL (6 bytes, even) and two NULs; then the empty logic
  // table and the end mark.
  const int b = static_cast<int>(a) + 21;
  EXPECT_EQ(image.substr(2 * b), W({0, 1, 0, 1, 0, 0}) + std::string("Saved\0\0\0", 8) +
                                     W({0, 0, 0, 0, 0xFFFF}));
  EXPECT_NE(hdr.find("Unsigned Int Saved @" + TextConv::HexPad(b + 4, 4) + "\r\n"), std::string::npos);
  EXPECT_EQ(mem.substr(image.size()), Trailer(std::to_string(MakeDriver::Word_Sum(image))));
  // Program: MOVI Speed,#5; MOV Saved,Speed; the #ASM line's NOP; END.
  const int saved = b + 4;
  std::string program = std::string("\x19", 1) + char(a >> 8) + char(a & 0xFF) + std::string("\x00\x05\x18", 3) +
                        char(saved >> 8) + char(saved & 0xFF) + char(a >> 8) + char(a & 0xFF) + "\x38\x26";
  std::string preamble = "&&" + std::string(10, ' ');
  preamble.push_back('\0');
  const std::string digits = std::to_string(MakeDriver::Word_Sum(preamble + program));
  EXPECT_EQ(Out(".PGM"), "&&" + digits + std::string(10 - digits.size(), ' ') + std::string(1, '\0') +
                             program + "\r\n");
  const std::string asmText = Out(".ASM");
  const std::string code =
      "ALWAYSCODE:\r\n;     Speed = 5\r\n    MOVI SPEED,#5\r\n;     Saved = Speed\r\n"
      "    MOV  SAVED,SPEED\r\n        NOP\r\n    END\r\n\r\n";
  EXPECT_EQ(asmText.substr(asmText.size() - code.size()), code);
}

TEST_F(EndToEnd, GroupedSequencesHaveTheirStartAddressesPatched) {
  ToolRun r = Tool(ProjectWith(MakeFixture("groups.section")), "PROJ", true);
  ASSERT_EQ(r.Status, 0) << r.Errors;
  const std::string mem = Out(".MEM");
  const std::string image = mem.substr(0, mem.size() - Trailer("0").size());
  // The start addresses are those of the sequences' start labels; Seq1
  // alone first, then group 2 with Seq0 and Seq2 in project order.
  std::map<std::string, int> labels;
  std::istringstream in(Out(".MAP"));
  std::string line;
  while (std::getline(in, line))
    if (line.size() > 11 && line[0] == '$') labels[line.substr(10, line.size() - 11)] = std::stoi(line.substr(1, 9), nullptr, 16);
  const int a = labels["SEQ0_KEY0:"], b = labels["SEQ1_KEY0:"], c = labels["SEQ2_KEY0:"];
  EXPECT_EQ(a, 1);
  EXPECT_GT(b, a);
  EXPECT_GT(c, b);
  const int t = Read_Mem_Word(3, mem);
  EXPECT_EQ(image.substr(2 * t), W({3, 0, a, 0, b, 0, c, 0, 2, 0, 8, 14, 1, 0, 1, 2, 0, 0, 2, 0xFFFF}));
  // The checksum was taken with the placeholders 65, 66 and 67.
  EXPECT_EQ(mem.substr(image.size()),
            Trailer(std::to_string(MakeDriver::Word_Sum(image) - (a + b + c) + 2 * (65 + 66 + 67))));
}

// One process makes two different projects one after the other and then
// the first again: every make owns its symbols, compiler and streams, so
// each gives byte for byte what a separate run of the harness gives.
TEST_F(EndToEnd, MakesInOneProcessMatchSeparateRuns) {
  const std::string first = ProjectWith(MakeFixture("always.section"));
  const std::string second = ProjectWith(MakeFixture("groups.section"));
  const std::filesystem::path runs[] = {dir / "run1", dir / "run2", dir / "run3"};
  const std::string texts[] = {first, second, first};
  const char* const exts[] = {".PGM", ".MEM", ".ASM", ".SRC", ".HDR", ".MAP", ".QMX"};
  for (int i = 0; i < 3; ++i) {
    std::filesystem::create_directories(runs[i] / "tool");
    std::filesystem::create_directories(runs[i] / "here");
    for (const char* where : {"tool", "here"}) WriteBytes(runs[i] / where / "P.QMX", texts[i]);
    ToolRun r = RunTool("--listings --stamp \"" + std::string(kStamp) + "\" \"" +
                            (runs[i] / "tool" / "P.QMX").string() + "\"",
                        runs[i] / "errors.txt");
    ASSERT_EQ(r.Status, 0) << r.Errors;
  }
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Project doc;
    ASSERT_EQ(ProjectLoader::Open(doc, (runs[i] / "here" / "P.QMX").string()).Status,
              LoadStatus::Loaded);
    doc.ListingsOn = true;
    MakeObserver quiet;
    MakeDriver maker(doc, quiet);
    maker.Now = [] { return StampTime(); };
    ASSERT_TRUE(maker.Run().Ok());
    for (const char* ext : exts)
      EXPECT_EQ(ReadFile(runs[i] / "here" / (std::string("P") + ext)),
                ReadFile(runs[i] / "tool" / (std::string("P") + ext)))
          << ext;
  }
  // The two projects make different programs.
  EXPECT_NE(ReadFile(runs[0] / "here" / "P.PGM"), ReadFile(runs[1] / "here" / "P.PGM"));
}

TEST_F(EndToEnd, ACompileErrorIsReportedWithItsTextAndStatus) {
  ToolRun r = Tool(ProjectWith(MakeFixture("error.section")));
  EXPECT_EQ(r.Status, 1);
  EXPECT_NE(r.Errors.find("Undefined Variable"), std::string::npos) << r.Errors;
  EXPECT_FALSE(Exists(".PGM"));
  EXPECT_FALSE(Exists(".MEM"));
  EXPECT_FALSE(Exists(".ASM"));
}

TEST_F(EndToEnd, AWriteBeyondTheFileSizeLimitIsReportedAndLeavesTheFiles) {
  // Under a file-size limit far below the project file (ulimit counts 512
  // or 1024-byte blocks), the make's first save cannot write: the write
  // fails with the reason, the process is not killed by SIGXFSZ, and every
  // file stays as it was.
  const std::string text = frmProject::NewProjectTemplate();
  WriteBytes(dir / "BIG.QMX", text);
  const std::string cmd = "ulimit -f 4; \"" + std::string(QMX_MAKE_TOOL) + "\" \"" + Path("BIG.QMX") +
                          "\" 2>\"" + (dir / "errors.txt").string() + "\"";
  const int rc = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(rc)) << "ended by a signal: " << rc;
  EXPECT_EQ(WEXITSTATUS(rc), 1);
  EXPECT_EQ(ReadFile(dir / "errors.txt"),
            "The project could not be saved: Error # 75  Path/File access error (File too large)\n");
  EXPECT_EQ(ReadFile(dir / "BIG.QMX"), text);
  for (const auto& f : std::filesystem::directory_iterator(dir))
    EXPECT_TRUE(f.path().filename() == "BIG.QMX" || f.path().filename() == "errors.txt") << f.path();
}

TEST_F(EndToEnd, TheHarnessRefusesWhatItCannotLoad) {
  ToolRun r = RunTool("\"" + Path("MISSING.QMX") + "\"", dir / "e.txt");
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Errors.find("does not exist"), std::string::npos);
  Put("BAD.QMX", "not a project\r\n");
  r = RunTool("\"" + Path("BAD.QMX") + "\"", dir / "e.txt");
  EXPECT_EQ(r.Status, 2);
  EXPECT_FALSE(r.Errors.empty());
  r = RunTool("", dir / "e.txt");
  EXPECT_EQ(r.Status, 2);
  EXPECT_NE(r.Errors.find("usage: qmxmake"), std::string::npos);
}

// The lines of a code block, indented as the save writes them.
std::string CodeLines(const std::string& indent, const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += indent + ".Line   = " + l + "\r\n";
  return s;
}

// An Always section of the given code, and a logic sequence "Pump" of two
// bubbles, "Fill" (the start) and "Drain", each with its entry and repeat
// code, joined by a transition whose condition for going on to Drain is
// the one given.
struct PumpCode {
  std::vector<std::string> always = {"DIM Y AS UINT"};
  std::vector<std::string> fillEntry = {"Y = 0"}, fillRepeat, drainEntry = {"Y = 1"}, drainRepeat;
  std::string toDrain = "Y > 5";
};
std::string PumpProject(const PumpCode& c) {
  const auto bubble = [](const std::string& key, bool start, const std::string& caption,
                         const std::vector<std::string>& entry, const std::vector<std::string>& repeat) {
    return "   Begin Bubble\r\n      .Key         = " + key + "\r\n      .Start       = " +
           (start ? "True" : "False") + "\r\n      .Caption     = " + caption +
           "\r\n      .Top         = 100\r\n      .Left        = 100\r\n      .ShowDesc    = 0\r\n"
           "      Begin Description\r\n         .Line      = \r\n      End Description\r\n"
           "      Begin Entry Code\r\n" + CodeLines("         ", entry) + "      End Entry Code\r\n"
           "      Begin Repeat Code\r\n" + CodeLines("         ", repeat) + "      End Repeat Code\r\n"
           "   End Bubble\r\n\r\n";
  };
  return ProjectWith("Begin Always\r\n   .Top  = 120\r\n   .Left = 1200\r\n   Begin Always Code\r\n" +
                     CodeLines("      ", c.always) + "   End Always Code\r\nEnd Always\r\n\r\n" +
                     "Begin LogicSeq\r\n\r\n   .Name           = Pump\r\n   .Group          = 0\r\n"
                     "   .Top            = 600\r\n   .Left           = 1600\r\n   .LastBubble     = 2\r\n"
                     "   .LastTransition = 1\r\n   .CurrentBubbleEnable = 0\r\n"
                     "   .CurrentBubbleStringType = 0\r\n   .CurrentBubbleStringLength = 12\r\n\r\n" +
                     bubble("Key0", true, "Fill", c.fillEntry, c.fillRepeat) +
                     bubble("Key1", false, "Drain", c.drainEntry, c.drainRepeat) +
                     "   Begin Transition\r\n      .Key          = Key0\r\n      .IsASideSet   = True\r\n"
                     "      .ASide        = Key0\r\n      .IsBSideSet   = True\r\n      .TranBCond    = " +
                     c.toDrain + "\r\n      .BSide        = Key1\r\n   End Transition\r\n\r\nEnd LogicSeq\r\n");
}

// A compile error is told as the tool shows it: the message, the statement
// under it, and where the tool lands on it (the window, the bubble and its
// code box, or the transition and its condition box, and the line), found
// by the same steps the tool takes; a line the tool can only show in a box
// is told by that box's text.
TEST_F(EndToEnd, ACompileErrorIsToldWhereTheToolLandsOnIt) {
  const auto with = [](auto change) {
    PumpCode c;
    change(c);
    return PumpProject(c);
  };
  const struct {
    const char* name;
    std::string text;
    std::string errors;
  } cases[] = {
      {"the Always code", with([](PumpCode& c) { c.always = {"DIM Y AS UINT", "Y = 1", "Y = = 2"}; }),
       "Syntax Error\r\nY = = 2\r\nIn the Always Bubble window, line 3.\n"},
      {"a bubble's entry code", with([](PumpCode& c) { c.drainEntry = {"Y = 1", "Y = ZZZ"}; }),
       "Undefined Variable\r\nY = ZZZ\r\nIn the logic sequence \"Pump\", bubble \"Drain\", Entry Code line 2.\n"},
      {"a bubble's repeat code", with([](PumpCode& c) { c.fillRepeat = {"Y = ZZZ", "Y = 2"}; }),
       "Undefined Variable\r\nY = ZZZ\r\nIn the logic sequence \"Pump\", bubble \"Fill\", Repeat Code line 1.\n"},
      {"a transition's condition", with([](PumpCode& c) { c.toDrain = "ZZZ > 1"; }),
       "Undefined Variable or Syntax Error in Bubble Transition \" ZZZ > 1\"\n"
       "Bubble Transition Error\r\nIf (ZZZ > 1) Then\r\nIn the logic sequence \"Pump\", Transition between "
       "Fill and Drain, its condition \"Transition to Drain when\".\n"},
      {"an included file that cannot be read",
       with([](PumpCode& c) { c.always = {"DIM Y AS UINT", "#INCLUDE \"NONE.INC\""}; }),
       "Cannot read #INCLUDE file \"NONE.INC\"\r\n#INCLUDE \"NONE.INC\"\r\nIn the Always Bubble window, line 2.\n"},
      // A line of an included file: the tool lands on the #INCLUDE line
      // that brought it in, and its box tells the statement.
      {"a line of an included file", with([](PumpCode& c) { c.always = {"DIM Y AS UINT", "#INCLUDE \"BAD.INC\""}; }),
       "INCLUDE ERROR: Y = ZZZ\nUndefined Variable\r\nY = ZZZ\r\nIn the Always Bubble window, line 2, which "
       "includes \"BAD.INC\": line 3 of that file.\n"},
  };
  WriteBytes(dir / "BAD.INC", "Y = 1\r\nY = 2\r\nY = ZZZ\r\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ToolRun r = Tool(c.text);
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Errors, c.errors);
  }
}

// The compile errors of tests/fixtures/make/include_errors, each a
// project's sections and qmxmake's whole output for it: a line of a file
// that the Always code, a bubble's entry code or a bubble's repeat code
// (after an entry code) includes, where the tool lands on the #INCLUDE line
// and the output names the file and the line in it; a line of the Always
// code after an #INCLUDE, found at its own line; and an IF left open at
// the Always code's end, its note on one line with the line ends as codes.
// The project window's tests compare the tool's own landing on each with
// the same output.
TEST_F(EndToEnd, AnErrorInAnIncludedFileIsToldWhereTheToolLands) {
  const std::filesystem::path fixtures = std::filesystem::path(QMX_FIXTURES_DIR) / "make" / "include_errors";
  for (const char* file : {"BAD.INC", "GOOD.INC"}) WriteBytes(dir / file, ReadFile(fixtures / file));
  for (const char* name :
       {"always_include", "always_after_include", "entry_include", "repeat_include", "always_open_if"}) {
    SCOPED_TRACE(name);
    const std::string expected = ReadFile(fixtures / (std::string(name) + ".out"));
    ASSERT_FALSE(expected.empty());
    const ToolRun r = Tool(ProjectWith(ReadFile(fixtures / (std::string(name) + ".section"))));
    EXPECT_EQ(r.Status, 1);
    EXPECT_EQ(r.Errors, expected);
  }
}

// A stamp that is no date and time, as the make writes one, is refused
// before anything is read or written; a real one, with or without the
// leading zeros, goes into the project file as the make writes it.
TEST_F(EndToEnd, AStampThatIsNoDateAndTimeIsRefusedWithNothingWritten) {
  const std::string text = frmProject::NewProjectTemplate();
  const char* const refused[] = {
      "13/45/2024 25:61:99", "00/7/2024 9:05:07",  "03/0/2024 9:05:07",   "02/30/2024 9:05:07",
      "02/29/2023 9:05:07",  "04/31/2024 9:05:07", "03/7/0000 9:05:07",   "03/7/24 9:05:07",
      "03/7/2024 24:00:00",  "03/7/2024 9:60:07",  "03/7/2024 9:05:60",   "03/7/2024 9:5:7",
      "003/7/2024 9:05:07",  "03/7/2024 9:05:07 ", " 03/7/2024 9:05:07",  "03/7/2024  9:05:07",
      "03/7/2024",           "",                   "-3/7/2024 9:05:07",   "03-7-2024 9:05:07",
      "03/7/2024T9:05:07",   "+3/7/2024 9:05:07",  "03/7/2024 9:05:07pm", "03/7/20240 9:05:07"};
  for (const char* stamp : refused) {
    SCOPED_TRACE(std::string("\"") + stamp + "\"");
    WriteBytes(dir / "P.QMX", text);
    const ToolRun r = RunTool("--stamp \"" + std::string(stamp) + "\" \"" + Path("P.QMX") + "\"", dir / "errors.txt");
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(r.Errors, "The stamp \"" + std::string(stamp) +
                            "\" is no date and time: give the month, day, year, hour, minutes and seconds as a "
                            "make writes them, MM/D/YYYY H:MM:SS (03/7/2024 9:05:07). Nothing was made.\n");
    std::filesystem::remove(dir / "errors.txt");
    std::map<std::string, std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(dir))
      files[f.path().filename().string()] = ReadFile(f.path());
    EXPECT_EQ(files, (std::map<std::string, std::string>{{"P.QMX", text}}));
  }
  const struct {
    const char* given;
    const char* written;
  } taken[] = {{"02/29/2024 23:59:59", "02/29/2024 23:59:59"},
               {"3/7/2024 09:05:07", "03/7/2024 9:05:07"},
               {"12/31/9999 0:00:00", "12/31/9999 0:00:00"},
               {"01/1/0001 0:00:00", "01/1/0001 0:00:00"}};
  for (const auto& t : taken) {
    SCOPED_TRACE(t.given);
    WriteBytes(dir / "P.QMX", text);
    const ToolRun r = RunTool("--stamp \"" + std::string(t.given) + "\" \"" + Path("P.QMX") + "\"", dir / "errors.txt");
    ASSERT_EQ(r.Status, 0) << r.Errors;
    EXPECT_NE(ReadFile(dir / "P.QMX").find(std::string("\r\n   .CompileTS  = ") + t.written + "\r\n"),
              std::string::npos);
    const std::string mem = ReadFile(dir / "P.MEM");
    EXPECT_NE(mem.find(std::string("++") + t.written + std::string(1, '\0')), std::string::npos);
  }
}

}  // namespace
}  // namespace qmx::test
