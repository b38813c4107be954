// The colouring rules of the code editor: keywords, quoted strings and
// comments, as an ordered list of painted ranges. Later ranges paint over
// earlier ones (a keyword inside a string ends in the string colour);
// characters no range covers keep the colour they had.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qmx {

// Colours as 0xBBGGRR.
inline constexpr uint32_t kPlainColor = 0;
inline constexpr uint32_t kKeywordColor = 0xBF0000;  // blue 191
inline constexpr uint32_t kStringColor = 191;        // red 191
inline constexpr uint32_t kCommentColor = 0xA000;    // green 160

// The keywords in the order they are coloured.
inline constexpr std::array<std::string_view, 17> kCodeKeywords = {
    "IF", "THEN", "END", "ELSE", "ELSEIF", "DIM", "AS", "UINT", "EEMEM",
    "TIMER", "STRING", "CONST", "AND", "OR", "XOR", "NOT", "PRIVATE"};

struct ColorSpan {
  int start;   // 0-based character offset
  int length;
  uint32_t color;
  bool operator==(const ColorSpan&) const = default;
};

// The ranges that colour text, in painting order: each keyword in table
// order, then the quoted strings, then the comments.
std::vector<ColorSpan> CodeColorSpans(const std::string& text);

// The spans painted in order over a text of length characters, as the runs
// of characters that end in one colour: in ascending order, apart from each
// other, neighbours of one colour joined; characters no span covers are in
// no run.
std::vector<ColorSpan> FlattenColorSpans(const std::vector<ColorSpan>& spans, int length);

// The colours of text after painting its spans over colors (one per
// character; characters no span covers keep theirs).
std::vector<uint32_t> ApplyColorSpans(const std::string& text, std::vector<uint32_t> colors);

}  // namespace qmx
