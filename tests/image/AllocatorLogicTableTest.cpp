/*
 * Checks Build_Logic_Table on a MemImage, with tableOf building the table after optional filler
 * words and returning the words from where it starts. The expected layouts give a count with one
 * pair per sequence, then a count with offsets, then entries: ungrouped sequences first, then
 * groups in number order, each with its members in joining order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ImageWords.h"
#include "image/LogicTable.h"
#include "image/MemImage.h"

using namespace qmx;

namespace {

// Word 3 must hold 4 plus the filler count, so the table lands right after the image's first four
// words and the filler.
std::vector<int32_t> tableOf(const LogicGroupsInfo& logic, int32_t padWords = 0) {
  MemImage m = MemImage::Start(544);
  for (int i = 0; i < padWords; ++i) m.AppendWord(0xEEEE);
  EXPECT_TRUE(Build_Logic_Table(m, logic));
  std::vector<int32_t> w = test::AllWords(m);
  EXPECT_EQ(w[3], 4 + padWords);
  return std::vector<int32_t>(w.begin() + 4 + padWords, w.end());
}

}  // namespace

TEST(AllocatorLogicTable, NoLogicWindowsGiveFourZeroWords) {
  EXPECT_EQ(tableOf({}), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST(AllocatorLogicTable, SecondOfThreeInAGroup) {
  LogicGroupsInfo logic;
  logic.Sequences = {{0, 3}, {2, 5}, {0, 8}};
  logic.Groups.resize(9);
  logic.Groups[1] = {5};
  // Offsets count from the K count at two per word: the five K words give 10, and each three-word
  // entry adds 6.
  EXPECT_EQ(tableOf(logic, 2), (std::vector<int32_t>{3, 0, 65, 65, 66, 66, 67, 67,  // L, pairs
                                                     3, 0, 10, 16, 22,               // K, offsets
                                                     1, 0, 0, 1, 0, 2, 1, 0, 1}));   // entries
}

TEST(AllocatorLogicTable, GroupsInNumberOrderWithMembersInJoiningOrder) {
  LogicGroupsInfo logic;
  // Ordinals 0..4; icon indexes 10..14.
  logic.Sequences = {{3, 10}, {0, 11}, {1, 12}, {3, 13}, {1, 14}};
  logic.Groups.resize(9);
  logic.Groups[0] = {14, 12};      // group 1 joined by ordinal 4, then 2
  logic.Groups[2] = {13, 10, 99};  // group 3; icon 99 is no logic window
  EXPECT_EQ(tableOf(logic), (std::vector<int32_t>{5, 0, 65, 65, 66, 66, 67, 67, 68, 68, 69, 69,
                                                  3, 0, 10, 16, 24,  // K = 1 ungrouped + 2 groups
                                                  1, 0, 1,           // ordinal 1 alone
                                                  2, 0, 4, 2,        // group 1
                                                  2, 0, 3, 0}));     // group 3
}

TEST(AllocatorLogicTable, ASequenceWithAGroupNumberOutsideTheGroupsRunsNowhere) {
  LogicGroupsInfo logic;
  logic.Sequences = {{12, 1}, {0, 2}};
  // Group 12 lies past the empty Groups list, so ordinal 0 gets no entry and only ordinal 1 is
  // listed.
  EXPECT_EQ(tableOf(logic), (std::vector<int32_t>{2, 0, 65, 65, 66, 66, 1, 0, 6, 1, 0, 1}));
}
