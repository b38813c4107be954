// The window of a screen editor (the text displays' screen editor and the
// graphical screen's script editor): the generic window of its form, which
// also comes to the front and takes the focus whenever the editor is asked
// to (a second opening of the same screen, the make's name check). A text
// display's editor fits its message box to the display's lines and columns
// (MessageLineFit).
#pragma once

#include <functional>

#include "base/ui/FormWindow.h"

namespace qmx {
class Form;
class frmScreenSetup;
}  // namespace qmx

namespace qmx::ui {

class ScreenEditorWindow : public FormWindow {
  Q_OBJECT
 public:
  explicit ScreenEditorWindow(frmScreenSetup& editor, QWidget* parent = nullptr);
  // The window of any editor form: frontRequests counts the editor's
  // requests to come to the front, each new one is served once.
  ScreenEditorWindow(Form& editor, std::function<int()> frontRequests, QWidget* parent = nullptr);
  ~ScreenEditorWindow() override;

 private:
  void followRequests();

  Form* editor_;
  std::function<int()> frontRequests_;
  int subscription_ = 0;
  int served_ = 0;
};

}  // namespace qmx::ui
