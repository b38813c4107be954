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
  ASSERT_NO_FATAL_FAILURE(ExpectEachRefusedAtItsLine(project, {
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
  }));

  // A word of a QMX62 screen.
  ASSERT_NO_FATAL_FAILURE(ExpectScreenWordRefused(project, "QMX-62", ".MyBus", ".X"));
}

TEST(DisplaySectionValues, ValuesTheFieldsHoldLoadAndSaveBackAsWritten) {
  FakePlatform platform;
  ASSERT_NO_FATAL_FAILURE(ExpectEachSavedBackAsWritten(AllKindsProject(), {
      {"QMX-61", ".Node", "-32768"},
      {"QMX-61", ".Node", "65535"},
      {"QMX-61", ".MyTop", "3.4E+38"},
      // The QMX62's and the graphical display's node numbers are saved,
      // never made into a word.
      {"QMX-62", ".Node", "70000"},
      {"GraphicalDisplay", ".Node", "-70000"},
  }));
}

TEST(DisplaySectionValues, ANegativeQmx61NodeIsMadeInTwosComplement) {
  FakePlatform platform;
  const EditedProject edited = WithEditedValue(AllKindsProject(), "QMX-61", ".Node", "-2");
  const LoadResult r = LoadText(edited.Text);
  ASSERT_EQ(r.Status, LoadStatus::Loaded) << r.Message;
  frmObjQMX61* qmx61 = FirstWindow<frmObjQMX61>(r);
  ASSERT_NE(qmx61, nullptr);
  // Link, type 61 and the node on the CAN bus.
  EXPECT_EQ(BlockWords(*qmx61, 3), (std::vector<int32_t>{0, 61, 65534}));
}

}  // namespace
}  // namespace qmx::test
