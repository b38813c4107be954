/*
 * Registers a scrolling window for the frmObjNMEA form, opened at the form's own size with its
 * work area in WorkAreaScroll.
 */
#include "modules/comms/ui/Rs232Window.h"

#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

Rs232Window::Rs232Window(Form& form, QWidget* parent)
    : ScrollFormWindow(form, {"WorkAreaScroll", /*OpenAtFormSize=*/true, /*FollowDesignSize=*/false},
                       parent) {}

void Rs232Window::Register() {
  ViewRegistry::RegisterFormWindow("frmObjNMEA", [](Form& f) { return new Rs232Window(f); });
}

}  // namespace qmx::ui
