// What the input dialogs need of the window that owns the edited record (the
// master, the mixed I/O module, a 40-input module): its kind and a refresh of
// its channel buttons after a commit.
#pragma once

#include "project/ModuleKind.h"

namespace qmx {

class InputOwner {
 public:
  virtual ~InputOwner() = default;
  // The owner's module kind (master, mixed I/O, a 40-input module).
  virtual ModuleKind OwnerModule() const = 0;
  // Re-captions the owner's channel buttons from its records.
  virtual void Update_Captions() = 0;
};

}  // namespace qmx
