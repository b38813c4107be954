#include "base/controls/RichText.h"

#include <algorithm>

namespace qmx {

namespace {

template <typename Container>
void roomFor(Container& c, std::size_t size) {
  if (size > c.capacity()) c.reserve(size + size / 16 + 256);
}

}  // namespace

RichText RichStretch(const RichText& t, std::size_t from, std::size_t to) {
  return RichText(t.text.substr(from, to - from), std::vector<uint32_t>(t.colors.begin() + static_cast<long>(from),
                                                                        t.colors.begin() + static_cast<long>(to)));
}

void ReplaceText(std::string& text, std::size_t at, std::size_t gone, const std::string& newText) {
  const std::size_t size = text.size() - gone + newText.size();
  if (size <= text.capacity()) {
    text.replace(at, gone, newText);
    return;
  }
  // A string asked to reserve a little more than it holds takes twice as
  // much: the new text is built in one of the length wanted instead.
  std::string grown;
  grown.reserve(size + size / 16 + 256);
  grown.append(text, 0, at).append(newText).append(text, at + gone);
  text.swap(grown);
}

void ReplaceStretch(std::string& text, std::vector<uint32_t>& colors, std::size_t at, std::size_t gone,
                    const std::string& newText, const std::vector<uint32_t>& newColors) {
  ReplaceText(text, at, gone, newText);
  // The colours written over those that went, and only the difference
  // inserted or erased.
  const std::size_t come = newColors.size(), both = std::min(gone, come);
  const auto first = colors.begin() + static_cast<long>(at);
  std::copy_n(newColors.begin(), both, first);
  if (come > gone) {
    roomFor(colors, colors.size() + come - gone);
    colors.insert(colors.begin() + static_cast<long>(at + both), newColors.begin() + static_cast<long>(both),
                  newColors.end());
  } else if (gone > come) {
    colors.erase(first + static_cast<long>(both), first + static_cast<long>(gone));
  }
}

}  // namespace qmx
