// The mixed I/O module's assignment record: the names of the module's eight
// mail inputs and four mail outputs, and the choices that tie its output
// groups, transfer functions and mail outputs to its own inputs and words
// without logic code.
//
// A choice is a 1-based position in one of the assignment dialog's two
// choice lists (0 leaves the signal to the logic); the address converters
// (AssignAddressConverter) turn it into a place inside the module's block.
// The record reaches the project file and the memory image only through its
// module window, which also mirrors the per-group choices in its output
// group records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qmx {

class clsQMX50 {
 public:
  static constexpr int kMailInputs = 8;
  static constexpr int kMailOutputs = 4;
  static constexpr int kUserChoices = 8;  // elements 4-7 are kept, never used
  static constexpr int kGroups = 3;
  static constexpr int kFunctions = 6;
  // The longest mail input and mail output name kept: the assignment
  // dialog's name boxes take no more (the mail inputs share the left column,
  // whose row captions hold qualified names), and a longer stored name is
  // read cut to it.
  static constexpr int kMailInputLength = 32;
  static constexpr int kMailOutputLength = 16;

  clsQMX50();

  // Never set by any caller; the dialog copies it into its working copy only.
  std::string MyName;
  std::array<std::string, kMailOutputs> MailOutput;  // "Mail_Output1" ...
  std::array<std::string, kMailInputs> MailInput;    // "Mail_Input1" ...
  // Analog choice each mail output carries (elements 0-3).
  std::array<int16_t, kUserChoices> AsnUser{};
  // Per output group: the digital choices of its enable, direction and
  // high-side outputs A and B, the analog choices of its command and
  // feedback, and a copy of its process selection (not a choice).
  std::array<int16_t, kGroups> AsnEnable{};
  std::array<int16_t, kGroups> AsnDir{};
  std::array<int16_t, kGroups> AsnHSA{};
  std::array<int16_t, kGroups> AsnHSB{};
  std::array<int16_t, kGroups> AsnPSEL{};
  std::array<int16_t, kGroups> AsnCommand{};
  std::array<int16_t, kGroups> AsnFeedback{};
  // Analog choice of the input of transfer functions 1-6.
  std::array<int16_t, kFunctions> AsnIn{};

  // Copy of the output groups' coil selections, read and written as
  // decimal text as the dialog compares it; an unset element reads "0".
  std::string CoilType(int i) const;
  void SetCoilType(int i, const std::string& value);

  // Copies every field the assignment dialog edits (mail names, AsnUser,
  // the per-group choices with AsnPSEL, AsnIn) from other; MyName and the
  // coil types stay as they are.
  void CopyAssignments(const clsQMX50& other);

 private:
  std::array<int16_t, kGroups> coilType_{};
};

}  // namespace qmx
