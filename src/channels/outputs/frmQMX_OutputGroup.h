// The output group dialog: edits one coil output group of the master or the
// mixed I/O module through a working copy. The two selections (output
// arrangement and process) decide which boxes are usable, the row layout,
// the coil diagram shown and its connector-pin labels. Closing the dialog
// without Cancel checks the currents, copies the working copy back and asks
// the owner to refresh its button captions.
//
// Opening, as the owner does it: Unload() any open instance; set
// ClassPointer, FormPointer and Index; SetCaption() (which loads the dialog
// and runs Form_Load); call Form_Load() once more; Show().
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/ProjectType.h"
#include "channels/outputs/OutputDialogOwner.h"
#include "channels/outputs/clsQMXOutGroup.h"
#include "base/forms/Form.h"

namespace qmx {

class frmQMX_OutputGroup : public Form {
 public:
  frmQMX_OutputGroup();

  clsQMXOutGroup* ClassPointer = nullptr;            // the owner's record
  std::unique_ptr<clsQMXOutGroup> TmpClassPntr;       // the working copy
  OutputDialogOwner* FormPointer = nullptr;          // the owner window
  int Index = 0;                                      // the group's number 0-2

  // Sets the caption; loads the dialog first when it is not loaded.
  void SetCaption(const std::string& caption);
  bool IsLoaded() const { return loaded_; }

  // Builds the working copy and fills the controls.
  void Form_Load();

  // The project type changed while the dialog is open (the owner has bound
  // its record to the new type): the caption and pin labels follow, and
  // every value the user typed stays. Where the switch set the group (found,
  // the group as the switch found it; left, as it left it; both null where
  // it sets nothing; wayBack, the switch undid the one before it), its
  // change is applied to the working copy as the record takes it and as the
  // dialog shows the group: a first switch sets what it sets in the record,
  // and a way back gives back whole what the working copy held before the
  // switch it undoes, or nothing where a switched field was changed since.
  // A 707 master's third group shows the fixed high-side pair, which a
  // close then commits, and keeps what it held before out of sight for the
  // way back.
  void FollowTypeSwitch(const std::string& caption, const clsQMXOutGroup* found, const clsQMXOutGroup* left,
                        bool wayBack);

  // The field rules, run by the controls' events and by loading and closing.
  void lstInputSelection_Click();
  void lstProcessSelection_Click();
  void chkDitherEnabled_Click();
  void Enable_Coil_Fields();
  void Update_Pin_Labels();

  // Colours of the looks.
  static constexpr unsigned kWhite = 0xFFFFFF;
  static constexpr unsigned kDialogBack = 0xF0F0F0;
  static constexpr unsigned kBlack = 0x000000;
  static constexpr unsigned kGreyText = 0x808080;
  static constexpr unsigned kBlue = 0xFF0000;  // 0xBBGGRR

  // The fifteen numeric boxes in commit order of their copies.
  static const char* const kNumericBoxes[15];

 private:
  void buildControls();
  void designState();
  void registerHandlers();
  void setOn(const std::string& box, bool on);
  void setBox(const std::string& box, double value);
  void copyBox(const std::string& box);
  void nameChanged(const std::string& box);
  void ditherHzChanged(EventArgs& e);
  void formUnload(EventArgs& e);
  void highSideOnlyFields();
  // The dialog edits a 707 master's third group, a fixed high-side pair,
  // in a project of the given type.
  bool fixedPair(ProjectType type) const;
  void showFixedPair();
  // Runs the selection and dither rules as the opening does after filling.
  void selectionRules();

  bool loaded_ = false;
  bool accept_ = true;
  bool quiet_ = false;     // design state being restored: no rules run
  bool loading_ = false;   // Form_Load running: no Dither Hz snapping
  bool snapping_ = false;  // the snapping sets the box itself
  ProjectType qmx_ = ProjectType::Qmx710;  // the edited record's project type
  // The working copy before and after the last switch the open dialog
  // followed, which the switch's way back gives back.
  struct Followed {
    clsQMXOutGroup Before, After;
  };
  std::optional<Followed> followed_;
};

}  // namespace qmx
