// The values of the communication modules' sections in a whole project
// file: a value its field cannot hold (a place beyond single precision, a
// word outside -32768 to 65535, a 16-bit field's number outside its range)
// stops the load at its line; a value the field holds loads, saves back as
// written, and a negative word is made in two's complement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditedProject.h"
#include "FakePlatform.h"
#include "modules/comms/frmObjQMX80.h"

namespace qmx::test {
namespace {

struct Refused {
  const char* section;
  const char* key;
  const char* value;
  const char* needs;  // what the refusal says the field holds
};

const char* const kSingle = "a number of the single-precision range";

TEST(CommsSectionValues, ValuesTheFieldsCannotHoldStopTheLoadAtTheirLine) {
  FakePlatform platform;
  const std::string project = AllKindsProject();
  const Refused cases[] = {
      // The J1939 module and its messages.
      {"QMX-80", ".MyTop", "1e39", kSingle},
      {"QMX-80", ".MyLeft", "3.5e38", kSingle},
      {"QMX-80", ".Top", "1e39", kSingle},
      {"QMX-80", ".Left", "-3.5e38", kSingle},
      {"QMX-80", ".Node", "70000", "a whole number from -32768 to 65535"},
      {"QMX-80", ".Node", "-32769", "a whole number from -32768 to 65535"},
      {"QMX-80", ".SrcAddr", "65536", "a whole number from -32768 to 65535"},
      {"QMX-80", ".MaxTime", "70000", "a whole number from -32768 to 32767"},
      {"QMX-80", ".DataDefault0", "40000", "a whole number from -32768 to 32767"},
      {"QMX-80", ".DataLength", "9", "a whole number from 0 to 8"},
      // The data logger and its allocations.
      {"QMX-70", ".MyTop", "1e39", kSingle},
      {"QMX-70", ".MyLeft", "3.5e38", kSingle},
      {"QMX-70", ".Node", "70000", "a whole number from -32768 to 32767"},
      {"QMX-70", ".Index", "5", "a whole number from 0 to 4"},
      {"QMX-70", ".MemAmount", "70000", "a whole number from -32768 to 32767"},
      {"QMX-70", ".Scan", "3276.8", "a sample interval from -3276.8 to 3276.7 seconds"},
      {"QMX-70", ".Scan", "1e39", "a sample interval from -3276.8 to 3276.7 seconds"},
      {"QMX-70", ".LEvent", "maybe", "True, False or a number"},
      // The RS232 input.
      {"RS232", ".MyTop", "1e39", kSingle},
      {"RS232", ".MyBus", "3.5e38", kSingle},
      {"RS232", ".Node", "3000000000", "a whole number from -2147483648 to 2147483647"},
      // The DeviceNet slave.
      {"DeviceNet", ".MyTop", "1e39", kSingle},
      {"DeviceNet", ".MyAddress", "70000", "a whole number from 0 to 63"},
  };
  for (const Refused& c : cases) {
    const EditedProject edited = WithValue(project, c.section, c.key, c.value);
    ASSERT_GT(edited.Line, 0) << c.section << " " << c.key;
    const LoadResult r = LoadText(edited.Text);
    EXPECT_EQ(r.Status, LoadStatus::Failed) << c.section << " " << c.key << " = " << c.value;
    EXPECT_EQ(r.Message, RefusedAt(edited.Line, std::string("\"") + c.key + "\" needs " + c.needs +
                                                     ", not \"" + c.value + "\""))
        << c.section;
  }
}

TEST(CommsSectionValues, ValuesTheFieldsHoldLoadAndSaveBackAsWritten) {
  FakePlatform platform;
  const std::string project = AllKindsProject();
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"QMX-80", ".Node", "-32768"}, {"QMX-80", ".SrcAddr", "65535"}, {"QMX-80", ".MyTop", "-3.4E+38"},
      {"QMX-70", ".Node", "-32768"}, {"QMX-70", ".Scan", "3276.7"},   {"QMX-70", ".LEvent", "True"},
      // The RS232 node number is saved, never made into a word.
      {"RS232", ".Node", "70000"},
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

TEST(CommsSectionValues, NegativeJ1939WordsAreMadeInTwosComplement) {
  FakePlatform platform;
  EditedProject edited = WithValue(AllKindsProject(), "QMX-80", ".Node", "-1");
  edited = WithValue(edited.Text, "QMX-80", ".SrcAddr", "-32768");
  const LoadResult r = LoadText(edited.Text);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  frmObjQMX80* j1939 = WindowIn<frmObjQMX80>(r);
  ASSERT_NE(j1939, nullptr);
  // Link, type 80, node, status, one message, source address.
  EXPECT_EQ(BlockWords(*j1939, 6), (std::vector<int32_t>{0, 80, 65535, 0, 1, 32768}));
}

}  // namespace
}  // namespace qmx::test
