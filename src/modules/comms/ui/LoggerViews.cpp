/*
 * Registers the widget for the message editor's CmbMessage control. The factory returns null when
 * the control's owner is not a frmQMX_MessageEdit, because the widget needs the editor.
 */
#include "modules/comms/ui/LoggerViews.h"

#include "base/forms/Control.h"
#include "base/ui/ViewRegistry.h"
#include "modules/comms/frmQMX_MessageEdit.h"
#include "modules/comms/ui/LoggerMessageListWidget.h"

namespace qmx::ui {

void LoggerViews::Register() {
  ViewRegistry::RegisterControlWidget(
      "frmQMX_MessageEdit", "CmbMessage", [](Control& control, QWidget* parent) -> QWidget* {
        auto* editor = dynamic_cast<frmQMX_MessageEdit*>(control.Owner());
        if (!editor) return nullptr;
        return new LoggerMessageListWidget(control, *editor, parent);
      });
}

}  // namespace qmx::ui
