// One coil output group: a PWM current regulator driving up to two high-side
// outputs (A and B) and one low-side output, with dither, a process PI loop,
// current ramps or plain PWM modes. Owned by the master window (three groups)
// and by the mixed I/O module's window (three more). The record writes and
// reads its project-file block, builds its memory-image record, declares its
// controller words, decodes itself from an imported image and writes its part
// of the owner's data sheet.
#pragma once

#include <cstdint>
#include <string>

#include "base/ProjectType.h"
#include "project/OwnerKind.h"

namespace qmx {

class clsLine;

class clsQMXOutGroup {
 public:
  // The longest group and output name the record keeps: the dialog's name
  // boxes take no more, and a longer stored name is read cut to it.
  static constexpr int kNameLength = 16;

  // The project type and the kind of module the record belongs to; its
  // owner sets them, and they decide the layout of its memory record and
  // declarations and what its dialog offers.
  ProjectType Type = ProjectType::Qmx710;
  OwnerKind Owner = OwnerKind::Master;

  std::string MyName;    // group name, also the low-side output's name
  std::string OutAName;  // high-side output A
  std::string OutBName;  // high-side output B
  int16_t CoilRange = 0;
  float MinACur = 0;
  float MaxACur = 0.5f;
  float MinBCur = 0;
  float MaxBCur = 0.5f;
  int16_t InputSelection = 0;  // 0 dual coil, 1 single high, 2 single low, 3 high-side only
  int16_t DitherEnabled = 0;
  float DitherAmp = 0;
  float DitherHz = 100;
  float DitherFF = 0;
  float CurrentP = 10;
  float CurrentI = 10;
  int16_t ProcessSelection = 0;  // 0-5, see the dialog's process list
  float ProcessP = 20;
  float ProcessI = 20;
  float ProcessITime = 10;
  float RampADown = 0;
  float RampAUp = 0;
  float RampBDown = 0;
  float RampBUp = 0;
  float CurGain = 0.002441f;
  // Mixed I/O module only: assignment choices (0 = left to the logic).
  int16_t AsnEnable = 0;
  int16_t AsnDir = 0;
  int16_t AsnHSA = 0;
  int16_t AsnHSB = 0;
  int16_t AsnPSEL = 0;  // never saved; kept by the module's assignment record
  int16_t AsnCommand = 0;
  int16_t AsnFeedback = 0;
  int16_t Index = 0;

  // The state the output group dialog commits for the third group of a
  // type-707 master, which is a fixed pair of high-side outputs: no group
  // name, High-Side Only, no process, 0 in the current, gain and ramp
  // fields. The output names, the dither tick and the dither amplitude are
  // kept; the fields the dialog never edits are left alone.
  void TakeFixedHighSidePair();
  // The fields of a project-type switch are those TakeFixedHighSidePair
  // sets. True when this group holds other's values in every one of them.
  bool HoldsSwitchedFields(const clsQMXOutGroup& other) const;
  // Gives a switch's fields back whole or not at all: where this group
  // still holds from's values in every switched field, it takes to's in all
  // of them; where any was changed since, it keeps what it holds. The way
  // back of a switch is TakeSwitchedFields(what it left, what it found).
  void TakeSwitchedFields(const clsQMXOutGroup& from, const clsQMXOutGroup& to);
  // Takes to's values in every switched field, whatever it holds.
  void SetSwitchedFields(const clsQMXOutGroup& to);
  // A switch's change as it sets it: every switched field in which to
  // differs from from takes to's value, whatever this group holds there.
  void TakeSwitchedChange(const clsQMXOutGroup& from, const clsQMXOutGroup& to);

  // The group's block of the owner's data sheet.
  std::string Data_Print() const;
  // Reads a master group's record back from a whole memory image. Returns
  // false, changing nothing, when the image is too short to hold it.
  bool UnCodeMem(const std::string& InMem);
  // The memory record: 45 words for the master, 55 for the mixed I/O module
  // (by the project state's MType). Throws std::range_error naming the
  // field when a value gives a word outside 0 to 65535.
  std::string Mem() const;
  // Throws as Mem does when a value cannot be stored, but for the four
  // gains and Process I Time: their boxes take any value typed, so a gain
  // beyond a word is the make's to refuse, naming the group and the field,
  // and the project still opens.
  void CheckMemoryWords() const;
  // Declaration lines of a master group whose runtime words start at HdrAdr;
  // HdrAdr always advances by 17. Key is the master's program name.
  std::string Hdr(int32_t& HdrAdr, const std::string& Key) const;
  // The status word of the master's group index (0-based) that Hdr names
  // after the program name Key: "QMX710.", Key, the group's number and
  // "Bits", without blanks and operators.
  static std::string BitsWord(const std::string& Key, int index);
  // The group's project-file block, every line ending in CR LF.
  std::string Data_Save() const;
  // Applies one parsed line of the block; a value that does not convert
  // throws and leaves the field as it was.
  void Data_Load(const clsLine& Line);

  // The configuration word of the memory record for the current project type.
  int ConfigWord() const;
};

}  // namespace qmx
