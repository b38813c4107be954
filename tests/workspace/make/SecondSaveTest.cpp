// The make's second save. A make during which no window can be edited (the
// headless make) takes it from the first save's text, each window's section
// as its Data_Save_After_Make gives it; the file written must be the one a
// save built afresh writes, byte for byte, and a window whose section the
// make does change is written afresh.
#include <gtest/gtest.h>

#include <iterator>

#include "MakeTestSupport.h"
#include "project/MakeObserver.h"
#include "project/Project.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

class SecondSave : public FolderTest {
 protected:
  // Writes text as P.QMX in the folder sub, opens it into doc and makes it,
  // the second save taken from the first or built afresh; the project file
  // the make wrote.
  std::string Made(const std::string& text, bool fromFirst, const std::string& sub, Project& doc) {
    const std::filesystem::path folder = dir / sub;
    std::filesystem::create_directories(folder);
    if (!text.empty()) WriteBytes(folder / "P.QMX", text);
    const LoadResult r = ProjectLoader::Open(doc, (folder / "P.QMX").string());
    EXPECT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
    MakeObserver quiet;
    MakeDriver maker(doc, quiet);
    maker.Now = [] { return StampTime(); };
    maker.SecondSaveFromFirst = fromFirst;
    const MakeResult made = maker.Run();
    EXPECT_TRUE(made.Ok()) << made.Message;
    return ReadFile(folder / "P.QMX");
  }
};

TEST_F(SecondSave, WritesTheBytesOfASaveBuiltAfresh) {
  const std::pair<const char*, std::string> projects[] = {
      {"new project", frmProject::NewProjectTemplate()},
      {"Always code with declarations", ProjectWith(MakeFixture("always.section"))},
      {"grouped sequences", ProjectWith(MakeFixture("groups.section"))},
      {"sections", Fixture("sections.qmx")},
      {"edge values", Fixture("edge_values.qmx")},
      {"print selection", Fixture("print_selection.qmx")},
      {"expansion modules",
       ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / "expansion" / "all_modules.qmx")},
  };
  for (std::size_t i = 0; i < std::size(projects); ++i) {
    const auto& [name, text] = projects[i];
    SCOPED_TRACE(name);
    const std::string sub = std::to_string(i);
    Project reused;
    const std::string fromFirst = Made(text, true, sub + "a", reused);
    Project built;
    const std::string afresh = Made(text, false, sub + "b", built);
    EXPECT_EQ(fromFirst, afresh);
    EXPECT_EQ(fromFirst, reused.Build_Save_Text() + "\r\n");
    EXPECT_FALSE(reused.Changed());
    // The make's record, which the first save wrote as "none" and 0.
    EXPECT_NE(fromFirst.find("   .CompileTS  = 03/7/2024 9:05:07\r\n"), std::string::npos);
    EXPECT_EQ(fromFirst.find(".PgmCS = 0\r\n"), std::string::npos);

    // Made again, the first save's text holds an earlier make's record.
    Project again;
    const std::string remade = Made("", true, sub + "a", again);
    EXPECT_EQ(remade, again.Build_Save_Text() + "\r\n");
    EXPECT_EQ(remade, fromFirst);
  }
}

// A module whose make changes what it saves: its name.
class Renamed : public FakeModule {
 public:
  Renamed() : FakeModule("QMX60") { MyName = "Panel"; }
  void CompileData(MakeContext& ctx) override {
    FakeModule::CompileData(ctx);
    MyName = "Panel_made";
  }
};

class SecondSaveOfAChangedWindow : public MakeTest {};

TEST_F(SecondSaveOfAChangedWindow, IsWrittenAfresh) {
  Standard();
  p->colIcons.Add(std::make_shared<Renamed>(), "QMX60");
  Named();
  p->Maker->SecondSaveFromFirst = true;
  ASSERT_TRUE(Make().Ok());
  const std::string saved = Out(".QMX");
  EXPECT_NE(saved.find("Begin QMX60\r\n   .Name = Panel_made\r\nEnd QMX60\r\n"), std::string::npos);
  EXPECT_EQ(saved, p->Build_Save_Text() + "\r\n");
}

}  // namespace
}  // namespace qmx::test
