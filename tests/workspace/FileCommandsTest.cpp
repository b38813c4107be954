#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "ProjectTestSupport.h"
#include "project/ProjectFiles.h"
#include "workspace/RecentFiles.h"

using namespace qmx;
using qmx::test::ProjectTest;
using qmx::test::ReadFile;

namespace {
const std::string kChanged = "The project has changed, would you like to save it before exiting?";
}

TEST_F(ProjectTest, NewAsksOnlyWhenTheProjectTextChanged) {
  Start();
  p->Raise("mnuFileNew_Click");
  EXPECT_TRUE(fake.Messages.empty());

  // Yes, then a cancelled Save box: the project stays as it was.
  p->Raise("mnuAddLogic_Click");
  const std::string changed = p->Build_Save_Text();
  fake.Answers.push_back(MsgResult::Yes);
  fake.FileAnswers.push_back("");
  p->Raise("mnuFileNew_Click");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{kChanged});
  EXPECT_EQ(fake.Messages[0].Title, "Save File?");
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(p->Build_Save_Text(), changed);
  EXPECT_EQ(fake.FileRequests.back().Filter, "Text files (*.qmx)|*.qmx");
  EXPECT_EQ(fake.FileRequests.back().FileName, Path("QLM Products/Corvane 700/Programs/myproject"));

  // Yes, then Cancel at the overwrite question: still as it was.
  const std::string other = Put("OTHER.QMX", "x\r\n");
  fake.Messages.clear();
  fake.Answers = {MsgResult::Yes, MsgResult::Cancel};
  fake.FileAnswers.push_back(other);
  p->Raise("mnuFileNew_Click");
  EXPECT_EQ(fake.MessageTexts(),
            (std::vector<std::string>{kChanged, "Are you sure you want to overwrite this file?"}));
  EXPECT_EQ(p->Build_Save_Text(), changed);
  EXPECT_EQ(ReadFile(other), "x\r\n");

  // No: the new project replaces it.
  fake.Messages.clear();
  fake.Answers.push_back(MsgResult::No);
  p->Raise("mnuFileNew_Click");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{kChanged});
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always"}));
  EXPECT_EQ(p->ProjectPath, "");
  EXPECT_EQ(p->ProjectFileName, "");
  EXPECT_EQ(p->DialogFileName, "");
  EXPECT_EQ(p->ProjectType(), 101);
  EXPECT_EQ(p->Caption, "QMX710 Corvane 700 Programming Tool v5.44 [New Project]");
}

TEST_F(ProjectTest, OpenAsksToSaveOnlyAChangedProject) {
  Start();
  p->DialogFileName = Path("a");
  ASSERT_EQ(p->Save_Project_File(), -1);
  p->DialogFileName = Path("b");
  ASSERT_EQ(p->Save_Project_File(), -1);
  fake.Messages.clear();

  // Unchanged (though under another name than the file opened): no question.
  fake.FileAnswers.push_back(Path("a.qmx"));
  p->Raise("mnuFileOpen_Click");
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(p->ProjectFileName, Path("A.QMX"));
  EXPECT_EQ(fake.FileRequests.back().Filter, "Text files (*.qmx)|*.qmx| All Files (*.*)|*.*");

  // Changed: asked; Cancel keeps everything.
  p->Raise("mnuAddLogic_Click");
  const std::string changed = p->Build_Save_Text();
  fake.Answers.push_back(MsgResult::Cancel);
  fake.FileAnswers.push_back(Path("b.qmx"));
  p->Raise("mnuFileOpen_Click");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Would you like to save your Project?"});
  EXPECT_EQ(fake.Messages[0].Title, "Save Project?");
  EXPECT_EQ(p->Build_Save_Text(), changed);
  EXPECT_EQ(p->ProjectFileName, Path("A.QMX"));
  EXPECT_EQ(p->DialogFileName, Path("A.QMX"));

  // Yes: saved under the name chosen, then the other file is loaded.
  fake.Messages.clear();
  fake.Answers.push_back(MsgResult::Yes);
  fake.FileAnswers = {Path("b.qmx"), Path("A.QMX")};
  p->Raise("mnuFileOpen_Click");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Would you like to save your Project?"});
  EXPECT_EQ(p->ProjectFileName, Path("B.QMX"));
  EXPECT_EQ(ReadFile(Path("A.QMX")), changed + "\r\n");
}

TEST_F(ProjectTest, CancelledOpenAndMissingRecentFileKeepTheNames) {
  Start();
  p->DialogFileName = Path("job");
  ASSERT_EQ(p->Save_Project_File(), -1);
  fake.FileAnswers.push_back("");
  p->Raise("mnuFileOpen_Click");
  EXPECT_EQ(p->DialogFileName, Path("JOB.QMX"));
  EXPECT_EQ(p->MousePointer, 0);

  platform().SaveSetting("QMX", "FILES", "FILE2", Path("GONE.QMX"));
  EventArgs e;
  e.Index = 1;
  p->Raise("mnuQuickFile_Click", e);
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"Project file " + Path("GONE.QMX") + " does not exist."});
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::OKCancel);
  EXPECT_EQ(fake.Messages[0].Title, "");
  EXPECT_EQ(p->DialogFileName, Path("JOB.QMX"));
  EXPECT_EQ(RecentFiles::Entry(1), Path("GONE.QMX"));
}

// The names of the files in the folder (not its folders), sorted.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.is_regular_file()) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ProjectTest, AnOpenedFileIsSavedUnderItsOwnName) {
  Start();
  std::filesystem::create_directories(dir / "jobs");
  const std::string file = Put("jobs/all_kinds.qmx", test::Fixture("all_kinds.qmx"));
  fake.FileAnswers.push_back(file);
  p->Raise("mnuFileOpen_Click");
  ASSERT_TRUE(fake.Messages.empty()) << fake.MessageTexts()[0];
  EXPECT_EQ(p->ProjectFileName, file);
  EXPECT_EQ(p->Caption.substr(p->Caption.find('[')), "[" + file + "]");
  EXPECT_EQ(RecentFiles::Entry(0), file);

  // An edit, saved: it is in the file opened, and no other file is made but
  // the backup and the data logger's info file beside it.
  p->Raise("mnuAddLogic_Click");
  std::string added;
  for (const auto& entry : p->colIcons) added = entry.Window->MyName;
  p->Raise("mnuFileSave_Click");
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_NE(ReadFile(file).find("   .Name           = " + added + "\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile(file), p->Build_Save_Text() + "\r\n");
  EXPECT_EQ(ReadFile(Path("jobs/all_kinds.BAK")),
            ProjectFiles::NonEmptyLines(test::Fixture("all_kinds.qmx")));
  EXPECT_EQ(FilesIn(dir / "jobs"), (std::vector<std::string>{"all_kinds.BAK", "all_kinds.inf", "all_kinds.qmx"}));

  // Save As to the same name typed in upper case, or without extension,
  // writes the same file without asking.
  for (const char* typed : {"jobs/ALL_KINDS", "jobs/all_kinds", "jobs/All_Kinds.QMX"}) {
    fake.FileAnswers.push_back(Path(typed));
    p->Raise("mnuFileSaveAs_Click");
    EXPECT_TRUE(fake.Messages.empty()) << typed;
    EXPECT_EQ(p->ProjectFileName, file) << typed;
  }
  EXPECT_EQ(FilesIn(dir / "jobs"), (std::vector<std::string>{"all_kinds.BAK", "all_kinds.inf", "all_kinds.qmx"}));
  // The make names its outputs after the project file.
  EXPECT_EQ(Project::OutputBase(file), Path("jobs/all_kinds"));

  // A name typed for a new file is named in upper case.
  fake.FileAnswers.push_back(Path("jobs/second"));
  p->Raise("mnuFileSaveAs_Click");
  EXPECT_EQ(p->ProjectFileName, Path("jobs/SECOND.QMX"));
  // The data logger's message list starts under the new name, as no list
  // existed beside the opened file.
  EXPECT_EQ(FilesIn(dir / "jobs"),
            (std::vector<std::string>{"SECOND.QMX", "SECOND.TXT", "SECOND.inf", "all_kinds.BAK",
                                      "all_kinds.inf", "all_kinds.qmx"}));
  EXPECT_EQ(ReadFile(Path("jobs/SECOND.TXT")), "1, Default\r\n");
}

TEST_F(ProjectTest, CommandLineAndRecentFilesFindTheFileUnderItsOwnName) {
  const std::string file = Put("pump.qmx", frmProject::NewProjectTemplate());
  // Named in other letter case on the command line: the file on disk is
  // loaded and keeps its name.
  Start(Path("PUMP.QMX"));
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(p->ProjectFileName, file);
  EXPECT_EQ(p->DialogFileName, file);

  // A recent-file entry written in upper case finds it too.
  p->Raise("mnuFileNew_Click");
  platform().SaveSetting("QMX", "FILES", "FILE1", Path("PUMP.QMX"));
  EventArgs e;
  e.Index = 0;
  p->Raise("mnuQuickFile_Click", e);
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(p->ProjectFileName, file);
  EXPECT_EQ(RecentFiles::Entry(0), file);
  p->Raise("mnuAddLogic_Click");
  p->Raise("mnuFileSave_Click");
  EXPECT_EQ(ReadFile(file), p->Build_Save_Text() + "\r\n");
  EXPECT_EQ(FilesIn(dir), (std::vector<std::string>{"pump.BAK", "pump.qmx"}));
}

TEST_F(ProjectTest, RestoreBakLoadsTheBackupAndSaveWritesTheProjectFile) {
  Start();
  p->DialogFileName = Path("job");
  ASSERT_EQ(p->Save_Project_File(), -1);
  const std::string first = ReadFile(Path("JOB.QMX"));
  p->Raise("mnuAddLogic_Click");
  p->Raise("mnuFileSave_Click");  // JOB.BAK now holds the first text
  fake.Answers.push_back(MsgResult::No);
  p->Raise("mnuFileRestore_Click");
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always"}));
  EXPECT_EQ(p->Caption, "QMX710 Corvane 700 Programming Tool v5.44 [" + Path("JOB.BAK") + "]");
  EXPECT_EQ(p->ProjectFileName, Path("JOB.QMX"));
  EXPECT_EQ(p->DialogFileName, Path("JOB.QMX"));
  fake.Messages.clear();
  p->Raise("mnuFileSave_Click");
  EXPECT_TRUE(fake.Messages.empty());
  // What is written is the restored project: the first text again.
  EXPECT_TRUE(ReadFile(Path("JOB.QMX")) == p->Build_Save_Text() + "\r\n");
  EXPECT_TRUE(ReadFile(Path("JOB.QMX")) == first);
  EXPECT_FALSE(std::filesystem::exists(Path("JOB.BAK.QMX")));

  // Without a backup, or without a file name, nothing happens.
  std::filesystem::remove(Path("JOB.BAK"));
  const auto keys = Keys();
  p->Raise("mnuFileRestore_Click");
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(Keys(), keys);
}

TEST_F(ProjectTest, ExitPrompts) {
  Start();
  p->Raise("mnuFileExit_Click");
  EXPECT_TRUE(p->ToolEnded);
  EXPECT_TRUE(fake.Messages.empty());

  frmProject q;
  q.HomeFolder = dir.string();
  q.Form_Load();
  bool ended = false;
  q.EndTool = [&] { ended = true; };
  q.Raise("mnuAddLogic_Click");
  fake.Messages.clear();
  fake.Answers.push_back(MsgResult::Cancel);
  q.Raise("mnuFileExit_Click");
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{kChanged});
  EXPECT_FALSE(ended);
  EXPECT_EQ(q.MousePointer, 0);

  // Yes with a cancelled Save box keeps the window open.
  fake.Answers.push_back(MsgResult::Yes);
  fake.FileAnswers.push_back("");
  q.Raise("mnuFileExit_Click");
  EXPECT_FALSE(ended);

  // Closing the window asks the same; Yes and a save end the tool.
  fake.Answers.push_back(MsgResult::Yes);
  fake.FileAnswers.push_back(Path("last"));
  q.Show();
  EXPECT_TRUE(q.Unload(0));
  EXPECT_TRUE(ended);
  EXPECT_TRUE(std::filesystem::exists(Path("LAST.QMX")));
}

TEST_F(ProjectTest, RecentFileList) {
  Start();
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(p->Ctl("mnuQuickFile", i).Visible) << i;

  auto open = [&](const std::string& name) {
    Put(name, frmProject::NewProjectTemplate());
    fake.FileAnswers.push_back(Path(name));
    p->Raise("mnuFileOpen_Click");
  };
  for (const char* n : {"A.QMX", "B.QMX", "C.QMX", "D.QMX"}) open(n);
  auto entries = RecentFiles::Entries();
  EXPECT_EQ(entries[0], Path("D.QMX"));
  EXPECT_EQ(entries[3], Path("A.QMX"));
  EXPECT_EQ(p->Ctl("mnuQuickFile", 0).Caption, "&1 " + Path("D.QMX"));
  EXPECT_EQ(p->Ctl("mnuQuickFile", 3).Caption, "&4 " + Path("A.QMX"));
  EXPECT_TRUE(p->Ctl("mnuQuickFile", 3).Visible);

  // The second entry moves to the top; the others keep their order.
  EventArgs e;
  e.Index = 1;
  p->Raise("mnuQuickFile_Click", e);
  entries = RecentFiles::Entries();
  EXPECT_EQ(entries, (std::array<std::string, 4>{Path("C.QMX"), Path("D.QMX"), Path("B.QMX"),
                                                 Path("A.QMX")}));
  // A fifth file pushes the oldest out; names compare without letter case.
  open("E.QMX");
  entries = RecentFiles::Entries();
  EXPECT_EQ(entries, (std::array<std::string, 4>{Path("E.QMX"), Path("C.QMX"), Path("D.QMX"),
                                                 Path("B.QMX")}));
  RecentFiles::Add(Path("e.qmx"));
  entries = RecentFiles::Entries();
  EXPECT_EQ(entries, (std::array<std::string, 4>{Path("e.qmx"), Path("C.QMX"), Path("D.QMX"),
                                                 Path("B.QMX")}));
  // Empty entries count as entries and hide their items.
  platform().SaveSetting("QMX", "FILES", "FILE2", "");
  RecentFiles::Add(Path("F.QMX"));
  entries = RecentFiles::Entries();
  EXPECT_EQ(entries, (std::array<std::string, 4>{Path("F.QMX"), Path("e.qmx"), "", Path("D.QMX")}));
  p->Update_Recent_Files();
  EXPECT_FALSE(p->Ctl("mnuQuickFile", 2).Visible);
  EXPECT_TRUE(p->Ctl("mnuQuickFile", 3).Visible);
}

TEST_F(ProjectTest, DefaultFolderIsMadeFromTheHomeFolderDown) {
  EXPECT_FALSE(std::filesystem::exists(dir / "QLM Products"));
  EXPECT_EQ(p->MyProject_defaultfile(), Path("QLM Products/Corvane 700/Programs/myproject"));
  EXPECT_TRUE(std::filesystem::is_directory(dir / "QLM Products/Corvane 700/Programs"));
  // Testing the folder creates nothing in it and truncates nothing.
  test::WriteBytes(dir / "QLM Products/Corvane 700/Programs/test", "keep");
  EXPECT_EQ(p->Test_If_Dir_Exists(Path("QLM Products/Corvane 700/Programs/")), -1);
  EXPECT_EQ(ReadFile(dir / "QLM Products/Corvane 700/Programs/test"), "keep");
  EXPECT_EQ(p->Test_If_Dir_Exists(Path("nowhere/")), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));
}
