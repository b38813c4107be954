/*
 * Checks SymbolCollection, which keeps its records in definition order for Item and finds them by
 * a key that ignores case, with Windows-1252 letters folded. Add returns false and keeps the first
 * record when the folded key is already there, and Clear frees every key for reuse.
 */
#include <gtest/gtest.h>

#include "assembler/SymbolCollection.h"

namespace qmx {
namespace {

TEST(SymbolCollection, KeepsDefinitionOrderAndFindsWithoutRegardToCase) {
  SymbolCollection s;
  EXPECT_TRUE(s.Add("LOOP:", "Label", "$0000"));
  EXPECT_TRUE(s.Add("COUNT", "Word", "M0123"));
  // "LOOP:" and "LOOP" are separate keys because the colon is part of the name.
  EXPECT_TRUE(s.Add("LOOP", "Word", "M0124"));  // a label key keeps its colon
  EXPECT_TRUE(s.Add("Flag", "Bit", "M0123,#3"));

  ASSERT_EQ(s.Count(), 4u);
  EXPECT_EQ(s.Item(0).VarName, "LOOP:");
  EXPECT_EQ(s.Item(1).VarName, "COUNT");
  EXPECT_EQ(s.Item(2).VarName, "LOOP");
  EXPECT_EQ(s.Item(3).VarName, "Flag");

  ASSERT_NE(s.Find("count"), nullptr);
  EXPECT_EQ(s.Find("count")->VarValue, "M0123");
  EXPECT_EQ(s.Find("FLAG")->VarType, "Bit");
  EXPECT_TRUE(s.Exists("loop:"));
  EXPECT_FALSE(s.Exists("LOOP2"));
  // An empty key finds nothing.
  EXPECT_EQ(s.Find(""), nullptr);
}

TEST(SymbolCollection, RefusesASecondRecordUnderTheSameKey) {
  SymbolCollection s;
  EXPECT_TRUE(s.Add("Count", "UWord", ""));
  EXPECT_FALSE(s.Add("COUNT", "Constant", "5"));
  ASSERT_EQ(s.Count(), 1u);
  // The refused Add leaves the count at 1 and the first type in place.
  EXPECT_EQ(s.Find("count")->VarType, "UWord");  // the first definition stands
}

TEST(SymbolCollection, FoldsWindows1252Letters) {
  SymbolCollection s;
  // 0xE9 and 0xC9 fold to the same key, so the second Add below is refused.
  EXPECT_TRUE(s.Add("\xE9t\xE9", "Word", "M0001"));  // été
  EXPECT_TRUE(s.Exists("\xC9T\xC9"));                // ÉTÉ
  EXPECT_FALSE(s.Add("\xC9T\xC9", "Word", "M0002"));
  EXPECT_FALSE(s.Exists("\xF7"));  // the division sign is no letter
}

TEST(SymbolCollection, ClearEmptiesAndAllowsTheKeysAgain) {
  SymbolCollection s;
  s.Add("A", "Word", "M0001");
  s.Add("B", "Word", "M0002");
  s.Clear();
  EXPECT_EQ(s.Count(), 0u);
  EXPECT_FALSE(s.Exists("A"));
  EXPECT_TRUE(s.Add("b", "Define", "#5"));
  EXPECT_EQ(s.Item(0).VarName, "b");
}

TEST(SymbolCollection, ManySymbolsStayReachable) {
  SymbolCollection s;
  // 20000 records stay reachable both by folded key and by index.
  for (int i = 0; i < 20000; ++i) s.Add("SYM" + std::to_string(i), "Word", "M0000");
  EXPECT_EQ(s.Count(), 20000u);
  EXPECT_TRUE(s.Exists("sym19999"));
  EXPECT_EQ(s.Item(12345).VarName, "SYM12345");
}

}  // namespace
}  // namespace qmx
