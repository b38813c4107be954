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

// text with the value of the occurrence-th line keyed key (counting from 0)
// inside the section "Begin <section>" set to value.
std::string Set(const std::string& text, const std::string& section, const std::string& key, int occurrence,
                const std::string& value) {
  const std::size_t from = text.find("\r\nBegin " + section + "\r\n");
  const std::size_t to = text.find("\r\nEnd " + section + "\r\n", from);
  std::size_t at = from;
  for (int n = 0; at != std::string::npos && at < to; ++n) {
    at = text.find(" " + key + " ", at + 1);
    if (at == std::string::npos || at > to) break;
    if (n < occurrence) continue;
    const std::size_t eq = text.find('=', at), end = text.find("\r\n", at);
    return text.substr(0, eq + 1) + " " + value + text.substr(end);
  }
  ADD_FAILURE() << "no line " << key << " in " << section;
  return text;
}

frmObjQMX10& Master(Project& doc) { return *dynamic_cast<frmObjQMX10*>(doc.Master()); }

frmObjQMX750& Mixed(Project& doc) {
  for (const auto& entry : doc.colIcons)
    if (auto* m = dynamic_cast<frmObjQMX750*>(entry.Window.get())) return *m;
  throw std::runtime_error("the project holds no QMX750 module");
}

class RecordRefusals : public FolderTest {
 protected:
  struct Made {
    MakeResult Result;
    std::map<std::string, std::string> Files;
  };
  // Writes text as P.QMX in a folder of its own, opens it, applies change
  // to the project as the tool would, and makes it.
  Made Make(const std::string& text, const std::function<void(Project&)>& change) {
    const std::filesystem::path where = dir / ("case" + std::to_string(++cases_));
    std::filesystem::create_directories(where);
    WriteBytes(where / "P.QMX", text);
    Project doc;
    const LoadResult loaded = ProjectLoader::Open(doc, (where / "P.QMX").string());
    EXPECT_EQ(loaded.Status, LoadStatus::Loaded) << loaded.Message;
    if (change) change(doc);
    MakeObserver quiet;
    MakeDriver maker(doc, quiet);
    maker.Now = [] { return StampTime(); };
    Made m{maker.Run(), Files(where)};
    return m;
  }
  int cases_ = 0;
  const std::string project = Fixture("all_kinds.qmx");
};

TEST_F(RecordRefusals, EveryRefusalOfARecordFieldNamesItsModuleAndSaysWhatToDo) {
  ASSERT_TRUE(Make(project, {}).Result.Ok());
  const std::string outside = ", which lies outside -32768 to 65535: change it, then make the project again.";
  const std::string mixed = " of the QMX750 module \"Mixed750\": ";
  struct Case {
    std::string text;
    std::function<void(Project&)> change;
    std::string says;
  } cases[] = {
      // The master's group 1 is named "Boom", its group 2 has no name.
      {Set(project, "QMX-710", ".CurrentP", 0, "70000"), {},
       "Output group 1 (Boom) of the master module: .CurrentP gives the memory word 70000" + outside},
      {Set(project, "QMX-710", ".ProcessITime", 1, "700000"), {},
       "Output group 2 of the master module: .ProcessITime gives the memory word 70000" + outside},
      // The mixed I/O module's group 2, with and without a name.
      {Set(project, "QMX-750", ".CurrentP", 1, "70000"), {},
       "Output group 2" + mixed + ".CurrentP gives the memory word 70000" + outside},
      {Set(Set(project, "QMX-750", ".Name", 15, "Valve"), "QMX-750", ".CurrentI", 1, "-40000"), {},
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
    const Made m = Make(c.text, c.change);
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
