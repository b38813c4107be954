// A listing window: one resizable window holding a code editor that shows a
// listing of the last make, the header, the symbol map, a hex listing of an
// image or the project text.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/controls/ctlCodeBox.h"
#include "base/forms/Form.h"

namespace qmx {

class frmTextDisplay : public Form {
 public:
  frmTextDisplay();

  ~frmTextDisplay() override;

  // The code box at the window's top left corner: the control Text1 is
  // shown by the code editor's widget over CodeBox, so the listing edits
  // as every code box does (Tab indents with spaces, Ctrl+Z and Ctrl+Y
  // undo and redo). Text1's text is the listing last put in.
  Control& Text1;
  // Shared with the widget, which may outlive the form.
  std::shared_ptr<ctlCodeBox> CodeBox = std::make_shared<ctlCodeBox>();
  // Run when the form goes (the widget lets go of it).
  std::function<void()> OnDestroy;

  // Puts text into the code box. The listing is not read back.
  void SetText(const std::string& text);
  std::string Text() const { return ""; }

  // The code box takes the inner size while the window is wider than 100
  // twips. The window gives its inner size in pixels; without it (0) the
  // form's size less its frame serves.
  void Form_Resize(int ScaleWidth = 0, int ScaleHeight = 0);
};

}  // namespace qmx
