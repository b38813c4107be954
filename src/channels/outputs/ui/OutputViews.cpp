/*
 * Registers the widget factory that gives the transfer function dialog's CWGraph1 control its
 * graph.
 */
#include "channels/outputs/ui/OutputViews.h"

#include "channels/outputs/frmQMX_IOFx.h"
#include "channels/outputs/ui/TransferGraphWidget.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

void OutputViews::Register() {
  ViewRegistry::RegisterControlWidget(
      "frmQMX_IOFx", "CWGraph1", [](Control& control, QWidget* parent) -> QWidget* {
        // Any other owner yields null, so no widget is built.
        auto* form = dynamic_cast<frmQMX_IOFx*>(control.Owner());
        if (!form) return nullptr;
        return new TransferGraphWidget(*form, parent);
      });
}

}  // namespace qmx::ui
