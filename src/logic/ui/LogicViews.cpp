#include "logic/ui/LogicViews.h"

#include <QGuiApplication>
#include <QScreen>

#include "logic/frmBubble.h"
#include "logic/ScreenSize.h"
#include "logic/frmObjLogicSeq.h"
#include "logic/ui/AlwaysCodeWidget.h"
#include "logic/ui/CodeBoxControlWidget.h"
#include "logic/ui/frmObjLogicSeqView.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

void LogicViews::Register() {
  // The logic windows open at two thirds of the screen they show on.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize size = screen->size();
    if (size.width() > 0 && size.height() > 0) {
      ScreenSize::WidthTwips = size.width() * 15;
      ScreenSize::HeightTwips = size.height() * 15;
    }
  }
  ViewRegistry::RegisterFormWindow("frmObjLogicSeq", [](Form& form) -> QWidget* {
    auto* seq = dynamic_cast<frmObjLogicSeq*>(&form);
    return seq ? new frmObjLogicSeqView(*seq) : nullptr;
  });
  for (const char* name : {"EntryCode", "BubbleCode"}) {
    ViewRegistry::RegisterControlWidget("frmBubble", name, [](Control& c, QWidget* parent) -> QWidget* {
      auto* editor = dynamic_cast<frmBubble*>(c.Owner());
      if (!editor) return nullptr;
      auto box = c.Name() == "EntryCode" ? editor->EntryCodeBox : editor->BubbleCodeBox;
      // The widget may outlive the editor object: it shares the code box
      // and stops sending focus events when the editor goes.
      return CodeBoxControlWidget::ForEditor(box, c, parent, editor->OnDestroy);
    });
  }
  ViewRegistry::RegisterControlWidget("frmObjAlwaysBubble", "txtAlways",
                                      [](Control& c, QWidget* parent) -> QWidget* {
                                        return new AlwaysCodeWidget(c, parent);
                                      });
}

}  // namespace qmx::ui
