#include "channels/inputs/ScaledInputDialog.h"

#include "base/forms/ControlHelpers.h"
#include "channels/inputs/InputText.h"

namespace qmx {

ScaledInputDialog::ScaledInputDialog(std::string name) : RecordDialog(std::move(name)) {
  // The units keep the spaces typed inside them; the record reads them back
  // without the blanks at their ends.
  TrimWhenLeft(*this, "txtUnits");
}

ScaledInputDialog::~ScaledInputDialog() = default;

bool ScaledInputDialog::ParseMaxCurrent(const std::string& text, int16_t& mA) {
  std::string t = InputText::Trim(text);
  if (t.empty()) {
    mA = 0;
    return true;
  }
  double v;
  try {
    v = InputText::RoundEven(InputText::ToDouble(t));
  } catch (const std::exception&) {
    return false;
  }
  if (v < 0 || v > 32767) return false;
  mA = static_cast<int16_t>(v);
  return true;
}

bool ScaledInputDialog::ReferenceCurrentOk(const ReferenceCurrentCandidate& candidate) {
  if (ownerKind_ == OwnerKind::MixedIO || !QMXForm) return true;
  const ProjectType type = qmx_;
  if (type == ProjectType::Qmx707) return QMXForm->CheckQMX7MaxCurrent(candidate);
  if (type == ProjectType::Qmx710) return QMXForm->CheckQMX710MaxCurrent(candidate);
  return true;
}

void ScaledInputDialog::OpenCalculator(int16_t range, int16_t engHigh, int16_t engLow,
                                       int16_t inHigh, int16_t inLow, const void* record) {
  if (!carrier_) carrier_ = std::make_unique<clsQMXCalculate>();
  if (!calcWindow_) calcWindow_ = std::make_unique<frmQMX_Calculate>();
  calcWindow_->ClassPtr = carrier_.get();
  carrier_->intVoltageInput = range;
  carrier_->EngUnitHighValue = engHigh;
  carrier_->EngUnitLowValue = engLow;
  carrier_->InputHighValue = inHigh;
  carrier_->InputLowValue = inLow;
  carrier_->CalculationAccepted = false;
  calcRecord_ = record;
  calcWindow_->FrmPointer = this;
  calcWindow_->Close();
  calcWindow_->SetCaption("Gain / Offset Calculator ");
  calcWindow_->Show();
}

bool ScaledInputDialog::TakeCalculatorResult(const void* record) {
  if (!carrier_ || !carrier_->CalculationAccepted) return false;
  carrier_->CalculationAccepted = false;
  // A result belongs to the channel it was computed for.
  return record != nullptr && record == calcRecord_;
}

void ScaledInputDialog::Closed() {
  // The calculator works for this dialog's channel only: it closes with it,
  // and a result not yet taken is dropped.
  if (calcWindow_) calcWindow_->Close();
  if (carrier_) carrier_->CalculationAccepted = false;
  calcRecord_ = nullptr;
}

}  // namespace qmx
