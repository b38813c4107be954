// The window of a graphical screen's script editor: the generic window of
// its form, which also comes to the front and takes the focus whenever the
// editor is asked to (a second opening of the same screen, the make's name
// check). Its two code boxes ("txtmessage", "Script") are shown with the
// code editor's widget.
#pragma once

#include "base/ui/FormWindow.h"

namespace qmx {
class frmQMX64Setup;
}  // namespace qmx

namespace qmx::ui {

class frmQMX64SetupView : public FormWindow {
  Q_OBJECT
 public:
  explicit frmQMX64SetupView(frmQMX64Setup& editor, QWidget* parent = nullptr);
  ~frmQMX64SetupView() override;

  // Registers the editor's window and its code box widgets.
  static void Register();

 private:
  void followRequests();

  frmQMX64Setup* editor_;
  int subscription_ = 0;
  int served_ = 0;
};

}  // namespace qmx::ui
