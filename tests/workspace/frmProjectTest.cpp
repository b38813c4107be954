/*
 * Exercises the project window through the ProjectTest fixture, which provides the window p, the
 * scripted platform fake and helpers that write files (Put, Path), start or load a project (Start,
 * Load) and list the icon keys (Keys). Each test starts a project, with or without a file, and
 * raises handlers by name as a click would. It then reads the window's controls, its icon
 * collection and the text Build_Save_Text produces. The fake records message boxes and answers
 * modal forms through OnModal, so a test can check that nothing was asked, or what was said.
 */
#include <gtest/gtest.h>

#include "CrLfLines.h"
#include "ProjectTestSupport.h"
#include "image/MemImage.h"
#include "workspace/ModuleFactory.h"
#include "MakeScratch.h"
#include "workspace/frmAbout.h"

using namespace qmx;
using qmx::test::ProjectTest;
using qmx::test::Seq;

// A start with no file name gives the new project: only the master and Always keys, type code 101
// and a window counter still at zero.
TEST_F(ProjectTest, StartWithoutAFileGivesTheNewProject) {
  Start();
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always"}));
  EXPECT_EQ(p->ProjectType(), 101);
  EXPECT_EQ(p->WindowCounter, 0);
  EXPECT_EQ(p->Caption, "QMX710 Corvane 700 Programming Tool v5.44 [New Project]");
  EXPECT_EQ(p->ToolVersion, "v5.44");
  EXPECT_EQ(p->BiosVersion, "v5.06");
  EXPECT_TRUE(p->Ctl("qmx710").Checked);
  EXPECT_FALSE(p->Ctl("qmx7").Checked);
  EXPECT_EQ(p->Ctl("Password").Top, -1000);
  // Nothing changed yet: closing asks nothing.
  EXPECT_EQ(p->Build_Save_Text(), p->ChangeSnapshot);
  // The design-time icons are hidden; master and Always have new ones.
  EXPECT_FALSE(p->Ctl("IconObj", 0).Visible);
  // Icon indexes 0 and 1 are the hidden design-time icons, so the master and Always take indexes 2
  // and 3.
  EXPECT_FALSE(p->Ctl("IconObj", 1).Visible);
  EXPECT_EQ(p->Ctl("IconLbl", 2).Caption, "Master");
  EXPECT_EQ(p->Ctl("IconObj", 2).Picture, "imgQMX710");
  EXPECT_EQ(p->Ctl("IconLbl", 3).Caption, "Always");
  EXPECT_EQ(p->Ctl("IconObj", 3).Left, 1200);
  EXPECT_TRUE(fake.Messages.empty());
}

TEST_F(ProjectTest, TitleCaption) {
  // An empty file name shows as "[New Project]"; any other name is shown in the brackets as given.
  EXPECT_EQ(p->set_title_caption("QMX710", ""),
            "QMX710 Corvane 700 Programming Tool v5.44 [New Project]");
  EXPECT_EQ(p->set_title_caption("QMX707", "C:\\Jobs\\A.QMX"),
            "QMX707 Corvane 700 Programming Tool v5.44 [C:\\Jobs\\A.QMX]");
}

TEST_F(ProjectTest, CommandLineNameLosesItsQuotesAndKeepsItsBlanks) {
  const std::string path = Put("Pump Line.QMX", frmProject::NewProjectTemplate());
  // The path is wrapped in quotes, as a command line gives a name with a blank; the quotes are
  // dropped and the blank inside the name stays.
  Start("\"" + path + "\"");
  EXPECT_EQ(p->DialogFileName, path);
  EXPECT_EQ(p->ProjectFileName, path);
  EXPECT_EQ(p->Caption, "QMX710 Corvane 700 Programming Tool v5.44 [" + path + "]");
}

TEST_F(ProjectTest, CommandLineFileThatCannotBeReadStartsANewProject) {
  // The path names a file never written, so the load fails with exactly one message and falls back
  // to the new project with no file name.
  p->Form_Load(Path("missing.QMX"));
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always"}));
  EXPECT_EQ(p->ProjectFileName, "");
  EXPECT_EQ(p->Caption, "QMX710 Corvane 700 Programming Tool v5.44 [New Project]");
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"The file " + Path("missing.QMX") +
                                     " cannot be read.  Loading will be terminated."});
}

TEST_F(ProjectTest, AboutNamesTheModelOfTheProjectType) {
  Start();
  std::vector<std::string> seen;
  // Each About box opened modally is answered here: its three captions are recorded and OK closes
  // it, so each raise returns.
  fake.OnModal = [&](Form& f) {
    auto& about = dynamic_cast<frmAbout&>(f);
    seen.push_back(about.Label1.Caption + "|" + about.ToolVer.Caption + "|" +
                   about.BiosVer.Caption);
    about.OK_Click();
  };
  // The codes 101, 7 and 0 give the 710, 707 and 10 models in turn, as the expected labels show;
  // the tool and BIOS versions do not change with the type.
  for (int16_t type : {101, 7, 0}) {
    p->Doc().Type = *ProjectTypeFromCode(type);
    p->Raise("mnuAbout_Click");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"QMX 710|v5.44|v5.06", "QMX 707|v5.44|v5.06",
                                            "QMX 10|v5.44|v5.06"}));
}

TEST_F(ProjectTest, MenusCarryTheirCaptionsAndParents) {
  EXPECT_EQ(p->Ctl("mnuFileRestore").Caption, "&Restore BAK File");
  EXPECT_EQ(p->Ctl("mnuFileRestore").Container, "mnuFile");
  EXPECT_EQ(p->Ctl("mnuFileSaveAs").Caption, "Save &As");
  EXPECT_EQ(p->Ctl("mnuQuickFile", 2).Caption, "&3 ");
  EXPECT_EQ(p->Ctl("mnuFileExit").Caption, "E&xit");
  EXPECT_EQ(p->Ctl("qmx7").Container, "project");
  EXPECT_EQ(p->Ctl("project").Caption, "&Project");
  EXPECT_EQ(p->Ctl("mnuAbout").Container, "mnuHelp");
  EXPECT_FALSE(p->Ctl("mnuView").Visible);
  EXPECT_EQ(p->Shortcuts.at("mnuFileNew"), "Ctrl+N");
  // Each handler named here must be registered on the window, or a click on its menu does nothing.
  for (const char* h : {"mnuFileNew_Click", "mnuFileOpen_Click", "mnuFileRestore_Click",
                        "mnuFileSave_Click", "mnuFileSaveAs_Click", "mnuFileExit_Click",
                        "mnuQuickFile_Click", "mnuAddLogic_Click", "qmx7_Click", "qmx710_Click",
                        "mnuMakeCompile_Click", "mnuAbout_Click", "Form_Unload"})
    EXPECT_TRUE(p->HasHandler(h)) << h;
}

TEST_F(ProjectTest, AddedModulesTakeTheCounterKeys) {
  Start();
  // NewIconLeft and NewIconTop set where the next added module stands; the logic added below takes
  // them as MyLeft and MyTop.
  p->NewIconLeft = 2400;
  p->NewIconTop = 1320;
  p->Raise("mnuAddLogic_Click");
  ModuleWindow* logic = p->colIcons.Item("L0");
  ASSERT_NE(logic, nullptr);
  EXPECT_EQ(logic->MyName, "Logic0");
  EXPECT_EQ(logic->MyTag, "L0");
  EXPECT_EQ(Seq(logic).Index(), 0);
  EXPECT_EQ(logic->MyLeft, 2400);
  EXPECT_EQ(logic->MyTop, 1320);
  EXPECT_FALSE(logic->IconLoaded);
  ASSERT_NE(logic->DescPointer, nullptr);
  EXPECT_EQ(logic->DescPointer->Caption, "Logic0");
  // NextIconIndex is one past the icon just made, so h is the index of the added logic's icon.
  const int h = p->NextIconIndex() - 1;
  EXPECT_EQ(p->IconTag[h], "L0");
  EXPECT_EQ(p->Ctl("IconObj", h).Left, 2400);
  EXPECT_EQ(p->Ctl("IconObj", h).Top, 1320);
  EXPECT_EQ(p->Ctl("IconObj", h).Picture, "imgBubble");
  // The label is centred under the icon.
  const Control& icon = p->Ctl("IconObj", h);
  const Control& label = p->Ctl("IconLbl", h);
  // With the label centred, the left edge plus half the width is the same for label and icon; the
  // label's top is 30 below the icon's bottom.
  EXPECT_EQ(label.Left + label.Width / 2, icon.Left + icon.Width / 2);
  EXPECT_EQ(label.Top, icon.Top + icon.Height + 30);

  // A module from the factory takes the next counter key, L1, although it is no logic; its Tag is
  // "Count" and its MyTag stays empty, unlike the logic's.
  p->Add_Module_Window(CreateModuleWindow(ModuleKind::QMX722), "imgQMX722", "QMX722");
  EXPECT_EQ(p->colIcons.Item("L1")->MyType(), "QMX722");
  EXPECT_EQ(p->colIcons.Item("L1")->Tag, "Count");
  EXPECT_EQ(p->colIcons.Item("L1")->MyTag, "");
  p->Raise("mnuAddLogic_Click");
  EXPECT_EQ(p->colIcons.Item("L2")->MyName, "Logic2");
  // Three modules were added (L0, L1, L2), so the counter stands at 3.
  EXPECT_EQ(p->WindowCounter, 3);

  // A pendant added from the menu is marked so that it is not counted.
  p->Add_Module_Window(CreateModuleWindow(ModuleKind::QMX62), "imgQMX62", "QMX62");
  // The pendant's Tag is its type name rather than "Count".
  EXPECT_EQ(p->colIcons.Item("L3")->Tag, "QMX62");
  // Keys are found without regard to letter case.
  EXPECT_EQ(p->colIcons.Item("l3"), p->colIcons.Item("L3"));
}

TEST_F(ProjectTest, AddingToANeverSavedProjectGivesItTheDefaultPath) {
  Start();
  // With ProjectPath cleared, the add behaves as on a project never saved and sets the default
  // path under the home folder dir.
  p->ProjectPath.clear();
  p->Raise("mnuAddLogic_Click");
  EXPECT_EQ(p->ProjectPath, Path("QLM Products/Corvane 700/Programs/myproject"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "QLM Products/Corvane 700/Programs"));
  // Testing for the folder leaves nothing in it.
  EXPECT_TRUE(std::filesystem::is_empty(dir / "QLM Products/Corvane 700/Programs"));
}

TEST_F(ProjectTest, KeysKeepCountingAcrossLoads) {
  Start();
  std::string text = frmProject::NewProjectTemplate();
  // Three LogicSeq sections, named S0 to S2, are appended after the new project's master and
  // Always.
  for (int i = 0; i < 3; ++i) text += "Begin LogicSeq\r\n   .Name = S" + std::to_string(i) + "\r\nEnd LogicSeq\r\n";
  const std::string path = Put("THREE.QMX", text);
  Load(path);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "L0", "L1", "L2"}));
  EXPECT_EQ(Seq(p->colIcons.Item("L2")).Index(), 2);
  EXPECT_EQ(p->colIcons.Item("L2")->MyTag, "L2");
  // A second load of the same file does not reset the counter: its sequences take L3 to L5, and
  // the next add takes L6.
  Load(path);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "L3", "L4", "L5"}));
  p->Raise("mnuAddLogic_Click");
  EXPECT_EQ(p->colIcons.Item("L6")->MyName, "Logic6");
}

// The switch to 707 changes the type, the title and the master's picture,
// gives the master's third output group the fixed high-side state of a 707
// (the state its dialog commits there) and universal inputs 1 and 2 the
// range 0 to 5 V (the new project's -1 to 1 V is no 707 range; input 3
// keeps it); the switch back to 710 gives back what the switch replaced.
TEST_F(ProjectTest, SwitchingTheTypeChangesTypeTitleMasterPictureAndA707sThirdGroup) {
  Start();
  const std::string before = p->Build_Save_Text();
  p->Raise("qmx7_Click");
  EXPECT_EQ(p->ProjectType(), 7);
  EXPECT_TRUE(p->Ctl("qmx7").Checked);
  EXPECT_FALSE(p->Ctl("qmx710").Checked);
  EXPECT_EQ(p->Caption, "QMX707 Corvane 700 Programming Tool v5.44 [New Project]");
  EXPECT_EQ(p->Ctl("IconObj", 2).Picture, "imgQMX7");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always"}));
  EXPECT_TRUE(fake.Messages.empty());
  const std::string as707 = p->Build_Save_Text();
  // The switch changes values but not the number of saved lines, so the texts are compared line by
  // line and each differing pair is collected.
  const std::vector<std::string> a = test::CrLfLines(before), b = test::CrLfLines(as707);
  ASSERT_EQ(a.size(), b.size());
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) changed.push_back(a[i] + " -> " + b[i]);
  // The type line, two voltage ranges (universal inputs 1 and 2) and the third output group's
  // fields are the only lines that differ.
  const std::vector<std::string> expected{
      "   .Project   = 101 ->    .Project   = 7",
      "        .VoltageRange  = 0 ->         .VoltageRange  = 1",
      "        .VoltageRange  = 0 ->         .VoltageRange  = 1",
      "        .Name         = PWM_3 ->         .Name         = ",
      "        .MaxACur      = 0.5 ->         .MaxACur      = 0",
      "        .MaxBCur      = 0.5 ->         .MaxBCur      = 0",
      "        .InputSel     = 0 ->         .InputSel     = 3",
      "        .DitherHz     = 100 ->         .DitherHz     = 0",
      "        .CurrentP     = 10 ->         .CurrentP     = 0",
      "        .CurrentI     = 10 ->         .CurrentI     = 0",
      "        .ProcessSel   = 0 ->         .ProcessSel   = -1",
      "        .ProcessP     = 20 ->         .ProcessP     = 0",
      "        .ProcessI     = 20 ->         .ProcessI     = 0",
      "        .ProcessITime = 10 ->         .ProcessITime = 0"};
  EXPECT_EQ(changed, expected);
  // The way back gives back what the switch replaced.
  p->Raise("qmx710_Click");
  // The switch back restores the saved text exactly, byte for byte.
  EXPECT_EQ(p->Build_Save_Text(), before);
}

// A module stored at the edge of what a single holds shows its icon at the
// edge of the work area's range, its label centred on it, and keeps the
// stored place in the file.
TEST_F(ProjectTest, AnIconStoredFarBeyondTheScreenStandsAtTheEdgeAndKeepsItsPlace) {
  // The edge_values fixture stores the master at extreme coordinates.
  Start(Put("EDGE.QMX", test::Fixture("edge_values.qmx")));
  ASSERT_EQ(Keys().front(), "QMX710");
  int master = -1;
  // IconTag maps each icon index to its module key; the master's index is the one whose key is
  // QMX710.
  for (const auto& [i, key] : p->IconTag)
    if (key == "QMX710") master = i;
  ASSERT_GE(master, 0);
  const Control& icon = p->Ctl("IconObj", master);
  const Control& label = p->Ctl("IconLbl", master);
  // The stored values of about plus and minus 3.4E+38 show as plus and minus 1 << 30, that is
  // 1073741824, on the work area.
  EXPECT_EQ(icon.Top, 1 << 30);
  EXPECT_EQ(icon.Left, -(1 << 30));
  EXPECT_EQ(label.Left, icon.Left + icon.Width / 2 - label.Width / 2);
  EXPECT_EQ(label.Top, icon.Top + icon.Height + 30);
  const std::string saved = p->Build_Save_Text();
  // The saved text still holds the stored coordinates, not the clamped ones the icon shows.
  EXPECT_NE(saved.find("   .MyTop       = 3.402823E+38\r\n"), std::string::npos);
  EXPECT_NE(saved.find("   .MyLeft      = -3.402823E+38\r\n"), std::string::npos);
}
