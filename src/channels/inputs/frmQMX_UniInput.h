// The dialog that edits one universal input: its type and range lists,
// calibration and limits in the units of the type, reference limits (type
// 10) or reference current (types 710 and 707), centre, scaling with the
// calculator, automatic limits and use as an active-low digital input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "channels/inputs/ScaledInputDialog.h"
#include "channels/inputs/clsQMXUniInput.h"

namespace qmx {

class frmQMX_UniInput : public ScaledInputDialog {
 public:
  frmQMX_UniInput();

  clsQMXUniInput* ClassPointer = nullptr;
  std::unique_ptr<clsQMXUniInput> TmpClassPntr;
  bool LoadingFlag = false;

  // The owner's opening steps (the owner sets MType first); master is the
  // master window when the master opens the dialog, else nullptr. Returns
  // false when the open dialog refused to close: it comes to the front and
  // keeps its record.
  bool Open(clsQMXUniInput& record, InputOwner& owner, ReferenceCurrentCheck* master,
            const std::string& caption, int16_t index);

  // The code of the selected entry of a list, -1 when none is selected.
  int16_t GetHighLitedValue(const std::string& list) const;
  // The codes of a list's entries, in order.
  std::vector<int> Codes(const std::string& list) const;

  // The project type changed while the dialog is open (the owner has bound
  // its record to the new type): the caption and the lists follow the new
  // type, and the switch's change to the record (found, the input as the
  // switch found it; left, as it left it; wayBack, the switch undid the one
  // before it) is applied to the working copy as the record takes it: a
  // first switch sets the range it sets in the record, and a way back gives
  // back whole what the working copy held before the switch it undoes, or
  // nothing where a value that goes with the range was changed since. The
  // working copy's type and range stay selected where the new lists offer
  // them and are kept, unselected, where not. The boxes show the range as
  // the opening shows it: no value the switch does not give back moves,
  // and the Max Current panel keeps its state.
  void FollowTypeSwitch(const std::string& caption, const clsQMXUniInput& found, const clsQMXUniInput& left,
                        bool wayBack);

 protected:
  void Form_Load() override;
  bool CloseStep() override;

 private:
  void BuildControls();
  void Add_List_Item(const std::string& list, const std::string& text, int code);
  bool Select_List_Item(const std::string& list, int code);
  void Remove_List_Item(const std::string& list, int code);
  bool Offers(const std::string& list, int code) const;
  void AddMasterTypes();
  void AddMasterRanges();
  // The reference-current panel shows the working copy (types 710 and 707).
  void FillReferenceCurrent();
  // The reference-current controls into the working copy; false, keeping
  // the copy's current, when the box holds no current it takes.
  bool ReadReferenceCurrent();
  void Set_Panel_Mode(int mode);
  void Show_Max_Current(bool visible, bool enabled);
  void Show_Ref_Limits(bool visible, bool enabled);
  void TypeReaction();
  void RangeReaction();
  void CenterReaction();
  void RampsReaction();
  void InvertReaction();
  void ActiveLowReaction();
  void ActiveLowFocusRule();
  void AutoSetLimits();
  void ReadSpanBoxes();
  // After the user picks a type or range: the span boxes' values brought
  // inside their new ranges.
  void KeepSpanBoxesInRange();
  void ReadControls();
  bool Validate();
  void NameChanged();
  bool typeWithCurrent() const;
  bool refilling_ = false;      // the lists are being refilled: no reaction runs
  bool currentFilled_ = false;  // the reference-current controls show the record's values
  bool maxCurrentBad_ = false;
  // The working copy before and after the last switch the open dialog
  // followed, which the switch's way back gives back.
  struct Followed {
    clsQMXUniInput Before, After;
  };
  std::optional<Followed> followed_;
};

}  // namespace qmx
