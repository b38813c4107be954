/*
 * Holds the text and a colour per character in one RichText, with line breaks as CR LF of colour 0
 * and a selection kept off the middle of a CR LF pair. Text changes go through replaceSelection or
 * a whole-text set, which move revision_ and call changed(). Colouring goes through paint, which
 * does neither. After MarkKept, keptHead_ and keptTail_ shrink with every edit or paint to the
 * untouched lengths at the start and end, and KeptSinceMark reports them.
 */
#include "base/controls/MemoryEditArea.h"

#include <algorithm>
#include <climits>

#include "base/text/TextConv.h"

namespace qmx {

RichText NormaliseRichText(const RichText& rich) {
  RichText out;
  out.text.reserve(rich.text.size());
  out.colors.reserve(rich.text.size());
  // Colours missing from a short colour list count as 0.
  auto colorAt = [&](std::size_t i) { return i < rich.colors.size() ? rich.colors[i] : 0u; };
  for (std::size_t i = 0; i < rich.text.size(); ++i) {
    char c = rich.text[i];
    // Each CR, LF or CR LF pair becomes one CR LF of colour 0, so LF followed by CR gives two
    // breaks.
    if (c == '\r' || c == '\n') {
      out.text += "\r\n";
      out.colors.push_back(0);
      out.colors.push_back(0);
      if (c == '\r' && i + 1 < rich.text.size() && rich.text[i + 1] == '\n') ++i;
    } else {
      out.text += c;
      out.colors.push_back(colorAt(i));
    }
  }
  return out;
}

bool IsNormalRichText(const RichText& rich) {
  const std::string& t = rich.text;
  if (rich.colors.size() != t.size()) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i] == '\r') {
      // The pair is skipped as a unit, so an LF reached on its own is a lone one.
      if (i + 1 >= t.size() || t[i + 1] != '\n' || rich.colors[i] != 0 || rich.colors[i + 1] != 0) return false;
      ++i;
    } else if (t[i] == '\n') {
      return false;
    }
  }
  return true;
}

// A position moved off the middle of a CR LF pair (back onto the CR).
int MemoryEditArea::boundary(int pos) const {
  const int len = static_cast<int>(rich_.text.size());
  pos = std::clamp(pos, 0, len);
  // In "A", CR, LF, "B", position 2 (between CR and LF) moves back to 1.
  if (pos > 0 && pos < len && rich_.text[static_cast<std::size_t>(pos)] == '\n' &&
      rich_.text[static_cast<std::size_t>(pos - 1)] == '\r')
    --pos;
  return pos;
}

std::string MemoryEditArea::TextRange(int from, int to) const {
  const int len = TextLength();
  const int a = std::clamp(from, 0, len);
  // Clamping b to at least a makes from > to give an empty string.
  const int b = std::clamp(to, a, len);
  return rich_.text.substr(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a));
}

void MemoryEditArea::noteChange(int at, int gone, int length) {
  keptHead_ = std::min(keptHead_, at);
  // The tail is what follows the replaced stretch: in 10 characters, replacing 2 at 3 keeps a tail
  // of at most 5.
  keptTail_ = std::min(keptTail_, std::max(length - at - gone, 0));
}

void MemoryEditArea::MarkKept() {
  // INT_MAX stands for no change yet, and KeptSinceMark caps both values at the text length.
  keptHead_ = INT_MAX;
  keptTail_ = INT_MAX;
}

SameEnds MemoryEditArea::KeptSinceMark() const {
  const int len = TextLength();
  return {std::min(keptHead_, len), std::min(keptTail_, len)};
}

RichText MemoryEditArea::RichRange(int from, int to) const {
  const int len = TextLength();
  const int a = std::clamp(from, 0, len);
  const int b = std::clamp(to, a, len);
  return RichStretch(rich_, static_cast<std::size_t>(a), static_cast<std::size_t>(b));
}

void MemoryEditArea::SetRichTextKnowing(const RichText& rich, SameEnds same) {
  // Only the stretch between the ends both texts share is replaced.
  const int len = TextLength(), want = static_cast<int>(rich.text.size());
  const int head = std::clamp(same.head, 0, std::min(len, want));
  // Both ends are clamped to fit the shorter text together. With old "ABCDE", new "ABXDE" and same
  // {2,2}, the selection is the old C, which is replaced by rich's X.
  const int tail = std::clamp(same.tail, 0, std::min(len, want) - head);
  selStart_ = head;
  selLength_ = len - tail - head;
  replaceSelection(RichStretch(rich, static_cast<std::size_t>(head), static_cast<std::size_t>(want - tail)));
  // The caret returns to 0, as it does after SetRichText.
  selStart_ = 0;
  selLength_ = 0;
}

void MemoryEditArea::SetText(const std::string& text) {
  // A whole replacement keeps nothing, so KeptSinceMark reports no shared ends until the next
  // MarkKept.
  keptHead_ = keptTail_ = 0;
  rich_ = RichText(TextConv::ToCrLf(text));
  // The revision moves even when the new text equals the old one.
  ++revision_;
  selStart_ = 0;
  selLength_ = 0;
  changed();
}

void MemoryEditArea::SetRichText(const RichText& rich) {
  keptHead_ = keptTail_ = 0;
  rich_ = NormaliseRichText(rich);
  ++revision_;
  selStart_ = 0;
  selLength_ = 0;
  changed();
}

void MemoryEditArea::SetSelStart(int start) {
  selStart_ = boundary(start);
  selLength_ = 0;
}

void MemoryEditArea::SetSelLength(int length) {
  const int len = static_cast<int>(rich_.text.size());
  // A negative length selects nothing.
  int end = std::clamp(selStart_ + std::max(length, 0), selStart_, len);
  // An end between CR and LF takes the whole line break.
  if (end > 0 && end < len && rich_.text[static_cast<std::size_t>(end)] == '\n' &&
      rich_.text[static_cast<std::size_t>(end - 1)] == '\r')
    ++end;
  selLength_ = end - selStart_;
}

std::string MemoryEditArea::SelText() const {
  return rich_.text.substr(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_));
}

RichText MemoryEditArea::SelRichText() const {
  auto b = static_cast<std::size_t>(selStart_), n = static_cast<std::size_t>(selLength_);
  return RichText(rich_.text.substr(b, n),
                  std::vector<uint32_t>(rich_.colors.begin() + static_cast<long>(b),
                                        rich_.colors.begin() + static_cast<long>(b + n)));
}

void MemoryEditArea::replaceSelection(const RichText& rich) {
  auto b = static_cast<std::size_t>(selStart_), n = static_cast<std::size_t>(selLength_);
  noteChange(selStart_, selLength_, TextLength());
  // The same characters with new colours keep the revision unchanged.
  if (rich_.text.compare(b, n, rich.text) != 0) ++revision_;
  ReplaceStretch(rich_.text, rich_.colors, b, n, rich.text, rich.colors);
  selStart_ = static_cast<int>(b + rich.text.size());
  selLength_ = 0;
  changed();
}

void MemoryEditArea::SetSelText(const std::string& text) {
  // New characters take the colour of the character before the insertion
  // point, or at the start of a line that of the line's first character.
  uint32_t color = 0;
  auto b = static_cast<std::size_t>(selStart_);
  if (b > 0 && rich_.text[b - 1] != '\n') {
    color = rich_.colors[b - 1];
  } else if (b < rich_.text.size() && rich_.text[b] != '\r') {
    color = rich_.colors[b];
  }
  RichText r = NormaliseRichText(RichText(text));
  // Line breaks keep the colour 0 that normalising gave them.
  for (std::size_t i = 0; i < r.text.size(); ++i)
    if (r.text[i] != '\r' && r.text[i] != '\n') r.colors[i] = color;
  replaceSelection(r);
}

void MemoryEditArea::SetSelRichText(const RichText& rich) { replaceSelection(NormaliseRichText(rich)); }

void MemoryEditArea::paint(int from, int to, uint32_t color) {
  const int a = std::max(from, 0), b = std::min(to, TextLength());
  // An empty range is not noted as a change.
  if (a >= b) return;
  // Colours count for the kept ends, but paint leaves revision_ and OnChange alone.
  noteChange(a, b - a, TextLength());
  // Line breaks keep colour 0.
  for (int i = a; i < b; ++i) {
    const char c = rich_.text[static_cast<std::size_t>(i)];
    rich_.colors[static_cast<std::size_t>(i)] = (c == '\r' || c == '\n') ? 0 : color;
  }
}

void MemoryEditArea::SetSelColor(uint32_t color) { paint(selStart_, selStart_ + selLength_, color); }

void MemoryEditArea::PaintRuns(const std::vector<ColorSpan>& runs) {
  // Each run is painted directly, so the selection stays as it is.
  for (const ColorSpan& r : runs) paint(r.start, r.start + r.length, r.color);
}

}  // namespace qmx
