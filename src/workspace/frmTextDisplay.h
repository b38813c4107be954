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
  // twips.
  void Form_Resize();
};

}  // namespace qmx
