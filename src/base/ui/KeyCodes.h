// The key codes of the original desktop platform, as key handlers of the
// form models take them, for Qt key events.
#pragma once

class QKeyEvent;
class QWidget;

namespace qmx::ui {

// The key code of a key (letters and digits as their upper-case character,
// F1 = 112, arrows 37 to 40, ...); 0 for a key without one.
int WindowsKeyCode(const QKeyEvent* event);

// The character a key press types, as the forms' KeyAscii: Backspace 8,
// Enter 13, Escape 27, Ctrl with a letter its control code (Ctrl+V 22), a
// printable character its Windows-1252 byte; 0 for a key that types no
// character (Tab, Delete, the arrows, Home, End, a function key), which
// raises no KeyPress and edits as in any text box.
int KeyAscii(const QKeyEvent* event);

// Whether a key event is Tab or Shift+Tab (press or release), which move
// the focus: as on the platform the forms were written for, no control's
// key handler sees them (neither the control they leave nor the one whose
// focus gets the release), unless the control takes Tab as text.
bool MovesFocus(const QKeyEvent* event);

// Whether a key event is Ctrl+Tab or Ctrl+Shift+Tab (press or release):
// in a box that takes Tab as text (a code box), they move the focus on and
// back as Tab and Shift+Tab do elsewhere, and raise no key event there or
// in the control they reach.
bool LeavesTabBox(const QKeyEvent* event);
// Whether Tab, Shift+Tab, Ctrl+Tab or Ctrl+Shift+Tab moves the focus back.
bool FocusBack(const QKeyEvent* event);

// Whether a key event is a modifier key on its own (Shift, Ctrl, Alt),
// which comes down before the key it modifies (the Shift of Shift+Tab) and
// goes up after it: a form's key handlers see the key it modifies, with
// the modifier in its Shift state, never the modifier by itself.
bool ModifierAlone(const QKeyEvent* event);

// Whether w is the only control of its window that Tab reaches (the text
// display's Mac ID box, the graphical display's name box): Tab then finds
// no other control to go to, and the focus stays where it is. Such a
// control is left and reached again by Tab, and by Enter, so that what is
// typed in it is taken as in any other window.
bool OnlyTabStop(const QWidget* w);

// Whether a key event is Enter (the main key or the keypad's) with no
// modifier held.
bool IsEnterKey(const QKeyEvent* event);
// Whether a key event is Escape with no modifier held.
bool IsEscapeKey(const QKeyEvent* event);

}  // namespace qmx::ui
