// Project-wide values that records, dialogs and the make read while a project
// is open: the project type and the make's call state. The project window
// owns and sets them; everything else only reads them, so that channel
// records and their dialogs need no project window to be tested.
#pragma once

#include <string>

namespace qmx {

struct ProjectState {
  // Project type: 0 for type 10, 7 for 707, 101 for 710.
  int qmx = 101;
  // Variant of the module whose channels are being handled: 10 for the
  // master, 50 for the mixed I/O module.
  int MType = 10;
  // -1 when the project holds a J1939 module (set during a make).
  int j1939inproject = 0;
  // 1 for the master's first compile pass, 2 for its second.
  int qmx10callnumber = 0;
  // Kind of graphical display in the project.
  int DisplayType = 0;
  // The project file's path without its extension, set by the make; the
  // progress window and the listings derive their file names from it.
  std::string BaseFile;
};

ProjectState& projectState();

}  // namespace qmx
