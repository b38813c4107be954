/*
 * Wires the load and close events that every channel dialog shares. The loaded_ flag guards each
 * step, so a close before SetCaption, or a second unload, does nothing.
 */
#include "channels/inputs/RecordDialog.h"

namespace qmx {

RecordDialog::RecordDialog(std::string name) : InputForm(std::move(name)) {
  Border = FormBorder::FixedDialog;
  MinButton = false;
  MaxButton = false;
  CenterOnOwner = true;
  On("Form_QueryUnload", [this](EventArgs& e) {
    // A false CloseStep cancels the close and leaves the dialog open with the user's values.
    if (loaded_ && !CloseStep()) e.Cancel = true;
  });
  On("Form_Unload", [this](EventArgs&) {
    if (!loaded_) return;
    loaded_ = false;
    Closed();
  });
  Handle("cmdAccept_Click", [this] { Close(); });
  Handle("cmdCancel_Click", [this] { CancelClose(); });
}

void RecordDialog::SetCaption(const std::string& caption) {
  if (!loaded_) {
    loaded_ = true;
    AcceptFlag = true;
    Form_Load();
  }
  Caption = caption;
  NotifyChanged();
}

bool RecordDialog::Close() {
  if (!loaded_) return true;
  return Unload(1);
}

void RecordDialog::CancelClose() {
  if (!loaded_) return;
  // AcceptFlag is cleared before Unload so that the close step can tell Cancel from OK.
  AcceptFlag = false;
  Unload(1);
}

}  // namespace qmx
