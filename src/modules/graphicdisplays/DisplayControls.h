// Controls of the display windows and the QMX61 input dialog.
//
// Name boxes (ControlKind::NameBox, whose own rules let only a name's
// characters through the keyboard, up to its MaxLength): the focus selects
// the whole text, and leaving the box removes spaces with Remove_Spaces's
// message.
#pragma once

#include <string>

#include "base/forms/Control.h"
#include "base/forms/ControlHelpers.h"

namespace qmx {

class Form;

// Registers box's GotFocus, LostFocus and Validate handlers.
void NameBoxHandlers(Form& form, const std::string& box);
// Removes the spaces of box's text (Remove_Spaces shows its message).
void CleanNameBox(Form& form, const std::string& box);

}  // namespace qmx
