// The name boxes of the logger's windows (the logger's name, an allocation's
// name and its variable names) are text boxes that behave as the shared
// name box does: only the characters of a name get through the keyboard, up
// to 16 characters; entering the box selects its text; leaving it removes
// spaces with the shared message.
#pragma once

#include <string>

namespace qmx {

class Control;
class Form;
struct EventArgs;

namespace LoggerNameBox {

inline constexpr int kMaxLength = 16;

// Makes box a name box of form: its key filter, its select-all on entry and
// its space removal on leaving. More handlers of the box may follow.
void Bind(Form& form, Control& box);
// Gives the box the focus and selects its whole text.
void HighLight(Control& box);

}  // namespace LoggerNameBox
}  // namespace qmx
