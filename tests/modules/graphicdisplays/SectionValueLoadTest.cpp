// The values of the QMX61, QMX62 and graphical display sections in a whole
// project file: a value its field cannot hold (a place beyond single
// precision, a word outside -32768 to 65535, a 16-bit field's number
// outside its range) stops the load at its line; a value the field holds
// loads, saves back as written, and a negative word is made in two's
// complement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditedProject.h"
#include "FakePlatform.h"
#include "modules/graphicdisplays/frmObjQMX61.h"

namespace qmx::test {
namespace {

const char* const kSingle = "a number of the single-precision range";

TEST(DisplaySectionValues, ValuesTheFieldsCannotHoldStopTheLoadAtTheirLine) {
  FakePlatform platform;
  const std::string project = AllKindsProject();
  const struct {
    const char* section;
    const char* key;
    const char* value;
    const char* needs;  // what the refusal says the field holds
  } cases[] = {
      {"QMX-61", ".MyTop", "1e39", kSingle},
      {"QMX-61", ".MyLeft", "3.5e38", kSingle},
      {"QMX-61", ".Node", "70000", "a whole number from -32768 to 65535"},
      {"QMX-61", ".Node", "-32769", "a whole number from -32768 to 65535"},
      {"QMX-61", ".MyBus", "2", "a whole number from 0 to 1"},
      {"QMX-62", ".MyTop", "1e39", kSingle},
      {"QMX-62", ".MyBus", "3.5e38", kSingle},
      {"QMX-62", ".Node", "3000000000", "a whole number from -2147483648 to 2147483647"},
      {"GraphicalDisplay", ".MyTop", "1e39", kSingle},
      {"GraphicalDisplay", ".MyBus", "-3.5e38", kSingle},
      {"GraphicalDisplay", ".Top", "3.5e38", kSingle},
      {"GraphicalDisplay", ".DisplayType", "70000", "a whole number from -32768 to 32767"},
      {"GraphicalDisplay", ".X", "70000", "a whole number from -32768 to 32767"},
  };
  for (const auto& c : cases) {
    const EditedProject edited = WithValue(project, c.section, c.key, c.value);
    ASSERT_GT(edited.Line, 0) << c.section << " " << c.key;
    const LoadResult r = LoadText(edited.Text);
    EXPECT_EQ(r.Status, LoadStatus::Failed) << c.section << " " << c.key << " = " << c.value;
    EXPECT_EQ(r.Message, RefusedAt(edited.Line, std::string("\"") + c.key + "\" needs " + c.needs +
                                                     ", not \"" + c.value + "\""))
        << c.section;
  }

  // A word of a QMX62 screen.
  const EditedProject screen = WithLinesAfter(
      project, "QMX-62", ".MyBus",
      {"   Begin Screen", "      .Name      = Extra", "         .X      = 70000", "   End Screen"});
  ASSERT_GT(screen.Line, 0);
  const LoadResult r = LoadText(screen.Text);
  EXPECT_EQ(r.Status, LoadStatus::Failed);
  EXPECT_EQ(r.Message,
            RefusedAt(screen.Line + 2, "\".X\" needs a whole number from -32768 to 32767, not \"70000\""));
}

TEST(DisplaySectionValues, ValuesTheFieldsHoldLoadAndSaveBackAsWritten) {
  FakePlatform platform;
  const std::string project = AllKindsProject();
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"QMX-61", ".Node", "-32768"},
      {"QMX-61", ".Node", "65535"},
      {"QMX-61", ".MyTop", "3.4E+38"},
      // The QMX62's and the graphical display's node numbers are saved,
      // never made into a word.
      {"QMX-62", ".Node", "70000"},
      {"GraphicalDisplay", ".Node", "-70000"},
  };
  for (const auto& c : cases) {
    const EditedProject edited = WithValue(project, c.section, c.key, c.value);
    ASSERT_GT(edited.Line, 0) << c.section << " " << c.key;
    const std::string saved = SavedText(edited.Text);
    const std::vector<std::string> lines = CrLfLines(saved);
    const int at = KeyLineIndex(lines, c.section, c.key);
    ASSERT_GE(at, 0) << c.section << " " << c.key;
    const std::string& line = lines[static_cast<std::size_t>(at)];
    EXPECT_EQ(line.substr(line.find('=') + 2), c.value) << c.section << " " << c.key;
    EXPECT_EQ(SavedText(saved), saved) << c.section << " " << c.key;
  }
}

TEST(DisplaySectionValues, ANegativeQmx61NodeIsMadeInTwosComplement) {
  FakePlatform platform;
  const EditedProject edited = WithValue(AllKindsProject(), "QMX-61", ".Node", "-2");
  const LoadResult r = LoadText(edited.Text);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  frmObjQMX61* qmx61 = WindowIn<frmObjQMX61>(r);
  ASSERT_NE(qmx61, nullptr);
  // Link, type 61 and the node on the CAN bus.
  EXPECT_EQ(BlockWords(*qmx61, 3), (std::vector<int32_t>{0, 61, 65534}));
}

}  // namespace
}  // namespace qmx::test
