/*
 * Picks one word out of a line, finds a text without regard to letter case, and tells a
 * declaration line by a DIM or PRIVATE right before a blank. WordAt walks the blank-split words
 * itself and hands the operator split to ForEach, stopping it once the wanted word is reached. The
 * other two compare letters through TextConv's Windows-1252 case tables.
 */
#include "base/text/WordSplit.h"

#include "base/text/TextConv.h"

namespace qmx::WordSplit {

std::string WordAt(std::string_view text, Mode mode, int index) {
  if (index < 0) return {};
  if (mode == Mode::Blanks) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (int k = 0;; ++k) {
      while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
      if (i == n) return {};
      const std::size_t b = i;
      while (i < n && text[i] != ' ' && text[i] != '\t') ++i;
      // The scan ends at the wanted run: for "A B C" and index 1 it gives "B"; an index past the
      // last word reaches the end and gives "".
      if (k == index) return std::string(text.substr(b, i - b));
    }
  }
  std::string found;
  int at = 0;
  // Returning false stops ForEach once the word at index is taken, so no later word is split.
  ForEach(text, mode, [&](std::string_view w) {
    if (at++ < index) return true;
    found.assign(w);
    return false;
  });
  return found;
}

bool ContainsNoCase(std::string_view text, std::string_view what) {
  if (what.empty()) return true;
  if (what.size() > text.size()) return false;
  // The characters whose upper case is the first one's are that upper case
  // and its lower case: both are found by the library's fast search.
  const char upper = TextConv::UpperChar(what[0]);
  const char lower = TextConv::LowerChar(upper);
  const std::size_t last = text.size() - what.size();
  std::size_t atUpper = text.find(upper);
  std::size_t atLower = lower == upper ? std::string_view::npos : text.find(lower);
  while (true) {
    // Candidates come in rising position from the two searches, so once the nearest lies beyond
    // last, no match can fit.
    const std::size_t i = atUpper < atLower ? atUpper : atLower;
    if (i == std::string_view::npos || i > last) return false;
    std::size_t k = 1;
    while (k < what.size() && TextConv::UpperChar(text[i + k]) == TextConv::UpperChar(what[k])) ++k;
    if (k == what.size()) return true;
    // Only the search that produced i moves on; the other one's position is still ahead.
    if (i == atUpper) atUpper = text.find(upper, i + 1);
    if (i == atLower) atLower = text.find(lower, i + 1);
  }
}

bool DeclaresNames(std::string_view line) {
  // Look at the blanks: "DIM" or "PRIVATE" must end right before one.
  for (std::size_t i = line.find(' '); i != std::string_view::npos; i = line.find(' ', i + 1)) {
    if (i < 3) continue;
    // The last letter is a quick test before the full compare.
    const char last = TextConv::UpperChar(line[i - 1]);
    if (last == 'M' && TextConv::EqualsNoCase(line.substr(i - 3, 3), "DIM")) return true;
    if (last == 'E' && i >= 7 && TextConv::EqualsNoCase(line.substr(i - 7, 7), "PRIVATE")) return true;
  }
  return false;
}

}  // namespace qmx::WordSplit
