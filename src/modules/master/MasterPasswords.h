// How the master's three device passwords are stored in the memory image:
// every character is moved up by a fixed offset, and a fixed 16-character
// closing field follows the three password fields. Both keys are taken from
// the per-user settings store (application "QMX", section "Master"), whose
// defaults are the values the controller's firmware is built with, so that
// they live in one place outside the program text.
#pragma once

#include <string>

namespace qmx {

class MasterPasswords {
 public:
  // Settings store location of the two keys.
  static constexpr const char* kApp = "QMX";
  static constexpr const char* kSection = "Master";
  static constexpr const char* kOffsetKey = "PasswordOffset";
  static constexpr const char* kClosingKey = "PasswordClosingField";
  static constexpr int kDefaultOffset = 23;
  static constexpr const char* kDefaultClosingField = "END OF PASSWORDS";
  // Width of every text field of the password area.
  static constexpr int kFieldWidth = 16;

  // The scramble offset (0 to 255); a setting that is not such a number
  // gives the default.
  static int Offset();
  // The closing field, padded with blanks or cut to 16 characters.
  static std::string ClosingField();

  // True when the character's code plus the offset still fits one byte.
  static bool Storable(unsigned char c, int offset);
  static bool Storable(unsigned char c) { return Storable(c, Offset()); }
  // Position of the first character of text that has no scrambled form, or
  // std::string::npos when every one has.
  static std::size_t FirstUnstorable(const std::string& text);

  // The password's 16-character field: every character scrambled, then
  // blanks up to 16 characters (these blanks are not scrambled), cut to 16. A character without a scrambled form is left out; callers refuse
  // such passwords before they get here.
  static std::string Field(const std::string& password);
};

}  // namespace qmx
