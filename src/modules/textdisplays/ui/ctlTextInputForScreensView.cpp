/*
 * Links a QPlainTextEdit to a ctlTextInputForScreens model in both directions. The model pushes
 * its changes through its ViewUpdate hook, which runs SyncFromModel. The widget sends edits
 * through Text1_Edited, caret and selection moves into Text1's SelStart and SelLength, typed
 * characters through Text1_KeyPress, and focus into HasFocus. The syncing_ flag and a signal
 * blocker stop an update from the model from coming back as a user edit. Text and positions pass
 * through TextCodec, because the widget holds LF where the model holds CR LF.
 */
#include "modules/textdisplays/ui/ctlTextInputForScreensView.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <algorithm>

#include "base/forms/Control.h"
#include "base/forms/Form.h"
#include "base/ui/TextCodec.h"
#include "modules/textdisplays/ctlTextInputForScreens.h"
#include "modules/textdisplays/ui/FormWatch.h"

namespace qmx::ui {

namespace {

// The character code a key types (0 for none): Enter 13, Backspace 8.
int16_t asciiOf(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    default: break;
  }
  // While Ctrl or Alt is held, no code goes to the model, so shortcuts reach the editor unchanged.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
  const QString t = e->text();
  if (t.size() != 1) return 0;
  const int code = TextCodec::CodeOf(t[0]);
  // Control codes and DEL are left to the editor; only printable codes go to the model.
  return code >= 32 && code != 127 ? static_cast<int16_t>(code) : 0;
}

}  // namespace

ctlTextInputForScreensView::ctlTextInputForScreensView(ctlTextInputForScreens& model, Control* control,
                                                       QWidget* parent)
    : QPlainTextEdit(parent), model_(&model), form_(control ? control->Owner() : nullptr) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { edited(); });
  // The caret and selection the user makes are the model's.
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (!model_ || syncing_) return;
    const QString t = toPlainText();
    const QTextCursor cur = textCursor();
    model_->Text1.SelStart = TextCodec::WidgetToModelPos(t, cur.selectionStart());
    model_->Text1.SelLength = TextCodec::WidgetToModelPos(t, cur.selectionEnd()) - model_->Text1.SelStart;
  });
  // The model holds this callback while the view lives; release clears it, so the model never
  // calls a destroyed view.
  model_->ViewUpdate = [this] { SyncFromModel(); };
  // If the form is destroyed first, the view drops its model pointer, and every handler then
  // returns early or falls back to the plain editor.
  WhenFormGoes(this, form_, [this] { release(); });
  SyncFromModel();
}

ctlTextInputForScreensView::~ctlTextInputForScreensView() { release(); }

void ctlTextInputForScreensView::release() {
  if (model_) model_->ViewUpdate = nullptr;
  model_ = nullptr;
  form_ = nullptr;
}

void ctlTextInputForScreensView::Refresh(Control&) { SyncFromModel(); }

void ctlTextInputForScreensView::SyncFromModel() {
  if (!model_ || syncing_) return;
  syncing_ = true;
  // Blocks textChanged and cursorPositionChanged while copying, so setPlainText and setTextCursor
  // do not report back as user edits.
  const QSignalBlocker block(this);
  const auto& box = model_->Text1;
  const QString t = TextCodec::ToWidgetText(box.Text);
  if (toPlainText() != t) setPlainText(t);
  QTextCursor cur = textCursor();
  const int start = TextCodec::ModelToWidgetPos(box.Text, box.SelStart);
  const int end = TextCodec::ModelToWidgetPos(box.Text, box.SelStart + box.SelLength);
  // The cursor is reset only when the selection differs. Both ends are clamped to the widget text,
  // so a model selection past the end puts the caret at the end.
  if (cur.selectionStart() != start || cur.selectionEnd() != end) {
    cur.setPosition(std::clamp(start, 0, static_cast<int>(t.size())));
    cur.setPosition(std::clamp(end, 0, static_cast<int>(t.size())), QTextCursor::KeepAnchor);
    setTextCursor(cur);
  }
  if (!box.FontName.empty()) {
    QFont f(TextCodec::ToQt(box.FontName));
    f.setStyleHint(QFont::TypeWriter);
    if (box.FontSize > 0) f.setPointSizeF(box.FontSize);
    f.setBold(box.FontBold);
    if (font() != f) setFont(f);
  }
  setEnabled(model_->Enabled() && box.Enabled);
  QPalette pal = palette();
  // With the high bit clear, BackColor is read with red in the low byte: for example, 0x00FF0000
  // gives blue. With the high bit set, the default base colour is used.
  if ((box.BackColor & 0x80000000u) == 0)
    pal.setColor(QPalette::Base, QColor(box.BackColor & 0xFF, (box.BackColor >> 8) & 0xFF,
                                        (box.BackColor >> 16) & 0xFF));
  else
    pal.setColor(QPalette::Base, QPalette().color(QPalette::Base));
  setPalette(pal);
  // Only a visible widget takes the focus that the model asks for.
  if (box.HasFocus && !hasFocus() && isVisible()) setFocus(Qt::OtherFocusReason);
  syncing_ = false;
}

void ctlTextInputForScreensView::edited() {
  if (!model_ || syncing_) return;
  const QString t = toPlainText();
  const int caret = TextCodec::WidgetToModelPos(t, textCursor().position());
  model_->Text1_Edited(TextCodec::FromWidgetText(t), caret);
}

void ctlTextInputForScreensView::keyPressEvent(QKeyEvent* e) {
  // Without a model, every key goes to the editor as usual.
  const int16_t ascii = model_ ? asciiOf(e) : 0;
  if (ascii == 0) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  int16_t key = ascii;
  // The handler may change key. 0 swallows the key, the same code lets the editor type it, 13
  // inserts a line break, and any other printable code is typed in its place. For any other code
  // below 32, nothing is typed.
  model_->Text1_KeyPress(key);
  if (key == 0) {
    e->accept();
    return;
  }
  if (key == ascii) {
    QPlainTextEdit::keyPressEvent(e);
  } else if (key == 13) {
    // The widget's line break is LF; the textChanged signal sends the text through edited, which
    // converts it for the model.
    insertPlainText("\n");
  } else if (key >= 32) {
    insertPlainText(TextCodec::ToQt(std::string(1, static_cast<char>(key))));
  }
}

void ctlTextInputForScreensView::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  if (model_) model_->Text1.HasFocus = true;
}

void ctlTextInputForScreensView::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  if (model_) model_->Text1.HasFocus = false;
}

}  // namespace qmx::ui
