// The find dialog: searches the logic code of the whole project, lists every
// hit and takes the user to a hit on a double-click; in its replace mode it
// replaces a text everywhere at once. It knows no code itself: every module
// window of the project answers Find and Repl with its hits, and the window
// named in a hit shows it (FindNodeShow).
#pragma once

#include <string>

#include "project/ModuleWindow.h"
#include "project/clsFindNode.h"
#include "base/forms/Form.h"

namespace qmx {

class ModuleCollection;

class frmFind : public Form {
 public:
  explicit frmFind(ModuleCollection& colIcons);

  Control& Label1;
  Control& txtFind;
  Control& Label5;
  Control& txtReplace;
  Control& cmdFind;
  Control& cmdReplace;
  Control& Exit;
  Control& FindList;

  // The hits of the last Find or Replace All, in the order the windows
  // appended them; row i of FindList shows hit i.
  FindCollection FindCollecion;

  // The Edit menu's Find and ReplaceAll: switch the mode and show the
  // dialog modeless; the list and the texts stay.
  void FindMode();
  void ReplaceMode();

  void cmdFind_Click();
  void cmdReplace_Click();
  void FindList_DblClick();
  // Enter (13) runs Find and is swallowed (KeyAscii becomes 0).
  void txtFind_KeyPress(int& KeyAscii);
  // Closes the dialog and drops the list and the hits.
  void Exit_Click();
  void Form_Resize();
  // Called by the bubble, transition and Always editors; does nothing.
  void reset() {}

  // Blocks Replace All (a make is running); Find stays available.
  void SetReplaceAllowed(bool allowed);

 private:
  void fillList();
  bool windowInProject(const ModuleWindow* window) const;

  ModuleCollection& colIcons_;
  bool replaceAllowed_ = true;
};

}  // namespace qmx
