// A make that stops at a field of a channel record its memory record cannot
// hold names the record, the record's name where it has one, the module the
// record belongs to (the master and a mixed I/O module both hold an "Output
// group 2") and the field, and ends as the make's other refusals do, saying
// what to do. Before, "Output group 2: .CurrentP gives the memory word
// 70000, which lies outside -32768 to 65535" named no module. A value a
// file holds (an output group's gains, which the load leaves to the make)
// and one set in the tool stop alike, before any image is written.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "MakeTestSupport.h"
#include "modules/expansion/frmObjQMX750.h"
#include "modules/master/frmObjQMX10.h"
#include "project/MakeObserver.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

frmObjQMX10& Master(Project& doc) { return *dynamic_cast<frmObjQMX10*>(doc.Master()); }

frmObjQMX750& Mixed(Project& doc) {
  for (const auto& entry : doc.colIcons)
    if (auto* m = dynamic_cast<frmObjQMX750*>(entry.Window.get())) return *m;
  throw std::runtime_error("the project holds no QMX750 module");
}

using RecordRefusals = ProjectFolderTest;

TEST_F(RecordRefusals, EveryRefusalOfARecordFieldNamesItsModuleAndSaysWhatToDo) {
  ASSERT_TRUE(Make(project).Result.Ok());
  const std::string outside = ", which lies outside -32768 to 65535: change it, then make the project again.";
  const std::string mixed = " of the QMX750 module \"Mixed750\": ";
  struct Case {
    std::string text;
    std::function<void(Project&)> change;
    std::string says;
  } cases[] = {
      // The master's group 1 is named "Boom", its group 2 has no name.
      {WithValue(project, "QMX-710", ".CurrentP", "70000", 0), {},
       "Output group 1 (Boom) of the master module: .CurrentP gives the memory word 70000" + outside},
      {WithValue(project, "QMX-710", ".ProcessITime", "700000", 1), {},
       "Output group 2 of the master module: .ProcessITime gives the memory word 70000" + outside},
      // The mixed I/O module's group 2, with and without a name.
      {WithValue(project, "QMX-750", ".CurrentP", "70000", 1), {},
       "Output group 2" + mixed + ".CurrentP gives the memory word 70000" + outside},
      {WithValue(WithValue(project, "QMX-750", ".Name", "Valve", 15), "QMX-750", ".CurrentI", "-40000", 1), {},
       "Output group 2 (Valve)" + mixed + ".CurrentI gives the memory word -40000" + outside},
      // Fields set in the tool: a transfer function's point, an input's
      // range code and gain.
      {project, [](Project& doc) { Master(doc).IOFx(0).ypoint[0] = 7000; },
       "Input output function 1 of the master module: .Y0 gives the memory word 71610" + outside},
      {project, [](Project& doc) { Master(doc).UniIn(0).VoltageRange = 9; },
       "Universal input 1 of the master module: the input range code 9 of .VoltageRange cannot be stored: change "
       "it, then make the project again."},
      {project, [](Project& doc) { Mixed(doc).AnaIn(1).Gain = 1.79769313486231e308; },
       "Analog input 2" + mixed +
           ".Gain \"1.79769313486231E+308\" cannot be written in 8 characters that read back within 0.1 %: change it, then make "
           "the project again."},
      // A field of the master itself.
      {project, [](Project& doc) { Master(doc).SendPass = "ok\xF0"; },
       "The send password of the master module holds a character (code 240) that the controller cannot store. "
       "Change the password and make again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const Made m = Make(c.text, false, c.change);
    EXPECT_EQ(m.Result.Status, MakeStatus::Failed);
    EXPECT_EQ(m.Result.Message, c.says);
    // No image is written.
    for (const auto& [name, bytes] : m.Files)
      EXPECT_FALSE(name.ends_with(".MEM") || name.ends_with(".PGM")) << name;
    fake.Messages.clear();
  }
}

}  // namespace
}  // namespace qmx::test
