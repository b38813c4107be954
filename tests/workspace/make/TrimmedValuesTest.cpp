// Every value of a project file that is not a text (a flag, a number, a
// name, a code) is read without the blanks and tabs around it, by every
// module's reader: a value followed by a tab or a blank makes, through the
// headless make (qmxmake), every file the clean project makes, byte for
// byte. A value the module cannot use is refused at its line with nothing
// written, rather than left out of a file the make writes.
#include <gtest/gtest.h>

#include <map>

#include "MakeTestSupport.h"
#include "base/text/TextConv.h"

namespace qmx::test {
namespace {

std::string FixtureFile(const std::string& path) {
  return ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / path);
}

// text with the first of its lines that reads line (indentation aside)
// changed by edit.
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

class TrimmedValues : public FolderTest {
 protected:
  // Writes text as P.QMX in a folder of its own, makes it, and gives the
  // folder afterwards with the make's status and messages; but for the
  // backup of the file as given (P.BAK) when withoutBackup is set.
  std::map<std::string, std::string> Made(const std::string& text, bool withoutBackup = false) {
    const std::filesystem::path where = dir / ("case" + std::to_string(++cases_));
    std::filesystem::create_directories(where);
    WriteBytes(where / "P.QMX", text);
    const ToolRun run = RunTool("--stamp \"03/7/2024 9:05:07\" \"" + (where / "P.QMX").string() + "\"",
                                dir / "errors.txt");
    std::map<std::string, std::string> out = Files(where);
    out["status"] = std::to_string(run.Status);
    out["errors"] = run.Errors;
    if (withoutBackup) out.erase("P.BAK");
    return out;
  }
  int cases_ = 0;
};

// A value followed by a tab or by a blank makes what the clean file makes:
// the same image, the same info file and the project saved as the tool
// writes it. Before, a scaling factor followed by either was left out of
// the info file and saved with its tab, a flag or number followed by a tab
// was refused, and a variable or byte name was made with its tab.
TEST_F(TrimmedValues, AValueFollowedByATabOrABlankMakesTheCleanFile) {
  struct Case {
    const char* fixture;
    const char* line;
  } cases[] = {
      {"logger/PUMP.QMX", ".ScalingFactor0   = 3"},     {"logger/PUMP.QMX", ".ScalingFactor1   = -1"},
      {"logger/PUMP.QMX", ".LEvent  = False"},          {"logger/PUMP.QMX", ".Trend  = True"},
      {"logger/PUMP.QMX", ".VariableName0   = OilTemp"}, {"logger/PUMP.QMX", ".MemAmount = 4"},
      {"logger/PUMP.QMX", ".Percent   = 3"},            {"logger/PUMP.QMX", ".Scan = 0.5"},
      {"j1939/engine_707.qmx", ".DataName0    = Rpm"},  {"projects/all_kinds.qmx", ".Consume0 = Consume1"},
  };
  std::map<std::string, std::map<std::string, std::string>> clean;
  for (const Case& c : cases) {
    const std::string text = FixtureFile(c.fixture);
    if (!clean.count(c.fixture)) {
      clean[c.fixture] = Made(text, true);
      ASSERT_EQ(clean[c.fixture]["status"], "0") << c.fixture << ": " << clean[c.fixture]["errors"];
    }
    for (const char* tail : {"\t", " "})
      EXPECT_EQ(Made(Edited(text, c.line, c.line + std::string(tail)), true), clean[c.fixture])
          << c.line << " followed by " << TextConv::Shown(tail);
  }
}

// A scale type or a memory choice the logger does not know would be left
// out of its info file (exit 0, a line missing): it is refused naming its
// line, and the folder keeps the file as it was.
TEST_F(TrimmedValues, AValueTheLoggerDoesNotKnowIsRefusedNamingItsLine) {
  const std::string pump = FixtureFile("logger/PUMP.QMX");
  const std::string head = "The file being loaded could not be read at line ";
  struct Case {
    const char* line;
    const char* edit;
    const char* message;
  } cases[] = {
      {".ScalingFactor0   = 3", ".ScalingFactor0   = 12\t",
       "30: \".ScalingFactor0\" needs a scale type from 0 to 11, or -1 for none, not \"12\"."},
      {".ScalingFactor0   = 3", ".ScalingFactor0   = 3.0",
       "30: \".ScalingFactor0\" needs a scale type from 0 to 11, or -1 for none, not \"3.0\"."},
      {".ScalingFactor1   = 5", ".ScalingFactor1   = Volts",
       "32: \".ScalingFactor1\" needs a scale type from 0 to 11, or -1 for none, not \"Volts\"."},
      {".MemAmount = 4", ".MemAmount = 13 ", "22: \".MemAmount\" needs a whole number from 0 to 12, not \"13\"."},
      {".LEvent  = False", ".LEvent  = Flase\t", "19: \".LEvent\" needs True, False or a number, not \"Flase\"."},
  };
  for (const Case& c : cases) {
    const std::string text = Edited(pump, c.line, c.edit);
    const auto made = Made(text);
    const std::map<std::string, std::string> expected = {
        {"P.QMX", text}, {"status", "2"}, {"errors", head + c.message + "  Loading will be terminated.\n"}};
    EXPECT_EQ(made, expected) << c.edit;
  }
}

}  // namespace
}  // namespace qmx::test
