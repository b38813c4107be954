// The window of a graphical screen's script editor: the generic window of
// its form, which also comes to the front and takes the focus whenever the
// editor is asked to (a second opening of the same screen, the make's name
// check). Its two code boxes ("txtmessage", "Script") are shown with the
// code editor's widget.
#pragma once

#include "modules/textdisplays/ui/ScreenEditorWindow.h"

namespace qmx {
class frmQMX64Setup;
}  // namespace qmx

namespace qmx::ui {

class frmQMX64SetupView : public ScreenEditorWindow {
  Q_OBJECT
 public:
  explicit frmQMX64SetupView(frmQMX64Setup& editor, QWidget* parent = nullptr);

  // Registers the editor's window and its code box widgets.
  static void Register();
};

}  // namespace qmx::ui
