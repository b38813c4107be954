// The QMX61's input setup dialog: the five input pairs of a QMX61 display
// (input A active high, sourcing; input B active low, sinking), one pair a
// tab, with a wiring picture that follows the ticked inputs.
//
// One dialog serves every QMX61 window: the window that opens it last owns
// it (FormPointer). The owner fills the dialog's working set of ten records
// through Load_Input and shows it; every edit goes to the working set. OK or
// the close box commits: the dialog stores the open tab and calls the
// owner's SaveSetup, which pulls each record back through Save_Input.
// Cancel drops every change made since the dialog was opened.
//
// Opened again while it is open: for the same window the working set is
// refilled from the window's records and the open tab shows them; for
// another window the open edits are first committed to the window they
// belong to, so one window's edits never reach another's inputs.
#pragma once

#include <array>
#include <cstdint>

#include "base/forms/Form.h"
#include "channels/inputs/clsQMXDigIn.h"

namespace qmx {

class frmObjQMX61;

class frmQMX61_inputs : public Form {
 public:
  frmQMX61_inputs();
  ~frmQMX61_inputs() override;

  // The one dialog of the run.
  static frmQMX61_inputs& Instance();

  // The QMX61 window that opened the dialog.
  frmObjQMX61* FormPointer = nullptr;
  // The record that the next Save_Input writes into.
  clsQMXDigIn* ClassPointer = nullptr;
  // False once Cancel is pressed.
  bool AcceptFlag = true;
  // The tab shown, 1 to 5.
  int CurrentTab = 1;

  // Opens the dialog for owner: an open dialog of another window commits
  // first; the working set is filled from the owner's inputs; tab 1 is
  // shown on a fresh opening, the open tab otherwise.
  void Open(frmObjQMX61& owner);
  // The owner goes: an open dialog of its closes without a commit.
  void Forget(const frmObjQMX61& owner);

  // Copies name, debounce, polarity, enable and toggle of Dinput into
  // working record Ival (0 to 9).
  void Load_Input(int Ival, const clsQMXDigIn& Dinput);
  // Copies the same fields of working record Ival into ClassPointer.
  void Save_Input(int Ival);
  bool IsOpen() const { return loaded_; }
  const clsQMXDigIn& Working(int i) const { return working_.at(static_cast<std::size_t>(i)); }

  // The pin of each tab ("Pin 1", "Pin 2", "Pin 10", "Pin 11", "Pin 12").
  static const char* PinOf(int tab);

  // ---- handlers ------------------------------------------------------------
  void TabStrip1_Click();
  void InputA_on_Click();
  void InputB_on_Click();
  void cmdAccept_Click();
  void cmdCancel_Click();

 private:
  void buildControls();
  void registerHandlers();
  void Form_Load();
  void Form_Unload();
  // Stores the open tab's controls into its two working records.
  void storeTab();
  // Shows tab t: its captions and the controls from its working records.
  void showTab(int t);
  void enableInput(char which);
  void refreshPicture();
  // The wiring picture of input A, B or both (0, 1, 2) with its labels.
  void addPicture(int index, const char* name, bool a, bool b);

  std::array<clsQMXDigIn, 10> working_;
  bool loaded_ = false;
  bool filling_ = false;
};

}  // namespace qmx
