// Project files edited by hand, made as the headless harness (qmxmake)
// makes them: each is read as written or refused at the line at fault,
// the file left as it was and nothing written. A tab is a blank, so a file
// indented with tabs makes the image of the file indented with blanks and
// saves as the tool writes every file. A line that holds a lone CR or LF
// where no text may hold one, or another control character outside a
// text, is refused; a text keeps its own line end unless a line of the
// file follows it. A file's lines are read by its own line end, so CR LF,
// LF and CR files make one image; and every refusal shows a control
// character of what it quotes as its code.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <vector>

#include "MakeTestSupport.h"
#include "base/text/FileLine.h"
#include "base/text/TextConv.h"

namespace qmx::test {
namespace {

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

// The fixture projects, by their path below tests/fixtures.
const char* const kFixtures[] = {"projects/all_kinds.qmx",     "projects/edge_values.qmx", "projects/print_selection.qmx",
                                 "projects/sections.qmx",      "projects/type707.qmx",     "expansion/all_modules.qmx",
                                 "j1939/engine_707.qmx",       "logger/PUMP.QMX"};

class HandEditedFiles : public FolderTest {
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
TEST_F(HandEditedFiles, AJoinedLineIsRefusedNamingIt) {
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
TEST_F(HandEditedFiles, TextsKeepTheirLineEnds) {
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
TEST_F(HandEditedFiles, EveryLineEndMakesTheSameImage) {
  for (const char* path : kFixtures) {
    const std::string crlf = FixtureFile(path);
    const auto made = Outcome(crlf);
    EXPECT_EQ(made.at("status"), std::string(path) == "projects/type707.qmx" ? "1" : "0") << made.at("errors");
    EXPECT_EQ(Outcome(TextConv::CrLfToLf(crlf)), made) << path << " LF";
    EXPECT_EQ(Outcome(TextConv::ReplaceAll(crlf, "\r\n", "\r")), made) << path << " CR";
  }
}

// A control character in a name, a key or a side is refused at its own line
// (not where a later line fails for it), and shows as its code in the
// refusal, which it can no longer cut short.
TEST_F(HandEditedFiles, RefusalsShowControlCharactersAsCodes) {
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  const std::string sections = FixtureFile("projects/sections.qmx");
  const std::string nul(1, '\0');
  const std::string head = "The file being loaded could not be read at line ";
  const std::string tail = ", which only a line of code, of a description or of a screen text may hold.  Loading will "
                           "be terminated.";
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {Replaced(Replaced(allKinds, ".Name         = Boom", ".Name         = Bo" + nul + "om"),
                ".MaxACur      = 0.5", ".MaxACur      = 70"),
       head + "362: the line \".Name         = Bo[0x00]om\" holds the control character [0x00]" + tail},
      {Replaced(Replaced(allKinds, "        .Name          = \r\n        .MinVolts",
                         "        .Name          = An\x07" "a\r\n        .MinVolts"),
                "        .Gain          = 1\r\n", "        .Gain          = 1.23456789E+300\r\n"),
       head + "149: the line \".Name          = An[0x07]a\" holds the control character [0x07]" + tail},
      {Replaced(sections, ".BSide        = Key1", ".BSide        = Ke" + nul + "y1"),
       head + "154: the line \".BSide        = Ke[0x00]y1\" holds the control character [0x00]" + tail},
      {Replaced(sections, ".Key         = Key1", ".Key         = Key" + nul + "1"),
       head + "120: the line \".Key         = Key[0x00]1\" holds the control character [0x00]" + tail},
      {Replaced(allKinds, "   .Consume0 = Consume1", "   .Consume\b = Consume1"),
       head + "1335: the line \".Consume[0x08] = Consume1\" holds the control character [0x08]" + tail},
  };
  for (const Case& c : cases) ExpectRefused(c.text, c.message, c.message.substr(head.size(), 40));
}

// text with the blanks that indent each of its lines replaced by tabs
// (mixed: by tabs and blanks, by turns), and, unless mixed, the blank
// before and after each key's "=" by a tab. A section this tool does not
// know (a newer tool's, kept as written) is left as it stands.
std::string Tabbed(const std::string& text, bool mixed) {
  std::string out;
  bool kept = false;
  int n = 0;
  for (std::size_t from = 0; from < text.size();) {
    std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(from, end - from);
    if (line == "Begin Gadget") kept = true;
    const std::size_t indent = line.find_first_not_of(' ');
    if (!kept && indent != std::string::npos && indent > 0) {
      std::string tabs = mixed ? std::string(++n % 2 ? "\t " : " \t") : std::string((indent + 2) / 3, '\t');
      line = tabs + line.substr(indent);
    }
    if (!kept && !mixed && !line.empty()) {
      static const std::regex key(R"(^(\t*\.\w+) +=( ?)(.*)$)");
      line = std::regex_replace(line, key, "$1\t=\t$3");
    }
    if (line == "End Gadget") kept = false;
    out += line;
    if (end < text.size()) out += "\r\n";
    from = end + 2;
  }
  return out;
}

// Every fixture indented with tabs, whole or mixed with blanks, makes the
// image of the file indented with blanks and saves the same file; only its
// backup holds the lines as they were given. (type707.qmx, whose sequence
// has no start bubble, is refused alike after the same first save.)
TEST_F(HandEditedFiles, TabsAreBlanksInEveryFixture) {
  for (const char* path : kFixtures) {
    const std::string blanks = FixtureFile(path);
    std::map<std::string, std::string> made = Outcome(blanks);
    for (const bool mixed : {false, true}) {
      const std::string tabs = Tabbed(blanks, mixed);
      ASSERT_NE(tabs, blanks) << path;
      std::map<std::string, std::string> got = Outcome(tabs);
      const std::string what = std::string(path) + (mixed ? " mixed" : " tabs");
      // The backup holds the lines as they were given.
      EXPECT_NE(got["P.BAK"].find("\r\n\t"), std::string::npos) << what;
      got["P.BAK"] = made["P.BAK"];
      EXPECT_EQ(got, made) << what;
    }
  }
}

// What the user edits by hand in a file, one line at a time: each edit is
// read as written (the file makes the clean file's image, and the file it
// saves makes it again) or refused naming its line, nothing written.
TEST_F(HandEditedFiles, AHandEditedLineIsReadAsWrittenOrRefusedAtIt) {
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  const std::string sections = FixtureFile("projects/sections.qmx");
  const std::string nul(1, '\0');
  struct Case {
    const std::string& text;
    std::string from;
    std::string to;
    std::string refusal;  // "" when the edit is read as written
  } cases[] = {
      // A tab is a blank: indentation, around "=", after and inside a
      // section or block line.
      {allKinds, "   .MyName", "\t.MyName", ""},
      {allKinds, "   .ProcessTime", "\t.ProcessTime", ""},
      {allKinds, ".MyName      = ", ".MyName\t=\t", ""},
      {sections, "   .Project   = 101", "\t.Project\t= 101\t", ""},
      {sections, "   .PowerLEDTime = 5", "\t.PowerLEDTime\t= 5", ""},
      {sections, "        .Index    = 0\r\n        .Name     = Start_Btn",
       "\t\t.Index    = 0\r\n\t\t.Name\t= Start_Btn\t", ""},
      {sections, "         .Line   = Count = Count + 1", "\t\t.Line   = Count = Count + 1", ""},
      {allKinds, "      .Line  = Counter = Counter + 1", "\t.Line  = Counter = Counter + 1", ""},
      {sections, "Begin LogicSeq\r\n", "Begin LogicSeq\t\r\n", ""},
      {sections, "Begin QMX-710\r\n", "Begin \tQMX-710\r\n", ""},
      {sections, "   Begin Bubble", "\tBegin\t\tBubble", ""},
      {sections, "      Begin Entry Code", " \t Begin  Entry\tCode ", ""},
      // A control character outside a text is damage, refused where it stands.
      {sections, "Begin LogicSeq", "Begin L" + nul + "ogicSeq",
       "90: the line \"Begin L[0x00]ogicSeq\" holds the control character [0x00]"},
      {sections, "   .Top  = 120", "   .T" + nul + "op  = 120",
       "78: the line \".T[0x00]op  = 120\" holds the control character [0x00]"},
      {sections, ".Caption     = Wait", ".Cap\x1Ation     = Wait",
       "105: the line \".Cap[0x1A]tion     = Wait\" holds the control character [0x1A]"},
      {sections, "End QMX-710", "End QMX-710\x7F",
       "69: the line \"End QMX-710[0x7F]\" holds the control character [0x7F]"},
      {sections, "        .Index    = 0\r\n        .Name     = Start_Btn",
       "        .I" + nul + "ndex    = 0\r\n        .Name     = Start_Btn",
       "20: the line \".I[0x00]ndex    = 0\" holds the control character [0x00]"},
      // Never kept as a newer tool's text.
      {sections, "   .Kind  = Made by a newer tool", "   .Kind  = Made by a newer\x01 tool",
       "160: the line \".Kind  = Made by a newer[0x01] tool\" holds the control character [0x01]"},
      {sections, "Begin Signature", "Begin Signa\x02ture",
       "71: the line \"Begin Signa[0x02]ture\" holds the control character [0x02]"},
  };
  const std::string head = "The file being loaded could not be read at line ";
  const std::string tail = ", which only a line of code, of a description or of a screen text may hold.  Loading will "
                           "be terminated.";
  for (const Case& c : cases) {
    const std::string edited = Replaced(c.text, c.from, c.to);
    const std::string what = TextConv::Shown(c.to);
    if (!c.refusal.empty()) {
      ExpectRefused(edited, head + c.refusal + tail, what);
      continue;
    }
    const auto clean = Outputs(c.text, what + " clean");
    const auto made = Outputs(edited, what);
    EXPECT_EQ(made, clean) << what;
    if (made.count("P.QMX")) {
      EXPECT_EQ(Outputs(made.at("P.QMX"), what + " saved"), made) << what;
    }
  }
}

// A text that may hold a line end (a screen's line, a line of a graphical
// script, of code, of a description) never swallows the line after it:
// where its own line end is lost, what follows reads as a key, block or
// section line of the file, and the file is refused naming the line.
TEST_F(HandEditedFiles, ATextNeverSwallowsTheNextLine) {
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  const std::string sections = FixtureFile("projects/sections.qmx");
  struct Case {
    const std::string& text;
    const char* line;  // the line (blanks around it aside) whose CR LF becomes end
    int number;
    const char* shown;   // the line as the refusal shows it, the line end as [..]
    const char* next;    // what the refusal says follows
    const char* leaves;  // the block left without the line, and that line
  } cases[] = {
      {allKinds, ".Line1  =  Hello   World", 688, ".Line1  =  Hello   World  [..]         .Line2  =", ".Line2  =",
       "block \"Begin Screen\" that begins at line 683 without its own \".Line2\""},
      {allKinds, ".Line4  =", 691, ".Line4  = [..]      .Variable1", ".Variable1",
       "block \"Begin Screen\" that begins at line 683 without its own \".Variable1\""},
      {allKinds, ".Line2  = 2-Button,key/1/,x/1/,y/1/,clr/w/,lbl/1/,w/10/,h/10/", 1226,
       ".Line2  = 2-Button,key/1/,x/1/,y/1/,clr/w/,lbl/1/,w/10/,h/10/[..]      .Variable1", ".Variable1",
       "block \"Begin Screen\" that begins at line 1220 without its own \".Variable1\""},
      {sections, ".Line   = Count = Count + 1", 129, ".Line   = Count = Count + 1[..]      End Entry Code", "End Entry Code",
       "block \"Begin Entry Code\" that begins at line 128 without its own \"End Entry Code\""},
      {sections, ".Line      = Waits for start", 110, ".Line      = Waits for start[..]      End Description",
       "End Description", "block \"Begin Description\" that begins at line 109 without its own \"End Description\""},
  };
  for (const Case& c : cases)
    for (const auto& [end, code, name] : {std::tuple{"\n", "[0x0A]", "a line feed (LF)"},
                                          std::tuple{"\r", "[0x0D]", "a carriage return (CR)"}}) {
      const std::string shown = std::regex_replace(c.shown, std::regex(R"(\[\.\.\])"), code);
      ExpectRefused(EndedBy(c.text, c.line, end),
                    "The file being loaded could not be read at line " + std::to_string(c.number) + ": the line \"" +
                        shown + "\" holds " + name + " followed by \"" + c.next +
                        "\", which reads as a line of the file of its own: the line has lost its own line end and "
                        "runs on into the next, which leaves the " + c.leaves + " line.  Loading will be terminated.",
                    c.line + std::string(" ") + code);
    }
}

// What another editor, or a lost line end, makes of a file: each edit is
// made as the file it stands for, refused naming its own line with nothing
// written, or, for a section of a kind the tool does not know, made
// without it with the section named on standard error. Before, a joined
// section, block or type line was read as a shorter line (or refused at a
// later line), a text was refused for an "End If" or ".NET" that swallowed
// no line of the file, a UTF-8 file reached the image as its bytes, a
// final 0x1A was refused, a blank line holding a tab was written back as
// it stood, and an unknown section was left out without a word.
TEST_F(HandEditedFiles, EachEditIsMadeAsItsFileRefusedAtItsLineOrNamed) {
  const std::string sections = FixtureFile("projects/sections.qmx");
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  const std::string joined = "\", which reads as a line of the file of its own: the line has lost its own line end "
                             "and runs on into the next";
  const std::string gadget = "\"Begin Gadget\" (line 159)";
  auto unknown = [](const std::string& named, bool many) {
    return "This version of the tool does not know the section" + std::string(many ? "s " : " ") + named +
           " of the project file; the project is made without " + (many ? "them" : "it") +
           ", and the next save keeps " + (many ? "them" : "it") + " as read.";
  };
  auto utf8 = [](const std::string& text) {
    std::string out = "\xEF\xBB\xBF";
    for (const char c : text) {
      const auto u = static_cast<unsigned char>(c);
      if (u < 0x80) {
        out += c;
      } else {  // the Latin-1 part of the code page only
        out += static_cast<char>(0xC0 | (u >> 6));
        out += static_cast<char>(0x80 | (u & 0x3F));
      }
    }
    return out;
  };
  const std::string degrees = Replaced(allKinds, "Hello   World", "Hello \xB0 World");
  struct Case {
    std::string what;
    std::string text;
    std::string clean;    // the file it stands for, when it is made
    std::string refusal;  // what follows "at line ", when it is refused
    std::string notice;   // the notice of a section the tool does not know
  } cases[] = {
      // A section, block, End or type line joined to the line after it.
      {"block line", Replaced(sections, "Begin Digital Input\r\n        .Index", "Begin Digital Input        .Index"), "",
       "19: the line \"Begin Digital Input        .Index    = 0\" holds \".Index    = 0\" after its words \"Begin "
       "Digital Input" + joined, ""},
      {"End line", Replaced(sections, "End Digital Input\r\n\r\n", "End Digital Input"), "",
       "25: the line \"End Digital Input    Begin Analog Input\" holds \"Begin Analog Input\" after its words \"End "
       "Digital Input" + joined, ""},
      {"section line", Replaced(sections, "Begin Always\r\n", "Begin Always"), "",
       "77: the line \"Begin Always   .Top  = 120\" holds \".Top  = 120\" after its words \"Begin Always" + joined, ""},
      {"type line", Replaced(sections, ".Project   = 101\r\n\r\n", ".Project   = 101"), "",
       "17: the line \".Project   = 101    Begin Digital Input\" holds \"Begin Digital Input\" after its value \"101" +
           joined + ", which leaves the line \"End Digital Input\" at line 23 without its own \"Begin Digital Input\" line",
       ""},
      {"name", Replaced(sections, "= Start_Btn\r\n", "= Start_Btn"), "",
       "21: the line \".Name     = Start_Btn        .Toggle   = 0\" holds \".Toggle   = 0\" after its value \"Start_Btn" +
           joined + ", which leaves the block \"Begin Digital Input\" that begins at line 19 without its own \".Toggle\" line",
       ""},
      // A section line the tool does not know, a no-break space for its blank.
      {"sequence", Replaced(sections, "\r\nBegin LogicSeq\r\n\r\n   .Name           = Fill",
                            "\r\nBegin\xA0LogicSeq\r\n\r\n   .Name           = Fill"), "", "",
       unknown("\"Begin[0xA0]LogicSeq\" (line 90) and " + gadget, true)},
      {"display", Replaced(allKinds, "Begin QMX-60\r\n", "Begin\xA0QMX-60\r\n"), "", "",
       unknown("\"Begin[0xA0]QMX-60\" (line 676)", false)},
      // A text's line end before what is no line of the file.
      {"End If", Replaced(sections, "=    Count = 0\r\n      .Line  = END IF", "=    Count = 0\rEnd If"),
       Replaced(sections, "= END IF", "= End If"), "", unknown("\"Begin Gadget\" (line 158)", false)},
      {".NET", Replaced(sections, "= Waits for start", "= Waits for start\n.NET docs"),
       Replaced(sections, "= Waits for start", "= Waits for start\r\n         .Line      = .NET docs"), "",
       unknown("\"Begin Gadget\" (line 159)", false)},
      {"End to stop", Replaced(allKinds, "Hello   World  ", "Hello   World  \rEnd to stop"), "", "", ""},
      // Files from other editors.
      {"UTF-8", utf8(degrees), degrees, "", ""},
      {"UTF-8 beyond the code page", Replaced(utf8(allKinds), "Hello   World", "Hello \xE2\x86\x92 World"), "",
       "688: the line \".Line1  =  Hello [U+2192] World\" holds the character U+2192, which the tool's code page "
       "(Windows-1252) cannot hold; the file begins with the UTF-8 byte-order mark and is read as UTF-8", ""},
      {"0x1A", sections + "\x1A", sections, "", unknown(gadget, false)},
      {"blank lines", TextConv::ReplaceAll(sections, "\r\n\r\n", "\r\n\t\r\n") + "\r\r\n", sections, "",
       unknown(gadget, false)},
  };
  const std::string head = "The file being loaded could not be read at line ";
  for (const Case& c : cases) {
    if (!c.refusal.empty()) {
      ExpectRefused(c.text, head + c.refusal + ".  Loading will be terminated.", c.what);
      continue;
    }
    const Made m = Make(c.text);
    EXPECT_EQ(m.Run.Status, 0) << c.what << ": " << m.Run.Errors;
    EXPECT_EQ(m.Run.Errors, c.notice.empty() ? "" : c.notice + "\n") << c.what;
    const auto made = Outputs(c.text, c.what);
    if (!c.clean.empty()) {
      EXPECT_EQ(made, Outputs(c.clean, c.what + " clean")) << c.what;
    }
    // What was saved makes the same again.
    if (made.count("P.QMX")) {
      EXPECT_EQ(Outputs(made.at("P.QMX"), c.what + " saved"), made) << c.what;
    }
  }
}

// text with the line end after its first line that reads line (blanks
// around it aside) taken out, so that the line runs on into the next.
std::string JoinedToNext(const std::string& text, const std::string& line) { return EndedBy(text, line, ""); }

// text with the blanks that indent each of its lines taken out, as a file
// written without indentation holds it.
std::string Unindented(const std::string& text) {
  return std::regex_replace(text, std::regex("(^|\r\n) +"), "$1");
}

// text with the first occurrence of line (blanks around it aside) given
// one character more at its end.
std::string OneByteMore(const std::string& text, const std::string& line, char c) {
  return EndedBy(text, line, std::string(1, c) + "\r\n");
}

// A line that has lost its line end is refused at its own line where the
// file then misses a line: the line names what it holds and the block left
// without it. A key line that the save writes in every block of its kind
// (".Type", ".Line3", ".Node", ".Group", ".ASide") swallowed by the line
// before it, without indentation too; a block's or section's End line
// swallowed by a line of it, or given a stray character so that it ends no
// block. Before, a screen's message line run on into the next, a condition
// of a file without indentation run on into its ".ASide" line and an End
// line with a stray character were made into another image without a word.
TEST_F(HandEditedFiles, EveryJoinedLineIsRefusedAtItsOwnLine) {
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  const std::string sections = FixtureFile("projects/sections.qmx");
  const std::string logger = FixtureFile("logger/PUMP.QMX");
  const std::string runsOn = "\", which reads as a line of the file of its own: the line has lost its own line end "
                             "and runs on into the next, which leaves the ";
  struct Case {
    std::string text;
    std::string refusal;  // what follows "at line "
  } cases[] = {
      {JoinedToNext(allKinds, ".Variable1"),
       "692: the line \".Variable1         .Type   = 0\" holds \".Type   = 0\" after its key \".Variable1" + runsOn +
           "block \"Begin Screen\" that begins at line 683 one \".Type\" line short"},
      {JoinedToNext(Unindented(allKinds), ".Variable2"),
       "698: the line \".Variable2.Type   = 0\" holds \".Type   = 0\" after its key \".Variable2" + runsOn +
           "block \"Begin Screen\" that begins at line 683 one \".Type\" line short"},
      // A data logger's allocation has no End line: its Begin line lost.
      {JoinedToNext(logger, ".ScalingFactor9   = 0"),
       "48: the line \".ScalingFactor9   = 0   Begin Login\" holds \"Begin Login\" after its value \"0" + runsOn +
           "section \"Begin QMX-70\" that begins at line 8 one \"Begin Login\" line short"},
      {JoinedToNext(allKinds, ".Message"),
       "687: the line \".Message         .Line1  =  Hello   World\" holds \".Line1  =  Hello   World\" after its key "
       "\".Message" + runsOn + "block \"Begin Screen\" that begins at line 683 without its own \".Line1\" line"},
      {JoinedToNext(allKinds, ".Line2  ="),
       "689: the line \".Line2  =          .Line3  =\" holds \".Line3  =\" after its value \"" + runsOn +
           "block \"Begin Screen\" that begins at line 683 without its own \".Line3\" line"},
      {JoinedToNext(Unindented(allKinds), ".MyName  = Display60"),
       "678: the line \".MyName  = Display60.Node     = 5\" holds \".Node     = 5\" after its value \"Display60" + runsOn +
           "section \"Begin QMX-60\" that begins at line 676 without its own \".Node\" line"},
      {JoinedToNext(Unindented(sections), ".Name           = Fill"),
       "92: the line \".Name           = Fill.Group          = 0\" holds \".Group          = 0\" after its value \"Fill" +
           runsOn + "section \"Begin LogicSeq\" that begins at line 90 without its own \".Group\" line"},
      {JoinedToNext(Unindented(sections), ".TranACond    = Count > Limit"),
       "149: the line \".TranACond    = Count > Limit.ASide        = Key0\" holds \".ASide        = Key0\" after its "
       "value \"Count > Limit" + runsOn + "block \"Begin Transition\" that begins at line 136 without its own "
       "\".ASide\" line"},
      {JoinedToNext(allKinds, ".Val    = 100"),
       "697: the line \".Val    = 100      .Variable2\" holds \".Variable2\" after its value \"100" + runsOn +
           "block \"Begin Screen\" that begins at line 683 without its own \".Variable2\" line"},
      {JoinedToNext(allKinds, ".ReceiveName3 ="),
       "1607: the line \".ReceiveName3 = End QMX-710 to 710\" holds \"End QMX-710 to 710\" after its value \"" + runsOn +
           "section \"Begin QMX-710 to 710\" that begins at line 1595 without its own \"End QMX-710 to 710\" line"},
      {JoinedToNext(sections, ".PgmCS = 0"),
       "74: the line \".PgmCS = 0End Signature\" holds \"End Signature\" after its value \"0" + runsOn +
           "block \"Begin Signature\" that begins at line 71 without its own \"End Signature\" line"},
      {JoinedToNext(sections, ".MemCS = 0"),
       "73: the line \".MemCS = 0   .PgmCS = 0\" holds \".PgmCS = 0\" after its value \"0" + runsOn +
           "block \"Begin Signature\" that begins at line 71 without its own \".PgmCS\" line"},
      {JoinedToNext(sections, ".Line   = Count = Count + 1"),
       "129: the line \".Line   = Count = Count + 1      End Entry Code\" holds \"End Entry Code\" after its value "
       "\"Count = Count + 1" + runsOn +
           "block \"Begin Entry Code\" that begins at line 128 without its own \"End Entry Code\" line"},
      {JoinedToNext(sections, ".Line      = Waits for start"),
       "110: the line \".Line      = Waits for start      End Description\" holds \"End Description\" after its value "
       "\"Waits for start" + runsOn +
           "block \"Begin Description\" that begins at line 109 without its own \"End Description\" line"},
      {JoinedToNext(sections, ".Line  = END IF"),
       "86: the line \".Line  = END IF   End Always Code\" holds \"End Always Code\" after its value \"END IF" + runsOn +
           "block \"Begin Always Code\" that begins at line 80 without its own \"End Always Code\" line"},
      {OneByteMore(sections, "End Entry Code", 's'),
       "114: the line \"End Entry Codes\" ends no block that is open: the block open there is \"Begin Entry Code\", "
       "which begins at line 112"},
      {OneByteMore(sections, "End Bubble", '1'),
       "117: the line \"End Bubble1\" ends no block that is open: the block open there is \"Begin Bubble\", which "
       "begins at line 102"},
  };
  const std::string head = "The file being loaded could not be read at line ";
  for (const Case& c : cases)
    ExpectRefused(c.text, head + c.refusal + ".  Loading will be terminated.", c.refusal.substr(0, 40));

  // A file without indentation makes the indented file's image and saves as
  // the tool writes it; its conditions keep their "=".
  const auto made = Outputs(Unindented(allKinds), "without indentation");
  EXPECT_EQ(made, Outputs(allKinds, "indented"));
}

// text with its Begin line at line number n (1-based) replaced by line.
std::string BeginAt(const std::string& text, int n, const std::string& line) {
  std::size_t from = 0;
  for (int k = 1; k < n; ++k) from = text.find("\r\n", from) + 2;
  const std::size_t crlf = text.find("\r\n", from);
  EXPECT_EQ(FileLine::FirstWord(text.substr(from, crlf - from)), "Begin") << n;
  return text.substr(0, from) + line + text.substr(crlf);
}

// A Begin line with a slip in its words opens no block, so the End line
// after it ends none. The refusal says only what is true: it names the
// damaged Begin line, which reads as no line of the file, and where there
// is none, the block that is open at the End line. Before, it said that
// the section held no such Begin line, though it held several, each closed.
TEST_F(HandEditedFiles, ADamagedBeginLineIsNamedAndNothingFalseIsSaid) {
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  const std::string head = "The file being loaded could not be read at line ";
  struct Case {
    int line;          // the Begin line damaged
    std::string with;  // its text then
    std::string refusal;
  } cases[] = {
      {35, "    BeginDigital Input",
       "35: the line \"BeginDigital Input\" reads as no line of the file, so the line \"End Digital Input\" at line 49 "
       "ends no block that is open"},
      {131, "    Begun Digital Input",
       "131: the line \"Begun Digital Input\" reads as no line of the file, so the line \"End Digital Input\" at line "
       "145 ends no block that is open"},
      {683, "   Bein Screen",
       "683: the line \"Bein Screen\" reads as no line of the file, so the line \"End Screen\" at line 764 ends no "
       "block that is open"},
      // Its own blocks open and close inside the section.
      {640, "   begin Bubble",
       "640: the line \"begin Bubble\" reads as no line of the file, so the line \"End Bubble\" at line 654 ends no "
       "block that is open"},
      // A slip in the block's name: it opens a block of another name.
      {83, "    Begin Digitl Input",
       "97: the line \"End Digital Input\" ends no block that is open: the block open there is \"Begin Digitl "
       "Input\", which begins at line 83"},
      // An End line in the place of a Begin line: it ends no block, and the
      // next End line neither.
      {99, "    End Digital Input",
       "99: the line \"End Digital Input\" ends no block that is open: no block is open inside the section "
       "\"Begin QMX-710\" that begins at line 3"},
  };
  for (const Case& c : cases)
    ExpectRefused(BeginAt(allKinds, c.line, c.with), head + c.refusal + ".  Loading will be terminated.", c.with);
}

// A graphical script line holding a lone CR (a hand edit) is written back
// as it was read, so the saved file makes the same image again. Before, the
// save broke the line at the CR, the next load dropped the two empty lines
// it gave, and the next make wrote another memory image.
TEST_F(HandEditedFiles, AScriptLineKeepsItsLoneCr) {
  const std::string text =
      Replaced(FixtureFile("projects/all_kinds.qmx"), "= 1-Rectangle,x/0/,y/0/", "= \r1-Rectangle,x/0/,y/0/");
  const auto made = Outputs(text, "lone CR");
  ASSERT_EQ(made.count("P.QMX"), 1u);
  EXPECT_NE(made.at("P.QMX").find("         .Line1  = \r1-Rectangle,x/0/,y/0/,clr/w/,w/10/,h/10/\r\n         .Line2  = "),
            std::string::npos);
  EXPECT_EQ(Outputs(made.at("P.QMX"), "lone CR saved"), made);
}

// A value the loader refuses is refused wherever it stands in its block: a
// second ".Index" line leaves the record of the first whole, checked as at
// the block's End line. Before, such a file loaded; its make saved it, then
// stopped at the value, and the saved file no longer opened.
TEST_F(HandEditedFiles, AValueIsRefusedWhereverItStandsInItsBlock) {
  const std::string sections = FixtureFile("projects/sections.qmx");
  const std::string modules = FixtureFile("expansion/all_modules.qmx");
  const std::string head = "The file being loaded could not be read at line ";
  const std::string tail = ".  Loading will be terminated.";
  ExpectRefused(Replaced(sections, "        .LowerRampDown = 1.5\r\n",
                         "        .LowerRampDown = 100000\r\n        .Index         = 1\r\n"),
                head + "34: Analog input 1 (Level): .LowerRampDown gives the memory word 10000000, which lies outside "
                       "-32768 to 65535" + tail,
                "master");
  const std::size_t mixed = modules.find("Begin QMX-750");
  ASSERT_NE(mixed, std::string::npos);
  ExpectRefused(modules.substr(0, mixed) +
                    Replaced(modules.substr(mixed), "        .MinVolts      = 0\r\n",
                             "        .MinVolts      = 100000\r\n        .Index         = 1\r\n"),
                head + "652: Analog input 1: .MinVolts gives the memory word 20460000, which lies outside -32768 to "
                       "65535" + tail,
                "mixed I/O module");
}

// A file that ends in the old end-of-file mark is made as the file without
// it, and its backup holds the lines the loader reads: opened, the backup
// makes the same image. Before, the backup held a line "[0x1A]" and was
// refused.
TEST_F(HandEditedFiles, TheBackupOfAFileWithTheEndMarkOpens) {
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  const Made clean = Make(allKinds);
  const Made marked = Make(allKinds + "\x1A");
  ASSERT_EQ(marked.Run.Status, 0) << marked.Run.Errors;
  EXPECT_EQ(marked.Files, clean.Files);
  ASSERT_EQ(marked.Files.count("P.BAK"), 1u);
  EXPECT_EQ(Outputs(marked.Files.at("P.BAK"), "backup"), Outputs(allKinds, "clean"));
}

}  // namespace
}  // namespace qmx::test
