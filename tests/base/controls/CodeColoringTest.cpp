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

struct LineCase {
  const char* text;
  const char* colours;
};

const LineCase kLines[] = {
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

TEST(CodeColoring, ColoursOfALine) {
  for (const auto& c : kLines) EXPECT_EQ(letters(c.text), c.colours) << c.text;
}

// The runs an editor paints in one pass end in the colours that painting
// every span in order gives, and leave the rest of the text as it was.
TEST(CodeColoring, FlattenedRunsPaintWhatTheSpansPaint) {
  std::string all;
  for (const auto& c : kLines) all += std::string(c.text) + "\r\n";
  std::vector<std::string> texts{all};
  for (const auto& c : kLines) texts.emplace_back(c.text);
  for (const std::string& text : texts) {
    const std::vector<uint32_t> before(text.size(), 0x123456);
    std::vector<uint32_t> painted = before;
    const std::vector<ColorSpan> runs = FlattenColorSpans(CodeColorSpans(text), static_cast<int>(text.size()));
    int end = -1;
    for (const ColorSpan& r : runs) {
      EXPECT_GT(r.start, end) << "runs overlap or touch in one colour: " << text;
      EXPECT_GT(r.length, 0) << text;
      for (int i = r.start; i < r.start + r.length; ++i) painted[static_cast<std::size_t>(i)] = r.color;
      end = r.start + r.length - 1;
    }
    for (std::size_t i = 1; i < runs.size(); ++i) {
      if (runs[i].start == runs[i - 1].start + runs[i - 1].length) {
        EXPECT_NE(runs[i].color, runs[i - 1].color) << text;
      }
    }
    EXPECT_EQ(painted, ApplyColorSpans(text, before)) << text;
  }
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
