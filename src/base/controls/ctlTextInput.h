// The one-line name box: lets only the characters of a name through the
// keyboard (letters, digits, "_", space and the editing codes), limits the
// length to MaxLength, drops leading spaces, and raises change after every
// change of its text. Spaces inside a name pass; the host removes them when
// it validates the box (Remove_Spaces).
//
// A name holds no control character: whatever the box takes in (a text set,
// an edit, a paste) loses its control characters first, so that a line break
// or a NUL pasted from a multi-line clipboard never reaches a name, which no
// project file could hold. A pasted line break becomes nothing.
//
// This is the box's behaviour without a widget; the inner box's text and
// selection live here. A widget forwards each character key to Text1_KeyPress
// and each edit of the user to Text1_Edited, and shows the state it reads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qmx {

class ctlTextInput {
 public:
  // Stored for the host; they do not change the inner box's look.
  uint32_t ForeColor = 0;
  std::string Font;
  int16_t BackStyle = 0;
  int16_t BorderStyle = 0;
  void Refresh() {}

  const std::string& Text() const { return text_; }
  // Replaces the text and runs the change handling (leading spaces go,
  // change is raised, the text is cut to MaxLength).
  void SetText(const std::string& value);
  uint32_t BackColor = 0x80000005;  // the system's window background
  // The box's length on a new design; a window sets the length of the name
  // its record keeps.
  static constexpr int16_t kDefaultMaxLength = 16;
  // The limit applies from the next key or change.
  int16_t MaxLength = kDefaultMaxLength;
  bool Enabled() const { return enabled_; }
  // Also enables or disables the inner box.
  void SetEnabled(bool value) {
    enabled_ = value;
    Text1Enabled = value;
    viewUpdate();
  }
  // Gives the inner box the focus and selects its whole text.
  void HighLight();

  // The inner box's state.
  int32_t SelStart = 0;
  int32_t SelLength = 0;
  bool Text1Enabled = true;
  bool Text1HasFocus = false;
  static constexpr int kText1HeightTwips = 300;

  // Told after every change of the state a widget shows (text, selection,
  // enabled state, focus request), so that a shown box follows the model.
  std::function<void()> ViewUpdate;

  // Events to the host. Only change and KeyPress are ever raised.
  std::function<void()> change;
  std::function<void(int16_t& KeyAscii)> KeyPress;

  // The key filter for one character key; KeyAscii 0 afterwards means the
  // key inserts nothing. What it answers is what the host's KeyPress sees
  // and what the box types; the edit field's commands are carried out
  // whatever it answers (IsFieldCommand).
  void Text1_KeyPress(int16_t& KeyAscii);
  // Whether KeyAscii, the code of Ctrl with a letter, is a command that
  // the inner box carries out itself when the key goes down, full or not:
  // select all (1), copy (3), paste (22), cut (24), undo (26) and the
  // rest. It types no character, so the length rule never holds it back;
  // the character rule answers the host 0 for those it does not list, as
  // for any key that is no character of a name. Tab (9), line feed (10)
  // and Enter (13) are the window's keys, and Backspace (8) an edit the
  // filter passes.
  static bool IsFieldCommand(int KeyAscii);
  // The inner box's text changed (typing, pasting, cutting): the change
  // handling runs on the new text; caret is the new caret position.
  void Text1_Edited(const std::string& newText, int32_t caret);
  // Types one character as the box would: filter, then insert over the
  // selection (8 deletes the character before the caret or the selection).
  // For windowless use and tests.
  void TypeKey(int16_t KeyAscii);
  // Pastes text over the selection (pasted text is not filtered).
  void Paste(const std::string& text);

  // Persisted properties in the order written: key and value.
  std::vector<std::pair<std::string, std::string>> WriteProperties() const;
  // Reads them back; "Text" and "BackColor" go to the inner box, "Enabled"
  // to the control's own state only.
  void ReadProperties(const std::vector<std::pair<std::string, std::string>>& props);

 private:
  void Text1_Change();
  void viewUpdate() {
    if (ViewUpdate) ViewUpdate();
  }
  void setInner(const std::string& value);
  // text without its control characters (TextConv::IsControl: codes 0 to
  // 31, the tab among them, and 127).
  static std::string withoutControls(const std::string& text);

  std::string text_;
  bool enabled_ = true;
};

}  // namespace qmx
