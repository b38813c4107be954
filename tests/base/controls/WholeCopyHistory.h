// The code editor's undo history as its rules state it, every snapshot a
// whole copy of the rich text: what the editor's history, which keeps only
// what changed, must put back step for step. A test feeds it every change
// that takes a snapshot and every undo and redo, as the editor gets them.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>

#include "CodeBoxHarness.h"
#include "base/controls/RichText.h"

namespace qmx::test {

class WholeCopyHistory {
 public:
  struct Snapshot {
    RichText text;
    int32_t caret = 0, lineStart = -1, lineEnd = -1;
    bool edited = false, clear = false;
    bool operator==(const Snapshot&) const = default;
  };
  explicit WholeCopyHistory(int16_t max) : max_(max) {
    ndex = next(0);
    tail = ndex;
  }
  // A change with nothing selected: the snapshot, and a step back at once
  // when it left the rich text as it was (the snapshot put back returned).
  std::optional<Snapshot> Add(const Snapshot& now) {
    const RichText prev = slots_[static_cast<std::size_t>(ndex)].text;
    ndex = next(ndex);
    slots_[static_cast<std::size_t>(ndex)] = now;
    if (ndex == head) head = next(head);
    tail = ndex;
    return now.text == prev ? Undo() : std::nullopt;
  }
  std::optional<Snapshot> Undo() {
    if (ndex == head) return std::nullopt;
    ndex = prev(ndex);
    if (ndex == head) {
      ndex = next(ndex);
      return std::nullopt;
    }
    return slots_[static_cast<std::size_t>(ndex)];
  }
  std::optional<Snapshot> Redo() {
    if (ndex == tail) return std::nullopt;
    ndex = next(ndex);
    return slots_[static_cast<std::size_t>(ndex)];
  }
  void Init() { head = tail = ndex = 0; }
  int16_t head = 0, tail = 0, ndex = 0;

 private:
  int16_t next(int16_t n) const { return n + 1 > max_ ? int16_t{0} : static_cast<int16_t>(n + 1); }
  int16_t prev(int16_t n) const { return n - 1 < 0 ? max_ : static_cast<int16_t>(n - 1); }
  int16_t max_;
  std::array<Snapshot, 501> slots_{};
};

inline void PrintTo(const WholeCopyHistory::Snapshot& s, std::ostream* os) {
  *os << ::testing::PrintToString(s.text.text) << " coloured " << ColourLetters(s.text) << ", caret " << s.caret
      << ", tracked line " << s.lineStart << " to " << s.lineEnd << (s.edited ? ", edited" : "")
      << (s.clear ? ", cleared" : "");
}

}  // namespace qmx::test
