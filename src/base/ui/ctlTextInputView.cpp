#include "base/ui/ctlTextInputView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QSignalBlocker>

#include "base/controls/ctlTextInput.h"
#include "base/ui/TextCodec.h"

namespace qmx {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr uint32_t kSystemWindowBackground = 0x80000005;

// The character code a key press carries (0: none), control codes for Ctrl+letter.
int16_t asciiOf(const QKeyEvent* e) {
  const int k = e->key();
  if ((e->modifiers() & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z)
    return static_cast<int16_t>(k - Qt::Key_A + 1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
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

}  // namespace

ctlTextInputView::ctlTextInputView(ctlTextInput& model, QWidget* parent) : QLineEdit(parent), model_(model) {
  setFixedHeight(ctlTextInput::kText1HeightTwips / kTwipsPerPixel);
  connect(this, &QLineEdit::textEdited, this, &ctlTextInputView::onEdited);
  model_.ViewUpdate = [this] { SyncFromModel(); };
  SyncFromModel();
}

ctlTextInputView::~ctlTextInputView() { model_.ViewUpdate = nullptr; }

void ctlTextInputView::SyncFromModel() {
  if (syncing_) return;
  syncing_ = true;
  QSignalBlocker block(this);
  const QString t = ui::TextCodec::ToQt(model_.Text());
  if (text() != t) setText(t);
  const int len = static_cast<int>(t.size());
  const int start = std::clamp(static_cast<int>(model_.SelStart), 0, len);
  const int n = std::clamp(static_cast<int>(model_.SelLength), 0, len - start);
  if (n > 0) {
    setSelection(start, n);
  } else {
    setCursorPosition(start);
  }
  setEnabled(model_.Enabled() && model_.Text1Enabled);
  QPalette pal = palette();
  if (model_.BackColor != kSystemWindowBackground && (model_.BackColor & 0x80000000u) == 0) {
    const uint32_t c = model_.BackColor;
    pal.setColor(QPalette::Base, QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
  } else {
    pal.setColor(QPalette::Base, QPalette().color(QPalette::Base));
  }
  setPalette(pal);
  if (model_.Text1HasFocus && !hasFocus() && isVisible()) setFocus();
  syncing_ = false;
}

void ctlTextInputView::syncSelectionToModel() {
  if (hasSelectedText()) {
    model_.SelStart = selectionStart();
    model_.SelLength = static_cast<int32_t>(selectedText().size());
  } else {
    model_.SelStart = cursorPosition();
    model_.SelLength = 0;
  }
}

void ctlTextInputView::keyPressEvent(QKeyEvent* e) {
  const int16_t ascii = asciiOf(e);
  if (ascii == 0) {
    QLineEdit::keyPressEvent(e);
    syncSelectionToModel();
    return;
  }
  syncSelectionToModel();
  int16_t a = ascii;
  model_.Text1_KeyPress(a);
  if (ascii == 13 || ascii == 27) {
    // Enter and Escape insert nothing; the window's default and cancel buttons take them.
    e->ignore();
    return;
  }
  if (a == 0) {
    e->accept();
    return;
  }
  if (a == ascii) {
    QLineEdit::keyPressEvent(e);
  } else if (a >= 32) {
    insert(ui::TextCodec::ToQt(std::string(1, static_cast<char>(a))));
  }
  syncSelectionToModel();
}

void ctlTextInputView::onEdited(const QString& t) {
  if (syncing_) return;
  model_.Text1_Edited(ui::TextCodec::FromQt(t), cursorPosition());
  SyncFromModel();
}

void ctlTextInputView::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  model_.Text1HasFocus = true;
}

void ctlTextInputView::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  model_.Text1HasFocus = false;
  syncSelectionToModel();
}

}  // namespace qmx
