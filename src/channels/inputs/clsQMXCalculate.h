// What passes between an input dialog and its gain and offset calculator:
// the range, the two calibration points and, once OK was pressed, the gain
// and offset.
#pragma once

#include <cstdint>

namespace qmx {

class clsQMXCalculate {
 public:
  bool CalculationAccepted = false;
  int16_t intVoltageInput = 0;  // range 0..3; -1 offers only 0 to 5 V
  int16_t InputHighValue = 0;
  int16_t InputLowValue = 0;
  int16_t EngUnitHighValue = 0;
  int16_t EngUnitLowValue = 0;
  double Gain = 0;
  double Offset = 0;
};

}  // namespace qmx
