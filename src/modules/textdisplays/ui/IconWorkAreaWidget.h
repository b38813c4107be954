// The work area of the screen icon workspace ("WorkArea" of a window that
// holds a ScreenIconWorkspace): draws the icons (IconObj(n), their picture
// from the ViewRegistry) with their name labels (IconLbl(n)) from the
// window's controls, and forwards the user's mouse actions to the window's
// handlers with positions in twips: IconObj_MouseDown, _MouseMove, _MouseUp
// and _DblClick with the position inside the icon, WorkArea_MouseUp
// elsewhere.
//
// Registered as the "WorkArea" control widget of a form rendered by the
// generic FormView (Register), it is also the container of the window's
// settings strip: controls whose Container is "WorkArea" lie on it and
// scroll with it. Icons may lie over the strip: they and their labels are
// drawn on a layer above every child widget ("IconLayer"), which covers
// only the icons and labels, so the strip's boxes take the clicks
// everywhere else.
#pragma once

#include <QWidget>
#include <string>

#include "base/ui/ControlWidget.h"

namespace qmx {
class Form;
}

namespace qmx::ui {

class IconWorkAreaWidget : public QWidget, public ControlWidget {
  Q_OBJECT
 public:
  explicit IconWorkAreaWidget(Form& window, QWidget* parent = nullptr);
  ~IconWorkAreaWidget() override;

  // Registers the widget for the "WorkArea" control of the form of that name.
  static void Register(const std::string& formName);

  // Copies the size from the window's "WorkArea"; repaints.
  virtual void Refresh();
  void Refresh(Control& control) override;
  QWidget* Content() override { return this; }
  // Forgets the window (it is being destroyed).
  void Detach();
  Form* window() const { return window_; }
  // The shown icon under a point (pixels), -1 for none; the icon drawn last wins.
  int IconAt(const QPoint& point) const;
  // An icon's place and size in pixels.
  QRect IconRect(int index) const;
  // A label's place and size in pixels.
  QRect LabelRect(int index) const;
  // Where a label's caption is drawn, in pixels (empty for no caption).
  QRect LabelTextRect(int index) const;
  // The layer the icons and labels are drawn on.
  QWidget* IconLayer() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void childEvent(QChildEvent* event) override;

 private:
  class Layer;
  friend class Layer;
  void iconEvent(const char* event, int index, int buttons, const QPointF& pos);
  // The layer covers the work area, lies above every child, and takes the
  // mouse only over the icons and labels.
  void placeLayer();

  Form* window_;
  int pressedIcon_ = -1;
  Layer* layer_ = nullptr;
};

}  // namespace qmx::ui
