// What the analog and the universal input dialogs share beyond the record
// dialog: the master's reference-current check, the maximum-current box, the
// gain and offset calculator with its carrier, and the owner's kind taken
// when the dialog loads.
#pragma once

#include <memory>
#include <string>

#include "base/ProjectType.h"
#include "channels/inputs/RecordDialog.h"
#include "channels/inputs/ReferenceCurrentCheck.h"
#include "channels/inputs/clsQMXCalculate.h"
#include "channels/inputs/frmQMX_Calculate.h"
#include "project/OwnerKind.h"

namespace qmx {

class ScaledInputDialog : public RecordDialog {
 public:
  explicit ScaledInputDialog(std::string name);
  ~ScaledInputDialog() override;

  // The master, which answers the reference-current check; unset when
  // another owner opened the dialog.
  ReferenceCurrentCheck* QMXForm = nullptr;

  // The calculator carrier and window, made when first needed.
  clsQMXCalculate* Calculator() const { return carrier_.get(); }
  frmQMX_Calculate* CalculatorWindow() const { return calcWindow_.get(); }

  static constexpr const char* kCurrentMessage =
      "The total current to be used \r\nexceeds 250mA. Please review\r\n"
      "the maximum current requirements\r\nfor the universal and analog inputs.";
  static constexpr const char* kMaxCurrentMessage =
      "Max Current: please enter a whole number of milliamps from 0 to 32767.";

 protected:
  // The owner's kind (master or mixed I/O module) as it was when the
  // dialog loaded: another window's dialog may change the project's MType
  // while this one is open.
  OwnerKind ownerKind_ = OwnerKind::Master;
  // The project type of the record being edited.
  ProjectType qmx_ = ProjectType::Qmx710;

  // Reads the maximum-current text: "" gives 0, a number its nearest whole
  // value; false for anything else or a value outside 0..32767.
  static bool ParseMaxCurrent(const std::string& text, int16_t& mA);
  // Asks the master whether the total reference current, with this record's
  // candidate values, stays within 250 mA; true when no check applies.
  bool ReferenceCurrentOk(const ReferenceCurrentCandidate& candidate);

  // Opens the calculator on the carrier with the given range and values.
  void OpenCalculator(int16_t range, int16_t engHigh, int16_t engLow, int16_t inHigh,
                      int16_t inLow, const void* record);
  // True once when a result computed for this record waits in the carrier.
  bool TakeCalculatorResult(const void* record);
  void Closed() override;

 private:
  std::unique_ptr<clsQMXCalculate> carrier_;
  std::unique_ptr<frmQMX_Calculate> calcWindow_;
  const void* calcRecord_ = nullptr;
};

}  // namespace qmx
