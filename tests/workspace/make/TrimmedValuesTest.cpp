// Every value of a project file that is not a text (a flag, a number, a
// name, a code) is read without the blanks and tabs around it, by every
// module's reader: a value followed by a tab or a blank makes, through the
// headless make (qmxmake), every file the clean project makes, byte for
// byte. The J1939 byte names and the data logger's variable names and scale
// types are read as written, blanks at their end included, so that a
// project the tool wrote reads back and saves the same bytes. A value the
// module cannot use is refused at its line with nothing written.
#include <gtest/gtest.h>

#include <map>

#include "MakeTestSupport.h"
#include "base/text/TextConv.h"

namespace qmx::test {
namespace {

using TrimmedValues = ToolFolderTest;

// A value followed by a tab or by a blank makes what the clean file makes:
// the same image, the same info file and the project saved as the tool
// writes it. Before, a flag or number followed by a tab was refused.
TEST_F(TrimmedValues, AValueFollowedByATabOrABlankMakesTheCleanFile) {
  struct Case {
    const char* fixture;
    const char* line;
  } cases[] = {
      {"logger/PUMP.QMX", ".LEvent  = False"},  {"logger/PUMP.QMX", ".Trend  = True"},
      {"logger/PUMP.QMX", ".MemAmount = 4"},    {"logger/PUMP.QMX", ".Percent   = 3"},
      {"logger/PUMP.QMX", ".Scan = 0.5"},       {"projects/all_kinds.qmx", ".Consume0 = Consume1"},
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

// A project of a data logger and a J1939 module, as the tool writes it
// with a byte name and a variable name that end in blanks, a scale type
// "12" and a memory code 13 (which only a hand-edited file gives): each
// value is kept as written and saved back unchanged. The variable's info
// line keeps its blanks, the unknown scale type gives that variable no
// scaling line and the unknown memory code the allocation no memory line
// and the image the word of no memory, as the logger's tables say. Before,
// the names were saved trimmed and the file was refused at the scale type.
TEST_F(TrimmedValues, NamesAndCodesTheTablesDoNotHoldAreKeptAsWritten) {
  const std::string pump = FixtureFile("logger/PUMP.QMX");
  const std::string engine = FixtureFile("j1939/engine_707.qmx");
  const std::size_t j1939 = engine.find("Begin QMX-80\r\n");
  const std::string project = pump + engine.substr(j1939);
  const std::string noMemory = Edited(project, ".MemAmount = 4", ".MemAmount = 0");
  const auto edits = [](std::string text, const std::string& memory) {
    text = Edited(text, ".DataName0    = Rpm", ".DataName0    = Rpm  ");
    text = Edited(text, ".VariableName0   = OilTemp", ".VariableName0   = OilTemp  ");
    text = Edited(text, ".ScalingFactor0   = 3", ".ScalingFactor0   = 12");
    return Edited(text, memory, ".MemAmount = 13");
  };
  const auto clean = Made(project, true);
  const auto without = Made(noMemory, true);
  ASSERT_EQ(clean.at("status"), "0") << clean.at("errors");
  ASSERT_EQ(without.at("status"), "0") << without.at("errors");

  std::map<std::string, std::string> expected = without;
  expected["P.QMX"] = edits(without.at("P.QMX"), ".MemAmount = 0");
  std::string info = clean.at("P.inf");
  info = TextConv::ReplaceAll(info, "MemAmount= 1024K\r\n", "");
  info = Edited(info, "VariableName0= OilTemp", "VariableName0= OilTemp  ");
  info = TextConv::ReplaceAll(info, "ScalingFactor0= 0 Volts to 5 Volts\r\n", "");
  expected["P.inf"] = info;
  const auto made = Made(edits(project, ".MemAmount = 4"), true);
  EXPECT_EQ(made, expected);
  // What was saved makes and saves the same again.
  EXPECT_EQ(Made(made.at("P.QMX"), true), Made(expected.at("P.QMX"), true));
}

// A value the module cannot use is refused naming its line, and the folder
// keeps the file as it was.
TEST_F(TrimmedValues, AValueTheModuleCannotUseIsRefusedNamingItsLine) {
  const std::string pump = FixtureFile("logger/PUMP.QMX");
  const std::string head = "The file being loaded could not be read at line ";
  struct Case {
    const char* line;
    const char* edit;
    const char* message;
  } cases[] = {
      {".MemAmount = 4", ".MemAmount = 4 K", "22: \".MemAmount\" needs a whole number from -32768 to 32767, not \"4 K\"."},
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
