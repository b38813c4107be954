#include "modules/graphicdisplays/ui/frmQMX64SetupView.h"

#include <QPointer>

#include "base/forms/Control.h"
#include "base/ui/ViewRegistry.h"
#include "logic/ui/CodeBoxControlWidget.h"
#include "modules/graphicdisplays/frmQMX64Setup.h"
#include "modules/textdisplays/ui/FormWatch.h"

namespace qmx::ui {

frmQMX64SetupView::frmQMX64SetupView(frmQMX64Setup& editor, QWidget* parent)
    : FormWindow(editor, parent), editor_(&editor), served_(editor.FrontRequests()) {
  subscription_ = editor.Subscribe([this] { followRequests(); });
  WhenFormGoes(this, editor_, [this] { editor_ = nullptr; });
}

frmQMX64SetupView::~frmQMX64SetupView() {
  if (editor_) editor_->Unsubscribe(subscription_);
}

void frmQMX64SetupView::followRequests() {
  if (!editor_ || editor_->FrontRequests() == served_) return;
  served_ = editor_->FrontRequests();
  if (!isVisible()) return;
  raise();
  activateWindow();
}

void frmQMX64SetupView::Register() {
  ViewRegistry::RegisterFormWindow("frmQMX64Setup", [](Form& form) -> QWidget* {
    auto* editor = dynamic_cast<frmQMX64Setup*>(&form);
    return editor ? new frmQMX64SetupView(*editor) : nullptr;
  });
  for (const char* name : {"txtmessage", "Script"}) {
    ViewRegistry::RegisterControlWidget("frmQMX64Setup", name, [](Control& c, QWidget* parent) -> QWidget* {
      auto* editor = dynamic_cast<frmQMX64Setup*>(c.Owner());
      if (!editor) return nullptr;
      auto box = c.Name() == "txtmessage" ? editor->EditBox : editor->DisplayBox;
      auto* w = new CodeBoxControlWidget(box, c, parent);
      // The widget may outlive the editor object: it shares the code box
      // and stops sending focus events when the editor goes.
      QPointer<CodeBoxControlWidget> guard(w);
      auto previous = editor->OnDestroy;
      editor->OnDestroy = [previous, guard] {
        if (previous) previous();
        if (guard) guard->Release();
      };
      return w;
    });
  }
}

}  // namespace qmx::ui
