// What the output group and transfer function dialogs need of the window
// that owns the record they edit (the master window or the mixed I/O
// module's window): a refresh of its channel buttons after a commit and
// while names are typed, and its module type.
#pragma once

#include "project/ModuleKind.h"

namespace qmx {

class OutputDialogOwner {
 public:
  virtual ~OutputDialogOwner() = default;
  // Rebuilds the owner's channel button captions from its records.
  virtual void Update_Captions() = 0;
  // The owner's module kind (ModuleKind::Master for the master window).
  virtual ModuleKind OwnerModule() const = 0;
};

}  // namespace qmx
