/*
 * Computes a gain and offset from two calibration points for a scaled input and hands them back
 * through a carrier object, ClassPtr. Picking a range option sets the units per count and writes
 * the range to the carrier. Calculate turns the four end boxes into gain and offset. OK converts
 * every box first, then writes all six values and CalculationAccepted to the carrier. It closes
 * the window and raises Form_Activate on FrmPointer. loaded_ follows load and unload, so
 * SetCaption can load the window on demand.
 */
#include "channels/inputs/frmQMX_Calculate.h"

#include <cmath>

#include "channels/inputs/InputText.h"
#include "base/forms/Platform.h"

namespace qmx {

namespace {

// Entry i serves option i, and the same index is stored in the carrier's intVoltageInput.
struct RangeOption {
  const char* name;
  const char* caption;
  double unitsPerCount;
  const char* inputUnits;
};

const RangeOption kRanges[4] = {
    {"optUpTo1V", "-1 To 1 Volts", 0.00195, "Input Volts"},
    {"optUpTo5V", "0 To 5 Volts", 0.00489, "Input Volts"},
    {"optUpTo10V", "0 To 10 Volts", 0.00977, "Input Volts"},
    {"optUpTo20mA", "0 To 20 mAmps", 0.02158, "Input mA's"},
};

const char* const kBoxes[] = {"txtHEIn", "txtHEEngUnits", "txtLEIn", "txtLEEngUnits", "txtGain",
                              "txtOffset"};

}  // namespace

frmQMX_Calculate::frmQMX_Calculate() : InputForm("frmQMX_Calculate") {
  Caption = "Gain / Offset Calculator";
  Width = 5100;
  Height = 4605;
  Border = FormBorder::FixedSingle;
  MinButton = false;
  MaxButton = false;
  CenterOnOwner = true;
  BuildControls();
  for (int i = 0; i < 4; ++i) {
    Handle(std::string(kRanges[i].name) + "_Click", [this, i] {
      // Option buttons also fire on being cleared, so only the newly set option selects its range.
      if (Ctl(kRanges[i].name).Value() != 0) SelectRange(i);
    });
  }
  for (const char* box : kBoxes) {
    std::string name = box;
    Handle(name + "_GotFocus", [this, name] {
      Control& c = Ctl(name);
      if (!c.Text().empty()) {
        c.SelStart = 0;
        c.SelLength = static_cast<int>(c.Text().size());
      }
    });
  }
  Handle("cmdCalculate_Click", [this] { cmdCalculate_Click(); });
  Handle("cmdAccept_Click", [this] { cmdAccept_Click(); });
  Handle("cmdCancel_Click", [this] { Close(); });
  // Cleared on unload, so the next SetCaption runs Form_Load again.
  On("Form_Unload", [this](EventArgs&) { loaded_ = false; });
}

void frmQMX_Calculate::BuildControls() {
  Def(ControlKind::Frame, "FrameInput", 240, 120, 3495, 975, "Type Input");
  Def(ControlKind::OptionButton, "optUpTo1V", 120, 240, 1335, 255, kRanges[0].caption, "FrameInput");
  Def(ControlKind::OptionButton, "optUpTo5V", 1800, 240, 1215, 255, kRanges[1].caption, "FrameInput");
  Def(ControlKind::OptionButton, "optUpTo10V", 120, 600, 1335, 255, kRanges[2].caption, "FrameInput");
  Def(ControlKind::OptionButton, "optUpTo20mA", 1800, 600, 1575, 255, kRanges[3].caption,
      "FrameInput");
  Def(ControlKind::Label, "lblInputUnits", 1200, 1200, 1095, 255, "Input Volts");
  Def(ControlKind::Label, "lblEngUnits", 3360, 1200, 1650, 255, "Engineering Units");
  Def(ControlKind::Label, "lblHighEnd", 120, 1620, 945, 255, "High End: ");
  Def(ControlKind::TextBox, "txtHEIn", 1080, 1560, 1695, 285);
  Def(ControlKind::TextBox, "txtHEEngUnits", 3240, 1560, 1695, 285);
  Def(ControlKind::Label, "lblLowEnd", 120, 2100, 945, 255, "Low End: ");
  Def(ControlKind::TextBox, "txtLEIn", 1080, 2040, 1695, 285);
  Def(ControlKind::TextBox, "txtLEEngUnits", 3240, 2040, 1695, 285);
  Def(ControlKind::CommandButton, "cmdCalculate", 3840, 2400, 1095, 375, "Calculate");
  Control& rule1 = Def(ControlKind::LineShape, "Line1", 0, 2880, 5100, 0);
  rule1.X1 = 0, rule1.Y1 = 2880, rule1.X2 = 5100, rule1.Y2 = 2880;
  Def(ControlKind::Label, "lblCalculated", 120, 3000, 1815, 255, "Calculated Values:");
  Def(ControlKind::Label, "lblGain", 120, 3480, 615, 255, "Gain: ");
  Def(ControlKind::TextBox, "txtGain", 720, 3360, 1575, 285).MaxLength = 8;
  Def(ControlKind::Label, "lblOffset", 2760, 3480, 615, 255, "Offset: ");
  Def(ControlKind::TextBox, "txtOffset", 3360, 3360, 1575, 285).MaxLength = 10;
  Control& rule2 = Def(ControlKind::LineShape, "Line2", 0, 3840, 5100, 0);
  rule2.X1 = 0, rule2.Y1 = 3840, rule2.X2 = 5100, rule2.Y2 = 3840;
  Def(ControlKind::CommandButton, "cmdCancel", 360, 4080, 1215, 375, "Cancel").Cancel = true;
  // OK takes Enter, as in every dialog of the tool with an OK.
  Def(ControlKind::CommandButton, "cmdAccept", 3720, 4080, 1215, 375, "OK").Default = true;
}

void frmQMX_Calculate::SetCaption(const std::string& caption) {
  // Loading first ensures that the boxes exist and are filled before the caption is shown.
  if (!loaded_) Form_Load();
  Caption = caption;
  NotifyChanged();
}

void frmQMX_Calculate::Close() {
  if (loaded_) Unload(1);
}

void frmQMX_Calculate::Form_Load() {
  loaded_ = true;
  BuildControls();
  // The value stays 0 until SelectRange runs; until then, Compute refuses to calculate.
  dblUnitsPerCount = 0;
  if (!ClassPtr) return;
  int range = ClassPtr->intVoltageInput;
  // -1 locks the window to the 0 To 5 Volts option. A value from 0 to 3 selects its option, and
  // any other value leaves none selected.
  if (range == -1) {
    Ctl("optUpTo5V").SetValue(1);
    Ctl("optUpTo1V").Enabled = false;
    Ctl("optUpTo10V").Enabled = false;
    Ctl("optUpTo20mA").Enabled = false;
  } else if (range >= 0 && range <= 3) {
    Ctl(kRanges[range].name).SetValue(1);
  }
  Ctl("txtHEIn").SetText(std::to_string(ClassPtr->InputHighValue));
  Ctl("txtHEEngUnits").SetText(std::to_string(ClassPtr->EngUnitHighValue));
  Ctl("txtLEIn").SetText(std::to_string(ClassPtr->InputLowValue));
  Ctl("txtLEEngUnits").SetText(std::to_string(ClassPtr->EngUnitLowValue));
  // The result boxes start at 0 rather than the carrier's gain and offset.
  Ctl("txtGain").SetText("0");
  Ctl("txtOffset").SetText("0");
}

void frmQMX_Calculate::SelectRange(int number) {
  dblUnitsPerCount = kRanges[number].unitsPerCount;
  // The chosen range is written to the carrier at once, even if the user later presses Cancel.
  if (ClassPtr) ClassPtr->intVoltageInput = static_cast<int16_t>(number);
  Ctl("lblInputUnits").Caption = kRanges[number].inputUnits;
}

bool frmQMX_Calculate::Compute(double unitsPerCount, double highIn, double lowIn, double highEng,
                               double lowEng, double& gain, double& offset) {
  if (unitsPerCount == 0) return false;
  // Inputs are converted to counts of the range. For example, with units per count 0.5, high 5 and
  // low 1 give counts 10 and 2. Engineering values 100 and 20 then give a gain of 80 / 8 = 10 and
  // an offset of 100 − 10 × 10 = 0.
  double lowCount = lowIn / unitsPerCount;
  double highCount = highIn / unitsPerCount;
  double span = highEng - lowEng;
  double countSpan = highCount - lowCount;
  // Equal high and low inputs give no slope, so Compute refuses.
  if (countSpan == 0) return false;
  double g = span / countSpan;
  // The line passes through both calibration points: at the high count it
  // gives the high engineering value (and so the low value at the low count).
  double o = highEng - g * highCount;
  // A very small units per count or huge inputs can reach infinity without any zero divide; these
  // are refused as well.
  if (!std::isfinite(lowCount) || !std::isfinite(highCount) || !std::isfinite(g) ||
      !std::isfinite(o))
    return false;
  gain = g;
  offset = o;
  return true;
}

void frmQMX_Calculate::cmdCalculate_Click() {
  double gain = 0, offset = 0;
  // Text that InputText::Val cannot read is passed on as whatever Val returns. Every refusal shows
  // the same zero-divide message.
  if (!Compute(dblUnitsPerCount, InputText::Val(Ctl("txtHEIn").Text()),
               InputText::Val(Ctl("txtLEIn").Text()), InputText::Val(Ctl("txtHEEngUnits").Text()),
               InputText::Val(Ctl("txtLEEngUnits").Text()), gain, offset)) {
    platform().MsgBox(kZeroDivide, MsgButtons::OK);
    return;
  }
  Ctl("txtGain").SetText(InputText::Double(gain));
  Ctl("txtOffset").SetText(InputText::Double(offset));
}

void frmQMX_Calculate::cmdAccept_Click() {
  // With no carrier there is nowhere to write, so OK behaves like Cancel.
  if (!ClassPtr) {
    Close();
    return;
  }
  // Every box must convert before anything reaches the carrier: a bad box
  // leaves the carrier as it was and the window open.
  struct Item {
    const char* box;
    const char* what;
  };
  double gain = 0, offset = 0;
  int16_t engHigh = 0, engLow = 0, inHigh = 0, inLow = 0;
  // The six boxes are converted in order; the first failure shows a message, puts focus on that
  // box and returns before any write.
  try {
    gain = InputText::ToDouble(Ctl("txtGain").Text());
  } catch (const std::exception&) {
    platform().MsgBox("Gain: please enter a number.", MsgButtons::OK);
    Ctl("txtGain").SetFocus();
    return;
  }
  try {
    offset = InputText::ToDouble(Ctl("txtOffset").Text());
  } catch (const std::exception&) {
    platform().MsgBox("Offset: please enter a number.", MsgButtons::OK);
    Ctl("txtOffset").SetFocus();
    return;
  }
  const Item items[] = {{"txtHEEngUnits", "High End engineering value"},
                        {"txtLEEngUnits", "Low End engineering value"},
                        {"txtHEIn", "High End input value"},
                        {"txtLEIn", "Low End input value"}};
  int16_t* targets[] = {&engHigh, &engLow, &inHigh, &inLow};
  // The four values are whole numbers, as the input record keeps them and
  // the next opening shows them: a fraction (4.5, which Calculate used as
  // it stands) is refused as a value outside the range is, rather than
  // kept as a whole number the gain was not calculated from.
  for (int i = 0; i < 4; ++i) {
    try {
      *targets[i] = InputText::ToWholeInt16(Ctl(items[i].box).Text());
    } catch (const std::exception&) {
      platform().MsgBox(std::string(items[i].what) +
                            ": please enter a whole number from -32768 to 32767.",
                        MsgButtons::OK);
      Ctl(items[i].box).SetFocus();
      return;
    }
  }
  // All six values are written together only after every conversion has succeeded.
  ClassPtr->Gain = gain;
  ClassPtr->Offset = offset;
  ClassPtr->EngUnitHighValue = engHigh;
  ClassPtr->EngUnitLowValue = engLow;
  ClassPtr->InputHighValue = inHigh;
  ClassPtr->InputLowValue = inLow;
  // The opener's activation takes the result only when this flag is set.
  ClassPtr->CalculationAccepted = true;
  Close();
  // Closing hands the focus back to the dialog that opened the calculator;
  // its activation takes the result.
  if (FrmPointer && FrmPointer->Visible) FrmPointer->Raise("Form_Activate");
}

}  // namespace qmx
