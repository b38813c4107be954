// The code editor's undo history: a ring of 501 snapshots (slots 0 to 500).
// A snapshot is the edit area's rich text, the caret and the editor's
// line-tracking state. qhead is the slot just before the oldest snapshot
// that can be restored, qtail the newest, qndex the one matching what the
// editor shows; so at most 499 undo steps lead back from the newest one.
//
// A queue may belong to a record rather than to an editor (a bubble keeps
// one per code box), so its history outlives the window; the editor's
// operations on it are members of ctlCodeBox.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/controls/RichText.h"

namespace qmx {

class clsCodeBoxQueue {
 public:
  static constexpr int kSlots = 501;

  clsCodeBoxQueue();

  int16_t qhead = 0;
  int16_t qtail = 0;
  int16_t qndex = 0;
  bool qhold = false;  // while set, changes of the edit area take no snapshot

  // The highest slot number (500 at creation); the ring wraps after it.
  int16_t qmax() const { return qmax_; }
  // Throws std::out_of_range above 500 or below 0.
  void set_qmax(int16_t value);

  int16_t next(int16_t n) const { return n + 1 > qmax_ ? int16_t{0} : static_cast<int16_t>(n + 1); }
  int16_t prev(int16_t n) const { return n - 1 < 0 ? qmax_ : static_cast<int16_t>(n - 1); }

  // The slots; an index outside 0..500 throws std::out_of_range.
  const RichText& qString(int i) const;
  void set_qString(int i, RichText value);
  std::string qSelStart(int i) const;  // decimal text of the caret position
  void set_qSelStart(int i, const std::string& value);
  int32_t qlast_line_start(int i) const;
  void set_qlast_line_start(int i, int32_t value);
  std::string qlast_line_end(int i) const;  // decimal text
  void set_qlast_line_end(int i, const std::string& value);
  bool qlast_line_edited(int i) const;
  void set_qlast_line_edited(int i, bool value);
  bool qclear_current_line(int i) const;
  void set_qclear_current_line(int i, bool value);

 private:
  struct Slot {
    RichText text;
    int32_t selStart = 0;
    int32_t lastLineStart = 0;
    int32_t lastLineEnd = 0;
    bool lastLineEdited = false;
    bool clearCurrentLine = false;
  };
  Slot& slot(int i);
  const Slot& slot(int i) const;

  int16_t qmax_ = 500;
  std::array<Slot, kSlots> slots_;
};

}  // namespace qmx
