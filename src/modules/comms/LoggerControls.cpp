/*
 * Places the logger's controls and wires its name boxes through the form's named handlers. Place
 * filters the caption by kind before handing over to PlaceControl. BindNameBox registers handlers
 * keyed by the box's name, and each one looks its element up again by the event's index every time
 * it runs.
 */
#include "modules/comms/LoggerControls.h"

#include "base/forms/ControlHelpers.h"
#include "base/forms/Form.h"
#include "base/text/mPublicFunctions.h"

namespace qmx::LoggerControls {

namespace {

// The handler's name for one box: "txtVar1_GotFocus" serves the whole
// array, so handlers find their box by the event's index.
std::string handler(const Control& box, const char* event) { return box.Name() + "_" + event; }

}  // namespace

Control& Place(Form& form, ControlKind kind, const std::string& name, int index, int left,
               int top, int width, int height, const std::string& caption,
               const std::string& container) {
  // Only the kinds that show a caption take one.
  const bool captioned = kind == ControlKind::Label || kind == ControlKind::CommandButton ||
                         kind == ControlKind::Frame || kind == ControlKind::CheckBox ||
                         kind == ControlKind::OptionButton;
  // Any other kind gets an empty caption, so a caption passed for, say, a text box is dropped.
  return PlaceControl(form, kind, name, index, left, top, width, height,
                      captioned ? caption : std::string(), container);
}

void BindNameBox(Form& form, Control& box, int length, Spaces spaces) {
  box.MaxLength = length;
  const std::string name = box.Name();
  // The lambda keeps the name rather than the Control and asks the form for the element at
  // e.Index, so one handler serves every element of an array.
  form.On(handler(box, "GotFocus"), [&form, name](EventArgs& e) {
    Control& c = form.Ctl(name, e.Index);
    c.SelStart = 0;
    c.SelLength = static_cast<int>(c.Text().size());
  });
  // Kept adds nothing beyond the select-all. KeptInside leaves trimming to TrimWhenLeft. Only
  // Removed adds both TrimWhenLeftElsewhere and a LostFocus handler that runs Remove_Spaces.
  if (spaces == Spaces::Kept) return;
  if (spaces == Spaces::KeptInside) {
    TrimWhenLeft(form, name);
    return;
  }
  TrimWhenLeftElsewhere(form, name);
  form.On(handler(box, "LostFocus"), [&form, name](EventArgs& e) {
    Control& c = form.Ctl(name, e.Index);
    c.SetText(Remove_Spaces(c.Text()));
  });
}

void HighLight(Control& box) { HighLightText(box); }

}  // namespace qmx::LoggerControls
