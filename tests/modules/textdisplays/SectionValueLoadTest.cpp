// The values of the text displays' sections in a whole project file: a
// value its field cannot hold (a place beyond single precision, a node
// outside -32768 to 65535, a 16-bit field's number outside its range)
// stops the load at its line; a value the field holds loads, saves back as
// written, and a negative node is made in two's complement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditedProject.h"
#include "FakePlatform.h"
#include "modules/textdisplays/frmObjQMX60.h"

namespace qmx::test {
namespace {

const char* const kSingle = "a number of the single-precision range";

TEST(TextDisplaySectionValues, ValuesTheFieldsCannotHoldStopTheLoadAtTheirLine) {
  FakePlatform platform;
  const std::string project = AllKindsProject();
  ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedAtItsLine(project, {
      {"QMX-60", ".MyTop", "1e39", kSingle},
      {"QMX-60", ".MyLeft", "-3.5e38", kSingle},
      {"QMX-60", ".Node", "70000", "a whole number from -32768 to 65535"},
      {"QMX-60", ".Node", "65536", "a whole number from -32768 to 65535"},
      {"QMX-60", ".Node", "-32769", "a whole number from -32768 to 65535"},
      {"QMX-60", ".Top", "3.5e38", kSingle},
      {"QMX-60", ".X", "70000", "a whole number from -32768 to 32767"},
      {"QMX-60", ".Val", "3000000000", "a whole number from -2147483648 to 2147483647"},
      {"QMX-60", ".BtnVal", "maybe", "True, False or a number"},
      {"QMX-65", ".MyTop", "1e39", kSingle},
      {"QMX-66", ".MyLeft", "3.5e38", kSingle},
  }));

  // A word of a QMX65 screen.
  ASSERT_NO_FATAL_FAILURE(ExpectScreenWordRefused(project, "QMX-65", ".MyLeft", ".Y"));
}

TEST(TextDisplaySectionValues, ValuesTheFieldsHoldLoadAndSaveBackAsWritten) {
  FakePlatform platform;
  ASSERT_NO_FATAL_FAILURE(ExpectEachSavedBackAsWritten(AllKindsProject(), {
      {"QMX-60", ".Node", "-32768"}, {"QMX-60", ".Node", "65535"}, {"QMX-60", ".MyTop", "-3.4E+38"},
      {"QMX-60", ".X", "-32768"},    {"QMX-66", ".MyTop", "3.4E+38"},
  }));
}

TEST(TextDisplaySectionValues, ANegativeNodeIsMadeInTwosComplement) {
  FakePlatform platform;
  const EditedProject edited = WithEditedValue(AllKindsProject(), "QMX-60", ".Node", "-1");
  const LoadResult r = LoadText(edited.Text);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  frmObjQMX60* qmx60 = FirstWindow<frmObjQMX60>(r);
  ASSERT_NE(qmx60, nullptr);
  // Link, type 60 and the node.
  EXPECT_EQ(BlockWords(*qmx60, 3), (std::vector<int32_t>{0, 60, 65535}));
}

}  // namespace
}  // namespace qmx::test
