// Fits a screen editor's message box to the display it stands for: the box
// keeps its designed size and shows every line of the display whole, with
// no scrolling. The box's font (the face the form names) is drawn from its
// design size down until the display's lines and columns fit inside the
// box; the text keeps a narrow margin, and a line longer than the display
// scrolls sideways with the caret instead of a scroll bar taking a line's
// room.
//
// The fit goes into the box's document only, so the widget keeps the font
// its form gives it, and it is made again whenever the box is resized or
// given another font.
#pragma once

#include <QFont>
#include <QObject>
#include <QSize>

class QPlainTextEdit;

namespace qmx::ui {

class MessageLineFit : public QObject {
  Q_OBJECT
 public:
  // Pixels between the box's frame and its text.
  static constexpr int kMargin = 2;

  // Fits box (which owns the fit) to lines lines of columns characters.
  MessageLineFit(QPlainTextEdit* box, int lines, int columns);

  // The design font, or the largest font of its face below it in steps of
  // a quarter point, whose lines and columns fit in space pixels (the room
  // inside the margins); never smaller than 4 points.
  static QFont Fitted(const QFont& design, QSize space, int lines, int columns);

  // Fits the box now.
  void Fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void queueFit();
  QPlainTextEdit* box_;
  int lines_;
  int columns_;
  bool queued_ = false;
};

}  // namespace qmx::ui
