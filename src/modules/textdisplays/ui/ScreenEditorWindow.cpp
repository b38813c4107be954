#include "modules/textdisplays/ui/ScreenEditorWindow.h"

#include "modules/textdisplays/ui/FormWatch.h"
#include "modules/textdisplays/frmScreenSetup.h"

namespace qmx::ui {

ScreenEditorWindow::ScreenEditorWindow(frmScreenSetup& editor, QWidget* parent)
    : ScreenEditorWindow(editor, [e = &editor] { return e->FrontRequests(); }, parent) {}

ScreenEditorWindow::ScreenEditorWindow(Form& editor, std::function<int()> frontRequests,
                                       QWidget* parent)
    : FormWindow(editor, parent),
      editor_(&editor),
      frontRequests_(std::move(frontRequests)),
      served_(frontRequests_()) {
  subscription_ = editor.Subscribe([this] { followRequests(); });
  WhenFormGoes(this, editor_, [this] { editor_ = nullptr; });
}

ScreenEditorWindow::~ScreenEditorWindow() {
  if (editor_) editor_->Unsubscribe(subscription_);
}

void ScreenEditorWindow::followRequests() {
  // The count is read only while the editor is there.
  if (!editor_ || frontRequests_() == served_) return;
  served_ = frontRequests_();
  if (!isVisible()) return;
  raise();
  activateWindow();
}

}  // namespace qmx::ui
