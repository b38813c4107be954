/*
 * Holds one row per ModuleKind, in the enum's order, so KindInfo can index the table by the enum
 * value. The section-line and type-word look-ups scan the rows from the top and return the first
 * row that matches exactly. KeyForFile and InitTag return a row's fields as they stand, except for
 * the QMX80 row, whose key and Tag depend on the project type.
 */
#include "project/ModuleKind.h"

namespace qmx {

namespace {

// clang-format off
const ModuleKindInfo kKinds[kModuleKindCount] = {
  // kind, class, MyType, section, older section, fixed key, single, Tag, Init name, picture, icon caption, DescPointer, noun
  {ModuleKind::Master, "frmObjQMX10", "QMX710", "QMX-710", "QMX-10", "QMX710", true, "", "", "imgQMX710", "Master", false, "master module"},
  {ModuleKind::Always, "frmObjAlwaysBubble", "Always", "Always", "", "Always", true, "", "", "imgAlways", "Always", false, "Always code"},
  {ModuleKind::LogicSeq, "frmObjLogicSeq", "Logic", "LogicSeq", "", "", false, "", "", "imgBubble", "", true, "logic sequence"},
  {ModuleKind::QMX60, "frmObjQMX60", "QMX60", "QMX-60", "", "QMX60", true, "QMX60", "", "imgQMX60", "QMX60", false, "QMX 60 display"},
  {ModuleKind::QMX65, "frmObjQMX65", "QMX65", "QMX-65", "", "QMX65", true, "QMX65", "", "imgQMX65", "QMX65", false, "QMX 65 display"},
  {ModuleKind::QMX66, "frmObjQMX66", "QMX66", "QMX-66", "", "QMX66", true, "QMX66", "", "imgQMX66", "Virtual Display", false, "Virtual Display"},
  {ModuleKind::QMX99, "frmObjQMX99", "QMX99", "QMX-99", "", "QMX99", true, "QMX99", "", "imgQMX99", "Application Simulator", false, "application simulator"},
  {ModuleKind::QMX70, "frmObjQMX70", "QMX70", "QMX-70", "", "QMX70", true, "QMX70", "", "imgQMX70", "", true, "data logger"},
  {ModuleKind::QMX80, "frmObjQMX80", "QMX80", "QMX-80", "", "QMX80", true, "QMX80", "", "imgQMX80", "QMX80", false, "J1939 module"},
  {ModuleKind::RS232, "frmObjNMEA", "RS232", "RS232", "", "RS232", false, "Count", "RS232", "imgNMEA", "", false, "RS232 input"},
  {ModuleKind::QMX61, "frmObjQMX61", "QMX61", "QMX-61", "", "", false, "Count", "QMX61", "imgqmx61", "", true, "QMX61 module"},
  {ModuleKind::QMX62, "frmObjQMX62", "QMX62", "QMX-62", "", "", false, "Count", "QMX62", "imgQMX62", "", true, "QMX62 module"},
  {ModuleKind::GraphicalDisplay, "frmObjQMX64", "GraphicalDisplay", "GraphicalDisplay", "", "", false, "Count", "GraphicalDisplay", "imgQMX64", "", true, "graphical display module"},
  {ModuleKind::DeviceNet, "frmObjQMX90", "DeviceNet", "DeviceNet", "", "", false, "Count", "", "imgqmx90", "", true, "DeviceNet module"},
  {ModuleKind::Link, "frmObjQMX10to10", "QMX to QMX", "QMX-710 to 710", "QMX-10 to 10", "", false, "Count", "", "imgQMX10to10", "", true, "master-to-master link module"},
  {ModuleKind::QMX721, "frmObjQMX21", "QMX721", "QMX-21", "", "", false, "Count", "", "imgQMX721", "", true, "QMX721 module"},
  {ModuleKind::QMX722, "frmObjQMX22", "QMX722", "QMX-722", "", "", false, "Count", "", "imgQMX722", "", true, "QMX722 module"},
  {ModuleKind::QMX725, "frmObjQMX725", "QMX725", "QMX-725", "", "", false, "Count", "", "imgQMX725", "", true, "QMX725 module"},
  {ModuleKind::QMX741, "frmObjQMX41", "QMX741", "QMX-741", "", "", false, "Count", "", "imgQMX741", "", true, "QMX741 module"},
  {ModuleKind::QMX745, "frmObjQMX745", "QMX745", "QMX-745", "", "", false, "Count", "", "imgQMX745", "", true, "QMX745 module"},
  {ModuleKind::QMX750, "frmObjQMX750", "QMX50", "QMX-750", "", "", false, "Count", "", "imgQMX750", "", true, "QMX750 module"},
};
// clang-format on

}  // namespace

// The enum value is the row index: ModuleKind::QMX60, the fourth enumerator (3), reads the row
// whose Section is "QMX-60".
const ModuleKindInfo& KindInfo(ModuleKind kind) { return kKinds[static_cast<int>(kind)]; }

const ModuleKindInfo* KindOfSectionLine(const std::string& trimmedLine) {
  // The line must be longer than "Begin " and start with it exactly, in this letter case; a bare
  // "Begin " gives nullptr.
  if (trimmedLine.size() <= 6 || trimmedLine.compare(0, 6, "Begin ") != 0) return nullptr;
  const std::string name = trimmedLine.substr(6);
  // An empty older section is skipped by testing its first character. "Begin QMX-10" finds the
  // master through its older section, and "Begin QMX-10 to 10" finds the link module. Matching is
  // exact and case-sensitive.
  for (const auto& k : kKinds)
    if (name == k.Section || (*k.OldSection && name == k.OldSection)) return &k;
  return nullptr;
}

const ModuleKindInfo* KindOfType(const std::string& typeWord) {
  // Exact, case-sensitive match; for example the QMX750 row answers to "QMX50", not "QMX750".
  for (const auto& k : kKinds)
    if (typeWord == k.TypeWord) return &k;
  return nullptr;
}

std::string KeyForFile(const ModuleKindInfo& info, ProjectType type) {
  // A type-710 project keys this module "J1939"; every other type keys it "QMX80".
  if (info.Kind == ModuleKind::QMX80) return type == ProjectType::Qmx710 ? "J1939" : "QMX80";
  // Kinds keyed by a counter have "" here, as for the logic sequence and the QMX61 rows.
  return info.FixedKey;
}

std::string InitTag(const ModuleKindInfo& info, ProjectType type) {
  if (info.Kind == ModuleKind::QMX80) return type == ProjectType::Qmx710 ? "J1939" : "QMX80";
  // Most network module rows give "Count". The master, Always and logic sequence rows give "".
  return info.Tag;
}

}  // namespace qmx
