// Names longer than the boxes that show them (a link named by an older
// tool's menu, "QMXMastertoQMXMaster", and hand-edited names of every kind)
// are read as their boxes show them: cut to the box's length, a blank or tab
// the cut leaves at the end dropped where the reader trims its values. The
// project (tests/fixtures/projects/long_names.qmx, whose code uses the names
// as the boxes show them) saves the cut names, reads its save back to the
// same save, and makes the declarations and images of its save. Before,
// the names were kept whole until a window was opened: the code using the
// names the icons show did not make, and looking at a window changed the
// declarations. A graphical screen's name, in a box of no set length, and
// a name within its box's length are read as they stand.
#include <gtest/gtest.h>

#include <string>

#include "FakePlatform.h"
#include "SectionProjects.h"
#include "FileText.h"

namespace qmx::test {
namespace {

std::string SaveOf(const std::string& text) {
  LoadResult loaded = LoadText(text);
  EXPECT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Message;
  return loaded.Status == LoadStatus::Loaded ? loaded.Doc->Build_Save_Text() + "\r\n" : "";
}

// The declarations and images a project text makes, or how its make stopped.
std::string Made(const std::string& text, const std::string& folder) {
  LoadResult loaded = LoadText(text);
  if (loaded.Status != LoadStatus::Loaded) return "refused: " + loaded.Message;
  MemoryFiles files;
  const MakeResult made = MakeInMemory(loaded, folder + "/LONG.QMX", files, true);
  if (!made.Ok()) return "stopped: " + made.Message;
  std::string out;
  for (const auto& [name, bytes] : files.Files)
    if (name.ends_with(".HDR") || name.ends_with(".MEM") || name.ends_with(".PGM"))
      out += name.substr(name.rfind('.')) + ":" + bytes + "\n";
  return out;
}

TEST(LongNames, ANameLongerThanItsBoxIsReadSavedAndMadeAsTheBoxShowsIt) {
  FakePlatform fake;
  const std::string text = FixtureText("projects", "long_names.qmx");
  const std::string saved = SaveOf(text);
  ASSERT_FALSE(saved.empty());
  // One line per kind of name: as the file holds it, as the save writes it.
  struct Row {
    const char* file;
    const char* save;
  } rows[] = {
      {"   .MyName      = Pump_Line_v2_QrsTail9", "   .MyName      = Pump_Line_v2_Qrs"},
      {"        .Name     = Start_Btn_Qrstu Tail", "        .Name     = Start_Btn_Qrstu"},
      {"        .LowerName     = Nm2LowerName_QrsTail9", "        .LowerName     = Nm2LowerName_Qrs"},
      {"        .Units         = Unscaled_QrstuvwTail9", "        .Units         = Unscaled_Qrstuvw"},
      {"        .Name         = Boom_QrstuvwxyzaTail9", "        .Name         = Boom_Qrstuvwxyza"},
      {"        .OutBName     = Nm5OutBName_QrstTail9", "        .OutBName     = Nm5OutBName_Qrst"},
      {"        .Name  = Flow_Qrstuvwxyza_Tail9", "        .Name  = Flow_Qrstuvwxyza"},
      {"   .Name           = Hoist_QrstuvwxyzTail9", "   .Name           = Hoist_Qrstuvwxyz"},
      {"      .Name      = Hello_QrstuvwxyzTail9", "      .Name      = Hello_Qrstuvwxyz"},
      {"    .MyName  = Logger_QrstuvwxyTail9", "    .MyName  = Logger_Qrstuvwxy"},
      {"      .Name     = Trend1_QrstuvwxyTail9", "      .Name     = Trend1_Qrstuvwxy"},
      {"      .VariableName0   = Nm6VariableName0Tail9", "      .VariableName0   = Nm6VariableName0"},
      {"      .Name         = EngTemp_QrstuvwxTail9", "      .Name         = EngTemp_Qrstuvwx"},
      {"      .DataName0    = Temp_QrstuvwxyzaTail9", "      .DataName0    = Temp_Qrstuvwxyza"},
      {"   .MyName  = Pendant61_QrstuvTail9", "   .MyName  = Pendant61_Qrstuv"},
      {"        .Name     = Input1A_QrstuvwxTail9", "        .Name     = Input1A_Qrstuvwx"},
      {"   .MyName  = QMX62_QrstuvwxyzTail9", "   .MyName  = QMX62_Qrstuvwxyz"},
      {"   .MyName  = GraphicalDisplayTail9", "   .MyName  = GraphicalDisplay"},
      {"      .Name      = Overview_QrstuvwTail9", "      .Name      = Overview_QrstuvwTail9"},
      {"   .MyName  = DNet_Qrstuvwxyz\tTail", "   .MyName  = DNet_Qrstuvwxyz"},
      {"   .Consume0 = Consume1_QrstuvwTail9", "   .Consume0 = Consume1_Qrstuvw"},
      {"   .MyName  = QMXMastertoQMXMaster", "   .MyName  = QMXMastertoQMXMa"},
      {"   .SendName0 = Nm9SendName0_QrsTail9", "   .SendName0 = Nm9SendName0_Qrs"},
      {"    .MyName  = Dig21_QrstuvwxyzTail9", "    .MyName  = Dig21_Qrstuvwxyz"},
      {"        .Name     = 721Dig_40_QrstuvTail9", "        .Name     = 721Dig_40_Qrstuv"},
      {"    .MyName  = Out741_QrstuvwxyTail9", "    .MyName  = Out741_Qrstuvwxy"},
      {"        .Name      = Nm14Name_QrstuvwTail9", "        .Name      = Nm14Name_Qrstuvw"},
      {"   .MyName  = Mixed750_QrstuvwTail9", "   .MyName  = Mixed750_Qrstuvw"},
      {"   .MailInput0 = Mail_Input1_QrstuvwxyzabcdefghijTail9", "   .MailInput0 = Mail_Input1_Qrstuvwxyzabcdefghij"},
      {"   .MailOutput3  = Mail_Output4_QrsTail9", "   .MailOutput3  = Mail_Output4_Qrs"},
  };
  for (const Row& r : rows) {
    EXPECT_NE(text.find("\r\n" + std::string(r.file) + "\r\n"), std::string::npos) << "the fixture: " << r.file;
    EXPECT_NE(saved.find("\r\n" + std::string(r.save) + "\r\n"), std::string::npos) << "the save: " << r.save;
  }
  EXPECT_EQ(SaveOf(saved), saved);

  WalkFolder where;
  const std::string folder = where.Path.string();
  const std::string made = Made(text, folder);
  EXPECT_EQ(made.rfind("stopped", 0), std::string::npos) << made.substr(0, 300);
  EXPECT_EQ(made == Made(saved, folder), true) << made.substr(0, 300);
}

}  // namespace
}  // namespace qmx::test
