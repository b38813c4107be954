// The screen editors a window has opened: at most one a screen, each bound
// to its screen record (the record's FormPointer names it while it is open)
// and to the caption label of the screen's icon. Closed editors are
// discarded at the window's next call, never while one of their own
// handlers runs.
#pragma once

#include <memory>
#include <vector>

#include "modules/textdisplays/frmScreenSetup.h"

namespace qmx {

class Control;
class clsScreen;

class ScreenEditors {
 public:
  ScreenEditors() = default;
  ~ScreenEditors();
  ScreenEditors(const ScreenEditors&) = delete;
  ScreenEditors& operator=(const ScreenEditors&) = delete;

  // A new editor of the record's display kind for record, not yet shown:
  // its ClassPointer is record, the record's FormPointer the editor, its
  // LabelPointer label. The opener may set captions before showing it.
  frmScreenSetup& Create(clsScreen& record, Control* label);
  // Opens the record's editor as a double click on its icon does: an open
  // one is brought to the front, else a new one is made and shown.
  frmScreenSetup& Open(clsScreen& record, Control* label);
  // Closes every open editor.
  void CloseAll();
  // Discards the editors that have been closed.
  void Prune();
  // The open editors.
  std::vector<frmScreenSetup*> OpenEditors() const;

 private:
  std::vector<std::unique_ptr<frmScreenSetup>> editors_;
};

}  // namespace qmx
