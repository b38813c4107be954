// The key codes of the original desktop platform, as key handlers of the
// form models take them, for Qt key events.
#pragma once

class QKeyEvent;

namespace qmx::ui {

// The key code of a key (letters and digits as their upper-case character,
// F1 = 112, arrows 37 to 40, ...); 0 for a key without one.
int WindowsKeyCode(const QKeyEvent* event);

}  // namespace qmx::ui
