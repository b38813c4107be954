#include <gtest/gtest.h>

#include "ProjectTestSupport.h"
#include "base/text/TextConv.h"
#include "project/ProjectFiles.h"
#include "workspace/RecentFiles.h"
#include "modules/comms/frmObjQMX70.h"

using namespace qmx;
using qmx::test::Fixture;
using qmx::test::ProjectTest;
using qmx::test::Seq;
using qmx::test::ReadFile;

namespace {

// A data logger whose allocation text is known.
class FakeLogger : public frmObjQMX70 {
 public:
  std::string QMX70Info() override {
    return "ProgramName= Logger\r\nName= Trend1\r\nLogType= Trend\r\n";
  }
};

}  // namespace

TEST_F(ProjectTest, NewProjectSavesAsMasterAlwaysAndReopensUnchanged) {
  Start();
  // The master writes its whole section afresh (its own tests hold it).
  const std::string master = ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / "master" /
                                       "new_project_master.txt");
  const std::string expected =
      "Save Format v.3.0\r\n\r\n" + master + "\r\n" +
      "Begin Signature\r\n   .CompileTS  = none\r\n   .MemCS = 0\r\n   .PgmCS = 0\r\n"
      "End Signature\r\n \r\n"
      "Begin Always\r\n   .Top  = 120\r\n   .Left = 1200\r\n   Begin Always Code\r\n"
      "   End Always Code\r\nEnd Always\r\n\r\n\r\n";
  fake.FileAnswers.push_back(Path("first"));
  p->Raise("mnuFileSave_Click");
  ASSERT_TRUE(fake.Messages.empty());
  const std::string file = Path("FIRST.QMX");
  EXPECT_EQ(ReadFile(file), expected);
  EXPECT_FALSE(std::filesystem::exists(Path("FIRST.BAK")));  // nothing to back up yet
  EXPECT_EQ(p->ProjectFileName, file);
  EXPECT_EQ(p->DialogFileName, file);
  EXPECT_EQ(p->ProjectPath, Path("first"));
  EXPECT_EQ(p->Caption, "QMX Corvane 700 Programming Tool v5.44 [" + file + "]");
  EXPECT_EQ(RecentFiles::Entry(0), file);

  Load(file);
  p->Raise("mnuFileSave_Click");
  EXPECT_EQ(ReadFile(file), expected);
  // The backup is the previous file without its empty lines; the line
  // holding one blank stays.
  const std::string backup = ReadFile(Path("FIRST.BAK"));
  std::string squeezed = expected;
  for (std::size_t at; (at = squeezed.find("\r\n\r\n")) != std::string::npos;)
    squeezed.erase(at, 2);
  EXPECT_EQ(backup, squeezed);
  EXPECT_NE(backup.find("End Signature\r\n \r\nBegin Always"), std::string::npos);
  EXPECT_EQ(backup.find("\r\n\r\n"), std::string::npos);
}

// The backup keeps the lines the loader reads: split by the file's own line
// end, a lone CR or LF of a CR LF file inside its line (a screen's text
// kept whole), the empty lines dropped, each line ending in CR LF.
TEST(ProjectFiles, TheBackupKeepsTheLinesTheLoaderReads) {
  const std::string lines = "Begin QMX-60\r\n   .Line1 = Hello\nWorld\r\n \r\nEnd QMX-60\r\n";
  struct Case {
    std::string text;
    std::string backup;
  } cases[] = {
      {"Begin QMX-60\r\n\r\n   .Line1 = Hello\nWorld\r\n \r\n\r\nEnd QMX-60\r\n", lines},
      {"Begin QMX-60\n\n   .Line1 = Hello\rWorld\n \n\nEnd QMX-60",
       "Begin QMX-60\r\n   .Line1 = Hello\rWorld\r\n \r\nEnd QMX-60\r\n"},
      {"Begin QMX-60\r\r   .Line1 = Hello\nWorld\r \r\rEnd QMX-60\r", lines},
  };
  for (const Case& c : cases) EXPECT_EQ(ProjectFiles::NonEmptyLines(c.text), c.backup) << TextConv::Shown(c.text);
}

TEST_F(ProjectTest, EveryKindOfSectionComesBackByteForByte) {
  Start();
  const std::string original = Fixture("all_kinds.qmx");
  const std::string file = Put("ALL.QMX", original);
  Load(file);
  ASSERT_TRUE(fake.Messages.empty());
  EXPECT_EQ(p->Build_Save_Text() + "\r\n", original);
  p->Raise("mnuFileSave_Click");
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  EXPECT_EQ(ReadFile(file), original);
  EXPECT_EQ(ReadFile(Path("ALL.BAK")), ProjectFiles::NonEmptyLines(original));
  // The project holds a data logger: its .inf file is written beside it,
  // one block for each of its five allocations.
  std::string info;
  for (const char* name : {"Trend1", "Events", "", "", ""})
    info += std::string("ProgramName= Logger\r\nName= ") + name +
            "\r\nDescription= \r\nLogType= Trend\r\nMemAmount= 0\r\nDataProtect= OFF\r\n"
            "TimeStmp= OFF\r\nSampleRate= 0.5\r\nNumVariable= 0\r\n";
  EXPECT_EQ(ReadFile(Path("ALL.inf")), info + "\r\n\r\n");
}

TEST_F(ProjectTest, Type707ProjectComesBackByteForByte) {
  Start();
  const std::string original = Fixture("type707.qmx");
  const std::string file = Put("CRANE.QMX", original);
  Load(file);
  ASSERT_TRUE(fake.Messages.empty());
  EXPECT_EQ(p->ProjectType(), 7);
  EXPECT_EQ(Keys(), (std::vector<std::string>{"QMX710", "Always", "QMX80", "L0", "L1", "L2"}));
  EXPECT_EQ(Seq(p->colIcons.Item("L0")).MyGroup(), 9);
  p->Raise("mnuFileSave_Click");
  EXPECT_EQ(ReadFile(file), original);
  EXPECT_FALSE(std::filesystem::exists(Path("CRANE.inf")));
}

TEST_F(ProjectTest, MovedIconsKeepTheirPlaceInTheirSections) {
  Start();
  Load(Put("ALL.QMX", Fixture("all_kinds.qmx")));
  p->colIcons.Item("L7")->MyTop = 6000;
  p->colIcons.Item("L0")->MyLeft = 3600;
  const std::string text = p->Build_Save_Text();
  EXPECT_NE(text.find("Begin QMX-722\r\n    .Node     = 22\r\n\r\n    .MyName  = Dig722\r\n"
                      "    .MyTop   = 6000\r\n    .MyLeft  = 120\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("   .Left           = 3600\r\n"), std::string::npos);
}

TEST_F(ProjectTest, SaveNames) {
  Start();
  std::filesystem::create_directories(dir / "jobs.v2");
  struct Case {
    std::string typed;
    std::string file;
    std::string path;
  } cases[] = {
      {"project", "PROJECT.QMX", "project"},
      {"project.qmx", "PROJECT.QMX", "project"},
      {"Project.QmX", "PROJECT.QMX", "Project"},
      {"notes.txt", "NOTES.TXT.QMX", "notes.txt"},
      {".qmx", ".QMX.QMX", ".qmx"},
      {"jobs.v2/pump", "jobs.v2/PUMP.QMX", "jobs.v2/pump"},
  };
  for (const auto& c : cases) {
    fake.Messages.clear();
    p->DialogFileName = Path(c.typed);
    EXPECT_EQ(p->Save_Project_File(), -1) << c.typed;
    EXPECT_TRUE(fake.Messages.empty()) << c.typed;
    EXPECT_EQ(p->DialogFileName, Path(c.file)) << c.typed;
    EXPECT_EQ(p->ProjectFileName, Path(c.file)) << c.typed;
    EXPECT_EQ(p->ProjectPath, Path(c.path)) << c.typed;
    EXPECT_TRUE(std::filesystem::exists(Path(c.file))) << c.typed;
  }
  // A loaded file's message list is named beside it.
  Load(Path("jobs.v2/PUMP.QMX"));
  EXPECT_EQ(p->TempFileName, Path("jobs.v2/PUMP.TXT"));
  std::filesystem::copy_file(Path("PROJECT.QMX"), Path("NODOT"));
  Load(Path("NODOT"));
  EXPECT_EQ(p->TempFileName, Path("NODOT.TXT"));
}

TEST_F(ProjectTest, OverwritingAnotherFileAsksFirst) {
  Start();
  const std::string other = Put("OTHER.QMX", "keep me\r\n");
  p->DialogFileName = other;
  fake.Answers.push_back(MsgResult::Cancel);
  EXPECT_EQ(p->Save_Project_File(), 0);
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"Are you sure you want to overwrite this file?"});
  EXPECT_EQ(fake.Messages[0].Title, "Warning");
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::OKCancel);
  EXPECT_EQ(ReadFile(other), "keep me\r\n");
  EXPECT_FALSE(std::filesystem::exists(Path("OTHER.BAK")));

  fake.Messages.clear();
  p->DialogFileName = other;
  EXPECT_EQ(p->Save_Project_File(), -1);  // answered OK
  EXPECT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(ReadFile(Path("OTHER.BAK")), "keep me\r\n");
  // Its own file is written again without a question.
  fake.Messages.clear();
  p->Raise("mnuFileSave_Click");
  EXPECT_TRUE(fake.Messages.empty());
}

TEST_F(ProjectTest, AFailedWriteKeepsTheProjectUnsavedAndSaysWhy) {
  Start();
  p->Raise("mnuAddLogic_Click");
  p->DialogFileName = Path("no/such/folder/job");
  EXPECT_EQ(p->Save_Project_File(), 0);
  ASSERT_EQ(fake.MessageTexts(), std::vector<std::string>{"Error # 76  Path not found"});
  EXPECT_EQ(fake.Messages[0].Title, "Error");
  EXPECT_EQ(p->ProjectFileName, "");
  EXPECT_NE(p->Build_Save_Text(), p->ChangeSnapshot);
  EXPECT_EQ(p->Caption, "QMX710 Corvane 700 Programming Tool v5.44 [New Project]");
  EXPECT_EQ(RecentFiles::Entry(0), "");

  // An empty name writes nothing and is no success either.
  fake.Messages.clear();
  p->DialogFileName.clear();
  EXPECT_EQ(p->Save_Project_File(), 0);
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Error # 52  Bad file name or number"});

  // Asked on New, the project is still offered for saving.
  fake.Messages.clear();
  fake.Answers.push_back(MsgResult::Cancel);
  p->Raise("mnuFileNew_Click");
  EXPECT_EQ(fake.MessageTexts(),
            std::vector<std::string>{"The project has changed, would you like to save it before exiting?"});
  EXPECT_TRUE(p->colIcons.Contains("L0"));
}

TEST_F(ProjectTest, LoggerInfoAndMessageList) {
  Start();
  p->Add_Module_Window(std::make_shared<FakeLogger>(), "imgQMX70", "Logger");
  // Saved for the first time after New: a new list holding "1, Default".
  p->ProjectPath.clear();
  p->DialogFileName = Path("one");
  ASSERT_EQ(p->Save_Project_File(), -1);
  EXPECT_EQ(ReadFile(Path("ONE.inf")),
            "ProgramName= Logger\r\nName= Trend1\r\nLogType= Trend\r\n\r\n\r\n");
  EXPECT_EQ(ReadFile(Path("ONE.TXT")), "1, Default\r\n");
  EXPECT_EQ(p->TempFileName, Path("ONE.TXT"));
  EXPECT_EQ(p->TmpOldFileName, (dir / "program" / "tempfile.txt").string());

  // Save As carries the list to the new name without its empty lines.
  test::WriteBytes(dir / "ONE.TXT", "1, Default\r\n\r\n2, Low oil\r\n");
  fake.FileAnswers.push_back(Path("two.qmx"));
  p->Raise("mnuFileSaveAs_Click");
  EXPECT_EQ(p->SaveAsActive, 0);
  EXPECT_EQ(ReadFile(Path("TWO.TXT")), "1, Default\r\n2, Low oil\r\n");
  EXPECT_EQ(p->TmpOldFileName, Path("ONE.TXT"));
  EXPECT_EQ(p->TempFileName, Path("TWO.TXT"));
  EXPECT_TRUE(std::filesystem::exists(Path("TWO.inf")));

  // Save As onto its own name leaves the list as it is.
  test::WriteBytes(dir / "TWO.TXT", "1, Default\r\n\r\n2, Low oil\r\n");
  fake.FileAnswers.push_back(Path("TWO"));
  p->Raise("mnuFileSaveAs_Click");
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(ReadFile(Path("TWO.TXT")), "1, Default\r\n\r\n2, Low oil\r\n");

  // A plain Save does not copy the list.
  test::WriteBytes(dir / "TWO.TXT", "9, Mine\r\n");
  p->Raise("mnuFileSave_Click");
  EXPECT_EQ(ReadFile(Path("TWO.TXT")), "9, Mine\r\n");
}

TEST_F(ProjectTest, ProjectWithoutLoggerWritesNoSideFiles) {
  Start();
  p->DialogFileName = Path("plain");
  ASSERT_EQ(p->Save_Project_File(), -1);
  EXPECT_FALSE(std::filesystem::exists(Path("PLAIN.inf")));
  EXPECT_FALSE(std::filesystem::exists(Path("PLAIN.TXT")));
  EXPECT_EQ(p->Build_Log_Info_Text(), "");
}
