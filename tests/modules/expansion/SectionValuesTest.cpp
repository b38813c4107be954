// The values of every section kind of the expansion modules, the master,
// its channels and the logic, read as the project loader reads a whole
// project (tests/fixtures/projects/all_kinds.qmx): a value its field cannot
// hold stops the load at its line with the key and what the field holds, and
// a value the field holds loads and makes the word its conversion gives.
#include <algorithm>
#include <optional>

#include "LoadSupport.h"
#include "modules/expansion/frmObjQMX21.h"
#include "modules/expansion/frmObjQMX750.h"

namespace qmx::test {
namespace {

std::string AllKinds() {
  return ReadFile(std::filesystem::path(QMX_FIXTURES_DIR) / "projects" / "all_kinds.qmx");
}

// The project text with the nth (0 for the first) line keyed `key` after the
// section line `section` given `value`; line is its 1-based number.
struct Variant {
  std::string Text;
  int Line = 0;
};

std::optional<Variant> WithValue(const std::string& text, const std::string& section, const std::string& key,
                                 const std::string& value, int nth = 0) {
  std::vector<std::string> lines = CrLfLines(text);
  auto at = std::find(lines.begin(), lines.end(), section);
  if (at == lines.end()) return std::nullopt;
  for (++at; at != lines.end() && at->rfind("Begin ", 0) != 0; ++at) {
    const std::size_t from = at->find_first_not_of(' ');
    const std::size_t eq = at->find('=');
    if (from == std::string::npos || eq == std::string::npos) continue;
    std::string k = at->substr(from, eq - from);
    k.erase(k.find_last_not_of(' ') + 1);
    if (k != key || nth-- > 0) continue;
    *at = at->substr(0, eq + 1) + " " + value;
    Variant v;
    v.Line = static_cast<int>(at - lines.begin()) + 1;
    v.Text = JoinCrLf(lines);
    return v;
  }
  return std::nullopt;
}

class SectionValues : public ::testing::Test {
 protected:
  FakePlatform fake;
};

TEST_F(SectionValues, TheUnchangedProjectLoads) {
  const LoadResult r = LoadProject(AllKinds());
  ASSERT_NE(r.Doc, nullptr) << r.Message;
}

// Each value is refused at its line, naming the key and what the field
// holds: also a channel's memory word, which is checked once its block is
// whole (some words depend on several of its lines).
TEST_F(SectionValues, ValuesNoFieldHoldsAreRefusedAtTheirLine) {
  const std::string single = "a number of the single-precision range";
  const std::string int16 = "a whole number from -32768 to 32767";
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    std::string says;
  } cases[] = {
      // The master and its channels.
      {"Begin QMX-710", ".MyTop", "1e39", single},
      {"Begin QMX-710", ".MyLeft", "-3.5e38", single},
      {"Begin QMX-710", ".ProcessTime", "70000", "a whole number from 0 to 65535"},
      {"Begin QMX-710", ".Debounce", "20000", "a whole number from 0 to 10230"},
      {"Begin QMX-710", ".MaxVolts", "nan", single},
      {"Begin QMX-710", ".Gain", "inf", "a number"},
      {"Begin QMX-710", ".MinLimitVolts", "-160.1613",
       "Analog input 1: .MinLimitVolts gives the memory word -32769"},
      {"Begin QMX-710", ".MaxLimitVolts", "320.313",
       "Analog input 1: .MaxLimitVolts gives the memory word 65536"},
      {"Begin QMX-99", ".MyTop", "3.5e38", single},
      // The master-to-master link: its address goes into one word.
      {"Begin QMX-710 to 710", ".MyTop", "1e39", single},
      {"Begin QMX-710 to 710", ".MyLeft", "3.5e38", single},
      {"Begin QMX-710 to 710", ".MyAddress", "70000", "a whole number from -32768 to 65535"},
      // Forty-input modules: the debounce field holds what the record's
      // 16-bit milliseconds reach.
      {"Begin QMX-21", ".MyTop", "1e39", single},
      {"Begin QMX-21", ".Node", "70000", int16},
      {"Begin QMX-21", ".Debounce", "40000", "a whole number from 0 to 32767"},
      {"Begin QMX-722", ".MyLeft", "3.5e38", single},
      {"Begin QMX-722", ".Node", "70000", int16},
      {"Begin QMX-725", ".MyTop", "-1e39", single},
      {"Begin QMX-725", ".Node", "70000", int16},
      {"Begin QMX-725", ".Debounce", "-1", "a whole number from 0 to 32767"},
      // Twelve-output modules.
      {"Begin QMX-741", ".MyTop", "1e39", single},
      {"Begin QMX-741", ".Node", "70000", int16},
      {"Begin QMX-745", ".MyLeft", "3.5e38", single},
      {"Begin QMX-745", ".Node", "-32769", int16},
      {"Begin QMX-745", ".LEDOutput", "2", "0 or 1"},
      // The mixed I/O module, its assignments and its channels.
      {"Begin QMX-750", ".MyTop", "1e39", single},
      {"Begin QMX-750", ".MyLeft", "3.5e38", single},
      {"Begin QMX-750", ".Node", "70000", int16},
      {"Begin QMX-750", ".AsnUser1", "70000", int16},
      {"Begin QMX-750", ".AsnIn6", "-32769", int16},
      {"Begin QMX-750", ".Debounce", "20000", "a whole number from 0 to 10230"},
      {"Begin QMX-750", ".AsnEnable", "40000", int16},
      {"Begin QMX-750", ".MinACur", "1e39", single},
      {"Begin QMX-750", ".MinLimitVolts", "-160.1613", ".MinLimitVolts gives the memory word -32769"},
      {"Begin QMX-750", ".Y3", "6406.3", ".Y3 gives the memory word 65536"},
      {"Begin QMX-750", ".MaxACur", "65.536", ".MaxACur gives the memory word 65536"},
      // The logic: the Always window, a sequence, its bubbles and transitions.
      {"Begin Always", ".Top", "1e39", single},
      {"Begin LogicSeq", ".Top", "3.5e38", single},
      {"Begin LogicSeq", ".Group", "10", "a whole number from 0 to 9"},
      {"Begin LogicSeq", ".X1", "1e39", single},
      {"Begin LogicSeq", ".ShowDesc", "70000", int16},
  };
  const std::string text = AllKinds();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + c.key + " = " + c.value);
    const std::optional<Variant> v = WithValue(text, c.section, c.key, c.value);
    ASSERT_TRUE(v.has_value());
    const int line = v->Line;
    const LoadResult r = LoadProject(v->Text);
    EXPECT_EQ(r.Status, LoadStatus::Failed);
    EXPECT_EQ(r.Doc, nullptr);
    const bool word = c.says.find("gives the memory word") != std::string::npos;
    const std::string why = word ? c.says + ", which lies outside -32768 to 65535."
                                 : "\"" + std::string(c.key) + "\" needs " + c.says + ", not \"" + c.value + "\".";
    EXPECT_NE(r.Message.find("could not be read at line " + std::to_string(line) + ": "), std::string::npos)
        << r.Message;
    EXPECT_NE(r.Message.find(why), std::string::npos) << r.Message;
  }
}

// The values at the edges of what the fields hold load, and save as they
// were read.
TEST_F(SectionValues, EdgeValuesLoadAndSaveBack) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Begin QMX-750", ".MyTop", "3.402823E+38"},
      {"Begin QMX-750", ".MinLimitVolts", "-0.5"},
      {"Begin QMX-750", ".MinLimitVolts", "-160.158"},
      {"Begin QMX-750", ".Y3", "-1"},
      {"Begin QMX-710", ".MinLimitVolts", "-0.5"},
      {"Begin QMX-710 to 710", ".MyAddress", "-32768"},
      {"Begin QMX-710 to 710", ".MyAddress", "65535"},
      {"Begin QMX-21", ".Debounce", "32767"},
      {"Begin QMX-741", ".Node", "-32768"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + " " + c.key + " = " + c.value);
    const std::optional<Variant> v = WithValue(AllKinds(), c.section, c.key, c.value);
    ASSERT_TRUE(v.has_value());
    const LoadResult r = LoadProject(v->Text);
    ASSERT_NE(r.Doc, nullptr) << r.Message;
    const std::string saved = r.Doc->Build_Save_Text();
    EXPECT_NE(saved.find(std::string(c.key)), std::string::npos);
    const LoadResult again = LoadProject(saved);
    ASSERT_NE(again.Doc, nullptr) << again.Message;
    EXPECT_EQ(again.Doc->Build_Save_Text(), saved);
  }
}

// The forty-input module's field holds the debounce in tenths in bits 0-13:
// 20000 ms gives 2000 and 32767 ms gives 3277, beside the polarity and
// toggle bits, where the master's ten-bit field would refuse them.
TEST_F(SectionValues, FortyInputDebounceBeyondTheMastersLimitIsMade) {
  std::optional<Variant> v = WithValue(AllKinds(), "Begin QMX-21", ".Debounce", "20000");
  ASSERT_TRUE(v.has_value());
  v = WithValue(v->Text, "Begin QMX-21", ".Debounce", "32767", 1);
  ASSERT_TRUE(v.has_value());
  const LoadResult r = LoadProject(v->Text);
  ASSERT_NE(r.Doc, nullptr) << r.Message;
  frmObjQMX21* w = nullptr;
  for (std::size_t i = 0; i < r.Doc->colIcons.Count(); ++i)
    if (auto* f = dynamic_cast<frmObjQMX21*>(&r.Doc->colIcons.At(i)); f && f->Kind == ModuleKind::QMX721) w = f;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->DigIn(0).Debounce, 20000);
  EXPECT_EQ(w->DigIn(1).Debounce, 32767);
  w->DigIn(1).InputPol = 1;
  w->DigIn(1).Toggle = 1;
  MemImage image = ImageAt(300);
  std::string hdr;
  w->Compile_Block(image, hdr);
  // Link, type, node, four status words, then one word per input.
  EXPECT_EQ(Bytes(image, 307, 2), std::string("\xD0\x07\xCD\xCC", 4));
}

}  // namespace
}  // namespace qmx::test
