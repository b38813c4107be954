// Every project-file fixture, loaded, saved, loaded and saved again, gives
// the same bytes both times: what the tool accepts it writes so that it
// reopens as the same value, also at the edges of the fields' ranges
// (projects/edge_values.qmx: places at the single-precision range's ends,
// words at 0 and 65535, a gain at the largest value its 8-character text in
// the image holds, denormal values).
// Sections and blocks of the fixtures are loaded inside a project: a
// master section, or the master and Always sections ahead of them.
#include <gtest/gtest.h>

#include <filesystem>

#include "ProjectTestSupport.h"
#include "base/text/TextConv.h"
#include "modules/master/frmObjQMX10.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) { return TextConv::ToCrLf(ReadFile(p)); }

const std::string kSaveFormat = "Save Format v.3.0\r\n\r\n";
const std::string kAlwaysThenBlank = "Begin Always\r\nEnd Always\r\n\r\n";

// The master section of the built-in new project, with a block put in
// before its End line.
std::string MasterWith(const std::string& block) {
  const std::string master = Read(fs::path(QMX_FIXTURES_DIR) / "master" / "new_project_master.txt");
  const std::size_t end = master.rfind("End QMX-710");
  return master.substr(0, end) + block + master.substr(end);
}

struct Case {
  std::string Name;
  std::string Text;
  bool FromTemplate = false;
};

std::vector<Case> Cases() {
  const fs::path f(QMX_FIXTURES_DIR);
  std::vector<Case> cases;
  for (const char* name : {"all_kinds.qmx", "type707.qmx", "sections.qmx", "edge_values.qmx"})
    cases.push_back({std::string("projects/") + name, Read(f / "projects" / name)});
  cases.push_back({"the new-project template", frmProject::NewProjectTemplate(), true});
  const std::string head = kSaveFormat + MasterWith("") + "\r\n";
  cases.push_back({"master/new_project_master.txt", head + kAlwaysThenBlank});
  for (const char* name : {"analog_new.blk", "digital_new.blk", "universal_new.blk"})
    cases.push_back({std::string("inputs/") + name,
                     kSaveFormat + MasterWith(Read(f / "inputs" / name)) + "\r\n" + kAlwaysThenBlank});
  for (const char* name : {"new_master_group.txt", "new_master_group_mixed_io.txt", "new_transfer_function.txt"})
    cases.push_back({std::string("outputs/") + name,
                     kSaveFormat + MasterWith(Read(f / "outputs" / name)) + "\r\n" + kAlwaysThenBlank});
  for (const char* name : {"always.section", "error.section", "groups.section"})
    cases.push_back({std::string("make/") + name, head + Read(f / "make" / name)});
  cases.push_back({"logic/project.logic", head + Read(f / "logic" / "project.logic")});
  cases.push_back({"logic/always.section", head + Read(f / "logic" / "always.section")});
  for (const char* name : {"golden.section", "new_sequence.section", "key0_late.section", "key0_late.saved"})
    cases.push_back({std::string("logic/") + name, head + kAlwaysThenBlank + Read(f / "logic" / name)});
  // The transition block in a sequence that holds the bubble it ends on.
  cases.push_back({"logic/transition.block",
                   head + kAlwaysThenBlank + "Begin LogicSeq\r\n   Begin Bubble\r\n      .Key = Key2\r\n" +
                       "      Begin Entry Code\r\n      End Entry Code\r\n   End Bubble\r\n" +
                       Read(f / "logic" / "transition.block") + "End LogicSeq\r\n"});
  return cases;
}

std::string LoadAndSave(const std::string& text, bool fromTemplate, const std::string& name) {
  int16_t counter = 0;
  LoadResult r = ProjectLoader::Load(text, fromTemplate, counter);
  EXPECT_EQ(r.Status, LoadStatus::Loaded) << name << ": " << r.Message;
  if (r.Status != LoadStatus::Loaded) return "";
  // A save writes the text and one more line end.
  return r.Doc->Build_Save_Text() + "\r\n";
}

TEST(RoundTrip, EveryFixtureSavesTheSameBytesEachTime) {
  FakePlatform fake;
  const std::vector<Case> cases = Cases();
  ASSERT_EQ(cases.size(), 22u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string first = LoadAndSave(c.Text, c.FromTemplate, c.Name);
    const std::string second = LoadAndSave(first, false, c.Name);
    const std::string third = LoadAndSave(second, false, c.Name);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(second, first);
    EXPECT_EQ(third, second);
  }
  // The edges come back as they were written.
  const std::string edges = LoadAndSave(cases[3].Text, false, cases[3].Name);
  for (const char* line :
       {"   .MyTop       = 3.402823E+38\r\n", "   .MyLeft      = -3.402823E+38\r\n", "   .ProcessTime = 65535\r\n",
        "   .PgmChecksum = 2147483647\r\n", "   .MemChecksum = -2147483648\r\n", "        .Debounce = 10230\r\n",
        "        .PulseTimeout       = 6553\r\n", "        .MaxVolts      = 320.3\r\n",
        "        .Gain          = 1.7E+308\r\n", "        .Offset        = -4.94065645841247E-324\r\n",
        "        .LowerRampUp   = 655.35\r\n", "        .Max           = 65535\r\n", "        .MaxACur      = 65.535\r\n",
        "        .Y3    = 6406.2\r\n", "        .X7    = 1.401298E-45\r\n", "   .Group          = 9\r\n",
        "   .CurrentBubbleStringLength = 32767\r\n", "      .X1           = -3.402823E+38\r\n",
        "      .Y2           = 1.175494E-38\r\n"})
    EXPECT_NE(edges.find(line), std::string::npos) << line;
  // Messages: only the all-kinds project's passwords may warn; none here.
  EXPECT_TRUE(fake.Messages.empty()) << fake.MessageTexts().front();
}

// A single hand-edited to more digits than the file writes opens as the
// single its saved text reads back as: the first save writes that text,
// and the project opened from it holds the same single, so that a box
// shows the same value before and after (the single of 0.214999989 itself
// shows "0.21" in hundredths, that of its text 0.215 "0.22").
TEST(RoundTrip, HandEditedSinglesOfMoreDigitsOpenAsTheirSavedText) {
  FakePlatform fake;
  struct Edit {
    const char* from;  // a line of projects/all_kinds.qmx
    const char* to;
    const char* saved;  // the line the first save writes
  };
  const Edit edits[] = {
      {"        .MinVolts      = 0\r\n", "        .MinVolts      = 0.214999989\r\n", "        .MinVolts      = 0.215\r\n"},
      {"        .DeadBand      = 5\r\n", "        .DeadBand      = 12.3499995\r\n", "        .DeadBand      = 12.35\r\n"},
      {"        .MaxACur      = 0.5\r\n", "        .MaxACur      = 0.25050001\r\n", "        .MaxACur      = 0.2505\r\n"},
      {"        .Y0    = 0\r\n", "        .Y0    = 60.9500001\r\n", "        .Y0    = 60.9\r\n"},
      {"        .X0    = 0\r\n", "        .X0    = 12.3449999\r\n", "        .X0    = 12.345\r\n"},
      {"   .MyTop       = 120\r\n", "   .MyTop       = 120.000004\r\n", "   .MyTop       = 120\r\n"},
  };
  std::string text = Read(fs::path(QMX_FIXTURES_DIR) / "projects" / "all_kinds.qmx");
  for (const Edit& e : edits) {
    const std::size_t at = text.find(e.from);
    ASSERT_NE(at, std::string::npos) << e.from;
    text.replace(at, std::string(e.from).size(), e.to);
  }
  // The fields the edits reach, as the master holds them after a load.
  auto fields = [](const std::string& project) {
    int16_t counter = 0;
    LoadResult r = ProjectLoader::Load(project, false, counter);
    EXPECT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
    std::vector<float> v;
    if (r.Status != LoadStatus::Loaded) return v;
    for (const auto& entry : r.Doc->colIcons)
      if (auto* m = dynamic_cast<frmObjQMX10*>(entry.Window.get()))
        v = {m->AnaIn(0).MinVolts, m->AnaIn(0).DeadBand, m->OutGroup(0).MaxACur, m->IOFx(0).ypoint[0],
             m->IOFx(0).xpoint[0], m->MyTop};
    return v;
  };
  const std::string first = LoadAndSave(text, false, "hand-edited");
  for (const Edit& e : edits) EXPECT_NE(first.find(e.saved), std::string::npos) << e.saved;
  const std::vector<float> opened = fields(text), reopened = fields(first);
  ASSERT_EQ(opened.size(), 6u);
  EXPECT_EQ(opened, reopened);
  EXPECT_EQ(LoadAndSave(first, false, "saved"), first);
}

TEST(RoundTrip, ValuesBeyondWhatAFieldHoldsAreRefusedWithTheirLine) {
  FakePlatform fake;
  const std::string edges = Read(fs::path(QMX_FIXTURES_DIR) / "projects" / "edge_values.qmx");
  struct Over {
    const char* from;
    const char* to;
    const char* why;
  } overs[] = {
      {"   .MyTop       = 3.402823E+38", "   .MyTop       = 3.5E+38", "\".MyTop\" needs a number of the single-precision range"},
      {"   .ProcessTime = 65535", "   .ProcessTime = 65536", "\".ProcessTime\" needs a whole number from 0 to 65535"},
      {"   .PgmChecksum = 2147483647", "   .PgmChecksum = 2147483648", "\".PgmChecksum\" needs a whole number"},
      {"        .Debounce = 10230", "        .Debounce = 10231", "\".Debounce\" needs a whole number from 0 to 10230, not \"10231\""},
      {"        .MaxVolts      = 320.3", "        .MaxVolts      = 320.4",
       "Analog input 1 (Level): .MaxVolts gives the memory word 65554"},
      {"        .Gain          = 1.7E+308", "        .Gain          = 1.7976931348624E+308",
       "\".Gain\" needs a number, not \"1.7976931348624E+308\""},
      // The image holds the gain as a text of 8 characters, which must read
      // back as the value: "1.8E+308" would read as an overflow.
      {"        .Gain          = 1.7E+308", "        .Gain          = 1.79769313486231E+308",
       "Analog input 1 (Level): .Gain \"1.79769313486231E+308\" cannot be written in 8 characters that read "
       "back within 0.1 %"},
      {"        .Y3    = 6406.2", "        .Y3    = 6406.3", "Input output function 1 (Flow): .Y3 gives the memory word 65536"},
      {"   .Group          = 9", "   .Group          = 10", "\".Group\" needs a whole number from 0 to 9, not \"10\""},
      {"      .X1           = -3.402823E+38", "      .X1           = -1e39",
       "\".X1\" needs a number of the single-precision range, not \"-1e39\""},
  };
  for (const Over& o : overs) {
    std::string text = edges;
    const std::size_t at = text.find(o.from);
    ASSERT_NE(at, std::string::npos) << o.from;
    text.replace(at, std::string(o.from).size(), o.to);
    int16_t counter = 0;
    const LoadResult r = ProjectLoader::Load(text, false, counter);
    EXPECT_EQ(r.Status, LoadStatus::Failed) << o.to << " " << r.Message;
    EXPECT_NE(r.Message.find("could not be read at line "), std::string::npos) << r.Message;
    EXPECT_NE(r.Message.find(o.why), std::string::npos) << r.Message;
  }
}

}  // namespace
}  // namespace qmx::test
