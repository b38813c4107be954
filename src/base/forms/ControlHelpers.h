// Small helpers that windows building their controls in code share: placing
// a control at its twip geometry, and selecting a box's whole text.
#pragma once

#include <string>

#include "base/forms/Control.h"

namespace qmx {

class Form;

// Adds a control (an element of a control array when index >= 0) at its
// place in twips, with its caption and the container it lies in.
Control& PlaceControl(Form& form, ControlKind kind, const std::string& name, int index, int left,
                      int top, int width, int height, const std::string& caption = "",
                      const std::string& container = "");

// Gives box the focus and selects its whole text.
void HighLightText(Control& box);
// The same for the box (element index of a box array) of form, if form has
// it, and tells form's views that it changed.
void HighLightBox(Form& form, const std::string& box, int index = -1);

// A box (every element of a box array) whose text keeps the spaces typed in
// it, where the record's reader takes the saved line trimmed of its blanks:
// leaving the box, however it is left (Form::WhenLeft: its Validate, before
// any LostFocus reads it, the window's close, a save or a make), drops the
// blanks at the ends of its text, so that the box and its record hold what
// the next reading of the saved line gives.
void TrimWhenLeft(Form& form, const std::string& box);
// A box whose own rule, when Tab or a click leaves it, removes every space
// (with its message), where the record's reader takes the saved line
// trimmed: the ways out that raise no Validate (any close of its window,
// the close box, Alt+F4 or one from code, a save or a make while it keeps
// the focus) drop the blanks at the ends of its text, silently, so that the
// save holds what the next reading gives. Another window taking the
// activation is no way out: the box keeps the focus of its window.
void TrimWhenLeftElsewhere(Form& form, const std::string& box);

}  // namespace qmx
