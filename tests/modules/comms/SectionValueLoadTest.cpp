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

const char* const kSingle = "a number of the single-precision range";

TEST(CommsSectionValues, ValuesTheFieldsCannotHoldStopTheLoadAtTheirLine) {
  FakePlatform platform;
  ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedAtItsLine(AllKindsProject(), {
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
  }));
}

TEST(CommsSectionValues, ValuesTheFieldsHoldLoadAndSaveBackAsWritten) {
  FakePlatform platform;
  ASSERT_NO_FATAL_FAILURE(ExpectEachSavedBackAsWritten(AllKindsProject(), {
      {"QMX-80", ".Node", "-32768"}, {"QMX-80", ".SrcAddr", "65535"}, {"QMX-80", ".MyTop", "-3.4E+38"},
      {"QMX-70", ".Node", "-32768"}, {"QMX-70", ".Scan", "3276.7"},   {"QMX-70", ".LEvent", "True"},
      // The RS232 node number is saved, never made into a word.
      {"RS232", ".Node", "70000"},
  }));
}

TEST(CommsSectionValues, NegativeJ1939WordsAreMadeInTwosComplement) {
  FakePlatform platform;
  EditedProject edited = WithEditedValue(AllKindsProject(), "QMX-80", ".Node", "-1");
  edited = WithEditedValue(edited.Text, "QMX-80", ".SrcAddr", "-32768");
  const LoadResult r = LoadText(edited.Text);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  frmObjQMX80* j1939 = FirstWindow<frmObjQMX80>(r);
  ASSERT_NE(j1939, nullptr);
  // Link, type 80, node, status, one message, source address.
  EXPECT_EQ(BlockWords(*j1939, 6), (std::vector<int32_t>{0, 80, 65535, 0, 1, 32768}));
}

}  // namespace
}  // namespace qmx::test
