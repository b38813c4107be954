// One J1939 message of the J1939 module: its parameter group (PDU format
// and PDU specific), priority, receive or send, time-out, source address
// binding and up to eight named data bytes with their default values.
//
// The record writes and reads its "   Begin J1939 Message" block of the
// project file, builds its 15-word record of the module's memory block,
// its declaration lines for the header and its lines of the data sheet.
// While a setup window is open on the record, FormPointer names it and the
// window edits the record in place.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/ProjectType.h"

namespace qmx {

class clsLine;
class frmQMX80Setup;

class clsQMX80 {
 public:
  static constexpr int kBytes = 8;
  static constexpr int32_t kWords = 15;
  // The longest message name and byte name kept: the setup dialog's name
  // boxes take no more, and a longer stored name is read cut to it.
  static constexpr int kNameLength = 16;

  clsQMX80() = default;
  ~clsQMX80();
  clsQMX80(const clsQMX80&) = delete;
  clsQMX80& operator=(const clsQMX80&) = delete;

  // 0-based position in the module window's message list, kept up to date
  // by the window.
  int16_t MsgIndex = 0;
  // The message's name, also its declared name.
  std::string MyName;
  // 0 receive, 1 send.
  int16_t Control = 0;
  // Time-out in hundredths of a second.
  int16_t MaxTime = 100;
  int16_t PDUFormat = 0;
  int16_t PDUSpecific = 0;
  // The one source address the message is tied to, or -1 for none.
  int16_t SpecSrc = -1;
  int16_t SelDisable = 0;
  int16_t SelOnCAN2 = 0;
  int16_t Priority = 3;
  // Number of data bytes in use, 0 to 8.
  int16_t DataLength = 0;
  // Name ("" for none) and default value of data byte i.
  std::array<std::string, kBytes> DataName{};
  std::array<int16_t, kBytes> DataDefault{};
  // Index of the message's icon in the window's icon arrays; 0 for none.
  int16_t IconIndex = 0;
  // The icon's place on the window's work area, twips.
  float Top = 0;
  float Left = 0;
  // The message's open setup window, or nullptr.
  frmQMX80Setup* FormPointer = nullptr;

  // The control word: send bit, disable bit 1, CAN2 bit 2, and with a
  // specific source bit 3 and the address in the high byte (16 bits).
  int32_t ControlWord() const;
  // The message's lines of the module's data sheet.
  std::string Data_Print() const;
  // The 15-word record, 30 bytes, low byte first.
  std::string Mem() const;
  // The declaration lines of a record whose control word lies at word
  // HdrAdr; HdrAdr then points past the record.
  std::string Hdr(int32_t& HdrAdr, ProjectType type) const;
  // The message's name as declared: trimmed.
  std::string DeclaredName() const;
  // Byte i's name as declared ("" for an unnamed byte): a trailing CR or
  // LF dropped, then trimmed.
  std::string DeclaredByteName(int i) const;
  // Clears the names and defaults beyond DataLength, then gives the block.
  std::string Data_Save();
  // Applies one line of the block. Throws std::runtime_error, naming the
  // key and the value, for a number that cannot be read or a data length
  // outside 0 to 8.
  void Data_Load(const clsLine& Line);
  // Closes the setup window, if one is open, and clears IconIndex.
  void UnloadForm();

  // "258 (0x0102)": the PGN of a PDU format and PDU specific.
  static std::string PGNText(int32_t pduFormat, int32_t pduSpecific);
  // The declaration prefix of the module's words: "J1939" in type 710,
  // "QMX80" otherwise.
  static std::string ModuleWord(ProjectType type);
};

}  // namespace qmx
