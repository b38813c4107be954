// The names a make declares, checked once before anything is saved or
// written: for every module kind, a name that is empty, holds a blank or is
// not read back by the compiler as one name stops the make with the module,
// the kind of name and the name in the message, and the folder is left as
// it was; two modules that declare one name stop the make at the duplicate
// check. Each case is the project holding every module kind
// (tests/fixtures/projects/all_kinds.qmx) with one line changed, made as
// the headless harness makes it.
#include <gtest/gtest.h>

#include <map>

#include "MakeTestSupport.h"
#include "modules/textdisplays/frmObjTextDisplay.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "project/DeclaredName.h"
#include "project/MakeObserver.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

// text with the value of the first line keyed key after the line
// "Begin <section>" (the occurrence-th such line, counting from 0) set to
// value; fails the test when there is no such line.
std::string WithValue(const std::string& text, const std::string& section, const std::string& key,
                      const std::string& value, int occurrence = 0) {
  std::size_t at = text.find("\r\nBegin " + section + "\r\n");
  EXPECT_NE(at, std::string::npos) << section;
  if (at == std::string::npos) return text;
  for (;;) {
    const std::size_t begin = text.find("\r\n", at) + 2;
    const std::size_t end = text.find("\r\n", begin);
    if (end == std::string::npos) break;
    const std::string line = text.substr(begin, end - begin);
    const std::size_t first = line.find_first_not_of(' ');
    if (line.rfind("End " + section, 0) == 0) break;
    if (first != std::string::npos && line.compare(first, key.size(), key) == 0 &&
        (line[first + key.size()] == ' ' || line[first + key.size()] == '=') && occurrence-- == 0) {
      const std::size_t eq = line.find('=');
      std::string changed = line.substr(0, eq + 1) + (value.empty() ? "" : " " + value);
      return text.substr(0, begin) + changed + text.substr(end);
    }
    at = end;
  }
  ADD_FAILURE() << "no line " << key << " in " << section;
  return text;
}

class DeclaredNames : public FolderTest {
 protected:
  struct Made {
    MakeResult Result;
    std::map<std::string, std::string> Files;  // the folder afterwards
  };
  // Writes text as P.QMX in a folder of its own, loads and makes it.
  Made Make(const std::string& text) {
    const std::filesystem::path where = dir / ("case" + std::to_string(++cases_));
    std::filesystem::create_directories(where);
    WriteBytes(where / "P.QMX", text);
    Project doc;
    const LoadResult loaded = ProjectLoader::Open(doc, (where / "P.QMX").string());
    EXPECT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Message;
    MakeObserver quiet;
    MakeDriver maker(doc, quiet);
    maker.Now = [] { return StampTime(); };
    Made m{maker.Run(), {}};
    m.Files = Files(where);
    return m;
  }
  int cases_ = 0;
  const std::string project = Fixture("all_kinds.qmx");
};

TEST_F(DeclaredNames, EveryKindOfNameIsCheckedBeforeAnythingIsWritten) {
  // The project as it stands makes.
  ASSERT_TRUE(Make(project).Result.Ok());
  fake.Messages.clear();

  struct Case {
    const char* section;
    const char* key;
    std::string value;
    std::string says;  // the whole message
    int occurrence = 0;
  } cases[] = {
      // The master's channels (an empty channel name declares nothing).
      {"QMX-710", ".Name", "Start Btn",
       "The master module: its digital input 1 name \"Start Btn\" holds a space, which a declared name "
       "may not hold. Remove the space and make again."},
      {"QMX-710", ".Name", "Start-Btn",
       "The master module: its digital input 1 name \"Start-Btn\" holds \"-\", which the compiler cannot "
       "read in a name. Change the name and make again."},
      {"QMX-710", ".Name", "Boom(1)",
       "The master module: its output group 1 name \"Boom(1)\" holds \"(\", which the compiler cannot "
       "read in a name. Change the name and make again.",
       14},
      {"QMX-710", ".Name", "250",
       "The master module: its digital input 1 name \"250\" reads as a number, not as a name. Change the "
       "name and make again."},
      // Text display screens.
      {"QMX-60", ".Name", "My-Scr",
       "The QMX 60 display: its screen 1 name \"My-Scr\" holds \"-\", which the compiler cannot read in a "
       "name. Change the name and make again."},
      {"QMX-60", ".Name", "Low Oil",
       "The QMX 60 display: its screen 1 name \"Low Oil\" holds a space, which a declared name may not "
       "hold. Remove the space and make again."},
      {"QMX-60", ".Name", "",
       "The QMX 60 display: its screen 1 name is empty, which a declared name may not be. Give it a name "
       "and make again."},
      // The data logger.
      {"QMX-70", ".MyName", "",
       "A data logger: its name is empty, and every name the module declares begins with it. "
       "Give it a name and make again."},
      {"QMX-70", ".MyName", "Log 1",
       "The data logger \"Log 1\": its name \"Log 1\" holds a space, which a declared name may not hold. "
       "Remove the space and make again."},
      {"QMX-70", ".Name", "Trend 1",
       "The data logger \"Logger\": its allocation 1 name \"Trend 1\" holds a space, which a declared name "
       "may not hold. Remove the space and make again."},
      {"QMX-70", ".VariableName0", "Oil Temp",
       "The data logger \"Logger\": its allocation 1 variable 1 name \"Oil Temp\" holds a space, which a "
       "declared name may not hold. Remove the space and make again."},
      {"QMX-70", ".VariableName2", "Oil*Temp",
       "The data logger \"Logger\": its allocation 1 variable 3 name \"Oil*Temp\" holds \"*\", which the "
       "compiler cannot read in a name. Change the name and make again."},
      // J1939 messages and their bytes.
      {"QMX-80", ".Name", "Eng Temp",
       "The J1939 module \"J1939\": its message 1 name \"Eng Temp\" holds a space, which a declared name "
       "may not hold. Remove the space and make again."},
      {"QMX-80", ".Name", "",
       "The J1939 module \"J1939\": its message 1 name is empty, which a declared name may not be. Give "
       "it a name and make again."},
      {"QMX-80", ".DataName0", "Te mp",
       "The J1939 module \"J1939\": its message 1 byte 1 name \"Te mp\" holds a space, which a declared "
       "name may not hold. Remove the space and make again."},
      {"QMX-80", ".DataName0", "Temp<C",
       "The J1939 module \"J1939\": its message 1 byte 1 name \"Temp<C\" holds \"<\", which the compiler "
       "cannot read in a name. Change the name and make again."},
      // The RS232 input.
      {"RS232", ".MyName", "RS 232",
       "The RS232 input \"RS 232\": its name \"RS 232\" holds a space, which a declared name may not "
       "hold. Remove the space and make again."},
      {"RS232", ".MyName", "",
       "An RS232 input: its name is empty, and every name the module declares begins with it. Give "
       "it a name and make again."},
      // The QMX61 display, the QMX62 pendant and the graphical display.
      {"QMX-61", ".MyName", "",
       "A QMX61 module: its module name is empty, and every name the module declares begins with it. "
       "Give it a name and make again."},
      {"QMX-61", ".Name", "Input 1A",
       "The QMX61 module \"Pendant61\": its input 1 name \"Input 1A\" holds a space, which a declared name "
       "may not hold. Remove the space and make again."},
      {"QMX-62", ".MyName", "Pendant 62",
       "The QMX62 module \"Pendant 62\": its module name \"Pendant 62\" holds a space, which a declared "
       "name may not hold. Remove the space and make again."},
      {"QMX-62", ".MyName", "",
       "A QMX62 module: its module name is empty, and every name the module declares begins with it. "
       "Give it a name and make again."},
      {"GraphicalDisplay", ".Name", "",
       "The graphical display module \"GraphicalDisplay\": its screen 1 name is empty, which a declared "
       "name may not be. Give it a name and make again."},
      {"GraphicalDisplay", ".Name", "Over view",
       "The graphical display module \"GraphicalDisplay\": its screen 1 name \"Over view\" holds a space, "
       "which a declared name may not hold. Remove the space and make again."},
      {"GraphicalDisplay", ".MyName", "Graph/Disp",
       "The graphical display module \"Graph/Disp\": its module name \"Graph/Disp\" holds \"/\", which the "
       "compiler cannot read in a name. Change the name and make again."},
      // The DeviceNet module.
      {"DeviceNet", ".MyName", "",
       "A DeviceNet module: its name is empty, and every name the module declares begins with it. "
       "Give it a name and make again."},
      {"DeviceNet", ".Consume2", "a b",
       "The DeviceNet module \"DNet\": its consume byte 3 name \"a b\" holds a space, which a declared "
       "name may not hold. Remove the space and make again."},
      {"DeviceNet", ".Produce0", "Out=1",
       "The DeviceNet module \"DNet\": its produce byte 1 name \"Out=1\" holds \"=\", which the compiler "
       "cannot read in a name. Change the name and make again."},
      // The expansion modules.
      {"QMX-710 to 710", ".MyName", "",
       "A master-to-master link module: its link name is empty, and every name the module declares begins with "
       "it. Give it a name and make again."},
      {"QMX-710 to 710", ".ReceiveName1", "Speed>0",
       "The master-to-master link module \"Link1\": its receive word 2 name \"Speed>0\" holds \">\", which the "
       "compiler cannot read in a name. Change the name and make again."},
      {"QMX-21", ".MyName", "Dig 21",
       "The QMX721 module \"Dig 21\": its module name \"Dig 21\" holds a space, which a declared name may "
       "not hold. Remove the space and make again."},
      {"QMX-21", ".Name", "721Dig+1",
       "The QMX721 module \"Dig21\": its input 1 name \"721Dig+1\" holds \"+\", which the compiler cannot "
       "read in a name. Change the name and make again."},
      {"QMX-722", ".MyName", "",
       "A QMX722 module: its module name is empty, and every name the module declares begins with it. "
       "Give it a name and make again."},
      {"QMX-725", ".Name", "In 1",
       "The QMX725 module \"Dig725\": its input 1 name \"In 1\" holds a space, which a declared name may "
       "not hold. Remove the space and make again."},
      {"QMX-741", ".Name", "Work Light",
       "The QMX741 module \"Out741\": its output 1 name \"Work Light\" holds a space, which a declared name "
       "may not hold. Remove the space and make again."},
      {"QMX-745", ".MyName", "Out(745",
       "The QMX745 module \"Out(745\": its module name \"Out(745\" holds \"(\", which the compiler cannot "
       "read in a name. Change the name and make again."},
      {"QMX-750", ".MyName", "",
       "A QMX750 module: its module name is empty, and every name the module declares begins with it. "
       "Give it a name and make again."},
      {"QMX-750", ".MailInput1", "Tank 2",
       "The QMX750 module \"Mixed750\": its mail input 2 name \"Tank 2\" holds a space, which a declared "
       "name may not hold. Remove the space and make again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + c.key + " = \"" + c.value + "\"");
    const std::string text = WithValue(project, c.section, c.key, c.value, c.occurrence);
    ASSERT_NE(text, project);
    const Made m = Make(text);
    EXPECT_EQ(m.Result.Status, MakeStatus::Failed);
    EXPECT_EQ(m.Result.Message, c.says);
    // Nothing is saved and no image is written: the folder holds the
    // project file as it was.
    EXPECT_EQ(m.Files, (std::map<std::string, std::string>{{"P.QMX", text}}));
    EXPECT_TRUE(fake.MessageTexts().empty());
    fake.Messages.clear();
  }
}

// A name that no declaration holds is not checked: the text displays
// declare their words under their kind word, the master under the channel
// names, the application simulator nothing.
TEST_F(DeclaredNames, NamesNoDeclarationHoldsAreNotChecked) {
  std::string text = WithValue(project, "QMX-60", ".MyName", "QMX 60");
  text = WithValue(text, "QMX-65", ".MyName", "My-65");
  text = WithValue(text, "QMX-99", ".MyName", "QMX 99");
  text = WithValue(text, "QMX-710", ".Name", "", 0);
  // A byte beyond the message's data length is not declared.
  text = WithValue(text, "QMX-80", ".DataName3", "Not Sent");
  const Made m = Make(text);
  EXPECT_TRUE(m.Result.Ok()) << m.Result.Message;
  EXPECT_EQ(m.Files.count("P.MEM"), 1u);
}

// Two modules whose declarations give one name: the QMX62 pendant and the
// graphical display declare their words under their names, as the QMX61
// does, so either named like the QMX61 stops the make at the duplicate
// check (the project is saved, no image is written).
TEST_F(DeclaredNames, DisplaysNamedAlikeStopAtTheDuplicateCheck) {
  for (const char* section : {"QMX-62", "GraphicalDisplay"}) {
    SCOPED_TRACE(section);
    const Made m = Make(WithValue(project, section, ".MyName", "Pendant61"));
    EXPECT_EQ(m.Result.Status, MakeStatus::DuplicateName);
    EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"Pendant61 is a duplicate Name"}));
    EXPECT_EQ(m.Files.count("P.MEM"), 0u);
    EXPECT_EQ(m.Files.count("P.PGM"), 0u);
    fake.Messages.clear();
  }
  // In letter case only, and against the graphical display too.
  const std::string both = WithValue(WithValue(project, "QMX-62", ".MyName", "Panel"), "GraphicalDisplay",
                                     ".MyName", "PANEL");
  const Made m = Make(both);
  EXPECT_EQ(m.Result.Status, MakeStatus::DuplicateName);
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{"Panel is a duplicate Name"}));
}

// In the tool the refusal opens where the name is typed: the screen's
// editor with its name selected. Nothing is saved.
class DeclaredNamesInTheTool : public ProjectTest {};

TEST_F(DeclaredNamesInTheTool, ARefusedScreenNameOpensItsEditor) {
  Start();
  const std::string text = WithValue(Fixture("all_kinds.qmx"), "QMX-60", ".Name", "My-Scr");
  Load(Put("P.QMX", text));
  ASSERT_EQ(p->DialogFileName, Path("P.QMX"));
  fake.Messages.clear();
  const MakeResult r = p->Maker->Run();
  EXPECT_EQ(r.Status, MakeStatus::Failed);
  EXPECT_NE(r.Message.find("its screen 1 name \"My-Scr\" holds \"-\""), std::string::npos) << r.Message;
  frmObjTextDisplay* display = nullptr;
  for (const auto& e : p->colIcons)
    if (e.Window->Kind == ModuleKind::QMX60) display = dynamic_cast<frmObjTextDisplay*>(e.Window.get());
  ASSERT_NE(display, nullptr);
  frmScreenSetup* editor = display->Screen(0).FormPointer;
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->Visible);
  EXPECT_EQ(editor->Focus(), &editor->Ctl("txtName"));
  EXPECT_EQ(editor->Ctl("txtName").SelLength, 6);
  std::vector<std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(dir))
    if (f.is_regular_file()) files.push_back(f.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"P.QMX"});
  EXPECT_EQ(ReadFile(dir / "P.QMX"), text);
}

// The rule of one name, as the compiler reads a name.
TEST(NameFault, FollowsTheCompilersReadingOfAName) {
  struct Case {
    const char* name;
    NameFault::Kind fault;
  } cases[] = {
      {"Pump", NameFault::None},       {"721Dig_1", NameFault::None}, {"Disp1.V9", NameFault::None},
      {"Temp!", NameFault::None},      {"", NameFault::Empty},        {"a b", NameFault::Space},
      {"a\tb", NameFault::Tab},        {"My-Scr", NameFault::Unreadable}, {"a'b", NameFault::Unreadable},
      {"x<y", NameFault::Unreadable},  {"\"", NameFault::Unreadable}, {"250", NameFault::Number},
      {"5S", NameFault::Number},       {"10ms", NameFault::Number},   {"1.5s", NameFault::Number},  {"1.5", NameFault::None},
  };
  for (const Case& c : cases) EXPECT_EQ(FindNameFault(c.name).What, c.fault) << c.name;
}

}  // namespace
}  // namespace qmx::test
