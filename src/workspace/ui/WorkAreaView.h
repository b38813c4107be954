// The project window's central area: the grey frame ("BorderPic") that
// shows part of the large work area, with the vertical and horizontal scroll
// bars ("VScroll", "HScroll"). The frame, the bars and the work area's
// offset follow the project window's controls, which its resize and scroll
// handlers lay out; the view only forwards the size and the bars' values.
#pragma once

#include <QWidget>

class QScrollBar;

namespace qmx {
class frmProject;
}

namespace qmx::ui {

class WorkAreaWidget;

class WorkAreaView : public QWidget {
  Q_OBJECT
 public:
  explicit WorkAreaView(frmProject& project, QWidget* parent = nullptr);
  ~WorkAreaView() override;

  WorkAreaWidget* WorkArea() const { return work_; }
  QScrollBar* VScroll() const { return vbar_; }
  QScrollBar* HScroll() const { return hbar_; }

  // Copies the frame's, the bars' and the work area's geometry from the model.
  void Refresh();
  // Forgets the project window (it is being destroyed).
  void Detach();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  QSize sizeHint() const override { return QSize(800, 560); }

 private:
  void barMoved(const char* name, int value);

  frmProject* project_;
  int subscription_ = 0;
  QWidget* frame_;
  WorkAreaWidget* work_;
  QScrollBar* vbar_;
  QScrollBar* hbar_;
  bool applying_ = false;
};

}  // namespace qmx::ui
