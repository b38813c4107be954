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

using WrittenValues = ToolFolderTest;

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
