/*
 * Turns Qt key events into the key codes and typed characters that the forms' key handlers take,
 * and sorts keys into focus moves (Tab, Shift+Tab, Ctrl+Tab), modifiers pressed alone, and plain
 * Enter or Escape. Each function reads only the event's key, modifiers and text, except
 * OnlyTabStop, which walks the widget's focus chain.
 */
#include "base/ui/KeyCodes.h"

#include <QKeyEvent>
#include <QWidget>
#include <string>

#include "base/ui/TextCodec.h"

namespace qmx::ui {

int KeyAscii(const QKeyEvent* ke) {
  switch (ke->key()) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 0;  // moves the focus; no character
    case Qt::Key_Delete:
      return 0;  // deletes; no character
    default:
      break;
  }
  const Qt::KeyboardModifiers mods = ke->modifiers();
  // Ctrl with a letter gives its control code (Ctrl+C: Key_C - Key_A + 1 = 3); with Alt also held,
  // the press falls through to the event's text instead.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && ke->key() >= Qt::Key_A &&
      ke->key() <= Qt::Key_Z)
    return ke->key() - Qt::Key_A + 1;
  const QString t = ke->text();
  if (!t.isEmpty()) {
    // Only the first character of the text counts, as its codec byte; that byte is read unsigned,
    // so bytes from 128 to 255 stay positive.
    const std::string b = TextCodec::FromQt(t.left(1));
    const int v = static_cast<unsigned char>(b[0]);
    if (v == 127) return 0;  // the delete character types nothing either
    // A character at or above 0x80 that comes back as '?' is one the codec cannot hold and gives
    // 0; a typed '?' is below 0x80 and still gives 63.
    if (v != 0 && !(t.at(0).unicode() >= 0x80 && b[0] == '?')) return v;
  }
  return 0;
}

int WindowsKeyCode(const QKeyEvent* ke) {
  int k = ke->key();
  // Qt's values for A to Z and 0 to 9 equal their upper-case ASCII codes, so they pass through
  // unchanged.
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9)) return k;
  // The function keys run on from 112: F12 is 112 + 11 = 123.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

bool MovesFocus(const QKeyEvent* ke) {
  if (ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab) return false;
  // Ctrl+Tab and Alt+Tab are keys of their own, never a focus move.
  return (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
}

bool OnlyTabStop(const QWidget* w) {
  if (!w || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) return false;
  // The focus chain read as Tab reads it: a control of the same window
  // that takes the focus by Tab, shown and enabled, and not a part of w
  // (the edit field inside a numeric box).
  const QWidget* window = w->window();
  // The focus chain is circular: the walk ends on coming back to w, or on a null link.
  for (const QWidget* t = w->nextInFocusChain(); t && t != w; t = t->nextInFocusChain()) {
    if (t->window() != window || w->isAncestorOf(t) || t->focusProxy()) continue;
    if ((t->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && t->isVisibleTo(window) && t->isEnabled())
      return false;
  }
  return true;
}

bool LeavesTabBox(const QKeyEvent* ke) {
  if (ke->key() != Qt::Key_Tab && ke->key() != Qt::Key_Backtab) return false;
  // Ctrl must be held and Alt must not be; Shift may be, so Ctrl+Shift+Tab also counts.
  return (ke->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

bool FocusBack(const QKeyEvent* ke) {
  // Shift held with any key counts, not only with Tab.
  return ke->key() == Qt::Key_Backtab || (ke->modifiers() & Qt::ShiftModifier);
}

bool ModifierAlone(const QKeyEvent* ke) {
  switch (ke->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
      return true;
    default:
      return false;
  }
}

bool IsEnterKey(const QKeyEvent* ke) {
  // The keypad flag is masked out, so the keypad's Enter counts as a plain one.
  return (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
         (ke->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool IsEscapeKey(const QKeyEvent* ke) {
  return ke->key() == Qt::Key_Escape && (ke->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace qmx::ui
