#include "base/text/WordSplit.h"

#include "base/text/TextConv.h"

namespace qmx::WordSplit {

std::string WordAt(std::string_view text, Mode mode, int index) {
  std::string found;
  if (index < 0) return found;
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
  const char first = TextConv::UpperChar(what[0]);
  for (std::size_t i = 0; i + what.size() <= text.size(); ++i) {
    if (TextConv::UpperChar(text[i]) != first) continue;
    std::size_t k = 1;
    while (k < what.size() && TextConv::UpperChar(text[i + k]) == TextConv::UpperChar(what[k])) ++k;
    if (k == what.size()) return true;
  }
  return false;
}

}  // namespace qmx::WordSplit
