// The 18 variable types of a text-display screen. A variable stores its
// type as the position in this list; the list gives the text of the editors'
// type boxes, the type code compiled into the screen's image, the text of
// the printed listing, and the two texts of the two-state types (the first
// is shown for a true test state).
#pragma once

#include <cstdint>
#include <string>

namespace qmx {

struct ScreenType {
  const char* ListText;     // the editors' type boxes
  int16_t Code;             // the type code of the screen image
  const char* ListingText;  // the printed listing
  const char* OnText;       // two-state types: shown when the state is true ("" otherwise)
  const char* OffText;      // shown when it is false
};

class ScreenTypeList {
 public:
  static constexpr int Count = 18;

  // The entry at position index, nullptr outside 0 to 17.
  static const ScreenType* At(int index);
  // The type code of position index (0 outside the list).
  static int16_t CaseChange(int16_t InCase);
  // The listing text of position index ("" outside the list).
  static std::string CasePrint(int16_t InCase);

  // What kind of value a type code takes in the editor and the test display.
  static bool IsNumeric(int16_t code);   // 1, 5, 6, 13 to 16
  static bool IsTwoState(int16_t code);  // 2 to 4, 7 to 12, 17
  // The numeric types' test-value limits.
  static double MaxValue(int16_t code);
};

}  // namespace qmx
