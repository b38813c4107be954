// Helpers shared by the logger's windows: placing a control at its twip
// geometry and the name boxes (the logger's name, an allocation's name and
// its variable names).
//
// A name box (ControlKind::NameBox) lets only the characters of a name
// through the keyboard, up to the length of the name its record keeps;
// entering it selects its text;
// leaving it removes spaces with the shared message, except in the boxes
// whose names keep the spaces typed inside them (the data logger's
// variable names, the J1939 byte names, the DeviceNet consume and produce
// names).
#pragma once

#include <string>

#include "base/forms/Control.h"

namespace qmx {

class Form;
struct EventArgs;

namespace LoggerControls {

// Adds a control (an element of a control array when index >= 0) at its
// place in twips, with its caption (labels, buttons, frames, check and
// option boxes) and the container it lies in.
Control& Place(Form& form, ControlKind kind, const std::string& name, int index, int left,
               int top, int width, int height, const std::string& caption = "",
               const std::string& container = "");

// What leaving a name box does with the spaces of its name.
enum class Spaces {
  Removed,     // Remove_Spaces, with its message
  Kept,        // the name stays as typed: its reader keeps it as written
  KeptInside,  // the spaces inside the name stay as typed; the blanks at its
               // ends go, as the reader of the saved line drops them
};

// Gives the name box of form its length (that of the name its record keeps),
// its select-all on entry and, with Spaces::Removed, its space removal on
// leaving. More handlers of the box may follow.
void BindNameBox(Form& form, Control& box, int length, Spaces spaces = Spaces::Removed);
// Gives the box the focus and selects its whole text.
void HighLight(Control& box);

}  // namespace LoggerControls
}  // namespace qmx
