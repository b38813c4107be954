// The dialog that edits one allocation of the data logger: its name and
// description, log type (event, fault or trend), memory, data protection,
// time stamp, alarm level, scan rate and variables. It edits a working copy
// and commits it when it closes by OK or its close box (Cancel discards it),
// then has the logger refresh its captions. While the user edits it keeps
// the five allocations within 5120 K, fits the variable rows to the log
// type and count, ties the time stamp to data protection for trend logs and
// warns of scan rates below 0.5 s.
//
// The scan and count boxes raise their change event for every change of
// their value. A change the user makes to the count box re-reads the rows;
// a rate the user changed is checked (the scan rate warning) when the user
// leaves the scan box for another control of the dialog.
#pragma once

#include <memory>
#include <string>

#include "channels/inputs/RecordDialog.h"
#include "modules/comms/clsQMXLogIn.h"

namespace qmx {

class frmObjQMX70;

class frmQMX_LogInput : public RecordDialog {
 public:
  frmQMX_LogInput();

  // The allocation being edited; the logger window sets it, FormPointer
  // (the logger window itself) and Index before the fill.
  clsQMXLogIn* ClassPointer = nullptr;
  // The working copy, refilled from ClassPointer by every fill.
  std::unique_ptr<clsQMXLogIn> TempClassPointer;

  // The fill: the working copy and every control from ClassPointer; sets
  // the commit flag.
  void Form_Load() override;

  // Keeps the sum of the five allocations within 5120 K: above it, tells
  // the user how much is available and sets this allocation to 0k.
  void Check_Memory_Total();
  // Shows, enables and fills the variable rows for the log type and count.
  void Arrange_Variables();
  // The time stamp and scan rate apply to trend logs only.
  void Enable_Trend_Items();
  // A trend log without data protection is always time-stamped.
  void Set_Time_Stamp();
  // Warns of a scan rate below 0.5 s.
  void Check_Scan_Rate();

  static constexpr const char* kCaption = "QMX 70 Log Input Settings";

 protected:
  bool CloseStep() override;

 private:
  void buildControls();
  void registerHandlers();
  // Registers a handler that does nothing while controls are reset; user
  // is true when the event came from the user, not from this dialog's code.
  void handle(const std::string& name, std::function<void(EventArgs&, bool user)> fn);
  void resetControls();
  frmObjQMX70* logger() const;
  bool trendSelected() const;
  int countLimit() const { return trendSelected() ? 10 : 5; }
  void arrange(int count);
  void typeSelected(const char* label, const char* rowWord);
  void setRowLabels(const char* rowWord, int rows);
  void selectScale(int row, const std::string& code);

  // The control handlers that write the working copy.
  void nameChanged();
  void memoryClicked();
  void dataProtClicked();
  void timeStampClicked();
  void alarmClicked();
  void alarmLevelClicked();
  void scanLeft();
  void countChanged(EventArgs& e, bool user);
  void rowNameChanged(int i);
  void rowScaleLeft(int i);

  // Code of this dialog is running: a value change now is not the user's.
  int busy_ = 0;
  // The user changed the scan rate since the box was last left.
  bool scanTyped_ = false;
  // The memory reset of Check_Memory_Total does not check again.
  bool resettingMemory_ = false;
};

}  // namespace qmx
