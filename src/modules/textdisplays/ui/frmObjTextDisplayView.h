// The window of a text display module: the grey frame ("BorderPic") showing
// part of the large work area with its screen icons, and the scroll bars
// ("VScroll", "HScroll"). The frame, the bars and the work area's offset
// follow the module window's controls, which its resize and scroll
// handlers lay out; this view forwards the window's size and the bars'
// values. Every opening takes the module window's design size again. A
// generic form view kept out of sight serves the pop-up menus.
#pragma once

#include <QWidget>
#include <memory>

#include "base/ui/FormWindow.h"

class QScrollBar;

namespace qmx {
class Form;
class frmObjTextDisplay;
}  // namespace qmx

namespace qmx::ui {

class FormView;
class ScreenWorkAreaWidget;

class frmObjTextDisplayView : public QWidget, public FormSizedWindow {
  Q_OBJECT
 public:
  explicit frmObjTextDisplayView(frmObjTextDisplay& window, QWidget* parent = nullptr);
  ~frmObjTextDisplayView() override;

  ScreenWorkAreaWidget* WorkArea() const { return work_; }
  QScrollBar* VScroll() const { return vbar_; }
  QScrollBar* HScroll() const { return hbar_; }

  // Copies the caption, the frame's, the bars' and the work area's geometry.
  void Refresh();
  void TakeFormSize() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void detach();
  void barMoved(const char* name, int value);
  void reportSize();

  frmObjTextDisplay* window_;
  int subscription_ = 0;
  // Not a child of the window, so that the window's widgets are found by
  // their names alone.
  std::unique_ptr<FormView> menus_;
  QWidget* frame_;
  ScreenWorkAreaWidget* work_;
  QScrollBar* vbar_;
  QScrollBar* hbar_;
  bool applying_ = false;
};

}  // namespace qmx::ui
