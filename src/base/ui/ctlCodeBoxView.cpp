#include "base/ui/ctlCodeBoxView.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <climits>
#include <cstring>

#include "base/controls/ctlCodeBox.h"
#include "base/ui/KeyCodes.h"
#include "base/ui/TextCodec.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

constexpr int kTwipsPerPixel = 15;

QColor toQColor(uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

uint32_t fromFormat(const QTextCharFormat& f) {
  if (!f.hasProperty(QTextFormat::ForegroundBrush)) return 0;
  QColor c = f.foreground().color();
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

// The byte of a document character: a block break is LF, a character with
// no Windows-1252 byte "?".
char byteOf(QChar c) {
  if (c == QChar::ParagraphSeparator) return '\n';
  const int code = ui::TextCodec::CodeOf(c);
  return code < 0 ? '?' : static_cast<char>(code);
}

QTextCharFormat formatOf(uint32_t color) {
  QTextCharFormat f;
  f.setForeground(toQColor(color));
  return f;
}

// The key code of a key as the editor's handlers take it.
int16_t keyCodeOf(const QKeyEvent* e) { return static_cast<int16_t>(ui::WindowsKeyCode(e)); }

int16_t shiftOf(Qt::KeyboardModifiers m, int key) {
  int16_t s = 0;
  if ((m & Qt::ShiftModifier) || key == Qt::Key_Backtab) s |= 1;
  if (m & Qt::ControlModifier) s |= 2;
  if (m & Qt::AltModifier) s |= 4;
  return s;
}

// The character code a key press carries (0: none), control codes for Ctrl+letter.
int16_t asciiOf(const QKeyEvent* e) {
  const int k = e->key();
  if ((e->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
    return static_cast<int16_t>(k - Qt::Key_A + 1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
  }
  const QString t = e->text();
  if (t.size() == 1) {
    int code = ui::TextCodec::CodeOf(t[0]);
    if (code >= 32 && code != 127) return static_cast<int16_t>(code);
  }
  return 0;
}

int16_t buttonOf(Qt::MouseButtons b) {
  int16_t out = 0;
  if (b & Qt::LeftButton) out |= 1;
  if (b & Qt::RightButton) out |= 2;
  if (b & Qt::MiddleButton) out |= 4;
  return out;
}

}  // namespace

ctlCodeBoxView::ctlCodeBoxView(ctlCodeBox& box, QWidget* parent) : QPlainTextEdit(parent), box_(box) {
  setUndoRedoEnabled(false);  // the editor keeps its own history
  setTabChangesFocus(false);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  connect(document(), &QTextDocument::contentsChange, this, &ctlCodeBoxView::onContentsChange);
  box_.AttachEditArea(*this);
}

ctlCodeBoxView::~ctlCodeBoxView() {
  disconnect(document(), nullptr, this, nullptr);
  box_.DetachEditArea();
}

// ---- positions -------------------------------------------------------------

void ctlCodeBoxView::forget() const {
  line_.number = -1;
  line_.text.clear();
}

const ctlCodeBoxView::Line& ctlCodeBoxView::lineAt(int pos) const {
  // The line held covers its characters and its CR and LF.
  if (line_.number >= 0 && pos >= line_.modelStart && (line_.last || pos < line_.modelStart + line_.length + 2))
    return line_;
  const QTextDocument* doc = document();
  // The last block whose first character's editor position, its document
  // position plus one for every break before it, is at or before pos.
  int lo = 0, hi = doc->blockCount() - 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (doc->findBlockByNumber(mid).position() + mid <= pos) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  const QTextBlock b = doc->findBlockByNumber(lo);
  line_.number = lo;
  line_.docStart = b.position();
  line_.modelStart = line_.docStart + lo;
  line_.length = b.length() - 1;
  line_.last = !b.next().isValid();
  line_.text = b.text();
  return line_;
}

int ctlCodeBoxView::toDoc(int pos, bool afterBreak) const {
  if (pos <= 0) return 0;
  const Line& l = lineAt(pos);
  const int r = pos - l.modelStart;
  if (r <= l.length) return l.docStart + r;
  if (l.last) return l.docStart + l.length;
  // Between the CR and the LF of the break.
  return afterBreak ? l.docStart + l.length + 1 : l.docStart + l.length;
}

int ctlCodeBoxView::fromDoc(int pos) const {
  QTextBlock b = document()->findBlock(pos);
  return pos + (b.isValid() ? b.blockNumber() : document()->blockCount() - 1);
}

// ---- text ----------------------------------------------------------------

std::string ctlCodeBoxView::modelText(const QString& widgetText) {
  // One byte for every character of the document, as positions count them
  // (a character with no Windows-1252 byte is "?"), and CR LF for a break.
  std::string out;
  out.reserve(static_cast<std::size_t>(widgetText.size()) * 17 / 16);
  for (const QChar c : widgetText) {
    const char b = byteOf(c);
    if (b == '\n') out += '\r';
    out += b;
  }
  return out;
}

void ctlCodeBoxView::readDoc(int from, int to, std::string& text, std::vector<uint32_t>& colors) const {
  text.clear();
  colors.assign(static_cast<std::size_t>(std::max(to - from, 0)), 0);
  if (to <= from) return;
  QString raw;
  if (from == 0 && to == document()->characterCount() - 1) {
    raw = document()->toRawText();  // the whole text in one copy
  } else {
    QTextCursor c(document());
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    raw = c.selectedText();
  }
  text.reserve(static_cast<std::size_t>(to - from));
  for (const QChar ch : raw) text += byteOf(ch);
  text.resize(static_cast<std::size_t>(to - from), '?');
  QTextBlock b = document()->findBlock(from);
  for (int start = b.position(); b.isValid() && start < to; start += b.length(), b = b.next()) {
    int p = start;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.isValid()) continue;
      const int a = std::max(p, from), e = std::min(p + f.length(), to);
      p += f.length();
      if (a >= e) continue;
      const uint32_t color = fromFormat(f.charFormat());
      if (color != 0) std::fill(colors.begin() + (a - from), colors.begin() + (e - from), color);
    }
  }
}

void ctlCodeBoxView::splice(int at, int gone, const std::string& text, const std::vector<uint32_t>& colors) const {
  // A change of colours alone (a line coloured again) leaves the text built
  // from the copy as it is; a change of characters is made in it as well
  // when it is up to date, so that it need not be built again. The
  // document before at is as it was: its breaks there place at in the
  // editor's text.
  const auto a = static_cast<std::size_t>(at), g = static_cast<std::size_t>(gone);
  if (docText_.compare(a, g, text) != 0) {
    const bool built = textBuiltFrom_ == copyRevision_;
    ++copyRevision_;
    if (built) {
      std::string crlf;
      crlf.reserve(text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
      for (const char c : text) {
        if (c == '\n') crlf += '\r';
        crlf += c;
      }
      const auto breaks = static_cast<std::size_t>(std::count(docText_.begin() + at, docText_.begin() + at + gone, '\n'));
      ReplaceText(text_, static_cast<std::size_t>(fromDoc(at)), g + breaks, crlf);
      textBuiltFrom_ = copyRevision_;
    }
  }
  ReplaceStretch(docText_, docColors_, static_cast<std::size_t>(at), static_cast<std::size_t>(gone), text, colors);
}

void ctlCodeBoxView::mirror() const {
  if (mirrored_) return;
  readDoc(0, document()->characterCount() - 1, docText_, docColors_);
  mirrored_ = true;
  ++copyRevision_;
}

const std::string& ctlCodeBoxView::heldText() const {
  mirror();
  if (textBuiltFrom_ != copyRevision_) {
    text_ = richOf(0, static_cast<int>(docText_.size()), false).text;
    textBuiltFrom_ = copyRevision_;
  }
  return text_;
}

std::string ctlCodeBoxView::Text() const { return heldText(); }

std::string ctlCodeBoxView::TextRange(int from, int to) const {
  const std::string& t = heldText();
  const auto a = static_cast<std::size_t>(std::clamp(from, 0, static_cast<int>(t.size())));
  const auto b = static_cast<std::size_t>(std::clamp(to, static_cast<int>(a), static_cast<int>(t.size())));
  return t.substr(a, b - a);
}

uint64_t ctlCodeBoxView::TextRevision() const {
  mirror();
  return copyRevision_;
}

int ctlCodeBoxView::TextLength() const {
  const QTextDocument* doc = document();
  return doc->characterCount() - 1 + doc->blockCount() - 1;
}

char ctlCodeBoxView::CharAt(int pos) const {
  if (pos < 0 || pos >= TextLength()) return '\0';
  const Line& l = lineAt(pos);
  const int r = pos - l.modelStart;
  if (r < l.length) return byteOf(l.text.at(r));
  return r == l.length ? '\r' : '\n';
}

RichText ctlCodeBoxView::richOf(int from, int to, bool colors) const {
  mirror();
  from = std::clamp(from, 0, static_cast<int>(docText_.size()));
  to = std::clamp(to, from, static_cast<int>(docText_.size()));
  const char* text = docText_.data();
  const auto breaks = static_cast<std::size_t>(std::count(text + from, text + to, '\n'));
  RichText out;
  out.text.reserve(static_cast<std::size_t>(to - from) + breaks);
  if (colors) out.colors.reserve(static_cast<std::size_t>(to - from) + breaks);
  // Each line's characters and colours as they are, each break as CR LF of
  // colour 0.
  for (int i = from; i < to;) {
    const void* hit = std::memchr(text + i, '\n', static_cast<std::size_t>(to - i));
    const int end = hit ? static_cast<int>(static_cast<const char*>(hit) - text) : to;
    out.text.append(text + i, static_cast<std::size_t>(end - i));
    if (colors) out.colors.insert(out.colors.end(), docColors_.begin() + i, docColors_.begin() + end);
    if (!hit) break;
    out.text += "\r\n";
    if (colors) out.colors.insert(out.colors.end(), 2, 0);
    i = end + 1;
  }
  return out;
}

RichText ctlCodeBoxView::GetRichText() const { return richOf(0, document()->characterCount() - 1, true); }

void ctlCodeBoxView::insertRich(QTextCursor& cursor, const RichText& rich) {
  RichText r = NormaliseRichText(rich);
  std::size_t i = 0;
  while (i < r.text.size()) {
    if (r.text[i] == '\r') {
      cursor.insertBlock();
      i += 2;
      continue;
    }
    std::size_t j = i;
    while (j < r.text.size() && r.text[j] != '\r' && r.colors[j] == r.colors[i]) ++j;
    cursor.insertText(ui::TextCodec::ToQt(r.text.substr(i, j - i)), formatOf(r.colors[i]));
    i = j;
  }
}

void ctlCodeBoxView::notify() { changed(); }

void ctlCodeBoxView::SetText(const std::string& text) {
  programmatic_ = true;
  setPlainText(ui::TextCodec::ToQt(TextConv::CrLfToLf(TextConv::ToCrLf(text))));
  QTextCursor c(document());
  c.select(QTextCursor::Document);
  c.setCharFormat(formatOf(0));
  c.setPosition(0);
  setTextCursor(c);
  forget();
  programmatic_ = false;
  notify();
}

void ctlCodeBoxView::SetRichText(const RichText& rich) {
  // An undo snapshot is already in the editor's form: no copy of it.
  if (IsNormalRichText(rich)) {
    SetRichTextKnowing(rich, {});
  } else {
    SetRichTextKnowing(NormaliseRichText(rich), {});
  }
}

void ctlCodeBoxView::SetRichTextKnowing(const RichText& want, SameEnds same) {
  // Only the lines between the lines both texts begin with and the lines
  // both end with are replaced: an undo step rebuilds what it changed, and
  // the view stays where it was. The ends known to be the same are not
  // looked at again.
  const std::size_t nw = want.text.size(), nh = static_cast<std::size_t>(TextLength());
  const auto known = static_cast<std::size_t>(std::min(nw, nh));
  const auto head0 = std::min(static_cast<std::size_t>(std::max(same.head, 0)), known);
  const auto tail0 = std::min(static_cast<std::size_t>(std::max(same.tail, 0)), known - head0);
  const RichText have = RichRange(static_cast<int>(head0), static_cast<int>(nh - tail0));
  const std::size_t mw = nw - head0 - tail0, mh = have.text.size();
  const auto sameAt = [&](std::size_t iw, std::size_t ih) {
    return want.text[head0 + iw] == have.text[ih] && want.colors[head0 + iw] == have.colors[ih];
  };
  std::size_t h = 0;
  while (h < mw && h < mh && sameAt(h, h)) ++h;
  std::size_t t = 0;
  while (t < mw - h && t < mh - h && sameAt(mw - 1 - t, mh - 1 - t)) ++t;
  std::size_t head = head0 + h;
  const std::size_t tail = tail0 + t;
  const bool identical = h == mw && h == mh;
  // The head back to the start of its last line; the tail on to the start
  // of its first whole line (or to nothing).
  while (head > 0 && want.text[head - 1] != '\n') --head;
  std::size_t endHave = nh - tail, endWant = nw - tail;
  while (endHave < nh && endHave > 0 && CharAt(static_cast<int>(endHave) - 1) != '\n') {
    ++endHave;
    ++endWant;
  }

  QScrollBar* vbar = verticalScrollBar();
  QScrollBar* hbar = horizontalScrollBar();
  const int top = vbar->value(), left = hbar->value();
  programmatic_ = true;
  QTextCursor c(document());
  // The caret goes to the start and the view stays where it was.
  auto done = [&] {
    c.setPosition(0);
    setTextCursor(c);
    vbar->setValue(top);
    hbar->setValue(left);
    programmatic_ = false;
    notify();
  };
  if (identical) {
    // The same text in the same colours: nothing to replace.
    done();
    return;
  }
  c.beginEditBlock();
  const int from = toDoc(static_cast<int>(head));
  const int to = endHave >= nh ? document()->characterCount() - 1 : toDoc(static_cast<int>(endHave));
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  forget();
  // The new lines go in plain, then take their colours; the copy of the
  // document takes the same change.
  ownCopy_ = true;
  const std::string middle = TextConv::CrLfToLf(want.text.substr(head, endWant - head));
  c.insertText(ui::TextCodec::ToQt(middle), formatOf(0));
  forget();
  if (mirrored_) splice(from, to - from, middle, std::vector<uint32_t>(middle.size(), 0));
  std::vector<ColorSpan> runs;
  for (std::size_t i = head; i < endWant;) {
    std::size_t j = i + 1;
    while (j < endWant && want.colors[j] == want.colors[i]) ++j;
    if (want.colors[i] != 0) runs.push_back({static_cast<int>(i), static_cast<int>(j - i), want.colors[i]});
    i = j;
  }
  paintRuns(c, runs);
  c.endEditBlock();
  ownCopy_ = false;
  forget();
  done();
}

// ---- what changed since the mark ------------------------------------------

void ctlCodeBoxView::MarkKept() {
  keptHeadDoc_ = INT_MAX;
  keptTailDoc_ = INT_MAX;
}

SameEnds ctlCodeBoxView::KeptSinceMark() const {
  // The document's stretches, in the editor's positions: the stretch at
  // the end is as long in both texts.
  const int docLen = document()->characterCount() - 1;
  const int head = std::clamp(keptHeadDoc_, 0, docLen);
  const int tail = std::clamp(keptTailDoc_, 0, docLen);
  return {fromDoc(head), TextLength() - fromDoc(docLen - tail)};
}

RichText ctlCodeBoxView::RichRange(int from, int to) const {
  const int len = TextLength();
  from = std::clamp(from, 0, len);
  to = std::clamp(to, from, len);
  if (from == to) return RichText();
  RichText out = richOf(toDoc(from), toDoc(to, true), true);
  // A position between the CR and the LF of a break: the document holds
  // the break as one character, which comes out whole.
  if (CharAt(from) == '\n' && from > 0 && CharAt(from - 1) == '\r') {
    out.text.erase(0, 1);
    out.colors.erase(out.colors.begin());
  }
  if (to < len && CharAt(to) == '\n' && CharAt(to - 1) == '\r') {
    out.text.pop_back();
    out.colors.pop_back();
  }
  return out;
}

// ---- selection -----------------------------------------------------------

int ctlCodeBoxView::SelStart() const { return fromDoc(textCursor().selectionStart()); }

int ctlCodeBoxView::SelLength() const {
  QTextCursor c = textCursor();
  return fromDoc(c.selectionEnd()) - fromDoc(c.selectionStart());
}

void ctlCodeBoxView::SetSelStart(int start) {
  QTextCursor c = textCursor();
  c.setPosition(toDoc(start));
  setTextCursor(c);
}

void ctlCodeBoxView::SetSelLength(int length) {
  QTextCursor c = textCursor();
  const int start = fromDoc(c.selectionStart());
  c.setPosition(toDoc(start));
  c.setPosition(toDoc(start + std::max(length, 0), true), QTextCursor::KeepAnchor);
  setTextCursor(c);
}

std::string ctlCodeBoxView::SelText() const { return modelText(textCursor().selectedText()); }

RichText ctlCodeBoxView::SelRichText() const {
  const QTextCursor c = textCursor();
  return richOf(c.selectionStart(), c.selectionEnd(), true);
}

void ctlCodeBoxView::SetSelText(const std::string& text) {
  programmatic_ = true;
  QTextCursor c = textCursor();
  c.insertText(ui::TextCodec::ToQt(TextConv::CrLfToLf(TextConv::ToCrLf(text))));
  setTextCursor(c);
  forget();
  programmatic_ = false;
  notify();
}

void ctlCodeBoxView::SetSelRichText(const RichText& rich) {
  programmatic_ = true;
  QTextCursor c = textCursor();
  c.beginEditBlock();
  c.removeSelectedText();
  insertRich(c, rich);
  c.endEditBlock();
  setTextCursor(c);
  forget();
  programmatic_ = false;
  notify();
}

void ctlCodeBoxView::SetSelColor(uint32_t color) {
  QTextCursor c = textCursor();
  if (!c.hasSelection()) return;
  programmatic_ = true;
  c.mergeCharFormat(formatOf(color));
  programmatic_ = false;
}

void ctlCodeBoxView::paintRuns(QTextCursor& c, const std::vector<ColorSpan>& runs) {
  // The block that holds the run's position, followed forward from the
  // last run: with the editor and document positions of its start.
  if (runs.empty()) return;
  const Line& first = lineAt(std::max(runs.front().start, 0));
  QTextBlock b = document()->findBlockByNumber(first.number);
  int modelStart = first.modelStart, docStart = first.docStart;
  const auto docOf = [&](int pos, bool afterBreak) {
    for (QTextBlock next = b.next(); next.isValid() && modelStart + b.length() + 1 <= pos; next = b.next()) {
      modelStart += b.length() + 1;
      docStart += b.length();
      b = next;
    }
    const int r = pos - modelStart, length = b.length() - 1;
    if (r <= length) return docStart + r;
    if (!b.next().isValid()) return docStart + length;
    return afterBreak ? docStart + length + 1 : docStart + length;
  };
  // The format of the last colour painted, made again only when the colour
  // changes (a paste paints a few runs on each of its lines).
  uint32_t formatColor = runs.front().color;
  QTextCharFormat format = formatOf(formatColor);
  for (const ColorSpan& r : runs) {
    const int from = docOf(std::max(r.start, 0), false);
    const int to = docOf(r.start + r.length, true);
    if (to <= from) continue;
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    // The editor's characters carry nothing but their colour, so the run's
    // format is set whole (merging it costs a format look-up per piece).
    if (r.color != formatColor) {
      formatColor = r.color;
      format = formatOf(formatColor);
    }
    c.setCharFormat(format);
    if (mirrored_ && ownCopy_) {
      // The copy's breaks keep colour 0.
      for (int i = from; i < to && i < static_cast<int>(docText_.size()); ++i)
        if (docText_[static_cast<std::size_t>(i)] != '\n') docColors_[static_cast<std::size_t>(i)] = r.color;
    }
  }
}

void ctlCodeBoxView::PaintRuns(const std::vector<ColorSpan>& runs) {
  if (runs.empty()) return;
  programmatic_ = true;
  ownCopy_ = true;
  QTextCursor c(document());
  c.beginEditBlock();
  paintRuns(c, runs);
  c.endEditBlock();
  ownCopy_ = false;
  programmatic_ = false;
}

void ctlCodeBoxView::SetShown(bool shown) { viewport()->setUpdatesEnabled(shown); }

void ctlCodeBoxView::SetFocus() {
  // The recolouring that runs as the focus leaves must not pull it back:
  // the click that moved it elsewhere wins.
  if (!losingFocus_) setFocus();
}

void ctlCodeBoxView::onContentsChange(int position, int removed, int added) {
  forget();
  {
    // What has stayed since the mark: the document before the change and
    // after the changed stretch. A change that does not add up claims
    // nothing more is the same.
    const int after = document()->characterCount() - 1;
    const int before = docLength_;
    docLength_ = after;
    if (position < 0 || before - removed + added != after) {
      keptHeadDoc_ = 0;
      keptTailDoc_ = 0;
    } else {
      keptHeadDoc_ = std::min(keptHeadDoc_, position);
      keptTailDoc_ = std::min(keptTailDoc_, std::max(before - position - removed, 0));
    }
  }
  if (mirrored_ && !ownCopy_) {
    // The changed stretch of the copy is read again from the document. The
    // document counts its final break in a change that reaches the end,
    // which the copy does not hold; a change that does not add up, or that
    // is most of the text, has the copy read whole when it is next needed.
    const int before = static_cast<int>(docText_.size());
    const int after = document()->characterCount() - 1;
    const int gone = std::clamp(removed, 0, std::max(before - position, 0));
    const int come = std::clamp(added, 0, std::max(after - position, 0));
    if (position < 0 || position > before || before - gone + come != after || come > after / 2) {
      mirrored_ = false;
    } else {
      std::string text;
      std::vector<uint32_t> colors;
      readDoc(position, position + come, text, colors);
      splice(position, gone, text, colors);
    }
  }
  if (programmatic_ || (removed == 0 && added == 0)) return;
  notify();
}

// ---- the user's actions --------------------------------------------------

void ctlCodeBoxView::keyPressEvent(QKeyEvent* e) {
  if (ui::LeavesTabBox(e)) {
    // The box takes Tab for itself: Ctrl+Tab and Ctrl+Shift+Tab take the
    // focus on to the next control or back to the one before, and the box
    // sees no key.
    e->accept();
    QWidget::focusNextPrevChild(!ui::FocusBack(e));
    return;
  }
  if (ui::MovesFocus(e)) tabPressed_ = true;
  int16_t code = keyCodeOf(e);
  int16_t shift = shiftOf(e->modifiers(), e->key());
  const int16_t ascii = asciiOf(e);
  box_.rtb_KeyDown(code, shift);
  if (shift == 2 && (e->key() == Qt::Key_Z || e->key() == Qt::Key_Y)) {
    // Undo and redo come from the editor's own history.
    int16_t a = ascii;
    box_.RTB_KeyPress(a);
    e->accept();
    return;
  }
  if (ascii == 0) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  if (ascii == 3 || ascii == 22 || ascii == 24) {
    // Copy, paste and cut happen first; the key press follows.
    if (ascii == 22 && pasteText()) {
      e->accept();
    } else {
      QPlainTextEdit::keyPressEvent(e);
    }
    int16_t a = ascii;
    box_.RTB_KeyPress(a);
    return;
  }
  int16_t a = ascii;
  box_.RTB_KeyPress(a);
  if (a == 0) {
    e->accept();
    return;
  }
  if (a == ascii) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  // The host changed the key: insert what it left.
  QTextCursor c = textCursor();
  if (a == 13) {
    c.insertBlock();
  } else if (a >= 32) {
    c.insertText(ui::TextCodec::ToQt(std::string(1, static_cast<char>(a))));
  }
  setTextCursor(c);
  e->accept();
}

bool ctlCodeBoxView::pasteText() {
  if (isReadOnly() || !(textInteractionFlags() & Qt::TextEditable)) return false;
  // The clipboard's text goes in as the widget's own paste puts plain text
  // (over the selection, its line breaks made lines, in the format at the
  // caret, one change), but straight into the document: the widget's paste
  // first builds a document of it and then copies that one over, which
  // doubles the time of a long paste.
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data && data->hasText()) {
    const QString text = data->text();
    if (!text.isNull()) {
      QTextCursor c = textCursor();
      c.insertText(text);
      setTextCursor(c);
    }
  }
  ensureCursorVisible();
  return true;
}

void ctlCodeBoxView::keyReleaseEvent(QKeyEvent* e) {
  QPlainTextEdit::keyReleaseEvent(e);
  // The release of a key that moved the focus here is no key of this box.
  if (ui::LeavesTabBox(e)) return;
  if (ui::MovesFocus(e)) {
    if (!tabPressed_) return;
    tabPressed_ = false;
  }
  int16_t code = keyCodeOf(e);
  int16_t shift = shiftOf(e->modifiers(), e->key());
  box_.rtb_KeyUp(code, shift);
}

void ctlCodeBoxView::mousePressEvent(QMouseEvent* e) {
  QPlainTextEdit::mousePressEvent(e);
  int16_t b = buttonOf(e->button()), s = shiftOf(e->modifiers(), 0);
  float x = static_cast<float>(e->position().x() * kTwipsPerPixel);
  float y = static_cast<float>(e->position().y() * kTwipsPerPixel);
  box_.rtb_MouseDown(b, s, x, y);
}

void ctlCodeBoxView::mouseMoveEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseMoveEvent(e);
  int16_t b = buttonOf(e->buttons()), s = shiftOf(e->modifiers(), 0);
  float x = static_cast<float>(e->position().x() * kTwipsPerPixel);
  float y = static_cast<float>(e->position().y() * kTwipsPerPixel);
  box_.rtb_MouseMove(b, s, x, y);
}

void ctlCodeBoxView::mouseReleaseEvent(QMouseEvent* e) {
  QPlainTextEdit::mouseReleaseEvent(e);
  int16_t b = buttonOf(e->button()), s = shiftOf(e->modifiers(), 0);
  float x = static_cast<float>(e->position().x() * kTwipsPerPixel);
  float y = static_cast<float>(e->position().y() * kTwipsPerPixel);
  box_.rtb_MouseUp(b, s, x, y);
}

void ctlCodeBoxView::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  // A menu opening or another window taking over leaves the focus where it
  // is, as far as the editor is concerned.
  if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
  losingFocus_ = true;
  box_.rtb_lostfocus();
  losingFocus_ = false;
}

}  // namespace qmx
