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
      if (k == index) return std::string(text.substr(b, i - b));
    }
  }
  std::string found;
  int at = 0;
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
  const char upper = TextConv::UpperChar(what[0]);
  const char lower = TextConv::LowerChar(what[0]);
  const std::size_t last = text.size() - what.size();
  for (std::size_t i = 0; i <= last; ++i) {
    if (text[i] != upper && text[i] != lower && TextConv::UpperChar(text[i]) != upper) continue;
    std::size_t k = 1;
    while (k < what.size() && TextConv::UpperChar(text[i + k]) == TextConv::UpperChar(what[k])) ++k;
    if (k == what.size()) return true;
  }
  return false;
}

bool DeclaresNames(std::string_view line) {
  // Look at the blanks: "DIM" or "PRIVATE" must end right before one.
  for (std::size_t i = line.find(' '); i != std::string_view::npos; i = line.find(' ', i + 1)) {
    if (i < 3) continue;
    const char last = TextConv::UpperChar(line[i - 1]);
    if (last == 'M' && TextConv::EqualsNoCase(line.substr(i - 3, 3), "DIM")) return true;
    if (last == 'E' && i >= 7 && TextConv::EqualsNoCase(line.substr(i - 7, 7), "PRIVATE")) return true;
  }
  return false;
}

}  // namespace qmx::WordSplit
