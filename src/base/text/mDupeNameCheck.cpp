/*
 * Holds two process-wide name lists, the declared names and the reserved words, each in
 * registration order with a case-insensitive index to its first entry. Until Init_Dupe_Check runs,
 * the keyword list is empty; that call empties both lists and loads the fixed word table.
 * Check_Dupe_Name and Check_Dupe_Var look a name up in both lists and register it when neither
 * holds it, and only Check_Dupe_Name shows a message. Is_Reserved_Word reads the fixed table, not
 * the lists.
 */
#include "base/text/mDupeNameCheck.h"

#include <string_view>
#include <unordered_map>

#include "base/forms/Platform.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

constexpr std::string_view kReservedWords[] = {
    "If", "Then", "Else", "ElseIf", "End", "K9", "K8", "K7", "K6", "K5", "K4", "K3", "K2", "K1",
    "K0", "KNOKEY", "KEND", "KCLEAR", "KF4", "KF3", "KF2", "KF1", "KHOME", "KDOWN", "KUP",
    "KENTER", "KRIGHT", "KLEFT", "EEREAD", "EEWRITE", "OFF", "ON", "FALSE", "TRUE", "ALWAYSCODE",
    "DIGBITS", "SUPPLY", "AI1BITS0", "AI2BITS0", "AI3BITS0", "UAI1BITS0", "UAI2BITS0",
    "UAI3BITS0", "OUT1BITS0", "OUT2BITS0", "OUT3BITS0", "LEFTBIT", "RIGHTBIT", "MATHTEMP",
    "MATHTEMP2", "BREG9", "BREG8", "BREG7", "BREG6", "BREG5", "BREG4", "BREG3", "BREG2", "BREG1",
    "BREG0", "IFTEST", "BITTEMP", "INIT", "WREG0", "WREG1", "WREG2", "WREG3", "WREG4", "WREG5",
    "WREG6", "WREG7", "WREG8", "WREG9", "EECOMMAND", "LONGREG0", "LONGREG1", "LONGREG2",
    "LONGREG3", "LONGREG4", "LONGREG5", "LONGREG6", "LONGREG7", "LONGREG8", "LONGREG9",
    "STATUSON", "STATUSOFF", "STATUSBLINK", "FAULTON", "FAULTOFF", "FAULTBLINK", "BACKLIGHTON",
    "MS", "S"};
// Keeps the table at the 93 words that Init_Dupe_Check's comment counts.
static_assert(std::size(kReservedWords) == 93);

// One list in registration order with a case-insensitive index of the first
// entry of each name, so a lookup gives the entry a linear search would.
struct NameList {
  std::vector<std::string> items;
  std::unordered_map<std::string, std::size_t, TextConv::NoCaseHash, TextConv::NoCaseEqual> first;

  void add(const std::string& name) {
    // emplace keeps an existing entry, so a name registered again in other letter case still finds
    // its first spelling, while items grows.
    first.emplace(name, items.size());
    items.push_back(name);
  }
  const std::string* find(const std::string& name) const {
    auto it = first.find(name);
    return it == first.end() ? nullptr : &items[it->second];
  }
  void clear() {
    items.clear();
    first.clear();
  }
};

NameList& declared() {
  static NameList list;
  return list;
}

NameList& keywords() {
  static NameList list;
  return list;
}

}  // namespace

void Init_Dupe_Check() {
  declared().clear();
  keywords().clear();
  for (std::string_view w : kReservedWords) Add_Keyword(std::string(w));
  Add_Name("noonewilleverhavethisvariable");
}

bool Check_Dupe_Name(const std::string& Name) {
  // Declared names are tested first, so a name in both lists is reported as a Name, in the
  // spelling it was first registered in.
  if (const std::string* hit = declared().find(Name)) {
    platform().MsgBox(*hit + " is a duplicate Name");
    return true;
  }
  if (const std::string* hit = keywords().find(Name)) {
    platform().MsgBox(*hit + " is a duplicate Keyword");
    return true;
  }
  // An empty Name is looked up but never registered.
  if (!Name.empty()) Add_Name(Name);
  return false;
}

bool Is_Dupe_Var(const std::string& Name) {
  return keywords().find(Name) != nullptr || declared().find(Name) != nullptr;
}

bool Is_Reserved_Word(std::string_view Name) {
  // Words added with Add_Keyword are not seen here, and no Init_Dupe_Check is needed.
  for (std::string_view w : kReservedWords)
    if (TextConv::EqualsNoCase(w, Name)) return true;
  return false;
}

bool Check_Dupe_Var(const std::string& Name) {
  if (Is_Dupe_Var(Name)) return true;
  if (!Name.empty()) Add_Name(Name);
  return false;
}

void Add_Name(const std::string& Name) { declared().add(Name); }

void Add_Keyword(const std::string& Name) { keywords().add(Name); }

const std::vector<std::string>& Dupe_Declared_Names() { return declared().items; }

const std::vector<std::string>& Dupe_Keywords() { return keywords().items; }

}  // namespace qmx
