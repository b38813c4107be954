/*
 * Clipboard and selection commands for one ctlCodeBox, through the platform clipboard, plus
 * enabling a form's Edit items looked up by name.
 */
#include "logic/CodeBoxEditing.h"

#include "base/controls/ctlCodeBox.h"
#include "base/forms/Form.h"
#include "base/forms/Platform.h"

namespace qmx {

void CodeBoxEditing::Copy(ctlCodeBox& box) { platform().SetClipboardText(box.SelRTF()); }

void CodeBoxEditing::Cut(ctlCodeBox& box) {
  Copy(box);
  // The clipboard is filled before the selection is replaced with nothing.
  box.SetSelText("");
}

void CodeBoxEditing::Paste(ctlCodeBox& box) { box.SetSelText(platform().GetClipboardText()); }

void CodeBoxEditing::SelectAll(ctlCodeBox& box) {
  box.SetSelStart(0);
  // A selection from 0 for the text's full length covers the whole text.
  box.SetSelLength(static_cast<int32_t>(box.Text().size()));
}

void CodeBoxEditing::EnableItems(Form& form, ctlCodeBox& box, const char* undo, const char* redo,
                                 const char* cut, const char* copy, const char* paste) {
  const bool selected = box.SelLength() > 0;
  // The clipboard is read again on each call, so Paste follows whatever another program left
  // there.
  form.Ctl(paste).Enabled = !platform().GetClipboardText().empty();
  form.Ctl(copy).Enabled = selected;
  form.Ctl(cut).Enabled = selected;
  form.Ctl(redo).Enabled = box.canredo();
  form.Ctl(undo).Enabled = box.canundo();
}

}  // namespace qmx
