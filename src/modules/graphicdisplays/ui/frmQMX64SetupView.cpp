#include "modules/graphicdisplays/ui/frmQMX64SetupView.h"

#include "base/forms/Control.h"
#include "base/ui/ViewRegistry.h"
#include "logic/ui/CodeBoxControlWidget.h"
#include "modules/graphicdisplays/frmQMX64Setup.h"

namespace qmx::ui {

frmQMX64SetupView::frmQMX64SetupView(frmQMX64Setup& editor, QWidget* parent)
    : ScreenEditorWindow(editor, [e = &editor] { return e->FrontRequests(); }, parent) {}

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
      // The widget may outlive the editor object: it shares the code box
      // and stops sending focus events when the editor goes.
      auto* w = CodeBoxControlWidget::ForEditor(box, c, parent, editor->OnDestroy);
      // The display box shows the script as the editor writes it (what is
      // typed into it is written over at once): Tab and Shift+Tab pass on
      // from it, as from a read-only box, rather than indent.
      if (c.Name() == "Script") w->setTabChangesFocus(true);
      return w;
    });
  }
}

}  // namespace qmx::ui
