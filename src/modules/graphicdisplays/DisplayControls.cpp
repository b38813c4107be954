#include "modules/graphicdisplays/DisplayControls.h"

#include "base/controls/ctlTextInput.h"
#include "base/forms/Form.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

Control& PlaceControl(Form& form, ControlKind kind, const std::string& name, int index, int left, int top,
                      int width, int height, const std::string& caption, const std::string& container) {
  Control& c = form.Add(kind, name, index);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = height;
  c.Caption = caption;
  c.Container = container;
  return c;
}

void NameBoxHandlers(Form& form, const std::string& box) {
  form.On(box + "_KeyPress", [&form, box](EventArgs& e) {
    const Control& c = form.Ctl(box);
    ctlTextInput filter;
    filter.MaxLength = static_cast<int16_t>(c.MaxLength);
    filter.SetText(c.Text());
    filter.SelLength = c.SelLength;
    int16_t key = static_cast<int16_t>(e.KeyAscii);
    filter.Text1_KeyPress(key);
    e.KeyAscii = key;
  });
  form.On(box + "_GotFocus", [&form, box](EventArgs&) {
    Control& c = form.Ctl(box);
    c.SelStart = 0;
    c.SelLength = static_cast<int>(c.Text().size());
  });
  for (const char* event : {"_LostFocus", "_Validate"})
    form.On(box + event, [&form, box](EventArgs&) { CleanNameBox(form, box); });
}

void CleanNameBox(Form& form, const std::string& box) {
  Control& c = form.Ctl(box);
  if (c.Text().find(' ') != std::string::npos) c.SetText(Remove_Spaces(c.Text()));
}

}  // namespace qmx
