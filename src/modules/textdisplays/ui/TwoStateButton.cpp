#include "modules/textdisplays/ui/TwoStateButton.h"

#include "base/forms/Control.h"
#include "base/forms/Form.h"
#include "base/forms/Platform.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/TextCodec.h"

namespace qmx::ui {

TwoStateButton::TwoStateButton(Control& control, QWidget* parent)
    : QPushButton(parent), control_(&control), form_(control.Owner()) {
  setCheckable(true);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this](bool on) {
    if (control_) control_->SetValue(on ? 1 : 0);
  });
  if (auto* qp = dynamic_cast<QtPlatform*>(&platform()))
    connect(qp, &QtPlatform::formDestroyed, this, [this](Form* f) {
      if (f == form_) {
        control_ = nullptr;
        form_ = nullptr;
      }
    });
  Refresh(control);
}

void TwoStateButton::Refresh(Control& control) {
  const QString caption = TextCodec::ToQt(control.Caption);
  if (text() != caption) setText(caption);
  const bool on = control.Value() == 1;
  if (isChecked() != on) setChecked(on);
}

}  // namespace qmx::ui
