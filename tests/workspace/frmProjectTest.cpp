#include <gtest/gtest.h>

#include "FakePlatform.h"
#include "workspace/ProjectState.h"
#include "workspace/frmProject.h"

using namespace qmx;

TEST(frmProject, TitleAndVersions) {
  test::FakePlatform fake;
  frmProject p;
  EXPECT_EQ(p.ToolVersion, "v5.44");
  EXPECT_EQ(p.BiosVersion, "v5.06");
  EXPECT_EQ(p.set_title_caption("QMX710", ""),
            "QMX710 Corvane 700 Programming Tool v5.44 [New Project]");
  EXPECT_EQ(p.set_title_caption("QMX707", "C:\\Jobs\\A.QMX"),
            "QMX707 Corvane 700 Programming Tool v5.44 [C:\\Jobs\\A.QMX]");
}

TEST(frmProject, AboutNamesTheModelOfTheProjectType) {
  test::FakePlatform fake;
  frmProject p;
  std::vector<std::string> seen;
  p.ShowAbout = [&](const std::string& m, const std::string& t, const std::string& b) {
    seen.push_back(m + "|" + t + "|" + b);
  };
  for (int16_t type : {101, 7, 0}) {
    frmProject::SetProjectType(type);
    p.Raise("mnuAbout_Click");
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"QMX 710|v5.44|v5.06", "QMX 707|v5.44|v5.06",
                                            "QMX 10|v5.44|v5.06"}));
  frmProject::SetProjectType(101);
}

TEST(frmProject, MenusCarryTheirCaptionsAndParents) {
  test::FakePlatform fake;
  frmProject p;
  EXPECT_EQ(p.Ctl("mnuFileRestore").Caption, "&Restore BAK File");
  EXPECT_EQ(p.Ctl("mnuFileRestore").Container, "mnuFile");
  EXPECT_EQ(p.Ctl("mnuFileSaveAs").Caption, "Save &As");
  EXPECT_EQ(p.Ctl("mnuQuickFile", 2).Caption, "&3 ");
  EXPECT_EQ(p.Ctl("mnuFileExit").Caption, "E&xit");
  EXPECT_EQ(p.Ctl("qmx7").Container, "project");
  EXPECT_EQ(p.Ctl("project").Container, "");
  EXPECT_FALSE(p.Ctl("mnuView").Visible);
  EXPECT_EQ(p.Shortcuts.at("mnuFileNew"), "Ctrl+N");
}
