/*
 * Tests the name registry. Init_Dupe_Check resets it to 93 reserved words and one declared name.
 * Check_Dupe_Name compares names without regard to case, shows one OK message for each clash
 * through the platform, and records new names. Check_Dupe_Var does the same checks but shows no
 * message. Add_Keyword adds to the reserved words, and the next Init removes the addition.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakePlatform.h"
#include "base/text/mDupeNameCheck.h"

using namespace qmx;

namespace {

TEST(NameRegistry, StartsWithTheReservedWordsAndOneName) {
  Init_Dupe_Check();
  const auto& k = Dupe_Keywords();
  ASSERT_EQ(k.size(), 93u);
  EXPECT_EQ(k.front(), "If");
  EXPECT_EQ(k[4], "End");
  EXPECT_EQ(k[92], "S");
  EXPECT_EQ(Dupe_Declared_Names(), std::vector<std::string>{"noonewilleverhavethisvariable"});
}

// Each message uses the spelling that was stored first ("Pump", not "PUMP"), while reserved words
// appear as the list spells them ("End", "WREG3"). The empty name is never a clash and is never
// recorded, and new names keep the order in which they were first seen.
TEST(NameRegistry, DuplicateNamesAndKeywordsAreShownOnce) {
  test::FakePlatform fake;
  Init_Dupe_Check();
  EXPECT_FALSE(Check_Dupe_Name("Pump"));
  EXPECT_TRUE(Check_Dupe_Name("PUMP"));
  EXPECT_TRUE(Check_Dupe_Name("end"));
  EXPECT_TRUE(Check_Dupe_Name("wReG3"));
  EXPECT_TRUE(Check_Dupe_Name("NoOneWillEverHaveThisVariable"));
  EXPECT_FALSE(Check_Dupe_Name("BACKLIGHTOFF"));
  EXPECT_FALSE(Check_Dupe_Name("MATHTEMP3"));
  EXPECT_FALSE(Check_Dupe_Name(""));
  EXPECT_FALSE(Check_Dupe_Name(""));
  EXPECT_EQ(fake.MessageTexts(), (std::vector<std::string>{
                                     "Pump is a duplicate Name",
                                     "End is a duplicate Keyword",
                                     "WREG3 is a duplicate Keyword",
                                     "noonewilleverhavethisvariable is a duplicate Name",
                                 }));
  for (const auto& m : fake.Messages) EXPECT_EQ(m.Buttons, MsgButtons::OK);
  EXPECT_EQ(Dupe_Declared_Names(),
            (std::vector<std::string>{"noonewilleverhavethisvariable", "Pump", "BACKLIGHTOFF", "MATHTEMP3"}));
}

// Check_Dupe_Var records new names as well, so a later Check_Dupe_Name("count") clashes and
// reports the stored spelling "Count".
TEST(NameRegistry, CompilerDimChecksWithoutMessages) {
  test::FakePlatform fake;
  Init_Dupe_Check();
  EXPECT_FALSE(Check_Dupe_Name("Level"));
  EXPECT_TRUE(Check_Dupe_Var("TRUE"));
  EXPECT_TRUE(Check_Dupe_Var("level"));
  EXPECT_FALSE(Check_Dupe_Var("Count"));
  EXPECT_TRUE(Check_Dupe_Var("COUNT"));
  EXPECT_FALSE(Check_Dupe_Var(""));
  EXPECT_TRUE(fake.Messages.empty());
  // The name a module registered after a DIM clashes with the DIM's spelling.
  EXPECT_TRUE(Check_Dupe_Name("count"));
  EXPECT_EQ(fake.MessageTexts(), std::vector<std::string>{"Count is a duplicate Name"});
}

TEST(NameRegistry, InitStartsAfresh) {
  test::FakePlatform fake;
  Init_Dupe_Check();
  Check_Dupe_Name("Tank");
  Add_Keyword("EXTRA");
  Init_Dupe_Check();
  EXPECT_FALSE(Check_Dupe_Name("Tank"));
  EXPECT_FALSE(Check_Dupe_Name("extra"));
  EXPECT_TRUE(fake.Messages.empty());
}

}  // namespace
