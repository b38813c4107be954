// The mixed I/O module's assignment record and the two address converters
// that turn a choice into a place inside the module's block.
#include "ExpansionTestSupport.h"
#include "modules/expansion/clsQMX50.h"
#include "modules/expansion/frmAssign50.h"

namespace qmx::test {
namespace {

TEST(AssignmentRecord, NewRecordHoldsTheDefaults) {
  clsQMX50 r;
  EXPECT_EQ(r.MyName, "");
  for (int k = 0; k < 8; ++k) EXPECT_EQ(r.MailInput[k], "Mail_Input" + std::to_string(k + 1));
  for (int k = 0; k < 4; ++k) EXPECT_EQ(r.MailOutput[k], "Mail_Output" + std::to_string(k + 1));
  EXPECT_EQ(r.AsnUser, (std::array<int16_t, 8>{23, 24, 25, 15, 0, 0, 0, 0}));
  EXPECT_EQ(r.AsnIn, (std::array<int16_t, 6>{9, 10, 11, 12, 13, 14}));
  const std::array<int16_t, 3> zero{};
  for (const auto* a : {&r.AsnEnable, &r.AsnDir, &r.AsnHSA, &r.AsnHSB, &r.AsnPSEL, &r.AsnCommand,
                        &r.AsnFeedback})
    EXPECT_EQ(*a, zero);
  // A coil type never set reads as the text of 0; a set one comes back as
  // the text it was given.
  EXPECT_EQ(r.CoilType(1), "0");
  r.SetCoilType(1, "3");
  EXPECT_EQ(r.CoilType(1), "3");
}

// Every analog choice: mail inputs, the six analog-type inputs, the two
// speeds, the transfer function outputs and the group demands.
TEST(AssignmentRecord, AnalogConverterTable) {
  const std::pair<int16_t, uint16_t> table[] = {
      {-1, 0},  {0, 0},   {1, 26},  {2, 27},  {8, 33},  {9, 6},    {12, 9},   {13, 10}, {14, 11},
      {15, 12}, {16, 13}, {17, 123}, {18, 125}, {19, 127}, {20, 129}, {21, 131}, {22, 133},
      {23, 18}, {24, 19}, {25, 20}, {26, 0},  {32767, 0}};
  for (const auto& [choice, word] : table) {
    int16_t held = choice;
    EXPECT_EQ(frmAssign50::Convert_Analog_Addr(held), word) << choice;
    EXPECT_EQ(held, choice);
  }
  // The default mail outputs carry the three demands and the first speed.
  clsQMX50 r;
  std::vector<uint16_t> mail;
  for (int k = 0; k < 4; ++k) mail.push_back(frmAssign50::Convert_Analog_Addr(r.AsnUser[k]));
  EXPECT_EQ(mail, (std::vector<uint16_t>{18, 19, 20, 12}));
}

// Every digital choice as its bit address word: bit 15 set, the bit number
// in bits 10-14, the word offset in bits 0-9.
TEST(AssignmentRecord, DigitalConverterTable) {
  struct Case {
    int16_t choice;
    int word;
    int bit;
  } table[] = {{1, 5, 0},   {2, 5, 1},   {8, 5, 7},   {9, 14, 0},  {10, 14, 3}, {11, 14, 4},
               {12, 14, 7}, {13, 14, 8}, {14, 14, 11}, {15, 14, 12}, {16, 14, 15}, {17, 15, 0},
               {18, 15, 3}, {19, 15, 5}, {20, 15, 8}};
  for (const auto& c : table) {
    int16_t held = c.choice;
    EXPECT_EQ(frmAssign50::Convert_Digital_Addr(held), 32768 + 1024 * c.bit + c.word) << c.choice;
    EXPECT_EQ(held, c.choice);
  }
  for (int16_t none : {0, -1, 21, 100}) EXPECT_EQ(frmAssign50::Convert_Digital_Addr(none), 0) << none;
}

}  // namespace
}  // namespace qmx::test
