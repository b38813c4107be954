// Drives a code editor without a widget the way the edit area reports the
// user's keys: key down, key press, the edit itself, key up.
#pragma once

#include <string>
#include <vector>

#include "base/controls/CodeColoring.h"
#include "base/controls/ctlCodeBox.h"

namespace qmx::test {

// The colours of a rich text as letters: . plain, K keyword, S string,
// C comment, ? another colour; | and / stand for a line break's CR and LF.
inline std::string ColourLetters(const RichText& r) {
  std::string out;
  for (std::size_t i = 0; i < r.text.size(); ++i) {
    if (r.text[i] == '\r' || r.text[i] == '\n') {
      out += r.text[i] == '\r' ? '|' : '/';
      continue;
    }
    switch (i < r.colors.size() ? r.colors[i] : 0xFFFFFFFFu) {
      case kPlainColor: out += '.'; break;
      case kKeywordColor: out += 'K'; break;
      case kStringColor: out += 'S'; break;
      case kCommentColor: out += 'C'; break;
      default: out += '?';
    }
  }
  return out;
}

struct CodeBoxHarness {
  ctlCodeBox box;
  std::vector<std::string> events;

  CodeBoxHarness() {
    box.KeyDown = [this](int16_t& k, int16_t& s) { events.push_back("KeyDown " + std::to_string(k) + "," + std::to_string(s)); };
    box.KeyUp = [this](int16_t& k, int16_t& s) { events.push_back("KeyUp " + std::to_string(k) + "," + std::to_string(s)); };
    box.MouseUp = [this](int16_t&, int16_t&, float&, float&) { events.push_back("MouseUp"); };
    box.change = [this] { events.push_back("change"); };
  }

  RichEditArea& area() { return box.Area(); }

  // One key: code for key down/up, ascii for the key press (0: none).
  void key(int16_t code, int16_t shift, int16_t ascii) {
    int16_t k = code, s = shift;
    box.rtb_KeyDown(k, s);
    if (ascii != 0) {
      int16_t a = ascii;
      box.RTB_KeyPress(a);
      if (a == 13) {
        area().SetSelText("\r\n");
      } else if (a == 8) {
        if (area().SelLength() == 0 && area().SelStart() > 0) {
          int p = area().SelStart();
          std::string t = area().Text();
          int n = (p >= 2 && t[p - 2] == '\r' && t[p - 1] == '\n') ? 2 : 1;
          area().Select(p - n, n);
        }
        area().SetSelText("");
      } else if (a >= 32) {
        area().SetSelText(std::string(1, static_cast<char>(a)));
      }
    }
    k = code;
    s = shift;
    box.rtb_KeyUp(k, s);
  }
  void type(const std::string& text) {
    for (char c : text) {
      if (c == '\n') continue;
      if (c == '\r') {
        key(13, 0, 13);
      } else {
        key(static_cast<int16_t>(toupper(static_cast<unsigned char>(c))), 0, c);
      }
    }
  }
  void tab(int16_t shift = 0) { key(9, shift, 9); }
  // An arrow key that puts the caret at pos.
  void moveTo(int pos) {
    int16_t k = 40, s = 0;
    box.rtb_KeyDown(k, s);
    area().SetSelStart(pos);
    k = 40;
    s = 0;
    box.rtb_KeyUp(k, s);
  }
  void click(int pos) {
    area().SetSelStart(pos);
    int16_t b = 1, s = 0;
    float x = 0, y = 0;
    box.rtb_MouseUp(b, s, x, y);
  }
  void ctrl(int16_t code) { key(code, 2, static_cast<int16_t>(code - 64)); }

  // The colours as letters: . plain, K keyword, S string, C comment.
  std::string colours() { return ColourLetters(area().GetRichText()); }
};

}  // namespace qmx::test
