// What the windows put in a project, whatever words it holds, is what the
// project file gives back: a caption, a condition, a password, a
// description or a name that holds the words of a key, Begin or End line of
// the file ("End Screen", "X .Y = 1", "Dash.Max=1") is saved, opened again
// and made the same, through the headless make (qmxmake). Before, each such
// file was refused when it was opened again, and the tool showed an empty
// new project.
#include <gtest/gtest.h>

#include <map>

#include "MakeTestSupport.h"
#include "base/text/TextConv.h"

namespace qmx::test {
namespace {

std::string FixtureFile(const std::string& path) {
  return ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / path);
}

// text with its first line that reads line (indentation aside) replaced by
// edit, indented as it was.
std::string Edited(const std::string& text, const std::string& line, const std::string& edit) {
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t crlf = text.find("\r\n", from);
    if (crlf == std::string::npos) break;
    const std::string own = text.substr(from, crlf - from);
    if (TextConv::Trim(own) == line)
      return text.substr(0, from) + own.substr(0, own.find(line)) + edit + text.substr(crlf);
    from = crlf + 2;
  }
  ADD_FAILURE() << "no line " << line;
  return text;
}

class WrittenValues : public FolderTest {
 protected:
  // Writes text as P.QMX in a folder of its own and makes it: the folder
  // afterwards, the make's status and its messages.
  std::map<std::string, std::string> Made(const std::string& text) {
    const std::filesystem::path where = dir / ("case" + std::to_string(++cases_));
    std::filesystem::create_directories(where);
    WriteBytes(where / "P.QMX", text);
    const ToolRun run = RunTool("--stamp \"03/7/2024 9:05:07\" \"" + (where / "P.QMX").string() + "\"",
                                dir / "errors.txt");
    std::map<std::string, std::string> out = Files(where);
    out["status"] = std::to_string(run.Status);
    out["errors"] = run.Errors;
    return out;
  }
  int cases_ = 0;
};

TEST_F(WrittenValues, WordsOfTheFilesOwnLinesReadBackAsWritten) {
  const std::string allKinds = FixtureFile("projects/all_kinds.qmx");
  struct Case {
    const char* what;
    const char* line;  // the line as the fixture holds it
    const char* typed;  // the line as the window writes what was typed
  } cases[] = {
      {"bubble caption", ".Caption     = Idle", ".Caption     = End Screen"},
      {"condition with a key", ".TranACond    = Start_Btn = 1", ".TranACond    = X .Y = 1"},
      {"condition with an End line", ".TranACond    = Start_Btn = 1", ".TranACond    = End Always"},
      {"program name", ".MyName      = Pump_Line_v2", ".MyName      = Prog .v2"},
      {"App password", ".AppPass     =", ".AppPass     = End Screen"},
      {"Bios password", ".BiosPass    =", ".BiosPass    = X .Y = 1"},
      {"logger description", ".Description =", ".Description = End Login"},
      {"analog units", ".Units         = Unscaled", ".Units         = End Screen"},
      {"graphical screen name", ".Name      = Overview", ".Name      = Dash.Max=1"},
      {"J1939 byte name", ".DataName0    = Temp", ".DataName0    = End Screen"},
      {"DeviceNet produce name", ".Produce0 = Produce1", ".Produce0 = End Always"},
      // A name pasted into a name box, holding a key its block writes.
      {"pasted input name", ".Name     = Start_Btn", ".Name     = Start .Toggle = 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string typed = Edited(allKinds, c.line, c.typed);
    const auto made = Made(typed);
    ASSERT_EQ(made.at("errors").find("could not be read"), std::string::npos) << made.at("errors");
    ASSERT_EQ(made.count("P.QMX"), 1u);
    // The make saved the value as typed, and what it saved opens, saves
    // and makes the same again.
    EXPECT_NE(made.at("P.QMX").find(std::string(c.typed) + "\r\n"), std::string::npos);
    const auto again = Made(made.at("P.QMX"));
    for (const char* file : {"P.QMX", "P.MEM", "P.PGM", "status", "errors"})
      EXPECT_EQ(again.count(file) ? again.at(file) : "", made.count(file) ? made.at(file) : "") << file;
  }
}

}  // namespace
}  // namespace qmx::test
