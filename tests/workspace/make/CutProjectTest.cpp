// A project file cut short at every line, as a careful user's damaged files
// would meet the tool: each cut file is either refused with the section and
// the line named and nothing made or written, or, when the cut falls after a
// whole section, between sections or inside the Always code, made exactly as
// the shorter project that it holds.
//
// The fixture (tests/fixtures/projects/sections.qmx) holds a master with a
// block of every channel kind, a signature block, the Always section, two
// logic sequences with bubbles and a transition, a section of a newer tool
// that is kept as read, and the application simulator. What each cut must
// give is worked out here from the fixture's own framing: its sections are
// the lines from an unindented "Begin X" to the unindented "End X".
#include <gtest/gtest.h>

#include <map>

#include "MakeTestSupport.h"
#include "project/MakeObserver.h"
#include "project/ProjectFiles.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

struct Section {
  std::string Name;  // "QMX-710", "Signature", "Gadget", ...
  int Begin = 0;     // 1-based line numbers of its Begin and End lines
  int End = 0;
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines, int from, int to) {
  std::string t;
  for (int i = from; i <= to; ++i) t += lines[static_cast<std::size_t>(i - 1)] + "\r\n";
  return t;
}

class CutProject : public FolderTest {
 protected:
  struct Made {
    bool Loaded = false;
    std::string Message;  // the refusal or the make's failure
    std::string Pgm, Mem;
  };
  // Writes text as folder/P.QMX and does what the harness does: opens it
  // and, when it loaded, makes it.
  Made Make(const std::string& text, const std::string& folder) {
    const std::filesystem::path where = dir / folder;
    std::filesystem::remove_all(where);
    std::filesystem::create_directories(where);
    WriteBytes(where / "P.QMX", text);
    Made m;
    Project doc;
    const LoadResult r = ProjectLoader::Open(doc, (where / "P.QMX").string());
    m.Loaded = r.Status == LoadStatus::Loaded;
    if (!m.Loaded) {
      m.Message = r.Message;
      return m;
    }
    MakeObserver quiet;
    MakeDriver maker(doc, quiet);
    maker.Now = [] { return StampTime(); };
    const MakeResult made = maker.Run();
    m.Message = made.Message;
    m.Pgm = ReadFile(where / "P.PGM");
    m.Mem = ReadFile(where / "P.MEM");
    return m;
  }
};

TEST_F(CutProject, EveryCutIsRefusedOrMakesTheShorterProject) {
  const std::string text = Fixture("sections.qmx");
  const std::vector<std::string> lines = SplitLines(text);
  const int n = static_cast<int>(lines.size());

  // The fixture's sections, and the Always code's lines.
  std::vector<Section> sections;
  for (int i = 1; i <= n; ++i) {
    const std::string& l = lines[static_cast<std::size_t>(i - 1)];
    if (l.rfind("Begin ", 0) == 0) sections.push_back({l.substr(6), i, 0});
    if (l.rfind("End ", 0) == 0 && !sections.empty() && sections.back().Name == l.substr(4))
      sections.back().End = i;
  }
  ASSERT_EQ(sections.size(), 7u);
  int codeBegin = 0, codeEnd = 0;
  for (int i = 1; i <= n; ++i) {
    if (lines[static_cast<std::size_t>(i - 1)] == "   Begin Always Code") codeBegin = i;
    if (lines[static_cast<std::size_t>(i - 1)] == "   End Always Code") codeEnd = i;
  }
  ASSERT_GT(codeEnd, codeBegin + 2);
  // The sections of the project: the skipped signature and a newer tool's
  // section are none of its modules.
  auto isModule = [](const Section& s) { return s.Name != "Signature" && s.Name != "Gadget"; };

  // The whole file makes.
  const Made whole = Make(text, "whole");
  ASSERT_TRUE(whole.Loaded) << whole.Message;
  ASSERT_TRUE(whole.Message.empty()) << whole.Message;

  std::map<std::string, Made> references;  // shorter project text -> what it makes
  int refused = 0, made = 0;  // cuts refused, cuts that made both images
  for (int k = 1; k < n; ++k) {
    SCOPED_TRACE("cut after line " + std::to_string(k));
    const std::string cut = Join(lines, 1, k);
    // The section the cut falls in (its Begin line read, its End line not).
    const Section* in = nullptr;
    for (const Section& s : sections)
      if (s.Begin <= k && k < s.End) in = &s;
    std::string shorter;  // the project the cut file holds; "" when refused
    bool masterWhole = false;
    for (const Section& s : sections)
      if (s.Name == "QMX-710" && s.End <= k) masterWhole = true;
    if (masterWhole && (in == nullptr || !isModule(*in) ||
                        (in->Name == "Always" && k >= codeBegin && k < codeEnd))) {
      shorter = "Save Format v.3.0\r\n\r\n";
      for (const Section& s : sections)
        if (s.End <= k) shorter += Join(lines, s.Begin, s.End) + "\r\n";
      if (in != nullptr && in->Name == "Always")
        shorter += Join(lines, in->Begin, k) + "   End Always Code\r\nEnd Always\r\n";
    }

    const Made got = Make(cut, "cut");
    const std::filesystem::path cutDir = dir / "cut";
    if (shorter.empty()) {
      ++refused;
      EXPECT_FALSE(got.Loaded);
      // The message names the section and the lines.
      if (in != nullptr) {
        EXPECT_NE(got.Message.find("\"Begin " + in->Name + "\" that begins at line " +
                                   std::to_string(in->Begin) + " stops at line " + std::to_string(k)),
                  std::string::npos)
            << got.Message;
      } else {
        EXPECT_NE(got.Message.find("has no \"Begin QMX-710\" section"), std::string::npos) << got.Message;
      }
      // Nothing made, nothing written: the folder holds the cut file alone.
      const auto files = Files(cutDir);
      EXPECT_EQ(files.size(), 1u);
      EXPECT_EQ(files.count("P.QMX") ? files.at("P.QMX") : "", cut);
      continue;
    }
    // The same make as the shorter project's: the same images, or (Always
    // code cut inside an IF) the same compile error and no images.
    ASSERT_TRUE(got.Loaded) << got.Message;
    auto ref = references.find(shorter);
    if (ref == references.end()) ref = references.emplace(shorter, Make(shorter, "shorter")).first;
    ASSERT_TRUE(ref->second.Loaded) << ref->second.Message;
    EXPECT_EQ(got.Message, ref->second.Message);
    EXPECT_EQ(got.Pgm, ref->second.Pgm);
    EXPECT_EQ(got.Mem, ref->second.Mem);
    if (!got.Pgm.empty()) ++made;
  }
  // Both kinds were met, and the cuts that make differ as their projects
  // do: the last whole section makes what the whole file makes.
  EXPECT_GT(refused, 100);
  EXPECT_GT(made, 20);
  EXPECT_GE(references.size(), 8u);
  EXPECT_EQ(Make(Join(lines, 1, sections.back().End), "last").Pgm, whole.Pgm);
  EXPECT_EQ(Make(Join(lines, 1, sections.back().End), "last").Mem, whole.Mem);
}

}  // namespace
}  // namespace qmx::test
