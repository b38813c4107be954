#include "base/controls/ctlCodeBox.h"

#include <algorithm>

#include "base/controls/CodeColoring.h"
#include "base/forms/Platform.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

// The character at offset p of the box's text, or 0 when p names none. The
// editor reads the text around the caret a character at a time, so that no
// step of typing copies the whole text.
char at(const RichEditArea& t, int32_t p) { return t.CharAt(p); }

bool isBreak(char c) { return c == '\r' || c == '\n'; }

// The start of the line that holds c, over characters read with at(p).
template <typename At>
int32_t lineStartIn(const At& at, int32_t c) {
  int32_t s = c;
  if (at(s) == '\n' && s > 0) {
    s -= 2;
  } else if (at(s) == '\r' && s > 0) {
    s -= 1;
  }
  while (true) {
    if (isBreak(at(s))) {
      if (s > 0) s += 1;
      break;
    }
    if (s <= 0) break;
    s -= 1;
  }
  return std::max(s, 0);
}

// The mark past the end of the line that holds c, in a text of len
// characters read with at(p).
template <typename At>
int32_t endMarkIn(const At& at, int32_t len, int32_t c) {
  int32_t e = c + 1;
  while (0 < e && e < len && !isBreak(at(e - 1))) ++e;
  return e;
}

int32_t lineStart(const RichEditArea& t, int32_t c) {
  return lineStartIn([&t](int32_t p) { return at(t, p); }, c);
}

int32_t endMark(const RichEditArea& t, int32_t c) {
  return endMarkIn([&t](int32_t p) { return at(t, p); }, t.TextLength(), c);
}

// The position of the first CR LF at or after from and before limit, or -1.
template <typename At>
int32_t findCrLfIn(const At& at, int32_t from, int32_t limit) {
  for (int32_t i = std::max(from, 0); i + 1 < limit; ++i)
    if (at(i) == '\r' && at(i + 1) == '\n') return i;
  return -1;
}

int32_t findCrLf(const RichEditArea& t, int32_t from, int32_t limit) {
  return findCrLfIn([&t](int32_t p) { return at(t, p); }, from, limit);
}

// The characters of a box, a stretch of them read at once: the positions
// inside it from the copy, the others from the box.
struct HeldText {
  const RichEditArea& box;
  int32_t base;
  std::string text;
  char operator()(int32_t p) const {
    const int32_t r = p - base;
    if (r >= 0 && r < static_cast<int32_t>(text.size())) return text[static_cast<std::size_t>(r)];
    return box.CharAt(p);
  }
};

// The colours that recolouring the line from ls to le (its CR included)
// gives it, as runs over its characters (its line break has none): the line
// alone coloured from plain, as the scratch box colours a copy of it.
void addLineRuns(const HeldText& at, int32_t ls, int32_t le, std::string& line, std::vector<uint32_t>& colors,
                 std::vector<ColorSpan>& runs) {
  line.clear();
  for (int32_t i = ls; i < le; ++i) line += at(i);
  // The copy of a line that ends in its CR holds the whole CR LF.
  if (!line.empty() && line.back() == '\r') line += '\n';
  colors.clear();
  colors = ApplyColorSpans(line, std::move(colors));
  const int n = le - ls;
  for (int i = 0; i < n;) {
    if (isBreak(line[static_cast<std::size_t>(i)])) {
      ++i;
      continue;
    }
    int j = i + 1;
    while (j < n && !isBreak(line[static_cast<std::size_t>(j)]) &&
           colors[static_cast<std::size_t>(j)] == colors[static_cast<std::size_t>(i)])
      ++j;
    runs.push_back({ls + i, j - i, colors[static_cast<std::size_t>(i)]});
    i = j;
  }
}

}  // namespace

ctlCodeBox::ctlCodeBox() { bindArea(memory_); }

ctlCodeBox::~ctlCodeBox() {
  if (area_ != &memory_) area_->OnChange = nullptr;
}

void ctlCodeBox::bindArea(RichEditArea& a) {
  area_ = &a;
  a.OnChange = [this] { rtb_Change(); };
}

void ctlCodeBox::AttachEditArea(RichEditArea& widget) {
  if (area_ == &widget) return;
  RichText rich = area_->GetRichText();
  int32_t ss = area_->SelStart(), sl = area_->SelLength();
  area_->OnChange = nullptr;
  widget.OnChange = nullptr;
  widget.SetRichText(rich);
  widget.Select(ss, sl);
  bindArea(widget);
}

void ctlCodeBox::DetachEditArea() {
  if (area_ == &memory_) return;
  RichText rich = area_->GetRichText();
  int32_t ss = area_->SelStart(), sl = area_->SelLength();
  area_->OnChange = nullptr;
  memory_.OnChange = nullptr;
  memory_.SetRichText(rich);
  memory_.Select(ss, sl);
  bindArea(memory_);
}

int32_t ctlCodeBox::LineStartOf(int32_t caret) const { return lineStart(*area_, caret); }
int32_t ctlCodeBox::LineEndMarkOf(int32_t caret) const { return endMark(*area_, caret); }

// ---- host interface ------------------------------------------------------

void ctlCodeBox::SetSelText(const std::string& value) {
  int32_t p0 = area_->SelStart();
  const uint64_t since = snapshots_;
  insert_text(value);
  colour_insertion(p0, area_->SelStart(), since);
}

void ctlCodeBox::colour_insertion(int32_t from, int32_t to, uint64_t since) {
  if (in_insert) return;
  fix_new_lines(from, to);
  // The insertion's snapshot was taken before its lines were coloured:
  // undo and redo would show them as they went in, and nothing colours
  // them again when the caret leaves them. The snapshot takes what the
  // editor shows now.
  if (snapshots_ == since) return;
  clsCodeBoxQueue& q = *queue();
  if (!marked(q, q.qndex)) return;  // another snapshot is current by now
  if (storeSinceMark(q, q.qndex, q.qndex) == clsCodeBoxQueue::Stored::BaseUnknown) return;
  keep_state(q, q.qndex);
  setMark(q, q.qndex);
}

void ctlCodeBox::SetText(const std::string& value) {
  area_->SetText(value);
  init_queue();
}

void ctlCodeBox::ReplaceText(const std::string& value) {
  const std::string text = TextConv::ToCrLf(value);
  // The whole text is coloured, so no line is left to recolour: the
  // tracking state is that of colorize, and the snapshot the change takes
  // holds it with the colours.
  last_line_start = -1;
  last_line_end = -1;
  last_line_edited = false;
  clear_current_line = false;
  area_->SetRichText(RichText(text, ApplyColorSpans(text, {})));
}

void ctlCodeBox::colorize() {
  if (in_insert) return;
  last_line_start = 0;
  last_line_end = area_->TextLength();
  fix_textbox_color(*area_);
  last_line_start = -1;
  last_line_end = -1;
  last_line_edited = false;
  init_queue();
}

std::string ctlCodeBox::SelRTF() const {
  if (in_insert) return "";
  return area_->SelText();
}

// ---- undo and redo -------------------------------------------------------

std::shared_ptr<clsCodeBoxQueue> ctlCodeBox::queue() {
  if (!queue_) queue_ = std::make_shared<clsCodeBoxQueue>();
  return queue_;
}

bool ctlCodeBox::marked(const clsCodeBoxQueue& q, int16_t slot) const {
  return mark_.area == area_ && mark_.queue == q.Id() && mark_.slot == slot && q.TextVersion(slot) == mark_.version;
}

void ctlCodeBox::setMark(const clsCodeBoxQueue& q, int16_t slot) {
  mark_ = {q.Id(), slot, q.TextVersion(slot), area_};
  area_->MarkKept();
}

clsCodeBoxQueue::Stored ctlCodeBox::storeSinceMark(clsCodeBoxQueue& q, int16_t slot, int16_t base) {
  const SameEnds kept = area_->KeptSinceMark();
  return q.StoreText(slot, base, kept, area_->RichRange(kept.head, area_->TextLength() - kept.tail));
}

void ctlCodeBox::keep_state(clsCodeBoxQueue& q, int16_t slot) {
  q.set_qSelStart(slot, TextConv::IntToText(area_->SelStart()));
  q.set_qlast_line_start(slot, last_line_start);
  q.set_qlast_line_end(slot, TextConv::IntToText(last_line_end));
  q.set_qlast_line_edited(slot, last_line_edited);
  q.set_qclear_current_line(slot, clear_current_line);
}

void ctlCodeBox::add() {
  if (area_->SelLength() != 0) return;
  clsCodeBoxQueue& q = *queue();
  const int16_t base = q.qndex;
  const int16_t n = q.next(base);
  // The new snapshot is the current one with what changed since replaced;
  // where the area cannot tell, its whole text, compared with the current
  // one.
  using Stored = clsCodeBoxQueue::Stored;
  Stored stored = Stored::BaseUnknown;
  if (marked(q, base)) stored = storeSinceMark(q, n, base);
  if (stored == Stored::BaseUnknown) {
    const RichText whole = area_->GetRichText();
    stored = q.StoreText(n, base, {}, whole);
    if (stored == Stored::BaseUnknown) q.set_qString(n, whole);
  }
  q.qndex = n;
  keep_state(q, q.qndex);
  if (q.qndex == q.qhead) q.qhead = q.next(q.qhead);
  q.qtail = q.qndex;
  // Snapshots that redo could have reached, and the oldest once the ring
  // is full, are dropped.
  q.Prune();
  setMark(q, q.qndex);
  // A change that left the rich text as it was steps back at once.
  if (stored == Stored::Same) {
    undo();
  } else {
    ++snapshots_;
  }
}

void ctlCodeBox::put_back(int16_t i) {
  clsCodeBoxQueue& q = *queue();
  // From the slot at the mark only the stretch the two slots' texts do not
  // share, and what the area changed since, need be put back.
  const bool known = marked(q, mark_.slot);
  SameEnds same;
  const RichText* text = q.TextFor(i, known ? mark_.slot : -1, same);
  if (text) {
    if (known) {
      const SameEnds kept = area_->KeptSinceMark();
      area_->SetRichTextKnowing(*text, {std::min(same.head, kept.head), std::min(same.tail, kept.tail)});
    } else {
      area_->SetRichText(*text);
    }
  }
  area_->SetSelStart(TextConv::TextToInt32(q.qSelStart(i), 0));
  last_line_start = q.qlast_line_start(i);
  last_line_end = TextConv::TextToInt32(q.qlast_line_end(i), 0);
  last_line_edited = q.qlast_line_edited(i);
  clear_current_line = q.qclear_current_line(i);
  if (text) setMark(q, i);
}

void ctlCodeBox::undo() {
  auto keep = queue();  // the queue stays alive while a host swaps it from an event
  clsCodeBoxQueue& q = *keep;
  q.qhold = true;
  if (q.qndex != q.qhead) {
    q.qndex = q.prev(q.qndex);
    if (q.qndex == q.qhead) {
      q.qndex = q.next(q.qndex);
    } else {
      put_back(q.qndex);
    }
  }
  q.qhold = false;
}

void ctlCodeBox::redo() {
  auto keep = queue();
  clsCodeBoxQueue& q = *keep;
  q.qhold = true;
  if (q.qndex != q.qtail) {
    q.qndex = q.next(q.qndex);
    put_back(q.qndex);
  }
  q.qhold = false;
}

bool ctlCodeBox::canundo() {
  clsCodeBoxQueue& q = *queue();
  return q.next(q.qhead) != q.qndex;
}

bool ctlCodeBox::canredo() {
  clsCodeBoxQueue& q = *queue();
  return q.qndex != q.qtail;
}

void ctlCodeBox::init_queue() {
  clsCodeBoxQueue& q = *queue();
  q.qhead = 0;
  q.qtail = 0;
  q.qndex = 0;
  q.qhold = false;
}

// ---- colouring -----------------------------------------------------------

void ctlCodeBox::fix_textbox_color(RichEditArea& box) {
  // The keyword, string and comment spans paint over each other in order;
  // the box is given the colours they end in, in one pass over its text.
  const std::string text = box.Text();
  box.PaintRuns(FlattenColorSpans(CodeColorSpans(text), static_cast<int>(text.size())));
}

void ctlCodeBox::save_select_info() {
  savedSelStart_ = area_->SelStart();
  savedSelLength_ = area_->SelLength();
}

void ctlCodeBox::restore_select_info() { area_->Select(savedSelStart_, savedSelLength_); }

void ctlCodeBox::insert_text(const std::string& s) {
  in_insert = true;
  area_->SetShown(false);
  area_->SetSelText(s);
  area_->SetShown(true);
  area_->SetFocus();
  in_insert = false;
}

void ctlCodeBox::insert_rich(const RichText& r) {
  in_insert = true;
  area_->SetShown(false);
  area_->SetSelRichText(r);
  area_->SetShown(true);
  area_->SetFocus();
  in_insert = false;
}

void ctlCodeBox::recolour_tracked_line() {
  int32_t ss = area_->SelStart(), sl = area_->SelLength();
  last_line_edited = false;
  const int32_t n = last_line_end - last_line_start;
  area_->Select(last_line_start, n);
  tempRTB_.SetText(area_->SelText());
  if (!tempRTB_.Text().empty()) {
    tempRTB_.Select(0, static_cast<int>(tempRTB_.Text().size()));
    tempRTB_.SetSelColor(kPlainColor);
    fix_textbox_color(tempRTB_);
    // One more than was copied, so that the whole CR LF is covered.
    area_->Select(last_line_start, n + 1);
    auto keep = queue();
    keep->qhold = true;
    insert_rich(tempRTB_.GetRichText());
    keep->qhold = false;
  }
  area_->Select(ss, sl);
}

void ctlCodeBox::fix_new_lines(int32_t from, int32_t to) {
  if (in_insert) return;
  if (from < 0) from = 0;
  // A host that listens to key-downs may change their arguments, which the
  // steps then follow: it gets the steps one by one.
  if (KeyDown) {
    fix_new_lines_stepwise(from, to);
    return;
  }
  // The steps of fix_new_lines_stepwise worked out on the text, which they
  // do not change, and their result applied at once: the colours of every
  // line they recolour painted in one pass, then one change for each of
  // those lines (no snapshot), the caret put back once. A paste of many
  // lines thus costs what colouring them does, not a caret move, a scroll
  // and a replacement per line.
  const int32_t c = area_->SelStart();
  const int32_t len = area_->TextLength();
  int32_t base = std::min(from, len);
  while (base > 0 && !isBreak(area_->CharAt(base))) --base;
  const HeldText at{*area_, base, area_->TextRange(base, std::max(to, base) + 2)};

  std::vector<ColorSpan> runs;
  std::string line;
  std::vector<uint32_t> colors;
  int recoloured = 0;
  bool keyDown = false;
  int32_t trackedStart = from, trackedEnd = from + 1;
  int32_t p = from;
  while (true) {
    int32_t ls = p, le = p + 1;
    const int32_t hit = findCrLfIn(at, p, len);
    const int32_t q = hit < 0 ? 1 : hit + 2;
    if (q > 1) {
      // rtb_KeyDown (0, 0) with the caret at q, the start of the line after
      // the one that holds p: the caret has left the tracked line.
      const int32_t s = lineStartIn(at, q);
      if (s == ls) {
        fix_new_lines_stepwise(from, to);  // not reached: q lies past p's line
        return;
      }
      keyDown = true;
      if (ls > 0) {
        while (!(isBreak(at(ls)) || ls <= 0)) --ls;
        if (ls > 0) ++ls;
      }
      le = endMarkIn(at, len, p);
      if (ls < le) {
        addLineRuns(at, ls, le, line, colors, runs);
        ++recoloured;
      }
      ls = s;
      le = endMarkIn(at, len, q);
    }
    trackedStart = ls;
    trackedEnd = le;
    p = q;
    if (p >= to || p == 1) break;
  }

  if (recoloured > 0) {
    area_->SetShown(false);
    area_->PaintRuns(runs);
    area_->SetShown(true);
    area_->SetFocus();
  }
  // Each recoloured line is a change of the text, as its replacement was.
  for (int i = 0; i < recoloured; ++i) {
    auto keep = queue();
    keep->qhold = true;
    in_insert = true;
    rtb_Change();
    in_insert = false;
    keep->qhold = false;
  }
  area_->SetSelStart(c);
  if (keyDown) {
    last_shift = 0;
    clear_current_line = false;
  }
  last_line_start = trackedStart;
  last_line_end = trackedEnd;
  last_line_edited = true;
}

void ctlCodeBox::fix_new_lines_stepwise(int32_t from, int32_t to) {
  const int32_t c = area_->SelStart();
  area_->SetSelStart(from);
  int32_t p = from;
  while (true) {
    last_line_start = p;
    last_line_edited = true;
    last_line_end = p + 1;
    const int32_t hit = findCrLf(*area_, p, area_->TextLength());
    int32_t q = hit < 0 ? 1 : hit + 2;
    area_->SetSelStart(q);
    if (q > 1) {
      int16_t k = 0, s = 0;
      rtb_KeyDown(k, s);
    }
    p = q;
    if (p >= to || p == 1) break;
  }
  area_->SetSelStart(c);
  last_line_edited = true;
}

// ---- the edit area's handlers --------------------------------------------

void ctlCodeBox::rtb_KeyDown(int16_t& KeyCode, int16_t& Shift) {
  snapshotsAtKeyDown_ = snapshots_;
  if (KeyDown) KeyDown(KeyCode, Shift);
  if (in_insert) return;
  last_shift = Shift;
  if (!in_key_up && !leaving_line) {
    if (KeyCode == 90 && Shift == 2) {
      undo();
    } else if (KeyCode == 89 && Shift == 2) {
      redo();
    }
  }
  if (area_->SelLength() > 0 || (Shift & 2) != 0) return;

  const RichEditArea& t = *area_;
  const int32_t len = t.TextLength();
  const int32_t caret = area_->SelStart();
  const int32_t s = lineStart(t, caret);
  const int32_t e = endMark(t, caret);

  const bool leaves =
      leaving_line || ((KeyCode == 13 || s != last_line_start) && !(KeyCode == 13 && in_key_up));
  if (leaves) {
    clear_current_line = false;
    if (KeyCode == 13) {
      last_line_start = s;
      last_line_end = e;
      last_line_edited = true;
    }
    // The text may have changed under the tracked line: find its start again.
    if (last_line_start > 0) {
      while (!(isBreak(at(t, last_line_start)) || last_line_start <= 0)) --last_line_start;
      if (last_line_start > 0) ++last_line_start;
    }
    while (0 < last_line_end && last_line_end < len && !isBreak(at(t, last_line_end - 1))) ++last_line_end;
    if (last_line_start < last_line_end && last_line_edited) recolour_tracked_line();
  } else if (e != last_line_end && s < e && !clear_current_line) {
    // A line being typed loses its colours at its first change of length.
    save_select_info();
    area_->Select(s, e - s);
    area_->SetSelColor(kPlainColor);
    restore_select_info();
    clear_current_line = true;
    last_line_edited = true;
  }
  last_line_start = s;
  last_line_end = e;
}

void ctlCodeBox::rtb_KeyUp(int16_t& KeyCode, int16_t& Shift) {
  if (KeyUp) KeyUp(KeyCode, Shift);
  if (in_insert) return;
  in_key_up = true;
  rtb_KeyDown(KeyCode, Shift);
  in_key_up = false;
}

void ctlCodeBox::rtb_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) {
  if (MouseDown) MouseDown(Button, Shift, X, Y);
}

void ctlCodeBox::rtb_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) {
  if (MouseMove) MouseMove(Button, Shift, X, Y);
}

void ctlCodeBox::rtb_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) {
  if (MouseUp) MouseUp(Button, Shift, X, Y);
  if (in_insert) return;
  int32_t ss = area_->SelStart(), sl = area_->SelLength();
  leaving_line = true;
  int16_t k = 0, s = 0;
  rtb_KeyDown(k, s);
  leaving_line = false;
  area_->Select(ss, sl);
}

void ctlCodeBox::rtb_lostfocus() {
  if (in_insert) return;
  leaving_line = true;
  int16_t k = 255, s = 0;
  rtb_KeyDown(k, s);
  leaving_line = false;
}

void ctlCodeBox::rtb_Change() {
  if (area_ != seenArea_ || area_->TextRevision() != seenAreaRevision_) {
    seenArea_ = area_;
    seenAreaRevision_ = area_->TextRevision();
    ++textRevision_;
  }
  if (change) change();
  if (!queue()->qhold) add();
}

void ctlCodeBox::RTB_KeyPress(int16_t& KeyAscii) {
  if (KeyPress) KeyPress(KeyAscii);
  if (in_insert) return;
  if (KeyAscii == 22) {
    // The edit area has already pasted: recolour the pasted lines.
    int32_t pasted = static_cast<int32_t>(TextConv::ToCrLf(platform().GetClipboardText()).size());
    int32_t caret = area_->SelStart();
    colour_insertion(caret - pasted, caret, snapshotsAtKeyDown_);
  }
  if (KeyAscii == 9) {
    KeyAscii = 0;  // a TAB character is never inserted
    tab_key();
  }
}

void ctlCodeBox::tab_key() {
  const RichEditArea& t = *area_;
  const int32_t ss = area_->SelStart();
  int32_t ls = ss;
  while (ls > 0 && !isBreak(at(t, ls - 1))) --ls;
  const int32_t col = (ss - ls) % 4;

  bool block = false;
  if (area_->SelLength() > 0) {
    std::string sel = area_->SelText();
    std::size_t cr = sel.find('\r');
    if (cr != std::string::npos) {
      if (static_cast<int32_t>(cr) == static_cast<int32_t>(sel.size()) - 2) {
        // The selection ends with its only line break: leave the break out
        // and treat it as one line.
        area_->Select(ss, static_cast<int32_t>(cr));
      } else {
        block = true;
      }
    }
  }

  if (!block) {
    if (area_->SelLength() > 0 || last_shift == 0) {
      insert_text(std::string(static_cast<std::size_t>(4 - col), ' '));
    } else if (last_shift == 1) {
      for (int32_t i = 0; i < 4 - col; ++i) {
        const int32_t caret = area_->SelStart();
        if (caret <= 0) break;
        if (at(t, caret - 1) == ' ') {
          area_->Select(caret - 1, 1);
          insert_text("");
        }
      }
    }
    return;
  }

  // Block: widen the selection to whole lines, then indent or outdent each.
  {
    int32_t start = area_->SelStart();
    int32_t end = start + area_->SelLength();
    while (start > 0 && !isBreak(at(t, start - 1))) --start;
    const int32_t len = t.TextLength();
    while (end < len && !isBreak(at(t, end - 1))) ++end;
    if (at(t, end - 1) == '\r' && end < len) ++end;  // CR and LF stay together
    area_->Select(start, end - start);
  }
  const int32_t S = area_->SelStart();
  int32_t N = area_->SelLength();
  int32_t p = S;
  int32_t R = N;
  while (true) {
    if (last_shift == 0) {
      area_->Select(p, 0);
      insert_text("    ");
      R += 4;
      N += 4;
    } else if (last_shift == 1) {
      if (at(t, p) == ' ') {
        int32_t k = 4;
        while (k > 1) {
          bool all = true;
          for (int32_t i = 0; i < k; ++i)
            if (at(t, p + i) != ' ') all = false;
          if (all) break;
          --k;
        }
        area_->Select(p, k);
        insert_text("");
        R -= k;
        N -= k;
      }
    }
    const int32_t limit = std::min(t.TextLength(), p + std::max(R, 0));
    const int32_t hit = findCrLf(t, p, limit);
    if (hit < 0) break;
    const int32_t q = hit + 2;
    if (q >= S + N || q <= p) break;
    R -= q - p;
    p = q;
  }
  area_->Select(S, N);
}

}  // namespace qmx
