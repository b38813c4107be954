/*
 * Keeps the name box's text and selection, and sends every way text comes in (a text set, a typed
 * key, an edit, a paste, a stored property) through withoutControls and then setInner. setInner
 * clamps the selection, tells the view and runs Text1_Change. Text1_Change strips one leading
 * space per pass and cuts the text to MaxLength, each time by calling setInner again, so change is
 * raised once per pass. Text1_KeyPress filters a key before TypeKey or a widget applies it.
 */
#include "base/controls/ctlTextInput.h"

#include <algorithm>

#include "base/text/TextConv.h"

namespace qmx {

void ctlTextInput::SetText(const std::string& value) { setInner(withoutControls(value)); }

std::string ctlTextInput::withoutControls(const std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text)
    if (!TextConv::IsControl(c)) kept += c;
  return kept;
}

// The inner box's text changes, which runs the change handling, as a text
// box reports every change of its text.
void ctlTextInput::setInner(const std::string& value) {
  // An unchanged text returns here, which ends the nested passes of Text1_Change and raises no
  // change.
  if (value == text_) return;
  text_ = value;
  const int32_t len = static_cast<int32_t>(text_.size());
  // The selection is clamped to the new text: a text cut from 5 characters to 3, with SelStart 4
  // and SelLength 1, leaves SelStart 3 and SelLength 0.
  SelStart = std::min(SelStart, len);
  SelLength = std::min(SelLength, len - SelStart);
  viewUpdate();
  Text1_Change();
}

void ctlTextInput::Text1_Change() {
  if (!text_.empty() && text_[0] == ' ') {
    // The caret moves back with the removed space: " ab" with SelStart 3 becomes "ab" with
    // SelStart 2.
    SelStart = std::max(SelStart - 1, 0);
    setInner(text_.substr(1));  // runs the handling again, once per leading space
  }
  // Every nested pass raises change, so " ab" raises it twice: once for "ab" inside the call above
  // and once here.
  if (change) change();
  // A negative MaxLength cuts nothing here; the cut goes through setInner and so raises change
  // once more.
  if (MaxLength >= 0 && text_.size() > static_cast<std::size_t>(MaxLength))
    setInner(text_.substr(0, static_cast<std::size_t>(MaxLength)));
}

void ctlTextInput::HighLight() {
  Text1HasFocus = true;
  SelStart = 0;
  SelLength = static_cast<int32_t>(text_.size());
  viewUpdate();
}

bool ctlTextInput::IsFieldCommand(int KeyAscii) {
  return KeyAscii >= 1 && KeyAscii <= 26 && KeyAscii != 8 && KeyAscii != 9 && KeyAscii != 10 && KeyAscii != 13;
}

void ctlTextInput::Text1_KeyPress(int16_t& KeyAscii) {
  // A full box refuses the keys that type a character; Backspace and the
  // control codes of Ctrl with a letter (the edit field's commands) go on.
  const auto len = static_cast<int32_t>(text_.size());
  // With MaxLength 16 and 16 characters, a letter is refused unless a selection is there for it to
  // replace; with 15 characters it passes.
  if (KeyAscii >= 32 && len >= MaxLength && !(len == MaxLength && SelLength > 0)) KeyAscii = 0;
  const int k = KeyAscii;
  const bool pass = (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z') || (k >= '0' && k <= '9') ||
                    k == '_' || k == ' ' || k == 3 || k == 8 || k == 22 || k == 24;
  if (!pass) KeyAscii = 0;
  if (KeyPress) KeyPress(KeyAscii);
}

void ctlTextInput::Text1_Edited(const std::string& newText, int32_t caret) {
  // The caret keeps its place among the characters the box keeps.
  const auto before = static_cast<std::size_t>(std::clamp<int32_t>(caret, 0, static_cast<int32_t>(newText.size())));
  SelStart = static_cast<int32_t>(withoutControls(newText.substr(0, before)).size());
  SelLength = 0;
  setInner(withoutControls(newText));
}

void ctlTextInput::TypeKey(int16_t KeyAscii) {
  if (!enabled_ || !Text1Enabled) return;
  Text1_KeyPress(KeyAscii);
  // Refused keys and the copy, paste and cut codes type nothing here.
  if (KeyAscii == 0 || KeyAscii == 3 || KeyAscii == 22 || KeyAscii == 24) return;
  std::string t = text_;
  int32_t start = SelStart, n = SelLength;
  if (KeyAscii == 8) {
    if (n == 0) {
      // Backspace at the start with nothing selected changes nothing and raises no change.
      if (start == 0) return;
      --start;
      n = 1;
    }
    t.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(n));
    Text1_Edited(t, start);
    return;
  }
  t.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(n), 1, static_cast<char>(KeyAscii));
  Text1_Edited(t, start + 1);
}

void ctlTextInput::Paste(const std::string& text) {
  if (!enabled_ || !Text1Enabled) return;
  const std::string kept = withoutControls(text);
  std::string t = text_;
  t.replace(static_cast<std::size_t>(SelStart), static_cast<std::size_t>(SelLength), kept);
  // The caret goes after the pasted characters that were kept.
  Text1_Edited(t, SelStart + static_cast<int32_t>(kept.size()));
}

std::vector<std::pair<std::string, std::string>> ctlTextInput::WriteProperties() const {
  return {{"ForeColor", TextConv::IntToText(ForeColor)},
          {"Font", Font},
          {"BackStyle", TextConv::IntToText(BackStyle)},
          {"BorderStyle", TextConv::IntToText(BorderStyle)},
          {"Text", text_},
          {"BackColor", TextConv::IntToText(BackColor)},
          {"MaxLength", TextConv::IntToText(MaxLength)},
          {"Enabled", TextConv::BoolToText(enabled_)}};
}

void ctlTextInput::ReadProperties(const std::vector<std::pair<std::string, std::string>>& props) {
  for (const auto& [key, value] : props) {
    if (key == "ForeColor") {
      // The value goes through int64_t so that a stored negative number wraps to its 32-bit
      // pattern: -2147483643 becomes 0x80000005.
      ForeColor = static_cast<uint32_t>(static_cast<int64_t>(TextConv::Val(value)));
    } else if (key == "Font") {
      Font = value;
    } else if (key == "BackStyle") {
      BackStyle = TextConv::TextToInt16(value, 0);
    } else if (key == "BorderStyle") {
      BorderStyle = TextConv::TextToInt16(value, 0);
    } else if (key == "Text") {
      // Text goes through SetText, so reading it strips control characters and leading spaces and
      // raises change.
      SetText(value);
    } else if (key == "BackColor") {
      BackColor = static_cast<uint32_t>(static_cast<int64_t>(TextConv::Val(value)));
    } else if (key == "MaxLength") {
      MaxLength = TextConv::TextToInt16(value, kDefaultMaxLength);
    } else if (key == "Enabled") {
      enabled_ = TextConv::TextToBool(value, true);
    }
  }
}

}  // namespace qmx
