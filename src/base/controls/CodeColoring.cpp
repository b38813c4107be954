/*
 * CodeColorSpans searches an upper-cased copy of the text for each keyword, then for quoted
 * strings, then for comments, and appends the spans in that painting order. FlattenColorSpans
 * replays spans over a colour per character so that later spans win, and returns the resulting
 * runs. ApplyColorSpans paints the spans straight onto a colour vector.
 */
#include "base/controls/CodeColoring.h"

#include <algorithm>

#include "base/text/TextConv.h"

namespace qmx {

namespace {

// Before a keyword only whitespace or a parenthesis may stand; after it only whitespace, an
// opening parenthesis or an apostrophe.
bool beforeOk(char c) { return c == '\n' || c == ' ' || c == '\r' || c == '\t' || c == ')' || c == '('; }
bool afterOk(char c) { return c == '\n' || c == ' ' || c == '\r' || c == '\t' || c == '(' || c == '\''; }

}  // namespace

std::vector<ColorSpan> CodeColorSpans(const std::string& text) {
  std::vector<ColorSpan> spans;
  const std::string U = TextConv::UCase(text);
  const std::size_t L = U.size();

  for (std::string_view K : kCodeKeywords) {
    std::size_t from = 0;
    while (true) {
      std::size_t a = U.find(K, from);
      if (a == std::string::npos) break;
      // The start and the end of the text each count as a blank.
      char before = a == 0 ? ' ' : U[a - 1];
      char after = a + K.size() < L ? U[a + K.size()] : ' ';
      // In "ELSEIF X" the inner IF fails the test before it (E) and ELSE fails the test after it
      // (I), so only ELSEIF is coloured.
      if (beforeOk(before) && afterOk(after))
        spans.push_back({static_cast<int>(a), static_cast<int>(K.size()), kKeywordColor});
      from = a + 1;  // a shorter keyword inside a longer one is judged on its own
    }
  }

  // Quoted strings: to the closing quote, or an unterminated one to its
  // line's CR (or the end of the text).
  std::size_t a = 0;
  while (a < L) {
    std::size_t q1 = U.find('"', a);
    if (q1 == std::string::npos) break;
    std::size_t q2 = U.find('"', q1 + 1);
    if (q2 == std::string::npos) {
      // The span then ends on and includes the CR of the quote's line.
      q2 = U.find('\r', q1);
      if (q2 == std::string::npos) q2 = L - 1;
    }
    spans.push_back({static_cast<int>(q1), static_cast<int>(q2 - q1 + 1), kStringColor});
    a = q2 + 1;
  }

  // Comments: from an apostrophe up to and including its line's CR.
  std::size_t s = 0;
  while (true) {
    std::size_t p = U.find('\'', s);
    if (p == std::string::npos) break;
    std::size_t e = U.find('\r', p);
    if (e == std::string::npos) e = L - 1;
    spans.push_back({static_cast<int>(p), static_cast<int>(e - p + 1), kCommentColor});
    // The next search starts at this comment's CR, and a comment that ran to the last character
    // ends the loop.
    s = e;
    if (s >= L - 1) break;
  }
  return spans;
}

std::vector<ColorSpan> FlattenColorSpans(const std::vector<ColorSpan>& spans, int length) {
  // The colour each character ends in; kUnpainted where no span reaches.
  constexpr uint32_t kUnpainted = 0xFFFFFFFFu;
  const auto n = static_cast<std::size_t>(std::max(length, 0));
  std::vector<uint32_t> last(n, kUnpainted);
  for (const ColorSpan& sp : spans) {
    const auto from = static_cast<std::size_t>(std::clamp(sp.start, 0, length));
    const auto to = static_cast<std::size_t>(std::clamp(sp.start + sp.length, 0, length));
    // Spans fill in order, so where they overlap the later span's colour stays.
    std::fill(last.begin() + static_cast<long>(from), last.begin() + static_cast<long>(to), sp.color);
  }
  std::vector<ColorSpan> runs;
  std::size_t i = 0;
  while (i < n) {
    if (last[i] == kUnpainted) {
      ++i;
      continue;
    }
    // Neighbouring characters of one colour join even across spans: {0,2,A} and {2,3,A} give the
    // single run {0,5,A}.
    std::size_t j = i + 1;
    while (j < n && last[j] == last[i]) ++j;
    runs.push_back({static_cast<int>(i), static_cast<int>(j - i), last[i]});
    i = j;
  }
  return runs;
}

std::vector<uint32_t> ApplyColorSpans(const std::string& text, std::vector<uint32_t> colors) {
  // Missing colours are padded with the plain colour and extra ones are dropped, leaving one
  // colour per character.
  colors.resize(text.size(), kPlainColor);
  for (const ColorSpan& sp : CodeColorSpans(text))
    for (int i = sp.start; i < sp.start + sp.length && i < static_cast<int>(colors.size()); ++i)
      colors[static_cast<std::size_t>(i)] = sp.color;
  return colors;
}

}  // namespace qmx
