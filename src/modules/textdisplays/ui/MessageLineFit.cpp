#include "modules/textdisplays/ui/MessageLineFit.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <cmath>

namespace qmx::ui {

MessageLineFit::MessageLineFit(QPlainTextEdit* box, int lines, int columns)
    : QObject(box), box_(box), lines_(lines), columns_(columns) {
  box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box_->installEventFilter(this);
  // More lines than the display has bring the vertical scroll bar, which
  // takes its width from the lines.
  connect(box_, &QPlainTextEdit::blockCountChanged, this, [this] { queueFit(); });
  Fit();
}

QFont MessageLineFit::Fitted(const QFont& design, QSize space, int lines, int columns) {
  QFont f = design;
  if (design.pointSizeF() <= 0) return f;
  const QString row(columns, QLatin1Char('W'));
  for (qreal points = design.pointSizeF(); points > 4; points -= 0.25) {
    f.setPointSizeF(points);
    const QFontMetricsF m(f);
    // A line of the box is as high as the font's line spacing (its leading
    // included), counted in whole pixels, and the box wants a pixel to spare
    // below the last line before it needs no scrolling; the caret needs a
    // pixel beyond the last character.
    if (std::ceil(m.lineSpacing()) * lines <= space.height() - 1 &&
        m.horizontalAdvance(row) + 1 <= space.width())
      return f;
  }
  f.setPointSizeF(4);
  return f;
}

void MessageLineFit::Fit() {
  queued_ = false;
  QTextDocument* doc = box_->document();
  if (doc->documentMargin() != kMargin) doc->setDocumentMargin(kMargin);
  QSize inner = box_->contentsRect().size() - QSize(2 * kMargin, 2 * kMargin);
  if (doc->blockCount() > lines_) inner.rwidth() -= box_->verticalScrollBar()->sizeHint().width();
  // The display's columns line up in a fixed-pitch face: the one the form
  // names, or the system's stand-in for it.
  QFont design = box_->font();
  design.setStyleHint(QFont::TypeWriter);
  const QFont f = Fitted(design, inner, lines_, columns_);
  if (doc->defaultFont() == f) return;
  doc->setDefaultFont(f);
  // The box lays its lines out when it paints them, and only then learns
  // whether it needs its scroll bar: lay them out now, so that the box is
  // right before it is first drawn.
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) doc->documentLayout()->blockBoundingRect(b);
}

void MessageLineFit::queueFit() {
  if (queued_) return;
  queued_ = true;
  QTimer::singleShot(0, this, [this] { Fit(); });
}

bool MessageLineFit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == box_) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::FontChange:
      case QEvent::StyleChange:
        // The box sets its document's font from its own once it has seen
        // the change: fit after that.
        queueFit();
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qmx::ui
