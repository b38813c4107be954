/*
 * Keeps the screen editor forms a window owns, at most one open per screen record, found through
 * the record's FormPointer. Open reuses an editor that is still open or goes through Create, which
 * links editor, record and label both ways. Closed editors stay in the set until Prune erases
 * them, which Create and CloseAll call, so an editor object outlives its own closing until the
 * window's next such call.
 */
#include "modules/textdisplays/ScreenEditors.h"

#include <algorithm>

#include "modules/textdisplays/clsScreen.h"

namespace qmx {

ScreenEditors::~ScreenEditors() {
  // The records outlive this set only in the owner's destruction order;
  // an editor detaches itself from its record when it goes.
  editors_.clear();
}

frmScreenSetup& ScreenEditors::Create(clsScreen& record, Control* label) {
  // Closed editors are dropped before a new one joins, so they do not pile up.
  Prune();
  auto editor = frmScreenSetup::ForKind(record.Family().Kind);
  editor->ClassPointer = &record;
  editor->LabelPointer = label;
  record.FormPointer = editor.get();
  editors_.push_back(std::move(editor));
  return *editors_.back();
}

frmScreenSetup& ScreenEditors::Open(clsScreen& record, Control* label) {
  // A FormPointer naming a closed editor does not count; a new editor is made and the old one
  // waits for the next Prune.
  if (frmScreenSetup* open = record.FormPointer; open && !open->IsClosed()) {
    open->BringToFront();
    return *open;
  }
  frmScreenSetup& editor = Create(record, label);
  editor.Show(false);
  return editor;
}

void ScreenEditors::CloseAll() {
  for (auto& e : editors_)
    if (!e->IsClosed()) e->Unload(1);
  Prune();
}

void ScreenEditors::Prune() {
  editors_.erase(std::remove_if(editors_.begin(), editors_.end(),
                                [](const auto& e) { return e->IsClosed(); }),
                 editors_.end());
}

std::vector<frmScreenSetup*> ScreenEditors::OpenEditors() const {
  std::vector<frmScreenSetup*> out;
  for (const auto& e : editors_)
    if (!e->IsClosed()) out.push_back(e.get());
  return out;
}

}  // namespace qmx
