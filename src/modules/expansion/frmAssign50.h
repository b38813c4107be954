// The mixed I/O module's assignment dialog: which input, status bit or word
// drives each output group's enable, direction, high-side outputs, command
// and feedback, which word feeds each transfer function and each mail
// output, and the names of the mail words. Six tabs, each showing up to
// eight rows of a name, an "=" check box and a choice list.
//
// It edits a working copy of the module's assignment record and copies it
// back when it closes, unless the user cancels; it calls nothing back on its
// owner. One dialog serves every mixed I/O module window: opening it from a
// window first closes it for the window that had it, which commits there.
//
// Opening, as the owner does it: close the shared dialog if it is loaded;
// set ClassPointer and FormPointer; SetCaption (which loads it); fill List1
// with the 41 names; Form_Load once more; Show.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/forms/Form.h"
#include "modules/expansion/clsQMX50.h"

namespace qmx {

class ModuleWindow;

class frmAssign50 : public Form {
 public:
  static constexpr int kRows = 8;        // rows of a tab
  static constexpr int kNames = 41;      // entries of List1
  static constexpr int kDigitalChoices = 20;
  static constexpr int kAnalogChoices = 25;

  frmAssign50();

  // The one dialog every mixed I/O module window uses.
  static frmAssign50& Shared();

  clsQMX50* ClassPointer = nullptr;         // the owner's record
  std::unique_ptr<clsQMX50> TmpClassPntr;   // the working copy
  ModuleWindow* FormPointer = nullptr;      // the owner; its MyName qualifies the mail names

  // The address converters of the assignment choices (see
  // AssignAddressConverter); they need no loaded dialog.
  static uint16_t Convert_Analog_Addr(int16_t Uval);
  static uint16_t Convert_Digital_Addr(int16_t Uval);

  // Sets the caption; loads the dialog (Form_Load) when it is not loaded.
  void SetCaption(const std::string& caption);
  bool IsLoaded() const { return loaded_; }
  // The initialisation: a fresh working copy from ClassPointer, then the
  // selected tab's rows from List1.
  void Form_Load();
  // The owner of record goes away: the dialog closes without a commit if it
  // edits that record.
  void Release(const clsQMX50& record);

  // The tab whose rows the controls hold: 0 none, 1-3 output groups, 4
  // transfer function inputs, 5 mail output assignments, 6 mail names.
  int ShownTab() const { return shownTab_; }

  // The choice lists as the rows offer them, built from List1.
  std::vector<std::string> DigitalChoices() const;
  std::vector<std::string> AnalogChoices() const;

  // The routines of the tabs (see the .cpp).
  void Tab_Change();
  void Fill_Digital_List(int row, int16_t value);
  void Fill_Analog_List(int row, int16_t value);
  void Load_Group_Tab(int g);
  void Store_Group_Tab(int g);
  void Store_Shown_Tab();
  void Refresh_Mail_Names();

  // The frame captions of tabs 1 to 6.
  static const char* const kFrameCaptions[6];

 private:
  void buildControls();
  void registerHandlers();
  // Back to the rows as the form was drawn: each row's box and list shown
  // and enabled, the mail output names' column hidden.
  void resetRows();
  void fillList(int row, const std::vector<std::string>& choices, int16_t value);
  void showRow(int row, bool visible);
  void lockRow(int row);
  void tick(int row);
  // The choice a row stores: what it was filled with while the user has
  // not touched it, else the ticked entry (0 when cleared or unselected).
  int16_t rowChoice(int row) const;
  void formUnload();
  std::string listEntry(int i) const;

  bool loaded_ = false;
  bool accept_ = true;
  bool filling_ = false;
  int shownTab_ = 0;
  std::array<int16_t, kRows> rowValue_{};
  std::array<bool, kRows> rowEdited_{};
};

}  // namespace qmx
