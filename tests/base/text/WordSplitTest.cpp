#include <gtest/gtest.h>

#include <string>

#include "base/text/WordSplit.h"

namespace qmx {
namespace {

TEST(WordSplitContainsNoCase, FindsTheTextInAnyLetterCase) {
  struct Case {
    std::string Text;
    std::string What;
    bool Found;
  };
  const Case cases[] = {
      {"dim x as uint", "PRIVATE", false},
      {"  Private X AS UINT", "PRIVATE", true},
      {"pRIVAT PRIVATe", "private", true},    // a near miss before the match
      {"PP pPrivate", "PRIVATE", true},       // first letters in both cases before it
      {"XPRIVAT", "PRIVATE", false},          // cut short by the end
      {"PRIVATE", "PRIVATE", true},           // the whole text
      {"\xE9t\xE9", "\xC9T\xC9", true},       // accented letters of Windows-1252
      {"\xFF", "\x9F", true},                 // the one letter whose cases lie apart
      {"ab#c", "#C", true},
      {"ab", "abc", false},
      {"anything", "", true},
  };
  for (const Case& c : cases) EXPECT_EQ(WordSplit::ContainsNoCase(c.Text, c.What), c.Found) << c.Text << " / " << c.What;
}

}  // namespace
}  // namespace qmx
