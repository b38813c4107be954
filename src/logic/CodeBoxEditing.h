// The editing commands that the windows with code boxes (the bubble editor
// and the Always window) give their Edit menu and their code boxes' pop-up
// menu, on one code box.
#pragma once

namespace qmx {

class Form;
class ctlCodeBox;

class CodeBoxEditing {
 public:
  // The selection to the clipboard, as plain text.
  static void Copy(ctlCodeBox& box);
  // Copy, then the selection is removed.
  static void Cut(ctlCodeBox& box);
  // The clipboard's text replaces the selection.
  static void Paste(ctlCodeBox& box);
  static void SelectAll(ctlCodeBox& box);
  // Enables the menu items of form named: Paste when the clipboard holds
  // text, Copy and Cut when the box has a selection, Undo and Redo as the
  // box's history allows.
  static void EnableItems(Form& form, ctlCodeBox& box, const char* undo, const char* redo,
                          const char* cut, const char* copy, const char* paste);
};

}  // namespace qmx
