// One digital input channel: name, debounce, polarity, software toggle,
// enable flag and, for the pulse types of a type-707 master, the RPM
// settings. Writes and reads its project-file block, builds its 9-word memory
// record and its bit declaration, reads itself back from a memory image and
// renders its data-sheet row.
#pragma once

#include <cstdint>
#include <string>

#include "base/ProjectType.h"
#include "project/OwnerKind.h"

namespace qmx {

class PrinterSurface;
class clsLine;

class clsQMXDigIn {
 public:
  // The longest name the record keeps: the dialog's name box takes no more,
  // and a longer stored name is read cut to it.
  static constexpr int kNameLength = 16;

  // The project type and the kind of module the record belongs to; its
  // owner sets them, and they decide the layout of its memory record and
  // declarations and what its dialog offers.
  ProjectType Type = ProjectType::Qmx710;
  OwnerKind Owner = OwnerKind::Master;

  int16_t Debounce = 0;  // milliseconds
  int16_t InputPol = 0;  // 0 active high, otherwise active low
  int16_t Toggle = 0;    // 0 no toggle, 1 toggle, 2 system disable
  int16_t Enable = 0;    // used by the display-with-inputs module only
  int16_t Index = 0;
  int16_t InputType = 0;  // 0 digital, 1 RPM pulse input, 2 counter
  int16_t PulseTimeOut = 0;
  int16_t PulsesPerRev = 0;
  int16_t RPMCallibrationMin = 0;
  int16_t RPMCallibrationMax = 0;
  int16_t RPMLimitMin = 0;
  int16_t RPMLimitMax = 0;
  std::string MyName;

  // The largest debounce whose tenth still fits the ten bits of its field.
  static constexpr int16_t MaxDebounce = 10230;

  // The data-sheet row, ended by CR LF.
  std::string Data_Print() const;
  // Prints the row on a data sheet.
  void Print(PrinterSurface& printer) const;
  // Reads the record from the master's front block of a memory image.
  void UnCodeMem(const std::string& InMem);
  // The 18-byte memory record.
  std::string Mem() const;
  // The bit declaration in the master's DIGBITS word, or "".
  std::string Hdr(int32_t& HdrAdr) const;
  // The project-file block.
  std::string Data_Save() const;
  // Applies one line of the block, given as the trimmed texts left and right
  // of its first "="; throws SectionValueError on a bad number and on a
  // debounce or pulse setting outside what its word holds.
  void Data_Load(const std::string& LeftStr, const std::string& RightStr);
  // Applies one parsed line of the block.
  void Data_Load(const clsLine& Line);

  // The configuration word of the memory record.
  uint16_t ConfigWord() const;
};

}  // namespace qmx
