/*
 * Hooks a name box into the form's event table by name, as "<box>_GotFocus" and so on. Each
 * handler keeps the form by reference and the box name by copy, and looks the control up again
 * when it fires, so the form must outlive its handlers.
 */
#include "modules/graphicdisplays/DisplayControls.h"

#include "base/forms/ControlHelpers.h"
#include "base/forms/Form.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

void NameBoxHandlers(Form& form, const std::string& box) {
  form.On(box + "_GotFocus", [&form, box](EventArgs&) {
    Control& c = form.Ctl(box);
    c.SelStart = 0;
    c.SelLength = static_cast<int>(c.Text().size());
  });
  for (const char* event : {"_LostFocus", "_Validate"})
    form.On(box + event, [&form, box](EventArgs&) { CleanNameBox(form, box); });
  TrimWhenLeftElsewhere(form, box);
}

void CleanNameBox(Form& form, const std::string& box) {
  Control& c = form.Ctl(box);
  // Only a text that holds a space is rewritten; a name without spaces is left as it is and
  // Remove_Spaces is not called.
  if (c.Text().find(' ') != std::string::npos) c.SetText(Remove_Spaces(c.Text()));
}

}  // namespace qmx
