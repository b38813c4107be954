// The live test display of a screen editor ("TestDisplay"): draws the rows
// of its control's text (CR LF lines) as a character display, every
// character in a cell of one grid, on the control's background colour and
// in its font, shrunk where the rows would not fit. It takes no typing:
// when a click gives it the focus it tells the form ("TestDisplay_GotFocus"),
// which moves the focus on to the message box; Tab passes it by.
#pragma once

#include <QStringList>
#include <QWidget>

#include "base/ui/ControlWidget.h"

namespace qmx {
class Control;
class Form;
}  // namespace qmx

namespace qmx::ui {

class TestDisplayWidget : public QWidget, public ControlWidget {
  Q_OBJECT
 public:
  TestDisplayWidget(Control& control, QWidget* parent = nullptr);

  void Refresh(Control& control) override;
  // The rows shown.
  const QStringList& Rows() const { return rows_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  Control* control_;
  Form* form_;
  QStringList rows_;
  QColor back_;
  QFont font_;
};

}  // namespace qmx::ui
