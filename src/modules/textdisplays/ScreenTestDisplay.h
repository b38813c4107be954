// The live test display of the screen editors: the screen as the display
// will show it, rebuilt from scratch from the editor's message text and the
// screen record's variables. Message lines are cut or padded to the display
// width, and every variable's test value is written over them at its column
// and row in the format of its type; a value that would run past the last
// column shows as stars. The result is a grid of Lines rows of Width
// characters that a widget draws and tests read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "modules/textdisplays/DisplayFamily.h"

namespace qmx {

class clsScreen;

class ScreenTestDisplay {
 public:
  explicit ScreenTestDisplay(DisplayKind kind);

  const DisplayFamily& Family() const { return *family_; }

  // Rebuilds the rows from the message text (CR LF lines) and the record.
  void Update(const std::string& message, const clsScreen& screen);
  // The rows, each exactly Width characters.
  const std::vector<std::string>& Rows() const { return rows_; }
  // The character at 1-based row and column (' ' outside the display).
  char Cell(int row, int column) const;
  // The rows, each followed by CR LF: the text of the editor's test box.
  std::string Text() const;

  // Takes the next display line off the front of rest (shortened in place):
  // the text before the first CR LF; without one, pieces of the display's
  // width where the family continues long lines, else all of it.
  std::string Pull_Str(std::string& rest) const;
  // Writes variable i of screen over its row's working line.
  void Show_Variable(int i, const clsScreen& screen, std::vector<std::string>& working) const;
  // line with text written over it from 1-based column x (a column below 1
  // counts as 1); a text that would reach past column width becomes stars.
  static std::string Overlay_Text(const std::string& line, const std::string& text, int x,
                                  int width);
  // The text a variable of type code shows for its test value and state;
  // "" for type code 0 and unknown codes.
  static std::string Format_Value(int16_t code, int32_t value, int16_t state);

 private:
  const DisplayFamily* family_;
  std::vector<std::string> rows_;
};

}  // namespace qmx
