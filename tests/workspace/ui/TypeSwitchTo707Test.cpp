// A project switched to type 707 from the Project menu gives the master's
// third output group the fixed high-side state of a 707 at once: the state
// the group's dialog commits there. Looking at the master window and the
// group's dialog afterwards changes nothing the make declares or writes.
// A file read from disk keeps its group as read, and switching back to 710
// keeps the group.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "CrLfLines.h"
#include "../SectionProjects.h"
#include "WindowTable.h"
#include "base/text/TextConv.h"

namespace qmx::test {
namespace {

// The new-project text with Always code that uses the output names of the
// master's third group.
std::string NewProjectWithCode() {
  std::string text = frmProject::NewProjectTemplate();
  const std::string code = "   Begin Always Code\r\n";
  const std::size_t at = text.find(code);
  if (at == std::string::npos) return text;
  text.insert(at + code.size(),
              "      .Line  = DIM Faults AS UINT\r\n"
              "      .Line  = IF (HS5.Short = 1) THEN\r\n"
              "      .Line  =    Faults = 1\r\n"
              "      .Line  = END IF\r\n"
              "      .Line  = HS6.OpenDisable = 1\r\n");
  return text;
}

// What a make of a saved text ends with: how it ended, the declarations it
// wrote (the .HDR listing) and its images.
struct Made {
  std::string Exit, Declarations, Images;
  bool operator==(const Made&) const = default;
};

Made MakeWithListings(const std::string& text, const std::string& folder) {
  LoadResult loaded = LoadText(text);
  if (loaded.Status != LoadStatus::Loaded) return {"refused: " + loaded.Message, "", ""};
  Project project;
  project.AdoptLoaded(*loaded.Doc);
  project.DialogFileName = project.ProjectFileName = folder + "/SWITCHED.QMX";
  project.ListingsOn = true;
  MemoryFiles files;
  project.Files = &files;
  MessageBoxAnswers answers;
  MakeObserver quiet;
  MakeDriver maker(project, quiet);
  maker.Files = &files;
  maker.Now = [] {
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 7;
    return t;
  };
  const MakeResult result = maker.Run();
  Made made;
  made.Exit = result.Ok() ? "made" : "stopped: " + result.Message;
  for (const auto& [name, bytes] : files.Files) {
    if (name.ends_with(".HDR")) made.Declarations += bytes;
    if (name.ends_with(".MEM") || name.ends_with(".PGM")) made.Images += name + ":" + bytes + "\n";
  }
  return made;
}

// The lines of the third "Begin Output Group" block of a save, from its
// ".Index" line to its last field.
std::vector<std::string> ThirdGroupBlock(const std::string& save) {
  std::vector<std::string> block;
  int groups = 0;
  for (const std::string& line : CrLfLines(save)) {
    const std::string t = TextConv::Trim(line);
    if (t == "Begin Output Group") ++groups;
    if (groups != 3) continue;
    if (t == "End Output Group") break;
    if (t != "Begin Output Group") block.push_back(t);
  }
  return block;
}

class TypeSwitchTo707 : public WindowOpening {
 public:
  std::string ProjectName() const override { return "switched.qmx"; }
  std::string ProjectText() const override { return NewProjectWithCode(); }

  frmObjQMX10& Master() { return *Module<frmObjQMX10>("QMX710"); }

  // Opens output group 3's dialog from the master window and closes it
  // untouched, with its close box, or with OK.
  void LookAtGroup3(QWidget* master, bool byOk) {
    ClickControl(master, "btnOutGroup", 2);
    QWidget* group = platform.WindowOf(Master().OutputGroupDialog());
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(group));
    if (byOk)
      ClickControl(group, "cmdAccept");
    else
      Close(group);
    ASSERT_FALSE(group->isVisible());
  }
};

TEST_F(TypeSwitchTo707, TheThirdGroupTakesItsFixedStateAtTheSwitchSoLookingChangesNothing) {
  const std::string folder = temp.path().toStdString();
  const std::string asNew = project.Build_Save_Text();
  const std::vector<std::string> group710 = ThirdGroupBlock(asNew);
  ASSERT_FALSE(group710.empty());
  EXPECT_EQ(group710[1], ".Name         = PWM_3");

  Choose("project", "qmx7");
  ASSERT_EQ(project.ProjectType(), 7);
  const std::string switched = project.Build_Save_Text();
  const std::vector<std::string> expected{
      ".Index        = 2",   ".Name         =",       ".OutAName     = HS5", ".OutBName     = HS6",
      ".CoilRange    = 0",   ".CurGain      = 0.002441", ".MinACur      = 0", ".MaxACur      = 0",
      ".MinBCur      = 0",   ".MaxBCur      = 0",     ".InputSel     = 3",   ".DitherEn     = 0",
      ".DitherAmp    = 0",   ".DitherHz     = 0",     ".DitherFF     = 0",   ".CurrentP     = 0",
      ".CurrentI     = 0",   ".ProcessSel   = -1",    ".ProcessP     = 0",   ".ProcessI     = 0",
      ".ProcessITime = 0",   ".RampADown    = 0",     ".RampAUp      = 0",   ".RampBDown    = 0",
      ".RampBUp      = 0"};
  EXPECT_EQ(ThirdGroupBlock(switched), expected);
  const Made first = MakeWithListings(switched, folder);
  EXPECT_EQ(first.Exit, "made");
  // Group 3 declares its bits word and its two outputs, no regulator words.
  EXPECT_NE(first.Declarations.find("#Bit HS5.Short       QMX710.ProgramName_v0003Bits.4"), std::string::npos);
  EXPECT_EQ(first.Declarations.find("PWM_3"), std::string::npos);

  // The master window and the group's dialog looked at, both ways.
  QWidget* master = OpenModule("QMX710");
  ASSERT_NE(master, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(master));
  LookAtGroup3(master, false);
  LookAtGroup3(master, true);
  Close(master);
  const std::string looked = project.Build_Save_Text();
  EXPECT_EQ(looked, switched);
  const Made second = MakeWithListings(looked, folder);
  EXPECT_EQ(second.Exit, first.Exit);
  EXPECT_EQ(second.Declarations, first.Declarations);
  EXPECT_TRUE(second.Images == first.Images);

  // Back to 710: only the type line changes.
  Choose("project", "qmx710");
  ASSERT_EQ(project.ProjectType(), 101);
  std::string back = project.Build_Save_Text();
  const std::size_t typeLine = back.find(".Project   = 101");
  ASSERT_NE(typeLine, std::string::npos);
  back.replace(typeLine, 16, ".Project   = 7");
  EXPECT_EQ(back, switched);
}

// The switch made while the group's dialog is open shows the group afresh
// as a 707's third group, so its close commits the fixed state.
TEST_F(TypeSwitchTo707, AnOpenDialogOfTheGroupShowsTheFixedStateAfterTheSwitch) {
  QWidget* master = OpenModule("QMX710");
  ASSERT_NE(master, nullptr);
  ClickControl(master, "btnOutGroup", 2);
  QWidget* group = platform.WindowOf(Master().OutputGroupDialog());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(Master().OutputGroupDialog().Ctl("txtName").Text(), "PWM_3");
  Choose("project", "qmx7");
  const std::string switched = project.Build_Save_Text();
  EXPECT_EQ(Master().OutputGroupDialog().Ctl("txtName").Text(), "");
  EXPECT_EQ(Master().OutputGroupDialog().Ctl("lstInputSelection").ListIndex(), 3);
  ClickControl(group, "cmdAccept");
  EXPECT_EQ(project.Build_Save_Text(), switched);
  EXPECT_EQ(Master().OutGroup(2).InputSelection, 3);
}

// A file of type 707 keeps its third group as read: the loader's own run of
// the type line changes no record, and the file makes as it reads.
class StoredType707 : public WindowOpening {
 public:
  std::string ProjectName() const override { return "new707.qmx"; }
  std::string ProjectText() const override { return FixtureText("projects", "new707.qmx"); }
};

TEST_F(StoredType707, KeepsItsThirdGroupAsRead) {
  ASSERT_EQ(project.ProjectType(), 7);
  const clsQMXOutGroup& g = Module<frmObjQMX10>("QMX710")->OutGroup(2);
  EXPECT_EQ(g.MyName, "PWM_3");
  EXPECT_EQ(g.InputSelection, 0);
  EXPECT_EQ(g.ProcessSelection, 0);
  EXPECT_FLOAT_EQ(g.MaxACur, 0.5f);
  EXPECT_EQ(ThirdGroupBlock(project.Build_Save_Text()), ThirdGroupBlock(TextConv::ToCrLf(ProjectText())));
}

}  // namespace
}  // namespace qmx::test
