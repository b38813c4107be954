// Every name of every record a window lets the user clear, present and
// absent in every combination within its block, in a project of each type:
// the make never meets a declaration that names a word nobody declared. A
// group whose own name is cleared while its output names stay, an input
// whose lower name stays while its name goes, a module whose message keeps
// its byte names: each such project makes, or the make stops at the name
// check because a module, a screen or a message that must have a name has
// none, with a message naming it.
//
// The names of a block are walked in the project of their own section (the
// master's settings, the Always section and the section, as the edge-value
// walk cuts them). A name present is given a name of its own that no other
// line holds; an absent one is empty. A block of more than four names is
// walked with all of them absent, all present, and each of its first six
// absent alone.
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "CrLfLines.h"
#include "ProjectTestSupport.h"
#include "SectionProjects.h"
#include "base/text/TextConv.h"

namespace qmx::test {
namespace {

// The keys whose value is a name a make declares.
const std::regex kNameKey(
    R"(\.(MyName|Name|OutAName|OutBName|LowerName|UpperName|(Consume|Produce|MailInput|MailOutput|SendName|ReceiveName|DataName)[0-9]+))");

// The name lines of one block of a section's project: their lines (0-based,
// in the project) and where their "=" stands.
struct NameBlock {
  std::string Where;  // "QMX-710 [Begin Output Group] at line 412"
  std::vector<std::size_t> Lines;
  std::vector<std::size_t> Equals;
};

std::vector<NameBlock> NameBlocks(const std::vector<std::string>& lines) {
  std::vector<NameBlock> blocks;
  std::map<std::size_t, std::size_t> byBegin;  // a block's Begin line -> its index in blocks
  std::string section;
  std::vector<std::size_t> open;  // the Begin lines of the open blocks
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const std::string t = TextConv::Trim(l);
    if (l.rfind("Begin ", 0) == 0) {
      section = l.substr(6);
      open.assign(1, i);
      continue;
    }
    if (l.rfind("End ", 0) == 0) {
      section.clear();
      open.clear();
      continue;
    }
    if (section.empty()) continue;
    if (t.rfind("Begin ", 0) == 0) {
      // The logger's allocations have no End line: the next one replaces it.
      if (open.size() > 1 && TextConv::Trim(lines[open.back()]) == t) open.pop_back();
      open.push_back(i);
      continue;
    }
    if (t.rfind("End ", 0) == 0) {
      if (open.size() > 1) open.pop_back();
      continue;
    }
    const std::size_t eq = l.find('=');
    if (eq == std::string::npos || !std::regex_match(TextConv::Trim(l.substr(0, eq)), kNameKey)) continue;
    auto [at, added] = byBegin.try_emplace(open.back(), blocks.size());
    if (added)
      blocks.push_back({section + (open.size() > 1 ? " [" + TextConv::Trim(lines[open.back()]) + "]" : "") +
                            " at line " + std::to_string(open.back() + 1),
                        {},
                        {}});
    blocks[at->second].Lines.push_back(i);
    blocks[at->second].Equals.push_back(eq);
  }
  return blocks;
}

// Which names of a block are present, one set a variant.
std::vector<std::vector<bool>> Variants(std::size_t n) {
  std::vector<std::vector<bool>> variants;
  if (n <= 4) {
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
      std::vector<bool> present(n);
      for (std::size_t k = 0; k < n; ++k) present[k] = (mask >> k) & 1u;
      variants.push_back(present);
    }
    return variants;
  }
  variants.push_back(std::vector<bool>(n, false));
  variants.push_back(std::vector<bool>(n, true));
  for (std::size_t k = 0; k < 6; ++k) {
    variants.push_back(std::vector<bool>(n, true));
    variants.back()[k] = false;
  }
  return variants;
}

struct NameWalk {
  const char* Fixture;  // under tests/fixtures/projects
  const char* Section;
  bool Type10 = false;  // the fixture's type line taken out: a project of type 10
};

std::string WalkName(const NameWalk& w) {
  return ParamName(std::string(w.Fixture) + "_" + w.Section + (w.Type10 ? "_type10" : ""));
}

const NameWalk kWalks[] = {
    {"all_kinds.qmx", "QMX-710"},  {"all_kinds.qmx", "QMX-710", true},
    {"type707.qmx", "QMX-710"},    {"type707.qmx", "QMX-80"},
    {"type707.qmx", "QMX-750"},    {"all_kinds.qmx", "QMX-60"},
    {"all_kinds.qmx", "QMX-65"},   {"all_kinds.qmx", "QMX-66"},
    {"all_kinds.qmx", "QMX-70"},   {"all_kinds.qmx", "QMX-80"},
    {"all_kinds.qmx", "RS232"},    {"all_kinds.qmx", "QMX-61"},
    {"all_kinds.qmx", "QMX-62"},   {"all_kinds.qmx", "GraphicalDisplay"},
    {"all_kinds.qmx", "DeviceNet"}, {"all_kinds.qmx", "QMX-710 to 710"},
    {"all_kinds.qmx", "QMX-21"},   {"all_kinds.qmx", "QMX-722"},
    {"all_kinds.qmx", "QMX-725"},  {"all_kinds.qmx", "QMX-741"},
    {"all_kinds.qmx", "QMX-745"},  {"all_kinds.qmx", "QMX-750"},
};

class AbsentNameWalk : public ::testing::TestWithParam<NameWalk> {};

TEST_P(AbsentNameWalk, EveryCombinationOfNamesMakesOrStopsAtTheNameCheck) {
  FakePlatform fake;
  const NameWalk& walk = GetParam();
  std::vector<std::string> fixture = CrLfLines(TextConv::ToCrLf(Fixture(walk.Fixture)));
  if (walk.Type10) fixture = WithoutTypeLine(std::move(fixture));
  const std::vector<std::size_t> picked = ProjectOf(fixture, Sections(fixture), walk.Section);
  const std::vector<std::string> lines = CrLfLines(PickedText(fixture, picked));
  const std::vector<NameBlock> blocks = NameBlocks(lines);
  ASSERT_FALSE(blocks.empty());

  const WalkFolder folder;
  const std::string file = (folder.Path / "NAMES.QMX").string();
  {
    LoadResult base = LoadText(JoinCrLf(lines));
    ASSERT_EQ(base.Status, LoadStatus::Loaded) << base.Message;
    MemoryFiles files;
    const MakeResult made = MakeInMemory(base, file, files);
    ASSERT_TRUE(made.Ok()) << made.Message;
  }

  std::map<std::string, std::string> failures;  // the variant -> how its make stopped
  int makes = 0, stopped = 0;
  for (const NameBlock& b : blocks) {
    for (const std::vector<bool>& present : Variants(b.Lines.size())) {
      std::vector<std::string> variant = lines;
      std::string names;
      for (std::size_t k = 0; k < b.Lines.size(); ++k) {
        const std::size_t at = b.Lines[k];
        const std::string name = present[k] ? "Nm" + std::to_string(at + 1) : "";
        variant[at] = lines[at].substr(0, b.Equals[k] + 1) + " " + name;
        names += (k ? ", " : "") + TextConv::Trim(lines[at].substr(0, b.Equals[k])) + (present[k] ? "" : " absent");
      }
      LoadResult r = LoadText(JoinCrLf(variant));
      const std::string what = b.Where + ": " + names;
      if (r.Status != LoadStatus::Loaded) {
        failures[what] = "refused at load: " + r.Message;
        continue;
      }
      ++makes;
      MemoryFiles files;
      fake.Messages.clear();
      const MakeResult made = MakeInMemory(r, file, files);
      if (made.Ok()) continue;
      ++stopped;
      // Only the name check may stop the make, naming the module and the
      // name: an empty name of a module or a screen that must have one.
      if (!made.Message.ends_with("is empty, which a declared name may not be. Give it a name and make again.") &&
          !made.Message.ends_with("every name the module declares begins with it. Give it a name and make again."))
        failures[what] = made.Message;
    }
  }
  std::cout << "[ name walk ] " << WalkName(walk) << ": " << blocks.size() << " blocks, " << makes << " made, "
            << stopped << " stopped at the name check\n";
  std::string list;
  for (const auto& [what, message] : failures) list += what + "\n    " + message + "\n";
  EXPECT_TRUE(failures.empty()) << failures.size() << " variants fail:\n" << list;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, AbsentNameWalk, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<NameWalk>& info) { return WalkName(info.param); });

}  // namespace
}  // namespace qmx::test
