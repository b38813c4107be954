// The dialog that edits one digital input: name, debounce, polarity and
// software toggle; on the master of a type-707 project also the input type
// with its pulse and RPM or count settings.
#pragma once

#include <memory>
#include <string>

#include "channels/inputs/RecordDialog.h"
#include "channels/inputs/clsQMXDigIn.h"

namespace qmx {

class frmQMX_DigInput : public RecordDialog {
 public:
  frmQMX_DigInput();

  clsQMXDigIn* ClassPointer = nullptr;
  std::unique_ptr<clsQMXDigIn> TmpClassPntr;

  // The owner's opening steps: closes the dialog if it is open (a refused
  // close brings it to the front and the call returns false, the dialog
  // keeping its record), points the dialog at the record, sets the caption
  // (which loads it), sets Index and shows it modeless. The owner sets
  // MType before the call.
  bool Open(clsQMXDigIn& record, InputOwner& owner, const std::string& caption, int16_t index);

  // The type-707 master's dialog is wider than the narrow one by its right
  // part, which is wide enough for its boxes' highest values.
  static constexpr int kWideWidth = 7800;
  static constexpr int kNarrowWidth = 2940;

  // The project type changed while the dialog is open (the owner has bound
  // its record to the new type): the caption follows, and so does the right
  // part, shown for a type-707 master's input only, and the input type the
  // list selects (a stored type in a 707, "Digital" elsewhere, for every
  // owner); every value the user typed stays.
  void FollowTypeSwitch(const std::string& caption);

 protected:
  void Form_Load() override;
  bool CloseStep() override;

 private:
  void BuildControls();
  // The dialog's width and its right part by the record's project type.
  void ShowRightPart();
  // Whether the input-type list shows the working copy's type (type 707)
  // rather than "Digital".
  bool list707_ = false;
  void InputTypeReaction();
  void ToggleReaction();
  void ReadEditableControls();
  bool CheckRange(const char* frame, const char* minBox, const char* maxBox);
};

}  // namespace qmx
