// The script editor of one graphical display screen: its name, its screen
// script and its 24 variables V1 to V24 (type, field and line each). The
// editor works in place on the screen record: every edit is written into
// the record at once; there is no working copy, no OK and no Cancel. While
// it is open the record's FormPointer names it, so a second double click
// brings it forward instead of opening another. Modeless; editors of
// different screens may be open side by side.
//
// The Objects menu appends ready-made object lines (templates) to the
// script, the editor keeps every script line numbered ("1-", "2-", ...),
// the display box shows the script with a marker "*V<n>*" in each field a
// variable fills, and the "error" label shows the script check after every
// edit. Closing while the label reports a field error asks once whether to
// stay open; a close by the record (its screen deleted, its module window
// closed) asks nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/controls/ctlCodeBox.h"
#include "base/forms/Form.h"

namespace qmx {

class Project;
class clsQMX64;

class frmQMX64Setup : public Form {
 public:
  static constexpr const char* kCloseQuestion =
      "Script error noted. Correct it before closing screen window to prevent run time error.";
  // The field and line boxes' limits. A field above 191 does not fit the
  // byte the display reads it from: the make names such a variable
  // (clsQMX64::DescriptorFault), the box takes it as the user means it.
  static constexpr int kMaxField = 200;
  static constexpr int kMaxLine = 100;

  frmQMX64Setup();
  ~frmQMX64Setup() override;

  // ---- set by the opener before the window loads ----------------------------------
  clsQMX64* ClassPointer = nullptr;
  // The caption label of the screen's icon; its caption follows the name.
  Control* LabelPointer = nullptr;
  // The project whose DisplayType chooses the Objects items offered.
  Project* DocPointer = nullptr;

  // The two code boxes. A view that shows one keeps it alive (shared) until
  // the view goes, which may be after the editor object.
  std::shared_ptr<ctlCodeBox> EditBox = std::make_shared<ctlCodeBox>();
  std::shared_ptr<ctlCodeBox> DisplayBox = std::make_shared<ctlCodeBox>();
  ctlCodeBox& txtmessage;  // the edit box
  ctlCodeBox& Script;      // the display box with the variable markers
  // Run first when the editor object goes: views showing the code boxes
  // stop sending it their events.
  std::function<void()> OnDestroy;

  // ---- the window ------------------------------------------------------------------
  // Showing loads the window from the record the first time.
  void Show(bool modal = false) override;
  void Form_Load();
  // The closing question (Cancel keeps the window open).
  void Form_QueryUnload(EventArgs& e);
  void Form_Unload();
  bool IsLoaded() const { return loaded_; }
  bool IsClosed() const { return closed_; }
  // Closes the window without the closing question.
  void CloseWithoutQuestion();
  // Shows the window, in front, with the focus.
  void BringToFront();
  int FrontRequests() const { return frontRequests_; }
  // Gives the name box the focus and selects the whole name.
  void HighLightName();

  // ---- script handling ------------------------------------------------------------
  void Refresh_Script();
  void Script_Edited();
  void Insert_Template(const std::string& templateText);
  // The display box's text as the markers make it from the record.
  std::string MarkedScript() const;

  // ---- handlers ----------------------------------------------------------------------
  void txtName_Change();
  void txtName_GotFocus();
  void txtName_Validate();
  void lstType_Click(int i);
  void txtX_ValueChanged(int i);
  void txtY_ValueChanged(int i);
  void mnuEdit_Click();
  void mnuCut_Click();
  void mnuCopy_Click();
  void mnuPaste_Click();
  void Objects_Click();

 private:
  void buildControls();
  void registerHandlers();
  // Gives a code box a text; no change is raised when it holds it already.
  static void setBoxText(ctlCodeBox& box, const std::string& text);
  // Gives the edit box a text: as it opens, the start of its history;
  // afterwards (a refresh, a template) a change that undo takes back like
  // the user's own edits.
  void setEditText(const std::string& text);
  // The script as the window opens is the first step of the edit box's
  // history: every edit after it can be undone, the first one included.
  void startHistory();
  void applyType(int i);
  void renameLabel(const std::string& name);
  bool writing() const { return loaded_ && ClassPointer != nullptr; }
  int16_t displayType() const;

  bool loaded_ = false;
  bool closed_ = false;
  bool opening_ = false;     // the load fills the boxes
  bool filling_ = false;     // the load sets the rows: nothing is written back
  bool refreshing_ = false;  // Refresh_Script runs: the display box's change is its own
  bool noQuestion_ = false;
  int frontRequests_ = 0;
};

}  // namespace qmx
