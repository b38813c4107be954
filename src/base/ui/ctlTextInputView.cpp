#include "base/ui/ctlTextInputView.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "base/controls/ctlTextInput.h"
#include "base/forms/Control.h"
#include "base/forms/Form.h"
#include "base/ui/KeyCodes.h"
#include "base/ui/TextCodec.h"

namespace qmx::ui {

namespace {

// The model's place of a widget position: one byte a character.
int modelPos(const QString& text, int pos) {
  return static_cast<int>(TextCodec::FromQt(text.left(pos)).size());
}

int widgetPos(const std::string& text, int pos) {
  pos = std::clamp(pos, 0, static_cast<int>(text.size()));
  return static_cast<int>(TextCodec::ToQt(text.substr(0, static_cast<std::size_t>(pos))).size());
}

// Whether a key types a character that has no code in the file's code
// page: a printable text that KeyAscii gives no code for (the delete
// character and keys that type nothing have no printable text).
bool typesUnstorable(const QKeyEvent* e) {
  const QList<uint> t = e->text().toUcs4();
  return !t.isEmpty() && QChar::isPrint(t.at(0)) && !(e->modifiers() & Qt::ControlModifier);
}

}  // namespace

ctlTextInputView::ctlTextInputView(BoxOf box, UserAction act, QWidget* parent)
    : QLineEdit(parent), box_(std::move(box)), act_(std::move(act)) {
  connect(this, &QLineEdit::textEdited, this, &ctlTextInputView::edited);
  connect(this, &QLineEdit::cursorPositionChanged, this, [this] { selectionToModel(); });
  connect(this, &QLineEdit::selectionChanged, this, [this] { selectionToModel(); });
  SyncFromModel();
}

void ctlTextInputView::act(const std::function<void(Control&)>& change) {
  Control* box = box_();
  if (!box) return;
  if (act_)
    act_(change);
  else
    change(*box);
}

void ctlTextInputView::SyncFromModel() {
  const Control* box = box_();
  if (!box || syncing_) return;
  syncing_ = true;
  const QSignalBlocker block(this);
  const QString t = TextCodec::ToQt(box->Text());
  if (text() != t) setText(t);
  const int start = widgetPos(box->Text(), box->SelStart);
  const int end = widgetPos(box->Text(), box->SelStart + box->SelLength);
  const int curStart = hasSelectedText() ? selectionStart() : cursorPosition();
  const int curEnd = curStart + static_cast<int>(selectedText().size());
  if (curStart != start || curEnd != end) {
    if (end > start)
      setSelection(start, end - start);
    else
      setCursorPosition(start);
  }
  syncing_ = false;
}

void ctlTextInputView::selectionToModel() {
  Control* box = box_();
  if (!box || syncing_ || signalsBlocked()) return;
  const QString t = text();
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int end = start + static_cast<int>(selectedText().size());
  box->SelStart = modelPos(t, start);
  box->SelLength = modelPos(t, end) - box->SelStart;
}

void ctlTextInputView::keyPressEvent(QKeyEvent* e) {
  Control* box = box_();
  const int ascii = KeyAscii(e);
  if (box && ascii == 0 && typesUnstorable(e)) {
    // A character the file's code page lacks ("ω") arrives with no
    // character code: it is no character of a name, and the record could
    // hold it only as "?". The key filter refuses it as any other.
    e->accept();
    return;
  }
  if (!box || ascii == 0 || isReadOnly()) {
    // Delete, the arrows, Home and End edit and move as in any text box; a
    // read-only box takes no character.
    QLineEdit::keyPressEvent(e);
    return;
  }
  selectionToModel();
  EventArgs args;
  args.Index = box->Index();
  args.KeyAscii = ascii;
  bool filtered = false;
  act([&](Control& c) {
    c.KeyPressed(args);
    filtered = true;
  });
  if (ascii == 13 || ascii == 27) {
    // Enter and Escape type nothing in a name box; the window's default and
    // cancel buttons take them.
    e->ignore();
    return;
  }
  if (!filtered || !box_()) {
    e->accept();
    return;
  }
  SyncFromModel();
  if (ctlTextInput::IsFieldCommand(ascii)) {
    // Ctrl with a letter is a command of the edit field (select all, copy,
    // paste, cut, undo), never a character: the filter's answer was for the
    // host's KeyPress; the field carries the command out.
    QLineEdit::keyPressEvent(e);
  } else if (args.KeyAscii == 0) {
    e->accept();
  } else if (args.KeyAscii == ascii) {
    QLineEdit::keyPressEvent(e);
  } else if (args.KeyAscii == 8 || args.KeyAscii >= 32) {
    // The host replaced the key: its replacement is typed instead.
    {
      const QSignalBlocker block(this);
      if (args.KeyAscii == 8)
        backspace();
      else
        insert(TextCodec::ToQt(std::string(1, static_cast<char>(args.KeyAscii))));
    }
    edited(text());
  } else {
    e->accept();
  }
}

void ctlTextInputView::edited(const QString& t) {
  if (syncing_) return;
  const std::string text = TextCodec::FromQt(t);
  const int caret = modelPos(t, cursorPosition());
  act([&](Control& c) { c.TextEdited(text, caret); });
  SyncFromModel();
}

}  // namespace qmx::ui
