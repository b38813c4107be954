/*
 * Binds a checkable button to a control in both directions: a click writes 1 or 0 into the
 * control, and Refresh copies the control's caption and value back into the button.
 */
#include "modules/textdisplays/ui/TwoStateButton.h"

#include "base/forms/Control.h"
#include "base/forms/Form.h"
#include "base/ui/TextCodec.h"
#include "modules/textdisplays/ui/FormWatch.h"

namespace qmx::ui {

TwoStateButton::TwoStateButton(Control& control, QWidget* parent)
    : WindowButton(parent), control_(&control), form_(control.Owner()) {
  setCheckable(true);
  // After the form is destroyed, the click handler writes nothing.
  connect(this, &QPushButton::clicked, this, [this](bool on) {
    if (control_) control_->SetValue(on ? 1 : 0);
  });
  WhenFormGoes(this, form_, [this] {
    control_ = nullptr;
    form_ = nullptr;
  });
  Refresh(control);
}

void TwoStateButton::Refresh(Control& control) {
  const QString caption = TextCodec::ToQt(control.Caption);
  if (text() != caption) setText(caption);
  // Any value other than 1 shows the button released.
  const bool on = control.Value() == 1;
  if (isChecked() != on) setChecked(on);
}

}  // namespace qmx::ui
