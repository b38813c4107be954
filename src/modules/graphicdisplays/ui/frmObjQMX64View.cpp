/*
 * Registers, in order, the QMX64 window's icon work area, the picture imgScreen60 under its own
 * name, and the view of the script editor.
 */
#include "modules/graphicdisplays/ui/frmObjQMX64View.h"

#include "base/ui/ViewRegistry.h"
#include "modules/graphicdisplays/ui/frmQMX64SetupView.h"
#include "modules/textdisplays/ui/IconWorkAreaWidget.h"
#include "modules/textdisplays/ui/ScreenPictures.h"

namespace qmx::ui {

void frmObjQMX64View::Register() {
  IconWorkAreaWidget::Register("frmObjQMX64");
  ViewRegistry::RegisterPicture("imgScreen60", ScreenPictures::Picture("imgScreen60"));
  frmQMX64SetupView::Register();
}

}  // namespace qmx::ui
