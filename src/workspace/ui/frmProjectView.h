// The main window: the project window's menus (built from its menu item
// controls) over its work area (WorkAreaView), the title from its caption.
#pragma once

#include <QMainWindow>

namespace qmx {
class frmProject;
}

namespace qmx::ui {

class FormView;

class frmProjectView : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmProjectView(frmProject& project, QWidget* parent = nullptr);
  ~frmProjectView() override;

  FormView* View() const { return view_; }

  // Makes the platform create this window for the form "frmProject".
  static void Register();

 private:
  void applyFormState();

  frmProject* project_;
  FormView* view_;
  int subscription_ = 0;
};

}  // namespace qmx::ui
