// The project window's work area ("WorkArea"): draws the module icons, their
// captions and the logic groups' connector lines from the project window's
// controls, and forwards the user's mouse actions to the project window's
// handlers (IconObj_MouseDown/Move/Up, IconObj_Click, IconObj_DblClick,
// WorkArea_MouseDown, WorkArea_GotFocus) with positions in twips. It holds
// the access-word box "Password" out of sight; when the project window moves
// the focus there, typing on the work area goes into that box.
#pragma once

#include <QString>
#include <QWidget>
#include <map>
#include <string>

class QLineEdit;

namespace qmx {
class frmProject;
class Control;
}  // namespace qmx

namespace qmx::ui {

class WorkAreaWidget : public QWidget {
  Q_OBJECT
 public:
  explicit WorkAreaWidget(frmProject& project, QWidget* parent = nullptr);
  ~WorkAreaWidget() override;

  // Copies the model's size, the access-word box and the focus; repaints.
  void Refresh();
  // Forgets the project window (it is being destroyed).
  void Detach();
  // The visible icon under a point (pixels), -1 for none; the icon drawn
  // last (the highest index) wins.
  int IconAt(const QPoint& point) const;
  // The icon's place and size in pixels.
  QRect IconRect(int index) const;
  // The caption of icon index as drawn: its box (pixels) and its text. A
  // caption is centred under its icon, kept inside the work area and never
  // wider than a grid cell or the room left by its neighbours' captions (it
  // reaches at most half way to a neighbour on the same line), so no two
  // captions overlap; a name that does not fit is cut short with an
  // ellipsis and shown whole in the icon's tooltip. An empty box for an
  // icon without a shown caption.
  QRect LabelRect(int index) const;
  QString LabelText(int index) const;
  // The widest caption, a grid cell (pixels).
  static constexpr int kLabelCell = 80;
  QLineEdit* PasswordBox() const { return password_; }

  // Shows one of the project window's menus at the pointer and runs the
  // chosen item's handler once the menu closed.
  void PopupMenu(const std::string& menu);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct LabelPlace {
    QRect Box;
    QString Text;
    QString Name;  // the whole caption
  };
  // The places of the shown captions near an area of the work area
  // (pixels), or of one icon's caption (index >= 0): the room of each is cut
  // by its neighbours alone, found among the captions by the line they
  // stand on, so that the cost follows the captions asked for, not the
  // square of all.
  std::map<int, LabelPlace> labelPlaces(const QRect& area, int index = -1) const;
  void iconMouse(const char* event, int index, int buttons, const QPointF& pos);
  void applyFocus();

  frmProject* project_;
  int subscription_ = 0;
  QLineEdit* password_;
  int pressedIcon_ = -1;       // the icon a button went down on
  bool pressedForDouble_ = false;
  bool applying_ = false;
};

}  // namespace qmx::ui
