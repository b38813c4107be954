// A listing window: one resizable window holding a code editor that shows a
// listing of the last make, the header, the symbol map, a hex listing of an
// image or the project text.
#pragma once

#include <string>

#include "base/controls/ctlCodeBox.h"
#include "base/forms/Form.h"

namespace qmx {

class frmTextDisplay : public Form {
 public:
  frmTextDisplay();

  // The code box at the window's top left corner (its model; the view
  // shows Text1's text).
  Control& Text1;
  ctlCodeBox CodeBox;

  // Puts text into the code box. The listing is not read back.
  void SetText(const std::string& text);
  std::string Text() const { return ""; }

  // The code box takes the inner size while the window is wider than 100
  // twips. The window gives its inner size in pixels; without it (0) the
  // form's size less its frame serves.
  void Form_Resize(int ScaleWidth = 0, int ScaleHeight = 0);
};

}  // namespace qmx
