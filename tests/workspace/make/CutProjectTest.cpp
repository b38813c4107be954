// A project file cut short at every line, as a careful user's damaged files
// would meet the tool: each cut file is either refused with the section and
// the line named and nothing made or written, or, when the cut falls after a
// whole section, between sections or inside the Always code, made exactly as
// the shorter project that it holds.
//
// The fixtures: projects/sections.qmx holds a master with a block of every
// channel kind, a signature block, the Always section, two logic sequences
// with bubbles and a transition, a section of a newer tool that is kept as
// read, and the application simulator; projects/all_kinds.qmx holds a
// section of every module kind, the data logger's allocations among them.
//
// The oracle is worked out here from the fixture's own framing, not from
// the loader: its sections are the lines from an unindented "Begin X" to
// the unindented "End X". A cut at line k inside a section (its Begin line
// read, its End line not) must be refused, naming that section and line k;
// only the Always code, which has no End line of its own that a file must
// reach, and a newer tool's section, which is kept as text, may be cut. A
// cut anywhere else holds the shorter project made of the whole sections
// before it (and, inside the Always code, the Always section closed right
// after the cut): that shorter text, written out whole, is made too, and the
// cut must make the same images or stop with the same message.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CrLfLines.h"
#include "MakeTestSupport.h"
#include "project/MakeObserver.h"
#include "project/ProjectFiles.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

struct CutSection {
  std::string Name;  // "QMX-710", "Signature", "Gadget", ...
  int Begin = 0;     // 1-based line numbers of its Begin and End lines
  int End = 0;
};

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

struct Walk {
  const char* Fixture;
  std::size_t Sections;   // the fixture's unindented Begin/End pairs
  int Part, Parts;        // the cuts walked: part Part of Parts (so that they run side by side)
  int MinRefused;         // at least this many cuts refused
  int MinMade;            // at least this many cuts made both images
  std::size_t MinShorter; // at least this many shorter projects
};

class CutWalk : public CutProject, public ::testing::WithParamInterface<Walk> {};

TEST_P(CutWalk, EveryCutIsRefusedOrMakesTheShorterProject) {
  const Walk& walk = GetParam();
  const std::string text = Fixture(walk.Fixture);
  const std::vector<std::string> lines = CrLfLines(text);
  const int n = static_cast<int>(lines.size());

  // The fixture's sections, and the Always code's lines.
  std::vector<CutSection> sections;
  for (int i = 1; i <= n; ++i) {
    const std::string& l = lines[static_cast<std::size_t>(i - 1)];
    if (l.rfind("Begin ", 0) == 0) sections.push_back({l.substr(6), i, 0});
    if (l.rfind("End ", 0) == 0 && !sections.empty() && sections.back().Name == l.substr(4))
      sections.back().End = i;
  }
  ASSERT_EQ(sections.size(), walk.Sections);
  for (const CutSection& s : sections) ASSERT_GT(s.End, s.Begin) << s.Name;
  int codeBegin = 0, codeEnd = 0;
  for (int i = 1; i <= n; ++i) {
    if (lines[static_cast<std::size_t>(i - 1)] == "   Begin Always Code") codeBegin = i;
    if (lines[static_cast<std::size_t>(i - 1)] == "   End Always Code") codeEnd = i;
  }
  ASSERT_GE(codeEnd, codeBegin + 2);
  // A newer tool's section is kept as text: a cut inside it loses nothing
  // that the make reads. Every other section, the signature block and the
  // data logger's included, must reach its End line.
  auto mayBeCut = [](const CutSection& s) { return s.Name == "Gadget"; };

  // The whole file makes.
  const Made whole = Make(text, "whole");
  ASSERT_TRUE(whole.Loaded) << whole.Message;
  ASSERT_TRUE(whole.Message.empty()) << whole.Message;

  // What the texts that loaded make, each text made once: the shorter
  // project of a cut after a section's End line and the blank line after
  // it is, byte for byte, that cut's own text.
  std::map<std::string, Made> makes;
  std::set<std::string> references;  // the shorter projects met
  int refused = 0, made = 0;  // cuts refused, cuts that made both images
  const int from = 1 + (n - 1) * walk.Part / walk.Parts;
  const int to = 1 + (n - 1) * (walk.Part + 1) / walk.Parts;
  for (int k = from; k < to; ++k) {
    SCOPED_TRACE("cut after line " + std::to_string(k));
    const std::string cut = Join(lines, 1, k);
    // The section the cut falls in (its Begin line read, its End line not).
    const CutSection* in = nullptr;
    for (const CutSection& s : sections)
      if (s.Begin <= k && k < s.End) in = &s;
    std::string shorter;  // the project the cut file holds; "" when refused
    bool masterWhole = false;
    for (const CutSection& s : sections)
      if (s.Name == "QMX-710" && s.End <= k) masterWhole = true;
    if (masterWhole && (in == nullptr || mayBeCut(*in) ||
                        (in->Name == "Always" && k >= codeBegin && k < codeEnd))) {
      shorter = "Save Format v.3.0\r\n\r\n";
      for (const CutSection& s : sections)
        if (s.End <= k) shorter += Join(lines, s.Begin, s.End) + "\r\n";
      if (in != nullptr && in->Name == "Always")
        shorter += Join(lines, in->Begin, k) + "   End Always Code\r\nEnd Always\r\n";
    }

    auto known = makes.find(cut);
    const Made got = known != makes.end() ? known->second : Make(cut, "cut");
    if (got.Loaded) makes.emplace(cut, got);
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
    references.insert(shorter);
    auto ref = makes.find(shorter);
    if (ref == makes.end()) ref = makes.emplace(shorter, Make(shorter, "shorter")).first;
    ASSERT_TRUE(ref->second.Loaded) << ref->second.Message;
    EXPECT_EQ(got.Message, ref->second.Message);
    EXPECT_EQ(got.Pgm, ref->second.Pgm);
    EXPECT_EQ(got.Mem, ref->second.Mem);
    if (!got.Pgm.empty()) ++made;
  }
  // Both kinds were met, and the cuts that make differ as their projects
  // do: the last whole section makes what the whole file makes.
  EXPECT_GT(refused, walk.MinRefused);
  EXPECT_GT(made, walk.MinMade);
  EXPECT_GE(references.size(), walk.MinShorter);
  if (walk.Part + 1 < walk.Parts) return;
  const Made last = Make(Join(lines, 1, sections.back().End), "last");
  EXPECT_EQ(last.Pgm, whole.Pgm);
  EXPECT_EQ(last.Mem, whole.Mem);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CutWalk,
                         ::testing::Values(Walk{"sections.qmx", 7, 0, 1, 100, 20, 8},
                                           Walk{"all_kinds.qmx", 22, 0, 4, 900, 20, 10},
                                           Walk{"all_kinds.qmx", 22, 1, 4, 900, 2, 2},
                                           Walk{"all_kinds.qmx", 22, 2, 4, 900, 2, 2},
                                           Walk{"all_kinds.qmx", 22, 3, 4, 900, 2, 2}),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                           std::string name = info.param.Fixture;
                           name = name.substr(0, name.find('.'));
                           if (info.param.Parts > 1) name += "_part" + std::to_string(info.param.Part + 1);
                           return name;
                         });

}  // namespace
}  // namespace qmx::test
