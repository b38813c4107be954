// Controls of the display windows and the QMX61 input dialog.
//
// Name boxes: only a name's characters pass the keyboard (letters, digits,
// "_", space and the editing keys, up to the box's MaxLength), the focus
// selects the whole text, and leaving the box removes spaces with
// Remove_Spaces's message.
#pragma once

#include <string>

#include "base/forms/Control.h"

namespace qmx {

class Form;

// Adds a control (an element of an array when index >= 0) at its place.
Control& PlaceControl(Form& form, ControlKind kind, const std::string& name, int index, int left, int top,
                      int width, int height, const std::string& caption, const std::string& container);

// Registers box's KeyPress, GotFocus, LostFocus and Validate handlers.
void NameBoxHandlers(Form& form, const std::string& box);
// Removes the spaces of box's text (Remove_Spaces shows its message).
void CleanNameBox(Form& form, const std::string& box);

}  // namespace qmx
