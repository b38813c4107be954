#include <gtest/gtest.h>

#include <string>

#include "base/controls/CodeColoring.h"

using namespace qmx;

namespace {

// Colours of a text as letters: . plain, K keyword, S string, C comment.
std::string letters(const std::string& text) {
  std::string out;
  for (uint32_t c : ApplyColorSpans(text, std::vector<uint32_t>(text.size(), kPlainColor))) {
    out += c == kKeywordColor ? 'K' : c == kStringColor ? 'S' : c == kCommentColor ? 'C' : '.';
  }
  return out;
}

TEST(CodeColoring, ColoursOfALine) {
  struct Case {
    const char* text;
    const char* colours;
  } cases[] = {
      {"END IF", "KKK.KK"},
      {"ENDIF", "....."},
      {"ELSEIF X", "KKKKKK.."},
      {"dim x as uint", "KKK...KK.KKKK"},
      {"IF(A)THEN", "KK...KKKK"},
      {"X(IF(", "..KK."},
      {"(IF)", "...."},
      {"IF'note", "KKCCCCC"},
      {"=IF X", "....."},
      {"X IF", "..KK"},
      {"X IFZ", "....."},
      {"\tNOT\tA", ".KKK.."},
      {"A = \"IF x\" AND B", "....SSSSSS.KKK.."},
      {"\"ab 'c\" d\r\nX", "SSSSCCCCCC.."},
      {"A \"bc\r\nD", "..SSSS.."},
      {"A \"bc", "..SSS"},
      {"' IF x\r\nIF", "CCCCCCC.KK"},
      {"PRIVATE DIM y AS TIMER", "KKKKKKK.KKK...KK.KKKKK"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(letters(c.text), c.colours) << c.text;
}

TEST(CodeColoring, SpansComeInPaintingOrder) {
  // Keywords in table order (END before ELSE before ELSEIF), then strings, then comments.
  std::vector<ColorSpan> spans = CodeColorSpans("ELSEIF \"X\" 'c");
  EXPECT_EQ(spans, (std::vector<ColorSpan>{{0, 6, kKeywordColor}, {7, 3, kStringColor}, {11, 2, kCommentColor}}));
}

TEST(CodeColoring, UncoveredCharactersKeepTheirColour) {
  std::vector<uint32_t> before(4, 0x123456);
  std::vector<uint32_t> after = ApplyColorSpans("A IF", before);
  EXPECT_EQ(after, (std::vector<uint32_t>{0x123456, 0x123456, kKeywordColor, kKeywordColor}));
}

}  // namespace
