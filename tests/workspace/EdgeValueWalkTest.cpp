// Every numeric key of every section of a project that holds every module
// kind (projects/all_kinds.qmx), set in turn to each value at the edge of
// what a field holds: beyond single precision, not a number, infinities,
// below and above a word, two's complement words, a fraction where a whole
// number is read, nothing, and a word of letters.
//
// Each variant is either refused at load with its line named, or it loads,
// saves, loads again and saves the same text, and that text holds no
// infinity and no "not a number" where a number field stands. A variant
// whose save differs from its untouched project's is then made (files kept
// in memory): the make stops with a message, or it succeeds and the project
// file it saved loads again.
//
// A key is walked in the project of its own section: the fixture's master
// section (its settings alone, without the channel blocks, for the keys of
// the modules other than the master), the signature block for its own keys, the Always section
// and the key's section, each as the fixture holds it. A section's window
// reads its own lines alone and the master and Always sections are all that
// a make needs besides it, so each module kind is loaded and made as in the
// whole project, at a fraction of the cost of loading and making all of it
// five thousand times.
//
// A key met in several blocks of one kind (the eight digital inputs'
// ".Debounce") is walked at its first block only: the blocks of one kind
// are read by one reader. The failures are listed together, one line a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "CrLfLines.h"
#include "ProjectTestSupport.h"
#include "SectionProjects.h"
#include "base/text/TextConv.h"
#include "project/MakeObserver.h"
#include "project/ProjectFiles.h"
#include "workspace/MakeDriver.h"
#include "workspace/ProjectLoader.h"

namespace qmx::test {
namespace {

const char* const kWord = "qzx";
// The word of letters first: a key that keeps it is a text field, which
// may keep "NaN" and "Inf" as words too.
const std::vector<std::string> kEdges{kWord, "1e39", "-1e39", "NaN", "Inf", "-1", "65535", "65536",
                                      "70000", "-32768", "-32769", "2.5", ""};

// A ".Key = value" line of a section.
struct NumericKey {
  std::size_t Line = 0;  // 0-based: the file's line Line + 1
  std::string Section;   // "QMX-70", "QMX-710", ...
  std::string Block;     // the innermost block's line ("Begin Login"), "" when none
  std::string Key;       // ".Scan"
  std::size_t Equals = 0;  // where its "=" stands
};

bool IsNumber(const std::string& value) {
  const std::string v = TextConv::Trim(value);
  if (v.empty()) return false;
  char* end = nullptr;
  std::strtod(v.c_str(), &end);
  return end == v.c_str() + v.size();
}

// The numeric keys of the sections, the first of each (section, block, key).
std::vector<NumericKey> NumericKeys(const std::vector<std::string>& lines) {
  std::vector<NumericKey> keys;
  std::set<std::string> seen;
  std::string section;
  std::vector<std::string> blocks;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const std::string t = TextConv::Trim(l);
    if (l.rfind("Begin ", 0) == 0) {
      section = l.substr(6);
      blocks.clear();
      continue;
    }
    if (l.rfind("End ", 0) == 0) {
      section.clear();
      continue;
    }
    if (section.empty()) continue;
    if (t.rfind("Begin ", 0) == 0) {
      // The logger's allocations have no End line: the next one replaces it.
      if (!blocks.empty() && blocks.back() == t) blocks.pop_back();
      blocks.push_back(t);
      continue;
    }
    if (t.rfind("End ", 0) == 0) {
      if (!blocks.empty()) blocks.pop_back();
      continue;
    }
    if (t.empty() || t[0] != '.') continue;
    const std::size_t eq = l.find('=');
    if (eq == std::string::npos) continue;
    if (!IsNumber(l.substr(eq + 1))) continue;
    NumericKey k;
    k.Line = i;
    k.Section = section;
    k.Block = blocks.empty() ? "" : blocks.back();
    k.Key = TextConv::Trim(l.substr(0, eq));
    k.Equals = eq;
    if (seen.insert(k.Section + "|" + k.Block + "|" + k.Key).second) keys.push_back(k);
  }
  return keys;
}

// The values in a text that stand for an infinity or "not a number".
int NonFinite(const std::string& text) {
  int n = 0;
  for (const std::string& l : CrLfLines(text)) {
    const std::size_t eq = l.find('=');
    if (eq == std::string::npos) continue;
    std::string v = TextConv::Trim(l.substr(eq + 1));
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
    if (!v.empty() && (v[0] == '-' || v[0] == '+')) v.erase(0, 1);
    if (v == "inf" || v == "infinity" || v == "nan" || v.rfind("1.#", 0) == 0) ++n;
  }
  return n;
}

// The fixture read once a test program.
struct Walked {
  std::vector<std::string> Lines;
  std::vector<Section> Sections;
  std::vector<NumericKey> Keys;
};
const Walked& AllKinds() {
  static const Walked walked = [] {
    Walked w;
    w.Lines = CrLfLines(TextConv::ToCrLf(Fixture("all_kinds.qmx")));
    w.Sections = Sections(w.Lines);
    w.Keys = NumericKeys(w.Lines);
    return w;
  }();
  return walked;
}

// The sections walked, one test each (so that they run side by side); the
// keys of the two largest are walked in parts.
struct SectionWalk {
  const char* Section;
  int Part = 0, Parts = 1;
};
const SectionWalk kSections[] = {
    {"QMX-710", 0, 2}, {"QMX-710", 1, 2}, {"Signature"}, {"Always"}, {"LogicSeq"}, {"QMX-60"},
    {"QMX-65"}, {"QMX-66"}, {"QMX-99"}, {"QMX-70"}, {"QMX-80"}, {"RS232"}, {"QMX-61"}, {"QMX-62"},
    {"GraphicalDisplay"}, {"DeviceNet"}, {"QMX-710 to 710"}, {"QMX-21"}, {"QMX-722"}, {"QMX-725"},
    {"QMX-741"}, {"QMX-745"}, {"QMX-750", 0, 3}, {"QMX-750", 1, 3}, {"QMX-750", 2, 3}};

TEST(EdgeValueWalkKeys, EverySectionWithNumericKeysIsWalked) {
  std::set<std::string> withKeys;
  for (const NumericKey& k : AllKinds().Keys) withKeys.insert(k.Section);
  std::set<std::string> walked;
  for (const SectionWalk& w : kSections) walked.insert(w.Section);
  EXPECT_EQ(withKeys, walked);
  EXPECT_GT(AllKinds().Keys.size(), 300u);
}

class EdgeValueWalk : public ::testing::TestWithParam<SectionWalk> {};

TEST_P(EdgeValueWalk, EveryNumericKeyTakesEveryEdgeValue) {
  FakePlatform fake;
  const auto started = std::chrono::steady_clock::now();
  auto elapsed = [&started] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  };
  const std::string section = GetParam().Section;
  const std::vector<std::string>& lines = AllKinds().Lines;
  std::vector<NumericKey> all;
  for (const NumericKey& k : AllKinds().Keys)
    if (k.Section == section) all.push_back(k);
  const std::size_t parts = static_cast<std::size_t>(GetParam().Parts);
  const std::size_t part = static_cast<std::size_t>(GetParam().Part);
  const std::vector<NumericKey> keys(all.begin() + static_cast<std::ptrdiff_t>(all.size() * part / parts),
                                     all.begin() + static_cast<std::ptrdiff_t>(all.size() * (part + 1) / parts));
  ASSERT_FALSE(keys.empty());

  std::map<std::string, std::vector<std::string>> failures;  // "section [block] key" -> "value: what"
  int refused = 0, loaded = 0, makes = 0, madeOk = 0;
  // The make's files are kept in memory, but for the data logger's message
  // list, which goes straight to the disk beside the project file.
  const WalkFolder folder;
  const std::string file = (folder.Path / "EDGE.QMX").string();

  // The project of the section walked: it loads, saves as itself and makes.
  const std::vector<std::size_t> picked = ProjectOf(lines, AllKinds().Sections, section);
  std::string baseSaved;
  {
    LoadResult base = LoadText(PickedText(lines, picked));
    ASSERT_EQ(base.Status, LoadStatus::Loaded) << base.Message;
    baseSaved = base.Doc->Build_Save_Text();
    ASSERT_EQ(NonFinite(baseSaved), 0);
    const LoadResult baseAgain = LoadText(baseSaved);
    ASSERT_EQ(baseAgain.Status, LoadStatus::Loaded) << baseAgain.Message;
    ASSERT_EQ(baseAgain.Doc->Build_Save_Text(), baseSaved);
    MemoryFiles files;
    const MakeResult made = MakeInMemory(base, file, files);
    ASSERT_TRUE(made.Ok()) << made.Message;
  }
  std::set<std::string> madeTexts;  // the saved texts made
  for (const NumericKey& k : keys) {
    const std::string where = k.Section + (k.Block.empty() ? "" : " [" + k.Block + "]") + " " + k.Key;
    // The key's line in the section's project.
    const std::size_t at = static_cast<std::size_t>(std::find(picked.begin(), picked.end(), k.Line) - picked.begin());
    ASSERT_LT(at, picked.size());
    const std::string lineNo = std::to_string(at + 1);
    std::string head, tail;
    for (std::size_t j = 0; j < picked.size(); ++j)
      if (j != at) (j < at ? head : tail) += (picked[j] == kNone ? "" : lines[picked[j]]) + "\r\n";
    const std::string& original = lines[k.Line];

    bool textField = false;
    for (const std::string& value : kEdges) {
      auto fail = [&](const std::string& what) {
        failures[where].push_back((value.empty() ? std::string("(empty)") : value) + ": " + what);
      };
      const std::string variant = head + original.substr(0, k.Equals + 1) + " " + value + "\r\n" + tail;
      LoadResult r = LoadText(variant);
      if (r.Status != LoadStatus::Loaded) {
        ++refused;
        if (r.Message.find("at line " + lineNo + ":") == std::string::npos)
          fail("refused without its line (" + r.Message + ")");
        continue;
      }
      ++loaded;
      const std::string saved = r.Doc->Build_Save_Text();
      if (value == kWord) textField = saved.find(kWord) != std::string::npos;
      // A text field keeps the word it was given; a number field never
      // writes an infinity or "not a number".
      if (NonFinite(saved) > (textField ? NonFinite(variant) : 0)) fail("saved Inf or NaN");
      // The untouched project's save is known to come back as itself.
      if (saved == baseSaved) continue;
      const LoadResult again = LoadText(saved);
      if (again.Status != LoadStatus::Loaded) {
        fail("saved text refused (" + again.Message + ")");
        continue;
      }
      if (again.Doc->Build_Save_Text() != saved) fail("second save differs");
      if (!madeTexts.insert(saved).second) continue;

      // The make, with every file kept in memory.
      ++makes;
      MemoryFiles files;
      fake.Messages.clear();
      const MakeResult made = MakeInMemory(r, file, files);
      if (!made.Ok()) {
        if (made.Message.empty() && fake.Messages.empty()) fail("make stopped without a message");
        continue;
      }
      ++madeOk;
      auto out = files.Files.find(file);
      if (out == files.Files.end()) {
        fail("make succeeded without its project file");
        continue;
      }
      const LoadResult reopened = LoadText(out->second);
      if (reopened.Status != LoadStatus::Loaded) fail("made project refused (" + reopened.Message + ")");
    }
  }

  std::cout << "[ edge walk ] " << section << ": " << keys.size() << " keys, "
            << keys.size() * kEdges.size() << " variants: " << refused << " refused, " << loaded
            << " loaded, " << makes << " made (" << madeOk << " succeeded) in " << elapsed() << " s\n";

  std::string list;
  std::size_t count = 0;
  for (const auto& [key, whats] : failures) {
    list += key + ":";
    for (const std::string& w : whats) list += "\n    " + w;
    list += "\n";
    count += whats.size();
  }
  EXPECT_TRUE(failures.empty()) << count << " variants of " << failures.size() << " keys fail:\n" << list;
}

INSTANTIATE_TEST_SUITE_P(AllKinds, EdgeValueWalk, ::testing::ValuesIn(kSections),
                         [](const ::testing::TestParamInfo<SectionWalk>& info) {
                           std::string name = ParamName(info.param.Section);
                           if (info.param.Parts > 1) name += "_part" + std::to_string(info.param.Part + 1);
                           return name;
                         });

}  // namespace
}  // namespace qmx::test
