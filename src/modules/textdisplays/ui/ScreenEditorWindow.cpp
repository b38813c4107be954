#include "modules/textdisplays/ui/ScreenEditorWindow.h"

#include "modules/textdisplays/ui/FormWatch.h"
#include "modules/textdisplays/frmScreenSetup.h"

namespace qmx::ui {

ScreenEditorWindow::ScreenEditorWindow(frmScreenSetup& editor, QWidget* parent)
    : FormWindow(editor, parent), editor_(&editor), served_(editor.FrontRequests()) {
  subscription_ = editor.Subscribe([this] { followRequests(); });
  WhenFormGoes(this, editor_, [this] { editor_ = nullptr; });
}

ScreenEditorWindow::~ScreenEditorWindow() {
  if (editor_) editor_->Unsubscribe(subscription_);
}

void ScreenEditorWindow::followRequests() {
  if (!editor_ || editor_->FrontRequests() == served_) return;
  served_ = editor_->FrontRequests();
  if (!isVisible()) return;
  raise();
  activateWindow();
}

}  // namespace qmx::ui
