// The names a make declares, checked once before anything is saved or
// written: for every module kind, a name that is empty, holds a blank or is
// not read back by the compiler as one name stops the make with the module,
// the kind of name and the name in the message, and the folder is left as
// it was; two modules that declare one name stop the make at the duplicate
// check. Each case is the project holding every module kind
// (tests/fixtures/projects/all_kinds.qmx) with one line changed, made as
// the headless harness makes it.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "MakeTestSupport.h"
#include "base/text/TextConv.h"
#include "logic/frmObjAlwaysBubble.h"
#include "logic/frmObjLogicSeq.h"
#include "modules/master/frmObjQMX10.h"
#include "modules/textdisplays/frmObjTextDisplay.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "project/DeclaredName.h"
#include "project/MakeObserver.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

class DeclaredNames : public ProjectFolderTest {
 protected:
  // Makes the text (after change, where given) and expects the make to stop
  // with the whole message says before it saves or writes anything: the
  // folder holds the project file as it was, and no box came up.
  void ExpectRefusedBeforeWriting(const std::string& text, const std::string& says,
                                  const std::function<void(Project&)>& change = {}) {
    const Made m = Make(text, false, change);
    EXPECT_EQ(m.Result.Status, MakeStatus::Failed);
    EXPECT_EQ(m.Result.Message, says);
    EXPECT_EQ(m.Files, (std::map<std::string, std::string>{{"P.QMX", text}}));
    EXPECT_TRUE(fake.MessageTexts().empty());
    fake.Messages.clear();
  }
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
    ExpectRefusedBeforeWriting(text, c.says);
  }
}

// One case of each way a declared name can fail to be one symbol of its
// own: each stops the make with a message that names the name, before
// anything is written (the project file stays as it was).
TEST_F(DeclaredNames, EveryWayANameFailsStopsTheMakeNamingIt) {
  const std::string rule = " A symbol can be declared only once: rename one of them and make again.";
  std::string privateSequence = project;
  privateSequence.replace(privateSequence.find(".Name           = Hoist"), 23, ".Name           = A B");
  const std::string repeat = "      Begin Repeat Code\r\n";
  privateSequence.insert(privateSequence.find(repeat) + repeat.size(),
                         "         .Line   = PRIVATE cnt AS UINT\r\n         .Line   = cnt = cnt + 1\r\n");
  struct Case {
    const char* what;
    std::string text;
    std::string says;
    // A change made in the tool after the load (a name no file can bring).
    std::function<void(Project&)> change = {};
  } cases[] = {
      {"a hexadecimal name", WithValue(project, "QMX-710", ".Name", "0X1F"),
       "The master module: its digital input 1 name \"0X1F\" reads as a number, not as a name. Change the "
       "name and make again."},
      {"a kind's fixed word", WithValue(project, "QMX-70", ".MyName", "j1939"),
       "The names \"j1939.STATUS\" of the data logger \"j1939\" and \"J1939.Status\" of the J1939 module are one "
       "symbol to the compiler, letter case aside." + rule},
      {"a runtime word", WithValue(project, "QMX-60", ".Name", "FreeRunningTimer"),
       "The QMX 60 display and the master module's runtime words both declare \"FreeRunningTimer\"." + rule},
      {"another module's word",
       WithValue(WithValue(project, "QMX-21", ".MyName", "Panel"), "QMX-710", ".Name", "Panel.STATUS", 8),
       "The master module and the QMX721 module \"Panel\" both declare \"Panel.STATUS\"." + rule},
      {"a comma", WithValue(project, "QMX-710", ".Name", "A,B"),
       "The master module: its digital input 1 name \"A,B\" holds \",\", which the assembler cannot read in a "
       "name. Change the name and make again."},
      {"a temporary's prefix", WithValue(project, "QMX-750", ".MyName", "LongregA"),
       "The QMX750 module \"LongregA\": its module name \"LongregA\" begins with \"LONGREG\", which the compiler "
       "reads as one of its own temporaries. Change the name and make again."},
      {"a sequence name with a blank", privateSequence,
       "The logic sequence \"A B\": its name \"A B\" holds a space, which a declared name may not hold. Remove "
       "the space and make again."},
      // The loader refuses a control character in a name; an image read in
      // may still bring one.
      {"a control character", project,
       "The master module: its digital input 1 name \"Start[0x00]Btn\" holds the control character [0x00], "
       "which a declared name may not hold. Remove it and make again.",
       [](Project& doc) { dynamic_cast<frmObjQMX10&>(*doc.Master()).DigIn(0).MyName = std::string("Start\0Btn", 9); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.text != project || c.change);
    ExpectRefusedBeforeWriting(c.text, c.says, c.change);
  }
}

// The sequence named name, showing its current bubble when current.
std::string WithSequence(const std::string& text, const std::string& name, bool current);

// A module of a kind whose every symbol begins with the module's name,
// named as one of the compiler's own temporaries ("WREG7", which the name
// registry reserves): no name ending its symbols could be declared, so the
// make refuses the module's name itself, as it refuses any other name with
// a temporary's prefix. Before, the name passed and the first name after
// it was blamed ("its mail output 1 name "Cmd1" makes the symbol
// "WREG7.Cmd1" ..."), or the make went on to fail later.
TEST_F(DeclaredNames, AModuleNamedAsATemporaryIsRefusedByItsOwnName) {
  const std::string temporary = ", which the compiler reads as one of its own temporaries. Change the name and make again.";
  struct Case {
    const char* section;
    const char* key;
    const char* name;
    std::string says;  // the whole message
  } cases[] = {
      {"QMX-750", ".MyName", "WREG7",
       "The QMX750 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\"" + temporary},
      {"QMX-21", ".MyName", "Wreg0",
       "The QMX721 module \"Wreg0\": its module name \"Wreg0\" begins with \"WREG\"" + temporary},
      {"QMX-722", ".MyName", "BREG3",
       "The QMX722 module \"BREG3\": its module name \"BREG3\" begins with \"BREG\"" + temporary},
      {"QMX-725", ".MyName", "LONGREG9",
       "The QMX725 module \"LONGREG9\": its module name \"LONGREG9\" begins with \"LONGREG\"" + temporary},
      {"QMX-741", ".MyName", "WREG7",
       "The QMX741 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\"" + temporary},
      {"QMX-745", ".MyName", "WREG7",
       "The QMX745 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\"" + temporary},
      {"QMX-710 to 710", ".MyName", "WREG7",
       "The master-to-master link module \"WREG7\": its link name \"WREG7\" begins with \"WREG\"" + temporary},
      {"QMX-70", ".MyName", "WREG7",
       "The data logger \"WREG7\": its name \"WREG7\" begins with \"WREG\"" + temporary},
      {"RS232", ".MyName", "WREG7",
       "The RS232 input \"WREG7\": its name \"WREG7\" begins with \"WREG\"" + temporary},
      {"QMX-61", ".MyName", "WREG7",
       "The QMX61 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\"" + temporary},
      {"QMX-62", ".MyName", "WREG7",
       "The QMX62 module \"WREG7\": its module name \"WREG7\" begins with \"WREG\"" + temporary},
      {"GraphicalDisplay", ".MyName", "WREG7",
       "The graphical display module \"WREG7\": its module name \"WREG7\" begins with \"WREG\"" + temporary},
      {"DeviceNet", ".MyName", "WREG7",
       "The DeviceNet module \"WREG7\": its name \"WREG7\" begins with \"WREG\"" + temporary},
      {"LogicSeq", ".Name", "WREG7",
       "The logic sequence \"WREG7\": its name \"WREG7\" begins with \"WREG\"" + temporary},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " named " + c.name);
    // The sequence declares its current-bubble word under its name.
    const std::string text = std::string(c.section) == "LogicSeq" ? WithSequence(project, c.name, true)
                                                                  : WithValue(project, c.section, c.key, c.name);
    ASSERT_NE(text, project);
    ExpectRefusedBeforeWriting(text, c.says);
  }
  // Named so where its symbols do not begin with it, a reserved temporary
  // is the registry's keyword, as before: a text display's name declares
  // nothing.
  const Made display = Make(WithValue(project, "QMX-60", ".MyName", "WREG7"));
  EXPECT_TRUE(display.Result.Ok()) << display.Result.Message;
}

// The text of the project with lines added to the Always code (after its
// DIM of Counter) and to the entry code of the sequence's bubble Key0.
std::string WithCode(const std::string& text, const std::vector<std::string>& always,
                     const std::vector<std::string>& entry = {}) {
  std::string t = text;
  auto insert = [&t](const std::string& after, const std::string& indent, const std::vector<std::string>& lines) {
    std::size_t at = t.find(after);
    EXPECT_NE(at, std::string::npos) << after;
    if (at == std::string::npos) return;
    at += after.size();
    for (const std::string& line : lines) {
      const std::string added = "\r\n" + indent + ".Line  = " + line;
      t.insert(at, added);
      at += added.size();
    }
  };
  insert("      .Line  = DIM Counter AS UINT", "      ", always);
  insert("         .Line   = Boom = 0", "         ", entry);
  return t;
}

// The sequence named name, showing its current bubble when current.
std::string WithSequence(const std::string& text, const std::string& name, bool current) {
  return WithValue(WithValue(text, "LogicSeq", ".Name", name), "LogicSeq", ".CurrentBubbleEnable",
                   current ? "1" : "0");
}

// Every symbol a make declares, from the module windows, the built-ins,
// the allocator and the logic windows' own lines, is compared once. Where
// the compiler refuses a line of logic code itself, its error stands at
// that line; two different declarations of the logic code are its
// "Duplicate Name Declared" at the later line, as is a word of the logic
// code named like any other symbol; every other clash stops the make naming
// both declarers, before anything is written.
TEST_F(DeclaredNames, EveryDeclarationIsComparedOnce) {
  const std::string rule = " A symbol can be declared only once: rename one of them and make again.";
  std::string twoTanks = WithSequence(project, "Tank", true);
  const std::size_t from = twoTanks.find("Begin LogicSeq\r\n");
  const std::size_t to = twoTanks.find("End LogicSeq\r\n", from) + 14;
  std::string second = twoTanks.substr(from, to - from);
  second.replace(second.find("= Tank"), 6, "= TANK");
  twoTanks.insert(to, "\r\n" + second);
  const std::string tank = WithValue(WithValue(WithSequence(project, "Tank", true), "QMX-750", ".MyName", "Tank"),
                                     "QMX-750", ".Name", "CurrentBubble");

  struct Case {
    const char* what;
    std::string text;
    MakeStatus status;
    std::string says;  // the whole message
  } cases[] = {
      // The logic windows' own declarations meet a module's, the code's and
      // each other's.
      {"a master input named like a sequence's entry flag", WithValue(project, "QMX-710", ".Name", "Seq0_Init"),
       MakeStatus::Failed,
       "The master module and the logic sequence \"Hoist\" both declare \"Seq0_Init\"." + rule},
      {"a module's input named like a sequence's current bubble", tank, MakeStatus::Failed,
       "The QMX750 module \"Tank\" and the logic sequence \"Tank\" both declare \"Tank.CurrentBubble\"." + rule},
      {"a DIM of a sequence's entry flag", WithCode(project, {"DIM Seq0_Init AS UINT"}), MakeStatus::Failed,
       "The Always code and the logic sequence \"Hoist\" both declare \"Seq0_Init\"." + rule},
      {"a DIM of a sequence's current bubble", WithCode(WithSequence(project, "Tank", true), {"DIM Tank.CurrentBubble AS UINT"}),
       MakeStatus::Failed,
       "The Always code and the logic sequence \"Tank\" both declare \"Tank.CurrentBubble\"." + rule},
      {"a PRIVATE current bubble", WithCode(WithSequence(project, "Tank", true), {}, {"PRIVATE CurrentBubble AS UINT"}),
       MakeStatus::Failed, "The logic sequence \"Tank\" declares \"Tank.CurrentBubble\" twice." + rule},
      {"two sequences named alike", twoTanks, MakeStatus::Failed,
       "The names \"Tank.CurrentBubble\" of the logic sequence \"Tank\" and \"TANK.CurrentBubble\" of the logic "
       "sequence \"TANK\" are one symbol to the compiler, letter case aside." + rule},
      // The logic code's declarations among themselves: at the later line.
      {"a DIM and a CONST of one name", WithCode(project, {"DIM K AS UINT", "Counter = K"}, {"CONST K = 7"}),
       MakeStatus::CompileError, "Duplicate Name Declared"},
      {"two constants of one name", WithCode(project, {"#DEFINE K 5", "#DEFINE K 6"}), MakeStatus::CompileError,
       "Duplicate Name Declared"},
      {"two strings of one name", WithCode(project, {"STRING S = \"a\""}, {"STRING s = \"b\""}),
       MakeStatus::CompileError, "Duplicate Name Declared"},
      // An EEMEM variable's word comes last in the header, yet the later
      // line of code is the constant's.
      {"an EEMEM variable and a constant", WithCode(project, {"DIM E AS EEMEM"}, {"#DEFINE E 3"}),
       MakeStatus::CompileError, "Duplicate Name Declared"},
      // A word of the logic code named like a module's.
      {"an UNSIGNED INT of a master's word",
       WithCode(WithValue(project, "QMX-710", ".Name", "Ana_1", 8), {"UNSIGNED INT Ana_1 @0200", "Ana_1 = 5"}),
       MakeStatus::CompileError, "Duplicate Name Declared"},
      // The compiler's own refusals stand.
      {"a DIM of a reserved word", WithCode(project, {"DIM EEREAD AS UINT"}), MakeStatus::CompileError,
       "Duplicate Name Declared"},
      {"a DIM of a registered name", WithCode(project, {"DIM Start_Btn AS UINT"}), MakeStatus::CompileError,
       "Duplicate Name Declared"},
      {"a second DIM", WithCode(project, {"DIM Valve AS UINT"}, {"DIM VALVE AS UINT"}), MakeStatus::CompileError,
       "Duplicate Name Declared"},
      // What the compiler lets through: a DIM of a runtime word, a constant
      // named like a built-in word.
      {"a DIM of a runtime word", WithCode(project, {"DIM FreeRunningTimer AS UINT"}), MakeStatus::Failed,
       "The master module's runtime words and the Always code both declare \"FreeRunningTimer\"." + rule},
      {"an EEMEM variable named like a runtime word", WithCode(project, {}, {"DIM freerunningtimer AS EEMEM"}),
       MakeStatus::Failed,
       "The names \"FreeRunningTimer\" of the master module's runtime words and \"freerunningtimer\" of the "
       "logic sequence \"Hoist\" are one symbol to the compiler, letter case aside." + rule},
      {"a constant named like a built-in word", WithCode(project, {"#DEFINE MathTemp 5"}), MakeStatus::Failed,
       "The names \"MathTemp\" of the Always code and \"MATHTEMP\" of the compiler's built-in words are one "
       "symbol to the compiler, letter case aside." + rule},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.text, project);
    const Made m = Make(c.text);
    EXPECT_EQ(m.Result.Status, c.status);
    EXPECT_EQ(m.Result.Message, c.says);
    EXPECT_EQ(m.Files.count("P.PGM") + m.Files.count("P.MEM"), 0u);
    // A refusal before the compile leaves the folder as it was; a compile
    // error keeps the first save.
    if (c.status == MakeStatus::Failed)
      EXPECT_EQ(m.Files, (std::map<std::string, std::string>{{"P.QMX", c.text}}));
    else
      EXPECT_EQ(m.Files.count("P.BAK"), 1u);
    fake.Messages.clear();
  }
}

// The same declaration met again is no second one: a constant of the logic
// code (in the header and in the code, and in every window that includes
// it), a CONST of one value, a word at its own address.
TEST_F(DeclaredNames, TheSameDeclarationMetAgainStillMakes) {
  const std::string same = WithCode(project, {"#DEFINE K 5", "CONST L = 3", "UNSIGNED INT W @0200", "W = K + L"},
                                    {"#define k 0X0005", "CONST L = 3", "unsigned int w @0200", "#DEFINE EEWrite 85"});
  const Made m = Make(same, true);
  EXPECT_TRUE(m.Result.Ok()) << m.Result.Message;
  EXPECT_EQ(m.Files.count("P.MEM"), 1u);
}

// A name is refused where the statement compiler reads it, at the start of
// a line, as a statement word (or the source streams take the line for an
// include or a PRIVATE declaration); the program name, part of the output
// groups' status words, is checked with the other names. Each stops the
// make before anything is written.
TEST_F(DeclaredNames, StatementWordsAndTheProgramNameAreChecked) {
  struct Case {
    std::string text;
    std::string says;
  };
  std::vector<Case> cases;
  for (const char* word : {"#DEFINE", "CONST", "PRIVATE", "#BIT", "#ASM", "DIM", "STRING", "#INCLUDE"})
    cases.push_back({WithValue(project, "QMX-710", ".Name", word, 14),
                     std::string("The master module: its output group 1 name \"") + word +
                         "\" begins a line of code as the statement word \"" + word +
                         "\", not as a name. Change the name and make again."});
  const std::string program = "The master module: its program name \"";
  for (const auto& [name, fault] : std::vector<std::pair<std::string, std::string>>{
           {"A,B", "holds \",\", which the assembler cannot read in a name. Change the name and make again."},
           {"A;B", "holds \";\", which the assembler cannot read in a name. Change the name and make again."},
           {"A=B", "holds \"=\", which the compiler cannot read in a name. Change the name and make again."},
           {"A\"B", "holds \"\"\", which the compiler cannot read in a name. Change the name and make again."},
           {"A\tB", "holds a tab, which a declared name may not hold. Remove the tab and make again."}})
    cases.push_back({WithValue(project, "QMX-710", ".MyName", name), program + TextConv::Shown(name) + "\" " + fault});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    ASSERT_NE(c.text, project);
    const Made m = Make(c.text);
    EXPECT_EQ(m.Result.Status, MakeStatus::Failed);
    EXPECT_EQ(m.Result.Message, c.says);
    EXPECT_EQ(m.Files, (std::map<std::string, std::string>{{"P.QMX", c.text}}));
    fake.Messages.clear();
  }
  // A line end or another control character in the program name never
  // reaches the make from a file: the loader refuses the line. Set on the
  // project in the tool, the make refuses it before anything is written.
  for (const auto& [end, code] :
       std::vector<std::pair<std::string, std::string>>{{"\n", "0A"}, {"\r", "0D"}, {std::string(1, '\0'), "00"}}) {
    SCOPED_TRACE(code);
    const Made m = Make(project, false, [&](Project& doc) {
      auto* master = dynamic_cast<frmObjQMX10*>(doc.Master());
      ASSERT_NE(master, nullptr);
      master->ProgramName = "A" + end + "B";
    });
    EXPECT_EQ(m.Result.Status, MakeStatus::Failed);
    EXPECT_EQ(m.Result.Message, program + "A[0x" + code + "]B\" holds the control character [0x" + code +
                                    "], which a declared name may not hold. Remove it and make again.");
    EXPECT_EQ(m.Files, (std::map<std::string, std::string>{{"P.QMX", project}}));
    fake.Messages.clear();
  }
  // Blanks and operators, which the status words leave out, and a name
  // that would be a statement word alone stand in the program name.
  for (const char* name : {"Pump Line (2)", "CONST", ""}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Make(WithValue(project, "QMX-710", ".MyName", name)).Result.Ok());
  }
}

// A type-707 project declares its first three digital inputs as words when
// they count pulses: their names are checked as every other declared name,
// in every symbol they make; an input that declares nothing is not.
TEST_F(DeclaredNames, ADigitalInputOfAType707ProjectIsCheckedWhereItIsDeclared) {
  const std::string engine = ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / "j1939/engine_707.qmx");
  auto withInput = [&](int index, const std::string& name, int type) {
    std::string t = engine;
    const std::string after = "   .Project   = 7\r\n";
    t.insert(t.find(after) + after.size(), "    Begin Digital Input\r\n        .Index    = " + std::to_string(index) +
                                               "\r\n        .Name     = " + name +
                                               "\r\n        .InputType          = " + std::to_string(type) +
                                               "\r\n    End Digital Input\r\n");
    return t;
  };
  const std::string input = "The master module: its digital input ";
  const struct {
    std::string text;
    std::string says;
  } refused[] = {
      {withInput(0, "Rpm\tA", 1),
       input + "1 name \"Rpm[0x09]A\" holds a tab, which a declared name may not hold. Remove the tab and make again."},
      {withInput(1, "Rpm-A", 1),
       input + "2 name \"Rpm-A\" holds \"-\", which the compiler cannot read in a name. Change the name and make "
               "again."},
      {withInput(2, "250", 2), input + "3 name \"250\" reads as a number, not as a name. Change the name and make again."},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(c.says);
    const Made m = Make(c.text);
    EXPECT_EQ(m.Result.Status, MakeStatus::Failed);
    EXPECT_EQ(m.Result.Message, c.says);
    EXPECT_EQ(m.Files, (std::map<std::string, std::string>{{"P.QMX", c.text}}));
    fake.Messages.clear();
  }
  // A pulse input declares its words; a fourth input of a 707 declares
  // nothing, whatever its name.
  Made m = Make(withInput(0, "Rpm_A", 1), true);
  ASSERT_TRUE(m.Result.Ok()) << m.Result.Message;
  EXPECT_NE(m.Files.at("P.HDR").find("Unsigned Int Rpm_A.RealRPM @"), std::string::npos);
  m = Make(withInput(3, "Not-Declared", 0), true);
  EXPECT_TRUE(m.Result.Ok()) << m.Result.Message;
  EXPECT_EQ(m.Files.at("P.HDR").find("Not-Declared"), std::string::npos);
}

// A name that only ends a qualified symbol is judged in that symbol: the
// byte "1" of the message "EngTemp" declares EngTemp.1, which the code
// reads as one name. Each project makes and its code writes the qualified
// word.
TEST_F(DeclaredNames, ANameIsJudgedInTheSymbolsItMakes) {
  struct Case {
    std::string text;
    std::string word;  // the qualified word the code writes
  } cases[] = {
      {WithValue(project, "QMX-80", ".DataName0", "1"), "EngTemp.1"},
      {WithValue(project, "QMX-80", ".DataName0", "5S"), "EngTemp.5S"},
      {WithValue(project, "QMX-80", ".DataName0", "SV"), "EngTemp.SV"},
      {WithValue(project, "QMX-80", ".DataName0", "10MS"), "EngTemp.10MS"},
      {WithValue(project, "QMX-80", ".Name", "5S"), "5S.Temp"},
      {WithValue(project, "DeviceNet", ".Consume0", "1"), "DNet.1"},
      {WithValue(project, "QMX-710 to 710", ".SendName0", "10MS"), "Link1.10MS"},
      {WithValue(project, "QMX-70", ".VariableName0", "SV"), "Trend1.SV"},
      {WithValue(project, "QMX-750", ".MailInput0", "1"), "Mixed750.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    ASSERT_NE(c.text, project);
    const Made m = Make(WithCode(c.text, {c.word + " = 5"}), true);
    ASSERT_TRUE(m.Result.Ok()) << m.Result.Message;
    EXPECT_EQ(m.Files.count("P.MEM"), 1u);
    const std::string& assembly = m.Files.at("P.ASM");
    EXPECT_NE(assembly.find("\r\n    MOVI " + TextConv::UCase(c.word) + ",#5\r\n"), std::string::npos);
  }
  // A bit of the QMX61 under its module's name.
  const Made bit = Make(WithValue(project, "QMX-61", ".Name", "5S"));
  EXPECT_TRUE(bit.Result.Ok()) << bit.Result.Message;
  // A name that stands alone as well is judged alone too; one whose
  // qualified symbol reads as a number is refused there.
  Made m = Make(WithValue(project, "QMX-21", ".Name", "5S"));
  EXPECT_EQ(m.Result.Message,
            "The QMX721 module \"Dig21\": its input 1 name \"5S\" reads as a number, not as a name. Change the name "
            "and make again.");
  m = Make(WithValue(WithValue(project, "QMX-80", ".Name", "1"), "QMX-80", ".DataName0", "5S"));
  EXPECT_EQ(m.Result.Message,
            "The J1939 module \"J1939\": its message 1 byte 1 name \"5S\" makes the symbol \"1.5S\", which reads as a "
            "number, not as a name. Change the name and make again.");
}

// A file whose master section stands after other sections is made as the
// same file with the master's section moved to the front: the master's
// block is the image's first, the sections before it are read in the
// project type its section gives, and the saved file begins with it.
TEST_F(DeclaredNames, TheMastersSectionComesFirstWhateverTheFileOrder) {
  // The section from "Begin <section>" up to the next section line, cut
  // out of text and put where the line "Begin <before>" stands.
  auto moved = [](const std::string& text, const std::string& section, const std::string& before) {
    const std::size_t from = text.find("\r\nBegin " + section + "\r\n") + 2;
    const std::size_t to = text.find("\r\nBegin ", from) + 2;
    const std::string block = text.substr(from, to - from);
    std::string t = text;
    t.erase(from, to - from);
    return t.insert(t.find("\r\nBegin " + before + "\r\n") + 2, block);
  };
  std::string type10 = project;  // no project-type line: a type-10 project
  type10.erase(type10.find("   .Project   = 101\r\n"), 21);
  for (const auto& [shuffled, what] :
       {std::pair{moved(project, "QMX-60", "QMX-710"), "a text display before the master"},
        std::pair{moved(project, "LogicSeq", "QMX-710"), "a logic sequence before the master and the Always code"},
        std::pair{moved(type10, "QMX-80", "QMX-710"), "the J1939 module of a type-10 project before the master"}}) {
    SCOPED_TRACE(what);
    const std::size_t first = shuffled.find("\r\nBegin ") + 8;  // the first section's name
    const std::string masterFirst =
        moved(shuffled, "QMX-710", shuffled.substr(first, shuffled.find("\r\n", first) - first));
    ASSERT_EQ(masterFirst.find("Save Format v.3.0\r\n\r\nBegin QMX-710\r\n"), 0u);
    Made a = Make(masterFirst);
    Made b = Make(shuffled);
    ASSERT_TRUE(a.Result.Ok()) << a.Result.Message;
    ASSERT_TRUE(b.Result.Ok()) << b.Result.Message;
    ASSERT_EQ(a.Files.count("P.MEM"), 1u);
    // Everything but the backup (the file as it was) is the same: the
    // images and the saved project, which begins with the master.
    a.Files.erase("P.BAK");
    b.Files.erase("P.BAK");
    for (const auto& [name, bytes] : a.Files) EXPECT_TRUE(b.Files[name] == bytes) << name;
    EXPECT_EQ(b.Files.size(), a.Files.size());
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

// A logic sequence's refused name opens the sequence's window with its name
// box selected.
TEST_F(DeclaredNamesInTheTool, ARefusedSequenceNameOpensItsWindow) {
  Start();
  std::string text = Fixture("all_kinds.qmx");
  text.replace(text.find(".Name           = Hoist"), 23, ".Name           = A B");
  const std::string repeat = "      Begin Repeat Code\r\n";
  text.insert(text.find(repeat) + repeat.size(), "         .Line   = PRIVATE cnt AS UINT\r\n");
  Load(Put("P.QMX", text));
  fake.Messages.clear();
  const MakeResult r = p->Maker->Run();
  EXPECT_EQ(r.Status, MakeStatus::Failed);
  EXPECT_EQ(r.Message.rfind("The logic sequence \"A B\": its name \"A B\" holds a space", 0), 0u) << r.Message;
  ModuleWindow* sequence = nullptr;
  for (const auto& e : p->colIcons)
    if (e.Window->Kind == ModuleKind::LogicSeq) sequence = e.Window.get();
  ASSERT_NE(sequence, nullptr);
  EXPECT_TRUE(sequence->Visible);
  EXPECT_EQ(sequence->Focus(), &sequence->Ctl("txtName"));
  EXPECT_EQ(sequence->Ctl("txtName").SelLength, 3);
  EXPECT_EQ(ReadFile(dir / "P.QMX"), text);
}

// The compiler's own refusal of a DIM of a reserved word stands, at its
// line: the Always window opens with the statement selected, and no image
// is written.
TEST_F(DeclaredNamesInTheTool, ADimOfAReservedWordOpensTheAlwaysWindowOnItsLine) {
  Start();
  Load(Put("P.QMX", WithCode(Fixture("all_kinds.qmx"), {"DIM EEREAD AS UINT"})));
  fake.Messages.clear();
  const MakeResult r = p->Maker->Run();
  EXPECT_EQ(r.Status, MakeStatus::CompileError);
  EXPECT_EQ(r.Message, "Duplicate Name Declared");
  auto* always = dynamic_cast<frmObjAlwaysBubble*>(p->colIcons.Item("Always"));
  ASSERT_NE(always, nullptr);
  EXPECT_TRUE(always->Visible);
  EXPECT_EQ(always->txtAlways.Text(), always->AlwaysCode);
  EXPECT_EQ(always->AlwaysCode.substr(static_cast<std::size_t>(always->txtAlways.SelStart),
                                      static_cast<std::size_t>(always->txtAlways.SelLength)),
            "DIM EEREAD AS UINT\r\n");
  EXPECT_TRUE(fake.MessageTexts().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "P.PGM"));
  EXPECT_FALSE(std::filesystem::exists(dir / "P.MEM"));
}

// A DIM in the Always code and a CONST of the same name in a bubble: the
// compile stops at the later line, and the bubble's editor opens with that
// statement selected in its entry code.
TEST_F(DeclaredNamesInTheTool, TwoDeclarationsOfTheLogicCodeStopAtTheLaterLine) {
  Start();
  Load(Put("P.QMX", WithCode(Fixture("all_kinds.qmx"), {"DIM K AS UINT"}, {"CONST K = 7", "Boom = K"})));
  fake.Messages.clear();
  const MakeResult r = p->Maker->Run();
  EXPECT_EQ(r.Status, MakeStatus::CompileError);
  EXPECT_EQ(r.Message, "Duplicate Name Declared");
  frmObjLogicSeq* sequence = nullptr;
  for (const auto& e : p->colIcons)
    if (e.Window->Kind == ModuleKind::LogicSeq) sequence = dynamic_cast<frmObjLogicSeq*>(e.Window.get());
  ASSERT_NE(sequence, nullptr);
  EXPECT_TRUE(sequence->Visible);
  const auto& e = sequence->LastError;
  EXPECT_EQ(e.Box, frmObjLogicSeq::ErrorBox::EntryCode);
  EXPECT_EQ(e.BubbleKey, "Key0");
  const std::string& code = sequence->ClassPointer->BubbleList.Item("Key0")->BubbleEntryCode;
  EXPECT_EQ(code.substr(static_cast<std::size_t>(e.SelStart), static_cast<std::size_t>(e.SelLength)),
            "CONST K = 7\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "P.MEM"));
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
      // Hexadecimal texts in every form the solvers read, and one too long
      // for them (a syntax error where it stands).
      {"0X1F", NameFault::Number},     {"0x1f", NameFault::Number},   {"0X", NameFault::Number},
      {"0X12345", NameFault::Number},  {"0XG1", NameFault::None},     {"0X1F.Speed", NameFault::None},
      // What the assembler splits on.
      {"A,B", NameFault::Assembler},   {"A;B", NameFault::Assembler}, {"A:B", NameFault::Assembler},
      // Temporaries: the reserved ones are the registry's keywords.
      {"LongregA", NameFault::Temporary}, {"wreg7x", NameFault::Temporary}, {"BREG10", NameFault::Temporary},
      {"WREG0", NameFault::None},      {"MyWREG", NameFault::None},
      {"And", NameFault::Operator},    {"not", NameFault::Operator},  {"Andy", NameFault::None},
      {"A\x01" "B", NameFault::Control}, {"A\nB", NameFault::Control}, {"A\x7F", NameFault::Control},
      // A statement word at the start of a line; the words the statement
      // compiler takes only after an assignment's test are names there.
      {"#DEFINE", NameFault::Statement}, {"Const", NameFault::Statement}, {"private", NameFault::Statement},
      {"#include", NameFault::Statement}, {"#Asm", NameFault::Statement}, {"Dim", NameFault::Statement},
      {"Unsigned", NameFault::None},   {"Attribute", NameFault::None}, {"ElseIf", NameFault::None},
  };
  for (const Case& c : cases) EXPECT_EQ(FindNameFault(c.name).What, c.fault) << c.name;
  // A module name begins longer names: an operator word is no fault there.
  EXPECT_EQ(FindNameFault("Or", true).What, NameFault::None);
  EXPECT_EQ(FindNameFault("Const", true).What, NameFault::None);
  EXPECT_EQ(FindNameFault("LongregA", true).What, NameFault::Temporary);
  // A reserved temporary begins no longer name: it stays the registry's
  // keyword alone, and is a fault as a module name.
  EXPECT_EQ(FindNameFault("WREG7", true).What, NameFault::Temporary);
  EXPECT_EQ(FindNameFault("breg0", true).Word, "BREG");
  EXPECT_EQ(std::string(1, FindNameFault("A;B").Character), ";");
}

}  // namespace
}  // namespace qmx::test
