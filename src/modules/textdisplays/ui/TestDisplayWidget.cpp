/*
 * Paints a control's text as a character grid. Refresh splits the text into rows and takes the
 * background colour and a fixed-pitch font from the control. paintEvent lays the rows out as equal
 * cells, one per character, and shrinks the font until a character fits a cell. Gaining focus
 * raises the form's GotFocus for the control, unless the focus came from window activation or a
 * popup closing. When the form is destroyed, both pointers are cleared and no event reaches it.
 */
#include "modules/textdisplays/ui/TestDisplayWidget.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "base/forms/Control.h"
#include "base/forms/Form.h"
#include "base/ui/TextCodec.h"
#include "modules/textdisplays/ui/FormWatch.h"

namespace qmx::ui {

TestDisplayWidget::TestDisplayWidget(Control& control, QWidget* parent)
    : QWidget(parent), control_(&control), form_(control.Owner()) {
  // A click may focus it (the focus then moves on to the message box);
  // Tab passes it by, so that the keyboard reaches the variable rows.
  setFocusPolicy(Qt::ClickFocus);
  WhenFormGoes(this, form_, [this] {
    control_ = nullptr;
    form_ = nullptr;
  });
  Refresh(control);
}

void TestDisplayWidget::Refresh(Control& control) {
  QString text = TextCodec::ToQt(control.Text());
  // CRLF becomes LF and one trailing break is dropped, so "AB\r\nCD\r\n" gives the rows AB and CD,
  // with no empty third row.
  text.replace("\r\n", "\n");
  if (text.endsWith('\n')) text.chop(1);
  rows_ = text.split('\n');
  const unsigned c = control.BackColor;
  // 0xFFFFFFFF takes the palette's Base colour. Any other value is read with red in the low byte,
  // so 0x0000FF is red.
  back_ = c == 0xFFFFFFFF ? palette().color(QPalette::Base) : QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  font_ = QFont(TextCodec::ToQt(control.FontName.empty() ? std::string("Courier New") : control.FontName));
  font_.setStyleHint(QFont::TypeWriter);
  font_.setFixedPitch(true);
  font_.setPointSizeF(control.FontSize > 0 ? control.FontSize : 10);
  font_.setBold(control.FontBold);
  update();
}

void TestDisplayWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  int columns = 1;
  for (const QString& r : rows_) columns = std::max(columns, static_cast<int>(r.size()));
  const int lines = std::max(1, static_cast<int>(rows_.size()));
  const QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
  // One grid of cells; the font shrinks until a character fits its cell.
  const double cellW = area.width() / columns, cellH = area.height() / lines;
  QFont f = font_;
  // There are at most 20 shrinks of a tenth each, so the font ends at no less than about 12% of
  // its size (0.9^20). Half a pixel of slack is allowed in each direction.
  for (int k = 0; k < 20; ++k) {
    const QFontMetricsF fm(f, this);
    if (fm.horizontalAdvance('W') <= cellW + 0.5 && fm.height() <= cellH + 0.5) break;
    f.setPointSizeF(f.pointSizeF() * 0.9);
  }
  p.setFont(f);
  const QColor cell = back_.darker(108), ink(30, 30, 10);
  for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
    const QString& row = rows_[r];
    for (int col = 0; col < columns; ++col) {
      const QRectF box(area.left() + col * cellW, area.top() + r * cellH, cellW, cellH);
      p.fillRect(box.adjusted(0.5, 0.5, -0.5, -0.5), cell);
      if (col < row.size() && row[col] != ' ') {
        p.setPen(ink);
        p.drawText(box, Qt::AlignCenter, QString(row[col]));
      }
    }
  }
  if (hasFocus()) {
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  }
}

void TestDisplayWidget::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (!form_ || !control_) return;
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) return;
  EventArgs args;
  form_->RaiseFor(control_->Name(), control_->Index(), "GotFocus", args);
}

}  // namespace qmx::ui
