// The message editor's list ("CmbMessage"): a combo box whose typed keys
// drive the editor's incremental search. It is an edit field with a drop
// button and a list that drops down inside the window, under the field, so
// that the keys typed while the list is down still reach the field and the
// search; the list is down exactly while the editor's DroppedDown is set.
//
// The field forwards each key to the editor as the list's KeyDown and
// KeyPress (the editor's answer replaces or swallows the key), Up and Down
// step through the entries, F4 and the button drop the list down or up,
// a click on an entry selects it, and leaving the field is the list's
// LostFocus.
#pragma once

#include <QListWidget>
#include <QPointer>
#include <QWidget>

#include "base/ui/ControlWidget.h"

class QLineEdit;
class QToolButton;

namespace qmx {
class Control;
class Form;
struct EventArgs;
class frmQMX_MessageEdit;
}  // namespace qmx

namespace qmx::ui {

class LoggerMessageListWidget : public QWidget, public ControlWidget {
  Q_OBJECT
 public:
  LoggerMessageListWidget(Control& control, frmQMX_MessageEdit& editor, QWidget* parent);
  ~LoggerMessageListWidget() override;

  void Refresh(Control& control) override;

  QLineEdit* Edit() const { return edit_; }
  QToolButton* DropButton() const { return drop_; }
  // The drop-down list; a child of the window, shown under the field.
  QListWidget* List() const { return list_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void detach();
  bool raise(const char* event, EventArgs& args);
  bool key(QKeyEvent* event);
  void edited(const QString& text);
  void syncSelection();
  void setDropped(bool down);
  void select(int index);
  void placeList();
  bool ownsFocus(const QWidget* w) const;

  Control* control_;
  frmQMX_MessageEdit* editor_;
  QLineEdit* edit_;
  QToolButton* drop_;
  QPointer<QListWidget> list_;
  bool refreshing_ = false;
};

}  // namespace qmx::ui
