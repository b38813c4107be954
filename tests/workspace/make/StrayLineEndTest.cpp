// Stray line ends and control characters in project files, made as the
// headless harness (qmxmake) makes them. A line that holds a lone CR or LF
// where no text may hold one is refused at load naming the line, the file
// left as it was and nothing written; a text keeps it; a file's lines are
// read by its own line end, so CR LF, LF and CR files make one image; and
// every refusal shows a control character of what it quotes as its code.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "MakeTestSupport.h"
#include "base/text/TextConv.h"

namespace qmx::test {
namespace {

const char* const kStamp = "03/7/2024 9:05:07";

// The fixture projects, by their path below tests/fixtures.
std::string FixtureFile(const std::string& path) {
  return ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / path);
}

// text with the CR LF that ends its first line reading line (blanks around
// it aside) replaced by end.
std::string EndedBy(const std::string& text, const std::string& line, const std::string& end) {
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t crlf = text.find("\r\n", from);
    if (crlf == std::string::npos) break;
    if (TextConv::Trim(text.substr(from, crlf - from)) == line)
      return text.substr(0, crlf) + end + text.substr(crlf + 2);
    from = crlf + 2;
  }
  ADD_FAILURE() << "no line " << line;
  return text;
}

// text with its first occurrence of from replaced by to.
std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << TextConv::Shown(from);
  if (at == std::string::npos) return text;
  return text.substr(0, at) + to + text.substr(at + from.size());
}

class StrayLineEnds : public FolderTest {
 protected:
  struct Made {
    ToolRun Run;
    std::map<std::string, std::string> Files;  // the folder afterwards
  };
  // Writes text as P.QMX in a folder of its own and makes it.
  Made Make(const std::string& text) {
    const std::filesystem::path where = dir / ("case" + std::to_string(++cases_));
    std::filesystem::create_directories(where);
    WriteBytes(where / "P.QMX", text);
    Made m;
    m.Run = RunTool("--stamp \"" + std::string(kStamp) + "\" \"" + (where / "P.QMX").string() + "\"",
                    dir / "errors.txt");
    m.Files = Files(where);
    return m;
  }
  // Expects text refused at load with message (and nothing else), the
  // folder holding the file as it was.
  void ExpectRefused(const std::string& text, const std::string& message, const std::string& what) {
    const Made m = Make(text);
    EXPECT_EQ(m.Run.Status, 2) << what;
    EXPECT_EQ(m.Run.Errors, message + "\n") << what;
    EXPECT_EQ(m.Files, (std::map<std::string, std::string>{{"P.QMX", text}})) << what;
    // Nothing raw: the message's own line end is all the control
    // characters it holds.
    for (char c : m.Run.Errors.substr(0, m.Run.Errors.size() - 1))
      EXPECT_FALSE(TextConv::IsControl(c)) << what << ": " << TextConv::Shown(m.Run.Errors);
  }
  // Makes text, which must make; the images and the saved project.
  std::map<std::string, std::string> Outputs(const std::string& text, const std::string& what) {
    const Made m = Make(text);
    EXPECT_EQ(m.Run.Status, 0) << what << ": " << m.Run.Errors;
    std::map<std::string, std::string> out;
    for (const char* name : {"P.MEM", "P.PGM", "P.QMX"})
      if (m.Files.count(name)) out[name] = m.Files.at(name);
    EXPECT_EQ(out.size(), 3u) << what;
    return out;
  }
  // How the make of text ended: its status, its messages and the folder
  // afterwards, a project file it left as given read as CR LF lines.
  std::map<std::string, std::string> Outcome(const std::string& text) {
    Made m = Make(text);
    if (m.Files["P.QMX"] == text) m.Files["P.QMX"] = TextConv::ToFileLines(std::string(text)).Text;
    m.Files["status"] = std::to_string(m.Run.Status);
    m.Files["errors"] = m.Run.Errors;
    return m.Files;
  }
  int cases_ = 0;
};

std::string JoinedRefusal(int line, const std::string& shown, const std::string& character) {
  return "The file being loaded could not be read at line " + std::to_string(line) + ": the line \"" + shown +
         "\" holds " + character +
         ", which only a line of code, of a description or of a screen text may hold; the file's lines end "
         "in CR LF, so this line runs on into the next.  Loading will be terminated.";
}

// A structural line, a type line or a condition whose CR LF became a lone
// LF or CR swallows the line after it: each such file is refused at that
// line, whole, and the folder keeps it as it was. Before, each of them
// loaded into a different project and was made (or saved) without a word.
TEST_F(StrayLineEnds, AJoinedLineIsRefusedNamingIt) {
  const std::string sections = FixtureFile("projects/sections.qmx");
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  const std::string type707 = FixtureFile("projects/type707.qmx");
  struct Case {
    const std::string& text;
    const char* line;
    int number;
    const char* next;  // what the line runs on into
  } cases[] = {
      {sections, ".Project   = 101", 17, ""},
      {type707, ".Project   = 7", 17, ""},
      {sections, "Begin Always", 77, "   .Top  = 120"},
      {sections, "Begin LogicSeq", 90, ""},
      {sections, ".TranBCond    = Start_Btn = 1", 153, "      .BSide        = Key1"},
      {allKinds, "Begin QMX-60", 676, ""},
  };
  for (const Case& c : cases)
    for (const auto& [end, code, name] : {std::tuple{"\n", "[0x0A]", "a line feed (LF)"},
                                          std::tuple{"\r", "[0x0D]", "a carriage return (CR)"}}) {
      ExpectRefused(EndedBy(c.text, c.line, end), JoinedRefusal(c.number, c.line + std::string(code) + c.next, name),
                    c.line + std::string(" ") + code);
    }
  // A CR before the line's CR LF.
  ExpectRefused(EndedBy(sections, ".Project   = 101", "\r\r\n"),
                JoinedRefusal(17, ".Project   = 101[0x0D]", "a carriage return (CR)"), "CR CR LF");
}

// A text that may hold a line end keeps it: a screen's line keeps it as it
// stands, saved back and made alike again; a line of code breaks there,
// made exactly as the file whose line ends there.
TEST_F(StrayLineEnds, TextsKeepTheirLineEnds) {
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  for (const char* end : {"\n", "\r"}) {
    const std::string screen = ".Line1  =  Hello" + std::string(end) + "World  ";
    const std::string text = Replaced(allKinds, ".Line1  =  Hello   World  ", screen);
    const auto made = Outputs(text, "screen");
    ASSERT_EQ(made.count("P.QMX"), 1u);
    EXPECT_NE(made.at("P.QMX").find("         " + screen + "\r\n"), std::string::npos);
    EXPECT_EQ(Outputs(made.at("P.QMX"), "screen saved"), made);

    const std::string code = "      .Line  = Counter = Counter + 1";
    const auto broken = Outputs(Replaced(allKinds, code, code + end + "Counter = 2"), "code");
    EXPECT_EQ(broken, Outputs(Replaced(allKinds, code, code + "\r\n      .Line  = Counter = 2"), "two lines"));
  }
}

// Every fixture project makes the same image, and saves the same file,
// with CR LF, LF and CR line ends (type707.qmx, whose sequence has no start
// bubble, is refused alike).
TEST_F(StrayLineEnds, EveryLineEndMakesTheSameImage) {
  for (const char* path : {"projects/all_kinds.qmx", "projects/edge_values.qmx", "projects/print_selection.qmx",
                           "projects/sections.qmx", "projects/type707.qmx", "expansion/all_modules.qmx",
                           "j1939/engine_707.qmx"}) {
    const std::string crlf = FixtureFile(path);
    const auto made = Outcome(crlf);
    EXPECT_EQ(made.at("status"), std::string(path) == "projects/type707.qmx" ? "1" : "0") << made.at("errors");
    EXPECT_EQ(Outcome(TextConv::CrLfToLf(crlf)), made) << path << " LF";
    EXPECT_EQ(Outcome(TextConv::ReplaceAll(crlf, "\r\n", "\r")), made) << path << " CR";
  }
}

// A control character in a name, a key or a side shows as its code in the
// refusal, which it can no longer cut short.
TEST_F(StrayLineEnds, RefusalsShowControlCharactersAsCodes) {
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  const std::string sections = FixtureFile("projects/sections.qmx");
  const std::string nul(1, '\0');
  const std::string head = "The file being loaded could not be read at line ";
  const std::string tail = ".  Loading will be terminated.";
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {Replaced(Replaced(allKinds, ".Name         = Boom", ".Name         = Bo" + nul + "om"),
                ".MaxACur      = 0.5", ".MaxACur      = 70"),
       head + "368: Output group 1 (Bo[0x00]om): .MaxACur gives the memory word 70000, which lies outside "
              "-32768 to 65535" + tail},
      {Replaced(Replaced(allKinds, "        .Name          = \r\n        .MinVolts",
                         "        .Name          = An\x07" "a\r\n        .MinVolts"),
                "        .Gain          = 1\r\n", "        .Gain          = 1.23456789E+300\r\n"),
       head + "167: Analog input 1 (An[0x07]a): .Gain \"1.23456789E+300\" cannot be written in 8 characters "
              "that read back within 0.1 %" + tail},
      {Replaced(sections, ".BSide        = Key1", ".BSide        = Ke" + nul + "y1"),
       head + "154: The transition side .BSide names the bubble \"Ke[0x00]y1\", which the sequence does not "
              "hold" + tail},
      {Replaced(sections, ".Key         = Key1", ".Key         = Key" + nul + "1"),
       head + "120: The bubble key \"Key[0x00]1\" is not \"Key\" followed by a number from 0 to 32766" + tail},
      {Replaced(allKinds, "   .Consume0 = Consume1", "   .Consume\b = Consume1"),
       head + "1335: \".Consume[0x08]\" names no consume byte: the byte names are numbered 0 to 128" + tail},
  };
  for (const Case& c : cases) ExpectRefused(c.text, c.message, c.message.substr(head.size(), 40));
}

}  // namespace
}  // namespace qmx::test
