/*
 * Maps a variable's stored type position to the row of kTypes that describes it, and classifies
 * type codes by the kind of test value they take. Each lookup by position goes through At, so a
 * position outside 0 to 17 yields a null entry and the callers fall back to code 0 or an empty
 * text.
 */
#include "modules/textdisplays/ScreenTypeList.h"

namespace qmx {

namespace {

// clang-format off
const ScreenType kTypes[ScreenTypeList::Count] = {
    {"None", 0, "None", "", ""},
    {"0 to 100%", 1, "0 to 100%", "", ""},
    {"5 Digit Uint", 5, "4 Digit Uint", "", ""},
    {"Supply V", 6, "Supply V", "", ""},
    {"T, F", 2, "T , F", "T", "F"},
    {"On, Off", 3, "On, Off", "On", "Off"},
    {"True, False", 4, "True, False", "True", "False"},
    {"Up (t), Down", 7, "Up, Down", "Up", "Down"},
    {"Fwd (t), Rev", 8, "FWD, REV", "Fwd", "Rev"},
    {"Left (t), Right", 9, "Left, Right", "Left", "Right"},
    {"Remote (t), Ground", 10, "Remote, Ground", "Remote", "Ground"},
    {"Fwd/Rev (t), Stop", 11, "FWD/REV, Stop", "Fwd/Rev", "Stop"},
    {"Yes (t), No", 12, "Yes, No", "Yes", "No"},
    {"0.1", 13, "Decimal 0.1", "", ""},
    {"0.01 (s)", 14, "Decimal 0.01", "", ""},
    {"0.001", 15, "Decimal 0.001", "", ""},
    {"0.0001", 16, "Decimal 0.0001", "", ""},
    {"String", 17, "String", "STR$", "STR$"},
};
// clang-format on

}  // namespace

const ScreenType* ScreenTypeList::At(int index) {
  return index >= 0 && index < Count ? &kTypes[index] : nullptr;
}

// Position to compiled code: for example, position 2 gives code 5, and position 17 gives code 17.
int16_t ScreenTypeList::CaseChange(int16_t InCase) {
  const ScreenType* t = At(InCase);
  return t ? t->Code : 0;
}

std::string ScreenTypeList::CasePrint(int16_t InCase) {
  const ScreenType* t = At(InCase);
  return t ? t->ListingText : "";
}

// Code 0 is neither numeric nor two-state, so a "None" variable takes no test value in either
// form.
bool ScreenTypeList::IsNumeric(int16_t code) {
  return code == 1 || code == 5 || code == 6 || (code >= 13 && code <= 16);
}

bool ScreenTypeList::IsTwoState(int16_t code) {
  return (code >= 2 && code <= 4) || (code >= 7 && code <= 12) || code == 17;
}

// Only codes 1 and 6 have their own limits (100 and 30); every other code, including the
// non-numeric ones, reports 65535.
double ScreenTypeList::MaxValue(int16_t code) {
  if (code == 1) return 100;
  if (code == 6) return 30;
  return 65535;
}

}  // namespace qmx
