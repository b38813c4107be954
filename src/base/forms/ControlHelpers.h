// Small helpers that windows building their controls in code share: placing
// a control at its twip geometry, and the key filter of a name box.
#pragma once

#include <string>

#include "base/forms/Control.h"

namespace qmx {

class Form;
struct EventArgs;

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

// A KeyPress of a name box: lets through only the characters of a name and
// the editing keys, and no more characters than maxLength (a selection
// being typed over makes room). A refused key becomes 0 in e.KeyAscii.
void FilterNameKey(const Control& box, EventArgs& e, int maxLength);
// The same, up to the box's own MaxLength.
void FilterNameKey(const Control& box, EventArgs& e);

}  // namespace qmx
