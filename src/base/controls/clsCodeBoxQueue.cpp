#include "base/controls/clsCodeBoxQueue.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <vector>

#include "base/controls/MemoryEditArea.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

int32_t lengthOf(const RichText& t) { return static_cast<int32_t>(t.text.size()); }

RichText stretch(const RichText& t, int32_t from, int32_t to) {
  return RichStretch(t, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
}

// Replaces gone characters of t from at by piece.
void replace(RichText& t, int32_t at, int32_t gone, const RichText& piece) {
  ReplaceStretch(t.text, t.colors, static_cast<std::size_t>(at), static_cast<std::size_t>(gone), piece.text,
                 piece.colors);
}

bool sameAt(const RichText& a, int32_t i, const RichText& b, int32_t j) {
  const auto x = static_cast<std::size_t>(i), y = static_cast<std::size_t>(j);
  return a.text[x] == b.text[y] && a.colors[x] == b.colors[y];
}

// How many characters the stretches [a0, a1) of a and [b0, b1) of b share
// at their start, and then at their end.
SameEnds sharedEnds(const RichText& a, int32_t a0, int32_t a1, const RichText& b, int32_t b0, int32_t b1) {
  SameEnds s;
  while (a0 + s.head < a1 && b0 + s.head < b1 && sameAt(a, a0 + s.head, b, b0 + s.head)) ++s.head;
  while (a1 - s.tail > a0 + s.head && b1 - s.tail > b0 + s.head && sameAt(a, a1 - 1 - s.tail, b, b1 - 1 - s.tail))
    ++s.tail;
  return s;
}

std::atomic<uint64_t> queuesMade{0};

}  // namespace

clsCodeBoxQueue::clsCodeBoxQueue() : id_(++queuesMade) {
  qmax_ = 500;
  qndex = next(0);
  Slot& s = slot(qndex);
  s.version = ++versions_;
  text_ = RichText();
  whole_ = qndex;
  s.selStart = 0;
  s.lastLineStart = -1;
  s.lastLineEnd = -1;
  s.lastLineEdited = false;
  s.clearCurrentLine = false;
  if (qndex == qhead) qhead = next(qhead);
  qtail = qndex;
}

void clsCodeBoxQueue::set_qmax(int16_t value) {
  if (value < 0 || value >= kSlots) throw std::out_of_range("Subscript out of range");
  qmax_ = value;
}

clsCodeBoxQueue::Slot& clsCodeBoxQueue::slot(int i) {
  if (i < 0 || i >= kSlots) throw std::out_of_range("Subscript out of range");
  return slots_[static_cast<std::size_t>(i)];
}

const clsCodeBoxQueue::Slot& clsCodeBoxQueue::slot(int i) const {
  if (i < 0 || i >= kSlots) throw std::out_of_range("Subscript out of range");
  return slots_[static_cast<std::size_t>(i)];
}

uint64_t clsCodeBoxQueue::TextVersion(int i) const { return slot(i).version; }

bool clsCodeBoxQueue::holds(int j) const {
  const Slot& s = slot(j);
  const Edit& e = s.edit;
  return e.base >= 0 && e.base != j && e.version == s.version && e.baseVersion == slot(e.base).version;
}

bool clsCodeBoxQueue::walk(RichText& text, int from, int to, SameEnds* same) const {
  // The edits lead from each slot back to its base: from to lies either
  // back along the chain from from (undo's way), or from along the chain
  // from to (redo's way).
  const auto chainFrom = [this](int start, int goal, std::vector<int>& chain) {
    chain.clear();
    for (int j = start, k = 0; k < kSlots; ++k) {
      if (j == goal) return true;
      if (!holds(j)) return false;
      chain.push_back(j);
      j = slot(j).edit.base;
    }
    return false;
  };
  int32_t head = lengthOf(text), tail = lengthOf(text);
  const auto note = [&](int32_t at, int32_t gone) {
    head = std::min(head, at);
    tail = std::min(tail, lengthOf(text) - at - gone);
  };
  std::vector<int> chain;
  if (chainFrom(from, to, chain)) {
    for (int j : chain) {
      const Edit& e = slot(j).edit;
      note(e.at, lengthOf(e.now));
      replace(text, e.at, lengthOf(e.now), e.was);
    }
  } else if (chainFrom(to, from, chain)) {
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      const Edit& e = slot(*it).edit;
      note(e.at, lengthOf(e.was));
      replace(text, e.at, lengthOf(e.was), e.now);
    }
  } else {
    return false;
  }
  if (same) *same = {std::min(head, lengthOf(text)), std::min(tail, lengthOf(text))};
  return true;
}

bool clsCodeBoxQueue::moveTo(int i) {
  if (i == whole_) return true;
  if (!walk(text_, whole_, i, nullptr)) return false;
  whole_ = static_cast<int16_t>(i);
  return true;
}

RichText clsCodeBoxQueue::qString(int i) const {
  if (slot(i).version == 0) return RichText();
  if (i == whole_) return text_;
  RichText t = text_;
  return walk(t, whole_, i, nullptr) ? t : RichText();
}

void clsCodeBoxQueue::set_qString(int i, const RichText& value) {
  slot(i);  // an index outside 0..500 throws
  const RichText v = IsNormalRichText(value) ? value : NormaliseRichText(value);
  const int base = i == whole_ ? i : prev(static_cast<int16_t>(i));
  if (StoreText(i, base, {}, v) != Stored::BaseUnknown) return;
  // Nothing that is kept leads to the slot before: the slot's text is held
  // whole, and the others go.
  Slot& s = slot(i);
  text_ = v;
  whole_ = static_cast<int16_t>(i);
  s.version = ++versions_;
  s.edit = Edit();
}

clsCodeBoxQueue::Stored clsCodeBoxQueue::StoreText(int i, int base, SameEnds same, const RichText& piece) {
  Slot& s = slot(i);
  const Slot& b = slot(base);
  if (base != whole_) {
    if (b.version == 0) {
      // A slot never written holds the empty text.
      text_ = RichText();
      whole_ = static_cast<int16_t>(base);
    } else if (!moveTo(base)) {
      return Stored::BaseUnknown;
    }
  }
  // The stretch of base's text that piece replaces, narrowed to where they
  // differ.
  const int32_t len = lengthOf(text_);
  const int32_t from = std::clamp(same.head, 0, len);
  const int32_t to = len - std::clamp(same.tail, 0, len - from);
  const SameEnds trim = sharedEnds(text_, from, to, piece, 0, lengthOf(piece));
  const int32_t at = from + trim.head, gone = to - trim.tail - at;
  const RichText now = stretch(piece, trim.head, lengthOf(piece) - trim.tail);
  const bool unchanged = gone == 0 && now.text.empty();

  if (i == base) {
    if (unchanged) return Stored::Same;
    // The slot's own text changes: its edit from the slot before, when it
    // holds, grows to cover both changes.
    Edit& e = s.edit;
    const bool kept = holds(i);
    int32_t from2 = at, end2 = at + gone;  // in the old text
    RichText was;
    if (kept) {
      const int32_t eEnd = e.at + lengthOf(e.now);
      from2 = std::min(e.at, at);
      end2 = std::max(eEnd, at + gone);
      // The old text of that stretch: the edit's own stretch put back in it.
      was = stretch(text_, from2, end2);
      replace(was, e.at - from2, lengthOf(e.now), e.was);
    }
    replace(text_, at, gone, now);
    s.version = ++versions_;
    if (kept) {
      const int32_t end2New = end2 + lengthOf(now) - gone;
      const SameEnds t = sharedEnds(was, 0, lengthOf(was), text_, from2, end2New);
      e.at = from2 + t.head;
      e.was = stretch(was, t.head, lengthOf(was) - t.tail);
      e.now = stretch(text_, from2 + t.head, end2New - t.tail);
      e.version = s.version;
    } else {
      e = Edit();
    }
    return Stored::Changed;
  }

  Edit e;
  // The slot at qhead is never put back: no way back to it is kept.
  if (base != qhead) {
    e.base = static_cast<int16_t>(base);
    e.baseVersion = b.version;
    e.at = at;
    e.was = stretch(text_, at, at + gone);
    e.now = now;
  }
  replace(text_, at, gone, now);
  s.version = ++versions_;
  e.version = s.version;
  s.edit = std::move(e);
  whole_ = static_cast<int16_t>(i);
  return unchanged ? Stored::Same : Stored::Changed;
}

const RichText* clsCodeBoxQueue::TextFor(int i, int from, SameEnds& same) {
  static const RichText empty;
  same = SameEnds();
  if (slot(i).version == 0 && i != whole_) return &empty;
  const bool known = from == whole_;
  if (i == whole_) {
    if (known) same = {lengthOf(text_), lengthOf(text_)};
    return &text_;
  }
  if (!walk(text_, whole_, i, known ? &same : nullptr)) return nullptr;
  whole_ = static_cast<int16_t>(i);
  return &text_;
}

void clsCodeBoxQueue::Prune() {
  // An edit is needed where undo and redo can reach both its slots: from
  // the second slot after qhead up to qtail.
  std::array<bool, kSlots> needed{};
  for (int16_t j = qtail, k = 0; j != qhead && k < kSlots; j = prev(j), ++k)
    if (prev(j) != qhead) needed[static_cast<std::size_t>(j)] = true;
  for (std::size_t j = 0; j < slots_.size(); ++j)
    if (!needed[j] && slots_[j].edit.base >= 0) slots_[j].edit = Edit();
}

std::string clsCodeBoxQueue::qSelStart(int i) const { return TextConv::IntToText(slot(i).selStart); }
void clsCodeBoxQueue::set_qSelStart(int i, const std::string& value) {
  slot(i).selStart = TextConv::TextToInt32(value, 0);
}

int32_t clsCodeBoxQueue::qlast_line_start(int i) const { return slot(i).lastLineStart; }
void clsCodeBoxQueue::set_qlast_line_start(int i, int32_t value) { slot(i).lastLineStart = value; }

std::string clsCodeBoxQueue::qlast_line_end(int i) const { return TextConv::IntToText(slot(i).lastLineEnd); }
void clsCodeBoxQueue::set_qlast_line_end(int i, const std::string& value) {
  slot(i).lastLineEnd = TextConv::TextToInt32(value, 0);
}

bool clsCodeBoxQueue::qlast_line_edited(int i) const { return slot(i).lastLineEdited; }
void clsCodeBoxQueue::set_qlast_line_edited(int i, bool value) { slot(i).lastLineEdited = value; }

bool clsCodeBoxQueue::qclear_current_line(int i) const { return slot(i).clearCurrentLine; }
void clsCodeBoxQueue::set_qclear_current_line(int i, bool value) { slot(i).clearCurrentLine = value; }

}  // namespace qmx
