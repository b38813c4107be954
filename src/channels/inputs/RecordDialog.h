// The common life of a channel dialog: the owner points it at a record and
// sets its caption, which loads it (a working copy of the record is made and
// the controls are filled); every edit goes to the working copy; a close by
// OK, the close box or the owner reads the controls once more, validates and
// commits the copy into the record, then asks the owner to refresh its
// buttons. Cancel closes without a commit; the digital input dialog still
// validates first and refuses a Cancel while a range is invalid.
#pragma once

#include <cstdint>
#include <string>

#include "channels/inputs/InputForm.h"
#include "channels/inputs/InputOwner.h"

namespace qmx {

class RecordDialog : public InputForm {
 public:
  explicit RecordDialog(std::string name);

  // True from the load step on; False once Cancel is pressed.
  bool AcceptFlag = true;
  InputOwner* FormPointer = nullptr;
  int16_t Index = 0;

  // Setting the caption loads the dialog (its load step runs) when it is not
  // loaded.
  void SetCaption(const std::string& caption);
  // Closes the dialog as OK does; false when a check refused the close and
  // the dialog stays open with the user's values.
  bool Close();
  // Cancel: clears AcceptFlag and closes without a commit (unless the
  // dialog's checks refuse the close).
  void CancelClose();

 protected:
  // Builds the controls, the working copy and fills the controls.
  virtual void Form_Load() = 0;
  // The close step: reads the controls, validates, commits, calls the owner
  // back. Returns false to refuse the close.
  virtual bool CloseStep() = 0;
  // Runs after the window is gone.
  virtual void Closed() {}
};

}  // namespace qmx
