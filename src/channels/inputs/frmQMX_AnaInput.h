// The dialog that edits one 0-5 V analog input: calibration with an optional
// centre and dead band, limits with an automatic setting, reference limits
// (type 10) or reference current (types 710 and 707), scaling with the
// calculator, and use as an active-low digital input.
#pragma once

#include <memory>
#include <string>

#include "channels/inputs/ScaledInputDialog.h"
#include "channels/inputs/clsQMXAnaIn.h"

namespace qmx {

class frmQMX_AnaInput : public ScaledInputDialog {
 public:
  // The project type changed while the dialog is open (the owner has bound
  // its record to the new type): the caption follows, and the reference
  // current check of the close follows a switch between 710 and 707, whose
  // panels are the same; every value the user typed stays.
  void FollowTypeSwitch(const std::string& caption);

  frmQMX_AnaInput();

  clsQMXAnaIn* ClassPointer = nullptr;
  std::unique_ptr<clsQMXAnaIn> TmpClassPntr;

  // The owner's opening steps (the owner sets MType first); master is the
  // master window when the master opens the dialog, else nullptr. Returns
  // false when the open dialog refused to close: it comes to the front and
  // keeps its record.
  bool Open(clsQMXAnaIn& record, InputOwner& owner, ReferenceCurrentCheck* master,
            const std::string& caption, int16_t index);

 protected:
  void Form_Load() override;
  bool CloseStep() override;

 private:
  void BuildControls();
  void CenterReaction();
  void RampsReaction();
  void ActiveLowReaction();
  void ReadControls();
  bool Validate();
  bool typeWithCurrent() const;  // project types 710 and 707
  bool maxCurrentBad_ = false;
};

}  // namespace qmx
