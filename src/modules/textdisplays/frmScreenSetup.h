// The screen editor: the window in which the user edits one screen of a text
// display in place: its name, its message and its variable fields (type,
// column, row, test value or test state). Every change goes into the screen
// record at once and the live test display is redrawn; there is no working
// copy, no OK and no Cancel, and closing only detaches the editor from the
// record. One instance a screen, shown modeless; several may be open.
//
// The three displays' editors (frmQMX60Setup, frmQMX65Setup, frmQMX66Setup)
// are this form with their family's layout and captions. The QMX60 editor
// also edits the screens of the QMX61 and QMX62 windows, which set their own
// window and test-frame captions before showing it.
//
// Opening changes the record in one way only: a test value beyond the
// limits of its type takes the nearest limit, as its box shows it, so that
// the box, the record and the test display show one value. Everything else
// is loaded with every change handler silent; a column or row outside its
// box's limits stays in the record as it is (the make reports it).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/forms/Form.h"
#include "modules/textdisplays/DisplayFamily.h"
#include "modules/textdisplays/ScreenTestDisplay.h"
#include "modules/textdisplays/ctlTextInputForScreens.h"

namespace qmx {

class clsScreen;

class frmScreenSetup : public Form {
 public:
  explicit frmScreenSetup(DisplayKind kind);
  ~frmScreenSetup() override;

  // A new editor of the kind of the record's display.
  static std::unique_ptr<frmScreenSetup> ForKind(DisplayKind kind);

  const DisplayFamily& Family() const { return *family_; }

  // ---- set by the opener before the window loads ----------------------------
  // The screen being edited.
  clsScreen* ClassPointer = nullptr;
  // The caption label of the screen's icon on the owner's work area; its
  // caption follows the screen's name (its Change event is raised after).
  Control* LabelPointer = nullptr;

  // ---- the message box -------------------------------------------------------
  // The multi-line message control (QMX60 and QMX65 editors).
  ctlTextInputForScreens& MessageControl() { return message_; }
  // The message box's text, whichever kind of box the editor has.
  std::string MessageText() const;
  // Sets the message box's text as the user would (its change runs).
  void SetMessageText(const std::string& text);

  // ---- the test display -------------------------------------------------------
  const ScreenTestDisplay& TestDisplay() const { return display_; }
  // Rebuilds the test display from the message box and the record.
  void Update_Test_Display();
  // The frame around the test display (its caption).
  Control& TestFrame() { return Ctl("fTestDisplay"); }

  // ---- the window ----------------------------------------------------------
  // Showing loads the window from the record the first time.
  void Show(bool modal = false) override;
  void Form_Load();
  void Form_Unload();
  bool IsLoaded() const { return loaded_; }
  // True once the window has been closed: the instance is done.
  bool IsClosed() const { return closed_; }
  // Shows the window, brings it in front of the others and gives it the focus.
  void BringToFront();
  // How often BringToFront was asked (the window follows each request).
  int FrontRequests() const { return frontRequests_; }
  // Puts the focus into the name box and selects the whole name.
  void HighLightName();

  // ---- handlers -----------------------------------------------------------------
  void txtMessage_Change();
  void txtName_Change();
  void txtName_GotFocus();
  // The focus left the name box for another control: spaces are removed.
  void txtName_Validate();
  void lstType_Click(int i);
  void txtX_ValueChanged(int i);
  void txtY_ValueChanged(int i);
  void txtValue_ValueChanged(int i);
  void BtnValue_Click(int i);
  void TestDisplay_GotFocus();

  // The captions of variable i's two-state button (shown for true and false).
  const std::string& OnCaption(int i) const { return onCaption_.at(static_cast<std::size_t>(i)); }
  const std::string& OffCaption(int i) const { return offCaption_.at(static_cast<std::size_t>(i)); }

 private:
  void buildControls();
  void registerHandlers();
  // Sets row i's controls for the type at list position pos.
  void applyType(int i, int pos);
  // True when a handler may write into the record.
  bool writing() const;
  void renameLabel(const std::string& name);

  const DisplayFamily* family_;
  ctlTextInputForScreens message_;
  ScreenTestDisplay display_;
  std::vector<std::string> onCaption_, offCaption_;
  bool loaded_ = false;
  bool closed_ = false;
  bool filling_ = false;
  int frontRequests_ = 0;
};

}  // namespace qmx
