// The kinds of module window a project can hold, with what the project
// needs to know of each kind (section names, key rules, type word, icon).
// Decisions about kinds compare these values, never type words. The window
// objects themselves are made by the module factory of the project window.
#pragma once

#include <string>

#include "base/ProjectType.h"

namespace qmx {

enum class ModuleKind {
  Master,            // frmObjQMX10
  Always,            // frmObjAlwaysBubble
  LogicSeq,          // frmObjLogicSeq
  QMX60,             // frmObjQMX60
  QMX65,             // frmObjQMX65
  QMX66,             // frmObjQMX66 (Virtual Display)
  QMX99,             // frmObjQMX99 (application simulator)
  QMX70,             // frmObjQMX70 (data logger)
  QMX80,             // frmObjQMX80 (J1939)
  RS232,             // frmObjNMEA
  QMX61,             // frmObjQMX61
  QMX62,             // frmObjQMX62
  GraphicalDisplay,  // frmObjQMX64
  DeviceNet,         // frmObjQMX90
  Link,              // frmObjQMX10to10
  QMX721,            // frmObjQMX21
  QMX722,            // frmObjQMX22
  QMX725,            // frmObjQMX725
  QMX741,            // frmObjQMX41
  QMX745,            // frmObjQMX745
  QMX750,            // frmObjQMX750
};

constexpr int kModuleKindCount = 21;

struct ModuleKindInfo {
  ModuleKind Kind;
  const char* ClassName;   // the window class ("frmObjQMX60")
  const char* TypeWord;    // MyType
  const char* Section;     // written after "Begin " and "End " ("QMX-60")
  const char* OldSection;  // an older name also read ("QMX-10"), or ""
  // Key when read from a file; "" for "L" and the window counter. The J1939
  // module's key depends on the project type (see KeyForFile).
  const char* FixedKey;
  // One window object kept for the whole run (a file section of the kind
  // always goes to it).
  bool Single;
  // The window's own Tag after Init ("" when Init sets none). The J1939
  // module's depends on the project type (see InitTag).
  const char* Tag;
  // MyName that Init gives ("" when it gives none).
  const char* InitName;
  // The hidden picture control whose picture the icon shows.
  const char* Picture;
  // Fixed caption under the icon, "" for the window's MyName.
  const char* IconCaption;
  // Whether the loader points the window's DescPointer at its icon label.
  bool LoaderSetsDescPointer;
  // How messages name a module of the kind: "QMX750 module", "data logger".
  const char* Noun;
};

// The kind's row.
const ModuleKindInfo& KindInfo(ModuleKind kind);
// The kind whose section a line opens (the line already trimmed of blanks:
// "Begin QMX-60"), or nullptr.
const ModuleKindInfo* KindOfSectionLine(const std::string& trimmedLine);
// The kind whose MyType is typeWord, or nullptr.
const ModuleKindInfo* KindOfType(const std::string& typeWord);

// The key of a window of this kind read from a file: its fixed key, the
// J1939 module's "J1939" (type 710) or "QMX80", or "" for a counter key.
std::string KeyForFile(const ModuleKindInfo& info, ProjectType type);
// The own Tag a window of this kind takes in Init.
std::string InitTag(const ModuleKindInfo& info, ProjectType type);

}  // namespace qmx
