// The code editor: keyword, string and comment colouring renewed one line at
// a time as the caret leaves an edited line, Tab and Shift+Tab indentation
// in steps of four columns (one line or a block of lines), and undo and redo
// over a ring of snapshots (clsCodeBoxQueue).
//
// This is the editor's behaviour without a widget. It works on a
// RichEditArea: its own in-memory one until a window attaches a widget
// (AttachEditArea), which takes over the text and selection and hands them
// back when it detaches. The widget forwards the user's key and mouse
// actions to the rtb_... handlers; the host listens to the events below.
//
// Positions are 0-based offsets into the text, a CR LF line break counting
// two characters.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/controls/MemoryEditArea.h"
#include "base/controls/RichEditArea.h"
#include "base/controls/clsCodeBoxQueue.h"

namespace qmx {

class ctlCodeBox {
 public:
  ctlCodeBox();
  ~ctlCodeBox();
  ctlCodeBox(const ctlCodeBox&) = delete;
  ctlCodeBox& operator=(const ctlCodeBox&) = delete;

  // ---- host interface ----
  std::string SelText() const { return area_->SelText(); }
  // Replaces the selection and recolours every line the new text touches.
  void SetSelText(const std::string& value);
  int32_t SelLength() const { return area_->SelLength(); }
  void SetSelLength(int32_t value) { area_->SetSelLength(value); }
  int32_t SelStart() const { return area_->SelStart(); }
  void SetSelStart(int32_t value) { area_->SetSelStart(value); }
  std::string Text() const { return area_->Text(); }
  // Changes with every change of the text's characters (not with a line
  // coloured again): a host that keeps a copy of the text need not copy it
  // again while it stays.
  uint64_t TextRevision() const { return textRevision_; }
  // Replaces the text (plain colour) and starts the history afresh.
  void SetText(const std::string& value);
  // Replaces the whole text, coloured as colorize colours it, as one change
  // of the text that the history keeps like an edit: undo brings the text
  // before it back. The caret goes to the start; the focus stays where it is.
  void ReplaceText(const std::string& value);
  // Colours the whole text and starts the history afresh.
  void colorize();
  // The selected text for copying ("" while an insertion runs).
  std::string SelRTF() const;
  RichText SelRichText() const { return area_->SelRichText(); }
  void qdisplay() {}

  // ---- undo and redo over the queue ----
  void add();
  void undo();
  void redo();
  bool canundo();
  bool canredo();
  void init_queue();
  // The history (created on first use); a host may give it a queue of its own record.
  std::shared_ptr<clsCodeBoxQueue> queue();
  void set_queue(std::shared_ptr<clsCodeBoxQueue> q) { queue_ = std::move(q); }

  // ---- events to the host (arguments by reference) ----
  std::function<void(int16_t& KeyAscii)> KeyPress;
  std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> MouseDown;
  std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> MouseMove;
  std::function<void(int16_t& KeyCode, int16_t& Shift)> KeyDown;
  std::function<void(int16_t& KeyCode, int16_t& Shift)> KeyUp;
  std::function<void(int16_t& Button, int16_t& Shift, float& X, float& Y)> MouseUp;
  std::function<void()> change;

  // ---- the edit area's handlers, called by the widget or a test ----
  void rtb_KeyDown(int16_t& KeyCode, int16_t& Shift);
  void rtb_KeyUp(int16_t& KeyCode, int16_t& Shift);
  void RTB_KeyPress(int16_t& KeyAscii);
  void rtb_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void rtb_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void rtb_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y);
  void rtb_lostfocus();
  void rtb_Change();

  // ---- the edit area ----
  RichEditArea& Area() { return *area_; }
  // A widget takes over: it receives the current text, colours and selection.
  void AttachEditArea(RichEditArea& widget);
  // The widget goes: its state returns to the in-memory area.
  void DetachEditArea();

  // Line tracking state (read by tests and stored in snapshots).
  int32_t last_line_start = 0;
  int32_t last_line_end = 0;
  bool last_line_edited = false;
  bool clear_current_line = false;
  int16_t last_shift = 0;
  bool in_insert = false;
  bool in_key_up = false;
  bool leaving_line = false;

  // The line measures: start of the caret's line, and its end mark (one past
  // the line's CR, or the text length on the last line).
  int32_t LineStartOf(int32_t caret) const;
  int32_t LineEndMarkOf(int32_t caret) const;

 private:
  void insert_text(const std::string& s);
  void insert_rich(const RichText& r);
  // Recolours every line of an inserted range: at once, or with a host
  // listening to KeyDown, one line after the other (the same colours,
  // changes and tracked line).
  void fix_new_lines(int32_t from, int32_t to);
  void fix_new_lines_stepwise(int32_t from, int32_t to);
  void fix_textbox_color(RichEditArea& box);
  void save_select_info();
  void restore_select_info();
  void recolour_tracked_line();
  void tab_key();
  void put_back(int16_t slot);
  void bindArea(RichEditArea& a);
  // The undo history keeps what changed between snapshots. The edit area
  // notes what changes from the moment a snapshot is taken or put back
  // (the mark); the next snapshot is that one with the changed stretch
  // replaced. marked: whether the area still matches the queue's slot at
  // the mark but for what it noted since.
  bool marked(const clsCodeBoxQueue& q, int16_t slot) const;
  void setMark(const clsCodeBoxQueue& q, int16_t slot);
  // Slot takes base's text (base's slot at the mark) with the stretch the
  // area changed since the mark replaced by what the area holds there.
  clsCodeBoxQueue::Stored storeSinceMark(clsCodeBoxQueue& q, int16_t slot, int16_t base);
  // The caret and the line-tracking state into slot.
  void keep_state(clsCodeBoxQueue& q, int16_t slot);
  // fix_new_lines over the lines an insertion put in; the snapshot the
  // insertion took (if it took one since snapshots_ was since) then holds
  // them as they are now, coloured, with the caret and tracking state.
  void colour_insertion(int32_t from, int32_t to, uint64_t since);

  MemoryEditArea memory_;
  MemoryEditArea tempRTB_;  // scratch box for colouring one line
  RichEditArea* area_ = &memory_;
  std::shared_ptr<clsCodeBoxQueue> queue_;
  uint64_t textRevision_ = 0;
  const RichEditArea* seenArea_ = nullptr;  // the area and its revision at the last change
  uint64_t seenAreaRevision_ = 0;
  int32_t savedSelStart_ = 0;
  int32_t savedSelLength_ = 0;
  struct Mark {
    uint64_t queue = 0;  // the queue's Id
    int16_t slot = -1;
    uint64_t version = 0;  // the slot's TextVersion
    const RichEditArea* area = nullptr;
  } mark_;
  // Counts the snapshots taken (and not stepped back from at once), and
  // its value at the last key-down.
  uint64_t snapshots_ = 0;
  uint64_t snapshotsAtKeyDown_ = 0;
};

}  // namespace qmx
