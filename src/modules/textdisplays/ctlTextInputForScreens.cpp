/*
 * Holds the state of the message box's inner Text1 and reports every change outward through three
 * hooks. PropertyChanged names each stored property that a setter touched, change follows every
 * real change of Text1's text, and ViewUpdate tells the widget to redraw. All text changes,
 * whether set, typed or edited, pass through setInner, which also keeps the selection inside the
 * new text. Stored properties go out as name and text pairs and come back through ReadProperties,
 * which always ends by showing the ruler text.
 */
#include "modules/textdisplays/ctlTextInputForScreens.h"

#include <algorithm>

#include "base/text/TextConv.h"

namespace qmx {

void ctlTextInputForScreens::SetForeColor(uint32_t value) {
  foreColor_ = value;
  changed("ForeColor");
}

const ScreenFont& ctlTextInputForScreens::Font() {
  applyFont();
  return font_;
}

// Font() is called after storing so that the new name, size and bold reach Text1 and the widget
// redraws.
void ctlTextInputForScreens::SetFont(const ScreenFont& value) {
  font_ = value;
  changed("Font");
  Font();
}

void ctlTextInputForScreens::applyFont() {
  Text1.FontName = font_.Name;
  Text1.FontSize = font_.Size;
  Text1.FontBold = font_.Bold;
  viewUpdate();
}

void ctlTextInputForScreens::SetBackStyle(int16_t value) {
  backStyle_ = value;
  changed("BackStyle");
}

void ctlTextInputForScreens::SetBorderStyle(int16_t value) {
  borderStyle_ = value;
  changed("BorderStyle");
}

// PropertyChanged is raised even when the text is unchanged, while setInner then raises neither
// change nor ViewUpdate.
void ctlTextInputForScreens::SetText(const std::string& value) {
  setInner(value);
  changed("Text");
}

void ctlTextInputForScreens::setInner(const std::string& value) {
  // An unchanged text returns before any event, so setting the same text twice raises change only
  // once.
  if (value == Text1.Text) return;
  Text1.Text = value;
  const auto len = static_cast<int32_t>(value.size());
  // The selection is clamped to the new text. For example, with a 3-character text, SelStart 10
  // and SelLength 5 become 3 and 0.
  Text1.SelStart = std::min(Text1.SelStart, len);
  Text1.SelLength = std::min(Text1.SelLength, len - Text1.SelStart);
  viewUpdate();
  if (change) change();
}

void ctlTextInputForScreens::SetBackColor(uint32_t value) {
  Text1.BackColor = value;
  changed("BackColor");
  viewUpdate();
}

void ctlTextInputForScreens::SetEnabled(bool value) {
  enabled_ = value;
  changed("Enabled");
  Text1.Enabled = value;
  viewUpdate();
}

void ctlTextInputForScreens::HighLight() {
  Text1.HasFocus = true;
  Text1.SelStart = 0;
  Text1.SelLength = static_cast<int32_t>(Text1.Text.size());
  viewUpdate();
}

void ctlTextInputForScreens::Text1_KeyPress(int16_t& KeyAscii) {
  if (KeyPress) KeyPress(KeyAscii);
}

void ctlTextInputForScreens::Text1_Edited(const std::string& newText, int32_t caret) {
  Text1.SelStart = caret;
  Text1.SelLength = 0;
  setInner(newText);
}

void ctlTextInputForScreens::TypeKey(int16_t KeyAscii) {
  // Keys are ignored when either the control or Text1 is disabled.
  if (!enabled_ || !Text1.Enabled) return;
  Text1_KeyPress(KeyAscii);
  // The host's KeyPress handler may swallow the key by setting it to 0, or replace it with another
  // code.
  if (KeyAscii == 0) return;
  std::string t = Text1.Text;
  auto start = static_cast<std::size_t>(Text1.SelStart);
  auto n = static_cast<std::size_t>(Text1.SelLength);
  // A selection is deleted as a whole. Without one, the character before the caret is deleted, or
  // the CR LF pair before it: "ab\r\n" with the caret at 4 becomes "ab" with the caret at 2.
  if (KeyAscii == 8) {
    if (n == 0) {
      if (start == 0) return;
      // A line break goes as a whole.
      n = (start >= 2 && t.compare(start - 2, 2, "\r\n") == 0) ? 2 : 1;
      start -= n;
    }
    t.erase(start, n);
    Text1_Edited(t, static_cast<int32_t>(start));
    return;
  }
  // The typed text replaces the selection, and the caret ends just after what was inserted.
  const std::string typed = KeyAscii == 13 ? std::string("\r\n")
                                           : std::string(1, static_cast<char>(KeyAscii));
  t.replace(start, n, typed);
  Text1_Edited(t, static_cast<int32_t>(start + typed.size()));
}

void ctlTextInputForScreens::Resize(int width, int height) {
  if (resizing_) return;
  resizing_ = true;
  Text1.Width = width;
  Text1.Height = height;
  resizing_ = false;
  viewUpdate();
}

void ctlTextInputForScreens::InitProperties(const ScreenFont& ambient) {
  foreColor_ = 0;
  font_ = ambient;
  backStyle_ = 0;
  borderStyle_ = 0;
}

std::string ctlTextInputForScreens::FontToText(const ScreenFont& f) {
  auto flag = [](bool b) { return b ? std::string("1") : std::string("0"); };
  return f.Name + ";" + TextConv::DoubleToText(f.Size) + ";" + flag(f.Bold) + ";" + flag(f.Italic) +
         ";" + flag(f.Underline) + ";" + flag(f.Strikethrough);
}

// The text must split into exactly six parts at ';' and carry a positive size, or the fallback is
// returned whole. A flag counts as set only when it is "1": "Arial;10;1;0;0;0" gives bold Arial
// 10, and "Arial;10" gives the fallback.
ScreenFont ctlTextInputForScreens::FontFromText(const std::string& text, const ScreenFont& fallback) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(';', from)) != std::string::npos; from = at + 1)
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  if (parts.size() != 6) return fallback;
  ScreenFont f;
  f.Name = parts[0];
  double size = 0;
  if (!TextConv::TryParseNumber(parts[1], size) || size <= 0) return fallback;
  f.Size = size;
  f.Bold = parts[2] == "1";
  f.Italic = parts[3] == "1";
  f.Underline = parts[4] == "1";
  f.Strikethrough = parts[5] == "1";
  return f;
}

std::vector<std::pair<std::string, std::string>> ctlTextInputForScreens::WriteProperties() const {
  return {{"ForeColor", TextConv::IntToText(foreColor_)},
          {"Font", FontToText(font_)},
          {"BackStyle", TextConv::IntToText(backStyle_)},
          {"BorderStyle", TextConv::IntToText(borderStyle_)},
          {"Text", Text1.Text},
          {"BackColor", TextConv::IntToText(Text1.BackColor)},
          {"Enabled", TextConv::BoolToText(enabled_)}};
}

void ctlTextInputForScreens::ReadProperties(
    const std::vector<std::pair<std::string, std::string>>& props, const ScreenFont& ambient) {
  // The first pair with the key wins, and an absent key yields the given fallback text.
  auto get = [&props](const std::string& key, const std::string& fallback) {
    for (const auto& [k, v] : props)
      if (k == key) return v;
    return fallback;
  };
  // A parsed number is cut toward zero by the cast; text that TryParseNumber rejects takes the
  // fallback.
  auto number = [](const std::string& text, long long fallback) {
    double v = 0;
    return TextConv::TryParseNumber(text, v) ? static_cast<long long>(v) : fallback;
  };
  foreColor_ = static_cast<uint32_t>(number(get("ForeColor", "0"), 0));
  font_ = FontFromText(get("Font", ""), ambient);
  backStyle_ = static_cast<int16_t>(number(get("BackStyle", "0"), 0));
  borderStyle_ = static_cast<int16_t>(number(get("BorderStyle", "0"), 0));
  // The stored text is put in first (raising change if it differs), and then replaced by the
  // ruler. Only afterwards is the font applied, so the ruler shows in the restored font.
  setInner(get("Text", "Text1"));
  Text1.BackColor = static_cast<uint32_t>(number(get("BackColor", ""), kWindowBackground));
  enabled_ = TextConv::TextToBool(get("Enabled", "True"), true);
  setInner(RulerText());
  applyFont();
}

std::string ctlTextInputForScreens::RulerText() {
  // The first 40 characters give the tens digit of columns 1 to 40, and the next 40 their units
  // digit. Eight runs of 40 ('2' to '9') and one of 'a' follow, for 440 characters in all.
  std::string s = "0000000001111111111222222222233333333334";
  s += "1234567890123456789012345678901234567890";
  for (char c = '2'; c <= '9'; ++c) s.append(40, c);
  s.append(40, 'a');
  return s;
}

}  // namespace qmx
