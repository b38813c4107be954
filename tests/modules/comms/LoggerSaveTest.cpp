// Saving a project that holds a data logger: the .inf file beside it and the
// message list carried to the project's name, with every message kept,
// whether the message editor is open or not, on Save, Save As and a
// project's first save.
#include <gtest/gtest.h>

#include <map>

#include "LoggerTestSupport.h"
#include "MemoryFiles.h"
#include "image/MemImage.h"
#include "modules/comms/frmQMX_MessageEdit.h"
#include "workspace/MakeDriver.h"
#include "workspace/ProjectLoader.h"
#include "workspace/frmProject.h"

namespace qmx::test {
namespace {

class LoggerSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p = std::make_unique<frmProject>();
    p->HomeFolder = tmp.dir.string();
    p->ProgramFolder = tmp.Path("user/program");
    p->Form_Load("");
    fake.Messages.clear();
  }
  void TearDown() override { p.reset(); }

  // Loads the file as Open does.
  void Load(const std::string& path) {
    p->DialogFileName = path;
    std::string mode = "All";
    p->Load_Project_File(mode);
    ASSERT_NE(LoggerWindow(), nullptr) << "no logger in " << path;
  }
  // The pump project with its message list, loaded.
  void LoadPump(const std::string& list) {
    tmp.Put("PUMP.TXT", list);
    Load(tmp.Put("PUMP.QMX", LoggerFixture("PUMP.QMX")));
  }
  frmObjQMX70* LoggerWindow() const {
    return dynamic_cast<frmObjQMX70*>(p->colIcons.Item("QMX70"));
  }
  // Opens the logger's window and its message editor, and adds a message.
  frmQMX_MessageEdit& EditorWith(const std::string& number, const std::string& message) {
    frmObjQMX70& logger = *LoggerWindow();
    logger.Show();
    logger.cmdMessage_Click();
    frmQMX_MessageEdit& editor = logger.MessageEditor();
    editor.Ctl("txtMsgNum").SetText(number);
    editor.Ctl("txtMsg").SetText(message);
    editor.cmdAdd_Click();
    return editor;
  }
  void SaveAs(const std::string& name) {
    fake.FileAnswers.push_back(tmp.Path(name));
    p->Raise("mnuFileSaveAs_Click");
  }

  FakePlatform fake;
  TempFolder tmp;
  std::unique_ptr<frmProject> p;
};

const std::string kTwo = "1, Default\r\n2,Pump on\r\n";
const std::string kThree = "1, Default\r\n2,Pump on\r\n3,Pump off\r\n";

TEST_F(LoggerSaveTest, LoadNamesTheListBesideTheProjectFile) {
  tmp.Put("jobs.v2/PUMP.V2.QMX", LoggerFixture("PUMP.QMX"));
  Load(tmp.Path("jobs.v2/PUMP.V2.QMX"));
  EXPECT_EQ(p->TempFileName, tmp.Path("jobs.v2/PUMP.V2.TXT"));
}

TEST_F(LoggerSaveTest, SaveWritesTheInfoFileAndKeepsTheSectionWhole) {
  LoadPump(kTwo);
  p->Raise("mnuFileSave_Click");
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  EXPECT_EQ(tmp.Read("PUMP.inf"), LoggerFixture("PUMP.inf"));
  EXPECT_NE(tmp.Read("PUMP.QMX").find(LoggerFixture("pump_section.txt") + "\r\n"), std::string::npos);
  // A plain save leaves the list alone.
  EXPECT_EQ(tmp.Read("PUMP.TXT"), kTwo);
}

TEST_F(LoggerSaveTest, SaveWithAnOpenEditorKeepsEveryMessage) {
  LoadPump(kTwo);
  frmQMX_MessageEdit& editor = EditorWith("3", "Pump off");
  p->Raise("mnuFileSave_Click");
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(tmp.Read("PUMP.TXT"), kThree);
  // The save closes the logger's window, and its editor with it.
  EXPECT_FALSE(editor.Visible);
  EXPECT_FALSE(LoggerWindow()->Visible);
}

TEST_F(LoggerSaveTest, SaveAsWithAnOpenEditorTakesTheEditorsList) {
  LoadPump(kTwo);
  EditorWith("3", "Pump off");
  SaveAs("copy");
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(tmp.Read("COPY.TXT"), kThree);
  EXPECT_EQ(tmp.Read("PUMP.TXT"), kTwo);  // the old project's list stays its own
  EXPECT_EQ(p->TempFileName, tmp.Path("COPY.TXT"));
  EXPECT_EQ(p->TmpOldFileName, tmp.Path("PUMP.TXT"));
  EXPECT_EQ(tmp.Read("COPY.inf"), LoggerFixture("PUMP.inf"));
}

TEST_F(LoggerSaveTest, SaveAsCarriesTheListUnderANameWithDots) {
  LoadPump("1, Default\r\n\r\n2,Real\r\n");
  SaveAs("pump.v2");
  EXPECT_EQ(tmp.Read("PUMP.V2.TXT"), "1, Default\r\n2,Real\r\n");
  // The list moves on from where it now is, not from the name cut at a dot.
  tmp.Put("PUMP.V2.TXT", "1, Default\r\n3,Newer\r\n");
  SaveAs("final");
  EXPECT_EQ(tmp.Read("FINAL.TXT"), "1, Default\r\n3,Newer\r\n");
  // Save As onto its own name leaves the list as it is.
  SaveAs("FINAL");
  EXPECT_EQ(tmp.Read("FINAL.TXT"), "1, Default\r\n3,Newer\r\n");
  EXPECT_TRUE(fake.Messages.empty());
}

TEST_F(LoggerSaveTest, AnotherFileOfTheListsNameIsReplacedOnlyWhenTheUserAgrees) {
  LoadPump(kTwo);
  tmp.Put("NOTES.TXT", "my own notes\r\n");
  fake.Answers.push_back(MsgResult::No);
  SaveAs("notes");
  ASSERT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(fake.Messages[0].Text,
            "The file " + tmp.Path("NOTES.TXT") +
                " already exists and is not this project's message list.\r\n"
                "Replace it with the data logger's message list?");
  EXPECT_EQ(fake.Messages[0].Buttons, MsgButtons::YesNo);
  EXPECT_EQ(tmp.Read("NOTES.TXT"), "my own notes\r\n");
  EXPECT_EQ(p->TempFileName, tmp.Path("PUMP.TXT"));  // the list stays where it was
  EXPECT_TRUE(tmp.Exists("NOTES.QMX"));

  fake.Messages.clear();
  fake.Answers.push_back(MsgResult::Yes);
  SaveAs("notes");
  EXPECT_EQ(fake.Messages.size(), 1u);
  EXPECT_EQ(tmp.Read("NOTES.TXT"), kTwo);
  EXPECT_EQ(p->TempFileName, tmp.Path("NOTES.TXT"));
}

TEST_F(LoggerSaveTest, TheMakeLinksTheLoggersBlockAndKeepsTheList) {
  LoadPump(kTwo);
  const MakeResult result = p->Maker->Run();
  ASSERT_TRUE(result.Ok()) << result.Message;
  const std::string mem = tmp.Read("PUMP.MEM");
  // Follow the block chain from word 1 to the block of type 70.
  int32_t at = Read_Mem_Word(1, mem);
  int hops = 0;
  while (at != 0 && Read_Mem_Word(at + 1, mem) != 70 && ++hops < 100) at = Read_Mem_Word(at, mem);
  ASSERT_NE(at, 0) << "no logger block in the chain";
  EXPECT_EQ(Read_Mem_Word(at + 2, mem), 12);       // node
  EXPECT_EQ(Read_Mem_Word(at + 14, mem), 25);      // allocation 1: trend, time stamp, alarm
  EXPECT_EQ(Read_Mem_Word(at + 14 + 15 + 2, mem), 1023);  // allocation 2: 100 %
  // The logger's names reached the compiler's header.
  EXPECT_NE(p->Header.find("Unsigned Int Oil.OilTemp @"), std::string::npos);
  EXPECT_EQ(tmp.Read("PUMP.TXT"), kTwo);
  EXPECT_EQ(tmp.Read("PUMP.inf"), LoggerFixture("PUMP.inf"));
}

TEST_F(LoggerSaveTest, EndingTheToolWritesAnOpenEditorsList) {
  LoadPump(kTwo);
  frmQMX_MessageEdit& editor = EditorWith("3", "Pump off");
  // The list is the editor's alone: the project itself has not changed.
  EXPECT_EQ(p->Build_Save_Text(), p->ChangeSnapshot);
  editor.Doc->TempFileName = tmp.Path("gone/PUMP.TXT");
  p->mnuFileExit_Click();
  EXPECT_FALSE(p->ToolEnded);  // the list could not be written: the tool stays
  EXPECT_TRUE(editor.Visible);
  ASSERT_EQ(fake.Messages.size(), 1u);
  editor.Doc->TempFileName = tmp.Path("PUMP.TXT");
  p->mnuFileExit_Click();
  EXPECT_TRUE(p->ToolEnded);
  EXPECT_EQ(tmp.Read("PUMP.TXT"), kThree);
}

// Every file under folder, by its path below it, with its bytes; a folder
// as its path and "/".
std::map<std::string, std::string> DiskUnder(const std::filesystem::path& folder) {
  std::map<std::string, std::string> found;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string rel = std::filesystem::relative(e.path(), folder).string();
    if (e.is_directory()) found[rel + "/"] = "";
    else found[rel] = ReadFile(e.path());
  }
  return found;
}

// The names of the files kept in memory.
std::vector<std::string> NamesIn(const std::map<std::string, std::string>& files) {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files) names.push_back(name);
  return names;
}

// With the project's file steps kept in memory, a save, a Save As with and
// without the message editor open and a make of a project that holds a data
// logger read, test and write only the memory: the disk, which holds files
// of the same names with other texts, is left as it was, and what the
// memory holds is what the same steps write on disk.
TEST_F(LoggerSaveTest, SavesAndMakesTouchOnlyTheProjectsFileLayer) {
  LoadPump(kTwo);
  // The text a save writes, saved to disk first.
  p->Raise("mnuFileSave_Click");
  const std::string pump = tmp.Read("PUMP.QMX");
  tmp.Put("COPY.TXT", "on the disk\r\n");
  const auto disk = DiskUnder(tmp.dir);
  MemoryFiles mem;
  p->Doc().Files = &mem;
  p->Maker->Files = &mem;
  // The list where the load left it, in memory only.
  mem.Files[tmp.Path("PUMP.TXT")] = "1, Default\r\n5,In memory\r\n";

  // Save: no project file in memory, so no .BAK; the list stays.
  p->Raise("mnuFileSave_Click");
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  std::map<std::string, std::string> expected{
      {tmp.Path("PUMP.QMX"), pump},
      {tmp.Path("PUMP.inf"), LoggerFixture("PUMP.inf")},
      {tmp.Path("PUMP.TXT"), "1, Default\r\n5,In memory\r\n"},
  };
  ASSERT_EQ(NamesIn(mem.Files), NamesIn(expected));
  EXPECT_TRUE(mem.Files == expected);
  // Saved again: the .BAK is the memory's project file.
  p->Raise("mnuFileSave_Click");
  expected[tmp.Path("PUMP.BAK")] = ProjectFiles::NonEmptyLines(pump);
  ASSERT_EQ(NamesIn(mem.Files), NamesIn(expected));
  EXPECT_TRUE(mem.Files == expected);

  // Save As: the memory's list follows the project to the new name, where
  // the disk's file of that name is no file of the memory's.
  SaveAs("moved");
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  EXPECT_EQ(mem.Files[tmp.Path("MOVED.TXT")], "1, Default\r\n5,In memory\r\n");
  EXPECT_EQ(mem.Files[tmp.Path("MOVED.QMX")], pump);
  // With the editor open, the editor writes its list under the new name.
  EditorWith("3", "Pump off");
  SaveAs("copy");
  ASSERT_TRUE(fake.Messages.empty()) << fake.Messages[0].Text;
  EXPECT_EQ(mem.Files[tmp.Path("COPY.TXT")], "1, Default\r\n3,Pump off\r\n5,In memory\r\n");
  EXPECT_EQ(mem.Files[tmp.Path("MOVED.TXT")], "1, Default\r\n5,In memory\r\n");

  // A make: the project file it saves opens again and saves the same bytes.
  const MakeResult made = p->Maker->Run();
  ASSERT_TRUE(made.Ok()) << made.Message;
  int16_t counter = 0;
  LoadResult reopened = ProjectLoader::Load(mem.Files[tmp.Path("COPY.QMX")], false, counter);
  ASSERT_EQ(reopened.Status, LoadStatus::Loaded) << reopened.Message;
  EXPECT_EQ(reopened.Doc->Build_Save_Text() + "\r\n", mem.Files[tmp.Path("COPY.QMX")]);
  EXPECT_EQ(DiskUnder(tmp.dir), disk);

  // The same make on disk writes the same images.
  p->Doc().Files = nullptr;
  p->Maker->Files = nullptr;
  ASSERT_TRUE(p->Maker->Run().Ok());
  for (const char* made : {"COPY.PGM", "COPY.MEM", "COPY.QMX", "COPY.inf"})
    EXPECT_EQ(mem.Files[tmp.Path(made)], tmp.Read(made)) << made;
}

// A make in memory into a folder that is on no disk, as the fuzz target
// makes: it writes its files and the list there.
TEST_F(LoggerSaveTest, AMakeInMemoryNeedsNoFolderOnDisk) {
  LoadPump(kTwo);
  const auto disk = DiskUnder(tmp.dir);
  MemoryFiles mem;
  p->Doc().Files = &mem;
  p->Maker->Files = &mem;
  p->DialogFileName = p->ProjectFileName = "/nonexistent-qmx-folder/PUMP.QMX";
  const MakeResult made = p->Maker->Run();
  ASSERT_TRUE(made.Ok()) << made.Message;
  EXPECT_TRUE(fake.Messages.empty());
  for (const char* name : {"PUMP.QMX", "PUMP.inf", "PUMP.PGM", "PUMP.MEM"})
    EXPECT_TRUE(mem.Files.count(std::string("/nonexistent-qmx-folder/") + name)) << name;
  // The list that the load named is not in memory: a new one is started.
  EXPECT_EQ(mem.Files["/nonexistent-qmx-folder/PUMP.TXT"], "1, Default\r\n");
  EXPECT_EQ(DiskUnder(tmp.dir), disk);
  p->Doc().Files = nullptr;
  p->Maker->Files = nullptr;
}

class FirstSaveTest : public LoggerSaveTest {
 protected:
  // A new project that holds a data logger.
  void SetUp() override {
    LoggerSaveTest::SetUp();
    p->Add_Module_Window(std::make_shared<frmObjQMX70>(), "imgQMX70", "Logger");
    p->ProjectPath.clear();
    ASSERT_EQ(p->TempFileName, tmp.Path("user/program") + "/tempfile.txt");
  }
  void SaveFirst() {
    fake.FileAnswers.push_back(tmp.Path("first"));
    p->Raise("mnuFileSave_Click");
  }
  frmObjQMX70& Logger() { return *dynamic_cast<frmObjQMX70*>(p->colIcons.Item("L0")); }
};

TEST_F(FirstSaveTest, WithAnOpenEditorTheEditorsListIsKept) {
  Logger().Show();
  Logger().cmdMessage_Click();  // no list yet: the Open dialog, cancelled
  frmQMX_MessageEdit& editor = Logger().MessageEditor();
  editor.Ctl("txtMsgNum").SetText("2");
  editor.Ctl("txtMsg").SetText("Pump");
  editor.cmdAdd_Click();
  SaveFirst();
  EXPECT_TRUE(fake.Messages.empty());
  EXPECT_EQ(tmp.Read("FIRST.TXT"), "1, Default\r\n2,Pump\r\n");
  EXPECT_FALSE(editor.Visible);
  EXPECT_EQ(p->TempFileName, tmp.Path("FIRST.TXT"));
}

TEST_F(FirstSaveTest, TheListWrittenBeforeTheSaveIsCarried) {
  Logger().Show();
  Logger().cmdMessage_Click();
  frmQMX_MessageEdit& editor = Logger().MessageEditor();
  editor.AddEntry("4,Low oil");
  ASSERT_TRUE(editor.CmdOK_Click());
  EXPECT_EQ(tmp.Read("user/program/tempfile.txt"), "1, Default\r\n4,Low oil\r\n");
  SaveFirst();
  EXPECT_EQ(tmp.Read("FIRST.TXT"), "1, Default\r\n4,Low oil\r\n");
}

TEST_F(FirstSaveTest, WithoutAnyListANewOneIsStarted) {
  SaveFirst();
  EXPECT_EQ(tmp.Read("FIRST.TXT"), "1, Default\r\n");
  EXPECT_TRUE(tmp.Exists("FIRST.inf"));
  EXPECT_EQ(p->TmpOldFileName, tmp.Path("user/program") + "/tempfile.txt");
}

}  // namespace
}  // namespace qmx::test
