// The code editor's undo history: a ring of 501 snapshots (slots 0 to 500).
// A snapshot is the edit area's rich text, the caret and the editor's
// line-tracking state. qhead is the slot just before the oldest snapshot
// that can be restored, qtail the newest, qndex the one matching what the
// editor shows; so at most 499 undo steps lead back from the newest one.
//
// A queue may belong to a record rather than to an editor (a bubble keeps
// one per code box), so its history outlives the window; the editor's
// operations on it are members of ctlCodeBox.
//
// The texts are held as changes, not as copies: the queue keeps the text
// of one slot whole (the last one written or put back) and, for every slot
// that undo and redo can reach, the stretch in which its text differs from
// the text of the slot before it, both ways. Going from one slot to its
// neighbour replaces that stretch, so a keystroke costs what it changed,
// whatever the length of the text. Only the snapshots that undo and redo
// can reach (the slots after qhead up to qtail) are kept: the text of any
// other slot reads as empty once a new snapshot is taken.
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
  // A queue is shared, not copied: an editor knows it by its Id.
  clsCodeBoxQueue(const clsCodeBoxQueue&) = delete;
  clsCodeBoxQueue& operator=(const clsCodeBoxQueue&) = delete;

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
  RichText qString(int i) const;  // a copy of the slot's text
  void set_qString(int i, const RichText& value);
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

  // ---- what the editor takes and puts back without whole copies ----

  // Tells this queue from every other one made in the program.
  uint64_t Id() const { return id_; }
  // Changes whenever the text of slot i is set.
  uint64_t TextVersion(int i) const;

  enum class Stored { Changed, Same, BaseUnknown };
  // Slot i takes the text of slot base with its characters from same.head
  // up to same.tail before its end replaced by piece (i may be base: its
  // own text changes). Same when that leaves base's text as it was;
  // BaseUnknown (nothing changes) when base's text is no longer kept.
  Stored StoreText(int i, int base, SameEnds same, const RichText& piece);

  // The text of slot i (null when it is no longer kept), valid until the
  // queue next changes. When from is the slot last written or put back,
  // same tells where the two slots' texts are the same; else it claims
  // nothing.
  const RichText* TextFor(int i, int from, SameEnds& same);

  // Drops what undo and redo can no longer reach: the stretches of the
  // slots outside qhead to qtail.
  void Prune();

 private:
  // How a slot's text is made from the text of the slot before it (base)
  // and back: the stretch was at at in base's text is now in the slot's.
  // It holds while both slots keep the texts they had when it was made.
  struct Edit {
    int16_t base = -1;  // -1: none
    uint64_t baseVersion = 0;
    uint64_t version = 0;
    int32_t at = 0;
    RichText was, now;
  };
  struct Slot {
    uint64_t version = 0;  // 0: never written, an empty text
    Edit edit;
    int32_t selStart = 0;
    int32_t lastLineStart = 0;
    int32_t lastLineEnd = 0;
    bool lastLineEdited = false;
    bool clearCurrentLine = false;
  };
  Slot& slot(int i);
  const Slot& slot(int i) const;
  bool holds(int j) const;  // whether slot j's edit is true to both slots
  // Turns text, the text of slot from, into the text of slot to, going
  // through the edits between them; false (text unchanged) where no chain
  // of edits joins them. same gathers where the two texts are the same.
  bool walk(RichText& text, int from, int to, SameEnds* same) const;
  // Makes slot i the one held whole; false where its text is not kept.
  bool moveTo(int i);

  int16_t qmax_ = 500;
  std::array<Slot, kSlots> slots_;
  RichText text_;       // the text of slot whole_
  int16_t whole_ = 1;
  uint64_t versions_ = 0;
  uint64_t id_;
};

}  // namespace qmx
