// One universal input channel: analog voltage or current, RPM pulse input,
// counter, quadrature or duty-cycle input, with its span and fault limits,
// reference-voltage limits, scaling, optional centre split with half names,
// ramps, digital use, reference current and the calculator's last values.
// Writes and reads its project-file block, builds its memory record and
// declarations, reads itself back from a memory image and renders its
// data-sheet block.
#pragma once

#include <cstdint>
#include <string>

#include "base/ProjectType.h"
#include "project/OwnerKind.h"

namespace qmx {

class PrinterSurface;
class clsLine;

class clsQMXUniInput {
 public:
  // The longest name, lower and upper name and units the record keeps: the
  // dialog's boxes take no more, and a longer stored text is read cut to it.
  static constexpr int kNameLength = 16;

  // The project type and the kind of module the record belongs to; its
  // owner sets them, and they decide the layout of its memory record and
  // declarations and what its dialog offers.
  ProjectType Type = ProjectType::Qmx710;
  OwnerKind Owner = OwnerKind::Master;

  std::string MyName;
  float MinVolts = 0;
  float MaxVolts = 5;
  float MinLimit = 0;
  float MaxLimit = 5;
  int16_t InvertOutput = 0;
  int16_t InputSelection = 0;  // 0 analog, 1 RPM, 2 counter, 3 quadrature, 6/7 duty cycle
  int16_t VoltageRange = 1;    // 0 -1..1 V, 1 0..5 V, 2 0..10 V, 3 4..20 mA
  float PulsesPerRev = 60;
  float PulseTimeOut = 3;
  int16_t CenterEnabled = 0;
  int16_t RampsEnabled = 0;
  std::string LowerName;
  std::string UpperName;
  float CenterVolts = 2.5f;
  float DeadBand = 5;
  float LowerRampDown = 0;
  float LowerRampUp = 0;
  float UpperRampDown = 0;
  float UpperRampUp = 0;
  float MinRefVolts = 0;
  float MaxRefVolts = 5;
  double Gain = 1;
  double Offset = 0;
  std::string Units = "Unscaled";
  int16_t Index = 0;
  int16_t DigitalInputEnabled = 0;
  int16_t DigitalInputDir = 1;
  int16_t UsingRefVoltage = 1;
  int16_t MilliAmpsUsedFromReference = 0;
  bool EnableMaxCurrent = false;

  // The fields of a project-type switch: the range, the one field a switch
  // to 707 sets, and the values that go with it, those a range pick in the
  // dialog sets or brings inside the range's bounds (calibration, centre
  // and limits, the Max Current panel's state) and the calculator's four
  // values, which it works out for the range it picks.
  // True when this input holds other's values in every such field.
  bool HoldsSwitchedFields(const clsQMXUniInput& other) const;
  // Gives a switch's fields back whole or not at all: where this input
  // still holds from's values in every switched field, it takes to's in
  // all of them; where any was changed since, it keeps what it holds (see
  // clsQMXOutGroup).
  void TakeSwitchedFields(const clsQMXUniInput& from, const clsQMXUniInput& to);
  // A switch's change as it sets it: every switched field in which to
  // differs from from takes to's value, whatever this input holds there.
  void TakeSwitchedChange(const clsQMXUniInput& from, const clsQMXUniInput& to);

  int16_t InputHighValue() const { return inputHigh_; }
  void SetInputHighValue(int16_t v) { inputHigh_ = v; }
  int16_t InputLowValue() const { return inputLow_; }
  void SetInputLowValue(int16_t v) { inputLow_ = v; }
  int16_t EngUnitHighValue() const { return engHigh_; }
  void SetEngUnitHighValue(int16_t v) { engHigh_ = v; }
  int16_t EngUnitLowValue() const { return engLow_; }
  void SetEngUnitLowValue(int16_t v) { engLow_ = v; }

  // The data-sheet block of an input of the master (ownerKind 10) or of the
  // mixed I/O module (50).
  std::string Data_Print(int ownerKind) const;
  void Print(PrinterSurface& printer, int ownerKind) const;
  // The runtime-word declarations at HdrAdr (advanced by 9), an empty line
  // and the parameter declarations prepared by Hdr2.
  std::string Hdr(int32_t& HdrAdr) const;
  // Prepares the parameter-word declarations of a memory record that will
  // start at word HdrAdr.
  void Hdr2(const int32_t& HdrAdr);
  // The memory record for the current MType: 51 words for the master, 34
  // for the mixed I/O module. Leaves the text fields trimmed. Throws
  // std::invalid_argument when the input range is not one of the four codes
  // and InputConversionError naming the field when a value gives a word
  // outside 0 to 65535.
  std::string Mem();
  // Throws as Mem does when a value cannot be stored; changes nothing. The
  // owner asks at the end of the input's block in the project file, once
  // the selection and range that the words depend on are read.
  void CheckMemoryWords() const;
  void UnCodeMem(const std::string& InMem);
  std::string Data_Save() const;
  void Data_Load(const std::string& LeftStr, const std::string& RightStr);
  // Applies one parsed line of the block.
  void Data_Load(const clsLine& Line);

  // Counts of the 10-bit scale over the full scale of a range, and back.
  static float Value_To_Count(double value, int range);
  static float Count_To_Value(double count, int range);
  uint16_t ConfigWord() const;

 private:
  // Calls f with each field of a project-type switch, as a member pointer;
  // the one list the three switch steps above go through.
  template <class F>
  static void eachSwitchedField(F f);

  int16_t inputHigh_ = 0, inputLow_ = 0, engHigh_ = 0, engLow_ = 0;
  std::string Hdr2Text;
};

}  // namespace qmx
