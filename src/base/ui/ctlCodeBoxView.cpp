#include "base/ui/ctlCodeBoxView.h"

#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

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

int ctlCodeBoxView::toDoc(int pos, bool afterBreak) const {
  if (pos <= 0) return 0;
  int remaining = pos;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    const int len = b.length() - 1;  // without the block separator
    if (remaining <= len) return b.position() + remaining;
    remaining -= len;
    if (!b.next().isValid()) return b.position() + len;
    if (remaining == 1) return afterBreak ? b.next().position() : b.position() + len;
    remaining -= 2;
    if (remaining <= 0) return b.next().position();
  }
  return document()->characterCount() - 1;
}

int ctlCodeBoxView::fromDoc(int pos) const {
  QTextBlock b = document()->findBlock(pos);
  return pos + (b.isValid() ? b.blockNumber() : document()->blockCount() - 1);
}

// ---- text ----------------------------------------------------------------

std::string ctlCodeBoxView::Text() const {
  std::string out;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (b != document()->begin()) out += "\r\n";
    out += ui::TextCodec::FromQt(b.text());
  }
  return out;
}

RichText ctlCodeBoxView::GetRichText() const {
  RichText out;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    if (b != document()->begin()) {
      out.text += "\r\n";
      out.colors.push_back(0);
      out.colors.push_back(0);
    }
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      QTextFragment f = it.fragment();
      if (!f.isValid()) continue;
      std::string t = ui::TextCodec::FromQt(f.text());
      uint32_t c = fromFormat(f.charFormat());
      out.text += t;
      out.colors.insert(out.colors.end(), t.size(), c);
    }
  }
  return out;
}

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
  programmatic_ = false;
  notify();
}

void ctlCodeBoxView::SetRichText(const RichText& rich) {
  programmatic_ = true;
  document()->clear();
  QTextCursor c(document());
  c.beginEditBlock();
  insertRich(c, rich);
  c.endEditBlock();
  c.setPosition(0);
  setTextCursor(c);
  programmatic_ = false;
  notify();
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

std::string ctlCodeBoxView::SelText() const {
  const int s = SelStart();
  return Text().substr(static_cast<std::size_t>(s), static_cast<std::size_t>(SelLength()));
}

RichText ctlCodeBoxView::SelRichText() const {
  RichText all = GetRichText();
  const auto s = static_cast<std::size_t>(SelStart()), n = static_cast<std::size_t>(SelLength());
  return RichText(all.text.substr(s, n),
                  std::vector<uint32_t>(all.colors.begin() + static_cast<long>(s),
                                        all.colors.begin() + static_cast<long>(s + n)));
}

void ctlCodeBoxView::SetSelText(const std::string& text) {
  programmatic_ = true;
  QTextCursor c = textCursor();
  c.insertText(ui::TextCodec::ToQt(TextConv::CrLfToLf(TextConv::ToCrLf(text))));
  setTextCursor(c);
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

void ctlCodeBoxView::SetShown(bool shown) { viewport()->setUpdatesEnabled(shown); }

void ctlCodeBoxView::SetFocus() {
  // The recolouring that runs as the focus leaves must not pull it back:
  // the click that moved it elsewhere wins.
  if (!losingFocus_) setFocus();
}

void ctlCodeBoxView::onContentsChange(int, int removed, int added) {
  if (programmatic_ || (removed == 0 && added == 0)) return;
  notify();
}

// ---- the user's actions --------------------------------------------------

void ctlCodeBoxView::keyPressEvent(QKeyEvent* e) {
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
    QPlainTextEdit::keyPressEvent(e);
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

void ctlCodeBoxView::keyReleaseEvent(QKeyEvent* e) {
  QPlainTextEdit::keyReleaseEvent(e);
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
