/*
 * Shows an editor form in the generic FormWindow and brings it to the front whenever the editor's
 * count of front requests changes. The count read at construction counts as already served, and
 * each change notified through the editor's subscription is served once. Once the form is
 * destroyed, editor_ is null, so neither the count nor Unsubscribe touches it.
 */
#include "modules/textdisplays/ui/ScreenEditorWindow.h"

#include <QPlainTextEdit>

#include "base/ui/FormView.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "modules/textdisplays/ui/FormWatch.h"
#include "modules/textdisplays/ui/MessageLineFit.h"

namespace qmx::ui {

ScreenEditorWindow::ScreenEditorWindow(frmScreenSetup& editor, QWidget* parent)
    : ScreenEditorWindow(editor, [e = &editor] { return e->FrontRequests(); }, parent) {
  // The message box shows every line of the display at once.
  if (auto* box = qobject_cast<QPlainTextEdit*>(FormView::FindControl(this, "txtMessage")))
    new MessageLineFit(box, editor.Family().Lines, editor.Family().Width);
}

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
  // A request made while the window is hidden is still marked served, so showing the window later
  // does not raise it.
  if (!isVisible()) return;
  raise();
  activateWindow();
}

}  // namespace qmx::ui
