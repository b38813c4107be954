// The J1939 message setup window: edits one message record in place. Every
// change of a control is written into the record at once; there is no
// working copy, no OK and no Cancel. The record's FormPointer names the
// open window, so that a second double click on the message's icon brings
// it forward. The window shows the message's PGN, labels the data bytes by
// byte number or by DeviceNet offset, and for send messages holds the
// bytes' default values, which its extended default data dialog can fill
// from one word or long word.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ProjectType.h"
#include "base/forms/Form.h"

namespace qmx {

class Control;
class clsQMX80;
class frmObjQMX80;
class frmQMX80SetupData;

class frmQMX80Setup : public Form {
 public:
  frmQMX80Setup();
  ~frmQMX80Setup() override;

  // The record edited, the caption label of its icon, and the J1939 module
  // window (its source address is the default specific source address).
  clsQMX80* ClassPointer = nullptr;
  Control* LabelPointer = nullptr;
  frmObjQMX80* ParentFormPointer = nullptr;

  // Showing the window loads it from the record when it is not loaded.
  void Show(bool modal = false) override;
  bool IsLoaded() const { return loaded_; }
  void Form_Load();
  // Stores the specific source address, clears the record's FormPointer and
  // closes the extended default data dialog.
  void Form_Unload();

  // The message's new position after the module window renumbered its
  // messages: relabels the byte rows.
  void UpdateDnetInfo(int16_t position);
  void UpdateDnetScreenInfo(int32_t position);
  // Enables, fills or empties the eight byte rows for the data length.
  void ShowDataRows();
  // Shows the PGN of the PDU format and PDU specific boxes.
  void ShowPGN();

  // Writes the specific source address the window shows into the record,
  // as closing the window does (the address waits for that): the module's
  // save calls it for each open setup window, so that the file, and the
  // image the make builds after its save, hold what the window shows.
  void CommitSpecSrc();

  // Writes a default value into byte i's box and so into the record.
  void SetByteDefault(int i, int32_t value);
  // The window's extended default data dialog, made on first use.
  frmQMX80SetupData& DataDialog();
  bool DataDialogOpen() const;

 private:
  void buildControls();
  void registerHandlers();
  ProjectType type() const;
  int32_t sourceAddress() const;
  // The specific source box for the check box and the control entry.
  void updateSpecSrcBox();
  void showDataRows(double length);
  void showSendControls();

  bool loaded_ = false;
  bool showDnet_ = false;
  int16_t dnetPosition_ = 0;
  std::unique_ptr<frmQMX80SetupData> dataDialog_;
};

}  // namespace qmx
