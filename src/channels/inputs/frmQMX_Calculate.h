// The gain and offset calculator: the input's range, an input value and its
// engineering value at the high and the low end; Calculate draws the line
// through both points, OK hands gain, offset and the four values back
// through the carrier.
#pragma once

#include <string>

#include "channels/inputs/InputForm.h"
#include "channels/inputs/clsQMXCalculate.h"

namespace qmx {

class frmQMX_Calculate : public InputForm {
 public:
  frmQMX_Calculate();

  clsQMXCalculate* ClassPtr = nullptr;  // set before the window loads
  Form* FrmPointer = nullptr;           // the dialog that opened it; activated after OK

  // Setting the caption loads the window (its load step runs) when it is
  // not loaded.
  void SetCaption(const std::string& caption);
  // Closes the window without writing anything, as Cancel does.
  void Close();

  double UnitsPerCount() const { return dblUnitsPerCount; }

  // The gain and offset of the line through (lowIn, lowEng) and
  // (highIn, highEng), inputs in units of the range; false when the result
  // is not defined (equal counts, no range, overflow).
  static bool Compute(double unitsPerCount, double highIn, double lowIn, double highEng,
                      double lowEng, double& gain, double& offset);

  static constexpr const char* kZeroDivide = "Calculation Error: Zero Divide is the likely cause.";

 private:
  void BuildControls();
  void Form_Load();
  void SelectRange(int number);
  void cmdCalculate_Click();
  void cmdAccept_Click();
  double dblUnitsPerCount = 0;
};

}  // namespace qmx
