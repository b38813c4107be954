#include "modules/comms/LoggerNameBox.h"

#include "base/controls/ctlTextInput.h"
#include "base/forms/Form.h"
#include "base/text/mPublicFunctions.h"

namespace qmx::LoggerNameBox {

namespace {

// The key-press handler's name for one box: "txtVar1_KeyPress" serves the
// whole array, so handlers find their box by the event's index.
std::string handler(const Control& box, const char* event) { return box.Name() + "_" + event; }

}  // namespace

void Bind(Form& form, Control& box) {
  box.MaxLength = kMaxLength;
  const std::string name = box.Name();
  form.On(handler(box, "KeyPress"), [&form, name](EventArgs& e) {
    // Enter and Escape type nothing: they go on to the window's OK and
    // Cancel buttons.
    if (e.KeyAscii == 13 || e.KeyAscii == 27) return;
    const Control& c = form.Ctl(name, e.Index);
    ctlTextInput filter;
    filter.MaxLength = static_cast<int16_t>(c.MaxLength);
    filter.SetText(c.Text());
    filter.SelLength = c.SelLength;
    int16_t key = static_cast<int16_t>(e.KeyAscii);
    filter.Text1_KeyPress(key);
    e.KeyAscii = key;
  });
  form.On(handler(box, "GotFocus"), [&form, name](EventArgs& e) {
    Control& c = form.Ctl(name, e.Index);
    c.SelStart = 0;
    c.SelLength = static_cast<int>(c.Text().size());
  });
  form.On(handler(box, "LostFocus"), [&form, name](EventArgs& e) {
    Control& c = form.Ctl(name, e.Index);
    c.SetText(Remove_Spaces(c.Text()));
  });
}

void HighLight(Control& box) {
  box.SetFocus();
  box.SelStart = 0;
  box.SelLength = static_cast<int>(box.Text().size());
}

}  // namespace qmx::LoggerNameBox
