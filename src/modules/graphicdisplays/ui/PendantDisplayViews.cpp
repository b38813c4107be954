/*
 * Registers the icon work area widget for the QMX61 and QMX62 window forms.
 */
#include "modules/graphicdisplays/ui/PendantDisplayViews.h"

#include "modules/textdisplays/ui/IconWorkAreaWidget.h"

namespace qmx::ui {

void PendantDisplayViews::Register() {
  for (const char* form : {"frmObjQMX61", "frmObjQMX62"}) IconWorkAreaWidget::Register(form);
}

}  // namespace qmx::ui
