// The QMX61's connector pinout sheet: a hidden window holding the drawing of
// the module's 12-way connector seen from the back and the table of its
// pins, whose name column carries the five input pairs' names. Form_Setup
// fills the sheet and prints it with Print_Form_Controls; it is never
// shown on screen.
#pragma once

#include <array>
#include <string>

#include "base/forms/Form.h"

namespace qmx {

class PrinterSurface;

class frmPrintQMX61 : public Form {
 public:
  frmPrintQMX61();

  // The text of one pair's pin: "A (Sourcing)", "A (Sourcing)/ B (Sinking)",
  // "B (Sinking)" or "", as the names are empty or not (they are not trimmed).
  static std::string PairText(const std::string& a, const std::string& b);

  // The ten input names in the order 1A, 1B, ..., 5B: fills the pin labels
  // and the program name, then prints the sheet on Printer (ending its
  // document).
  void Form_Setup(const std::array<std::string, 10>& names, const std::string& programName,
                  PrinterSurface& Printer);

 private:
  Control& label(const std::string& name, int index, int left, int top, int width, const std::string& caption);
  void line(int x1, int y1, int x2, int y2, int width);
  Control& shape(int kind, int left, int top, int width, int height);
  int fixed_ = 0, lines_ = 0, shapes_ = 0;
};

}  // namespace qmx
