/*
 * Registers a factory under each of seven module form names; each call wraps the form it is given
 * in a new WorkAreaWindow.
 */
#include "modules/expansion/ui/ExpansionViews.h"

#include "base/ui/ViewRegistry.h"
#include "modules/expansion/ui/WorkAreaWindow.h"

namespace qmx::ui {

void ExpansionViews::Register() {
  for (const char* form : {"frmObjQMX750", "frmObjQMX21", "frmObjQMX22", "frmObjQMX725",
                           "frmObjQMX41", "frmObjQMX745", "frmObjQMX10to10"})
    ViewRegistry::RegisterFormWindow(form, [](Form& f) { return new WorkAreaWindow(f); });
}

}  // namespace qmx::ui
