// The multi-line message control of the screen editors (and the screen-name
// box of the graphical display's editor): free text of any length and any
// number of CR LF lines in one inner box, Text1, that always fills the
// control. Unlike the one-line name box it lets every key through, sets no
// length limit and keeps a leading space. It raises change after every
// change of its text, typed or set through Text, and KeyPress for every
// character key that reaches the box.
//
// This is the control without a widget: the inner box's text, selection,
// font, colour and enabled state live here. A widget forwards the user's
// keys to Text1_KeyPress and edits to Text1_Edited and shows what it reads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qmx {

// A font as the control keeps it; only its name, size and bold reach Text1.
struct ScreenFont {
  std::string Name = "MS Sans Serif";
  double Size = 8.25;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool Strikethrough = false;
  bool operator==(const ScreenFont&) const = default;
};

class ctlTextInputForScreens {
 public:
  static constexpr uint32_t kWindowBackground = 0x80000005;  // the system's window colour

  // ---- members, in their interface order ----------------------------------
  uint32_t ForeColor() const { return foreColor_; }
  void SetForeColor(uint32_t value);
  // Reading the font applies its name, size and bold to Text1 first.
  const ScreenFont& Font();
  void SetFont(const ScreenFont& value);
  int16_t BackStyle() const { return backStyle_; }
  void SetBackStyle(int16_t value);
  int16_t BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int16_t value);
  void Refresh() {}
  const std::string& Text() const { return Text1.Text; }
  // Puts the text into Text1 (change is raised when it differs).
  void SetText(const std::string& value);
  uint32_t BackColor() const { return Text1.BackColor; }
  void SetBackColor(uint32_t value);
  bool Enabled() const { return enabled_; }
  // Also gives Text1 the same enabled state.
  void SetEnabled(bool value);
  // Puts the focus into Text1 and selects its whole text.
  void HighLight();

  // ---- events to the host -------------------------------------------------
  std::function<void()> change;
  // Every character key that reaches Text1; the host may change the code
  // (0 swallows the key). The control itself never changes it.
  std::function<void(int16_t& KeyAscii)> KeyPress;
  // A property the host stores was changed ("Text", "Font", ...).
  std::function<void(const std::string& name)> PropertyChanged;

  // ---- the inner box --------------------------------------------------------
  struct InnerBox {
    std::string Text;
    uint32_t BackColor = kWindowBackground;
    bool Enabled = true;
    std::string FontName;
    double FontSize = 0;
    bool FontBold = false;
    int32_t SelStart = 0;
    int32_t SelLength = 0;
    bool HasFocus = false;
    int Width = 0;   // twips
    int Height = 0;
  } Text1;
  // Told after every change of what a widget shows.
  std::function<void()> ViewUpdate;

  // A character key on Text1 (before it is inserted).
  void Text1_KeyPress(int16_t& KeyAscii);
  // Text1's text was edited by the user; caret is the new caret position.
  void Text1_Edited(const std::string& newText, int32_t caret);
  // Types one character as the box would (13 inserts a CR LF line break, 8
  // deletes backwards). For windowless use and tests.
  void TypeKey(int16_t KeyAscii);

  // ---- layout ---------------------------------------------------------------
  // The control's size changed: Text1 takes the whole of it.
  void Resize(int width, int height);

  // ---- stored properties ----------------------------------------------------
  // A control newly placed on a form: ForeColor 0, the host's font,
  // BackStyle 0, BorderStyle 0.
  void InitProperties(const ScreenFont& ambient);
  // The stored properties, in the order written.
  std::vector<std::pair<std::string, std::string>> WriteProperties() const;
  // Restores them (absent ones take their defaults); Text1 then shows the
  // ruler text whatever "Text" held, in the kept font.
  void ReadProperties(const std::vector<std::pair<std::string, std::string>>& props,
                      const ScreenFont& ambient);
  // The 440-character column ruler a freshly loaded control shows.
  static std::string RulerText();
  // A font as stored ("Courier New;11.25;1;0;0;0") and back.
  static std::string FontToText(const ScreenFont& font);
  static ScreenFont FontFromText(const std::string& text, const ScreenFont& fallback);

 private:
  void setInner(const std::string& value);
  void applyFont();
  void changed(const char* name) {
    if (PropertyChanged) PropertyChanged(name);
  }
  void viewUpdate() {
    if (ViewUpdate) ViewUpdate();
  }

  uint32_t foreColor_ = 0;
  ScreenFont font_;
  int16_t backStyle_ = 0;
  int16_t borderStyle_ = 0;
  bool enabled_ = true;
  bool resizing_ = false;
};

}  // namespace qmx
