// Shared set-up for the DeviceNet slave and RS232 input tests: their
// fixtures and the check that a section with one bad line refuses the whole
// file at that line. Feeding a section, images whose next block starts at a
// chosen word and project loading come from the expansion modules' helpers.
#pragma once

#include <string>
#include <vector>

#include "../expansion/LoadSupport.h"

namespace qmx::test {

// A file of tests/fixtures/devnet or tests/fixtures/rs232.
inline std::string DevnetFixture(const std::string& name) {
  return FixtureText("devnet", name);
}
inline std::string Rs232Fixture(const std::string& name) {
  return FixtureText("rs232", name);
}

// A window's test fixture: a fresh name registry and an initialised window,
// whose block and declarations can be made on an image at any word.
template <class Window>
class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Init_Dupe_Check();
    w.Init();
  }
  // The header lines of the window's block made at word `at`; the image,
  // when keep is given, lands there.
  std::string Compiled(int32_t at, MemImage* keep = nullptr) {
    MemImage image = ImageAt(at);
    std::string hdr;
    w.Compile_Block(image, hdr);
    if (keep) *keep = image;
    return hdr;
  }

  FakePlatform fake;
  Window w;
};

// The section with its line `from` replaced by `to`, loaded in a project:
// the file is refused with a message naming that line and saying `says`.
struct BadLine {
  std::string from, to, says;
};
inline void ExpectEachRefused(const std::string& section, const std::vector<BadLine>& cases) {
  for (const auto& c : cases) {
    std::string s = section;
    const std::size_t at = s.find(c.from + "\r\n");
    ASSERT_NE(at, std::string::npos) << c.from;
    s.replace(at, c.from.size(), c.to);
    const std::string text = ProjectWith(s);
    LoadResult r = LoadProject(text);
    EXPECT_EQ(r.Doc, nullptr) << c.to;
    EXPECT_NE(r.Message.find("at line " + std::to_string(LineNumberOf(text, c.to)) + ": " + c.says),
              std::string::npos)
        << r.Message;
  }
}

// The section as written, loaded in a project: the window of that type under
// key saves it back to the byte.
template <class Window>
void ExpectLoadsAsWritten(const std::string& section, const std::string& key) {
  LoadResult r = LoadProject(ProjectWith(section));
  ASSERT_NE(r.Doc, nullptr) << r.Message;
  auto* loaded = dynamic_cast<Window*>(r.Doc->colIcons.Item(key));
  ASSERT_NE(loaded, nullptr) << key;
  EXPECT_EQ(loaded->Data_Save(), section);
}

}  // namespace qmx::test
