// One hit of a find or replace: where the text was found and the row that
// the find dialog lists for it. The module window that found it fills every
// field; the dialog reads only Line and ObjForm and hands the whole record
// back to ObjForm's FindNodeShow when the user opens the hit.
#pragma once

#include <cstdint>
#include <string>

namespace qmx {

class ModuleWindow;

class clsFindNode {
 public:
  // The row shown in the result list.
  std::string Line;
  // 1-based position of the hit in the text that was searched (a bubble's
  // entry or repeat code, a transition condition, the Always code).
  int32_t Start = 0;
  // Length of the hit: of the find text, or of the replacement after a
  // replace.
  int32_t Length = 0;
  // The window that shows the hit. Not owned: the dialog checks that the
  // window is still in the project before it uses it.
  ModuleWindow* ObjForm = nullptr;
  // What holds the hit: 100 a bubble, 101 a transition, 0 not set (Always).
  int32_t ObjType = 0;
  // Where in it: 90 entry code, 80 repeat code, 85 condition A, 86
  // condition B, 0 not set.
  int32_t Location = 0;
  // The bubble or transition record that holds the hit (the window's own
  // record type); nullptr for the Always window.
  void* SubObj = nullptr;
};

}  // namespace qmx
