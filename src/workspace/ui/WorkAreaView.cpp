/*
 * Lays out the grey frame, the work area and two scroll bars from the project window's controls,
 * which are measured in twips and converted at 15 per pixel. Refresh runs on every project
 * notification and copies geometry, bar ranges, values and visibility from "BorderPic",
 * "WorkArea", "VScroll" and "HScroll". Changes go the other way as well: bar moves and resizes
 * become control values and raise the "_Change" and "Form_Resize" handlers. applying_ keeps
 * setValue inside Refresh from coming back as a user scroll. Detach drops the subscription when
 * either the view or the project form goes away.
 */
#include "workspace/ui/WorkAreaView.h"

#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>

#include "base/forms/Control.h"
#include "base/forms/Platform.h"
#include "base/ui/QtPlatform.h"
#include "workspace/frmProject.h"
#include "workspace/ui/WorkAreaWidget.h"

namespace qmx::ui {

namespace {

// Integer division truncates: 1500 twips give 100 pixels, 29 give 1, 14 give 0.
int px(int twips) { return twips / 15; }

QRect rectOf(const Control& c) { return QRect(px(c.Left), px(c.Top), px(c.Width), px(c.Height)); }

}  // namespace

// work_ is a child of frame_, so it is clipped to the frame, and moving it within the frame
// changes which part shows.
WorkAreaView::WorkAreaView(frmProject& project, QWidget* parent)
    : QWidget(parent),
      project_(&project),
      frame_(new QWidget(this)),
      work_(new WorkAreaWidget(project, frame_)),
      vbar_(new QScrollBar(Qt::Vertical, this)),
      hbar_(new QScrollBar(Qt::Horizontal, this)) {
  setObjectName("WorkAreaView");
  frame_->setObjectName("BorderPic");
  frame_->setAutoFillBackground(true);
  QPalette pal = frame_->palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  frame_->setPalette(pal);
  vbar_->setObjectName("VScroll");
  hbar_->setObjectName("HScroll");
  // Steps are in the controls' own value units; Refresh sets each bar's range from its control's
  // Max.
  for (QScrollBar* bar : {vbar_, hbar_}) {
    bar->setSingleStep(1);
    bar->setPageStep(10);
  }
  connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) { barMoved("VScroll", v); });
  connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) { barMoved("HScroll", v); });
  subscription_ = project.Subscribe([this] { Refresh(); });
  // The destroy notice is only connected when the platform is the Qt one; otherwise only the
  // destructor detaches.
  if (auto* qp = dynamic_cast<QtPlatform*>(&platform()))
    connect(qp, &QtPlatform::formDestroyed, this, [this](Form* f) {
      if (f == project_) Detach();
    });
  Refresh();
}

WorkAreaView::~WorkAreaView() { Detach(); }

// work_ is detached before the early return, so a second call is harmless: both guards see a null
// project.
void WorkAreaView::Detach() {
  work_->Detach();
  if (!project_) return;
  project_->Unsubscribe(subscription_);
  project_ = nullptr;
}

void WorkAreaView::barMoved(const char* name, int value) {
  // Skips values set by Refresh itself, and any move after the project window is gone.
  if (applying_ || !project_) return;
  project_->Ctl(name).SetValue(value);
  project_->Raise(std::string(name) + "_Change");
}

void WorkAreaView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!project_) return;
  // The scale size is stored before Form_Resize is raised, so the handler already sees the new
  // pixel size it receives in X and Y.
  project_->SetScaleSize(event->size().width(), event->size().height());
  EventArgs args;
  args.X = event->size().width();
  args.Y = event->size().height();
  project_->Raise("Form_Resize", args);
}

void WorkAreaView::Refresh() {
  if (!project_ || applying_) return;
  applying_ = true;
  frame_->setGeometry(rectOf(project_->Ctl("BorderPic")));
  const Control& work = project_->Ctl("WorkArea");
  work_->move(px(work.Left), px(work.Top));
  const std::pair<QScrollBar*, const char*> bars[] = {{vbar_, "VScroll"}, {hbar_, "HScroll"}};
  for (const auto& [bar, name] : bars) {
    const Control& c = project_->Ctl(name);
    bar->setGeometry(rectOf(c));
    // The range is set before the value, so the new value is not clamped to the old range. A
    // negative Max becomes an empty range at 0.
    bar->setRange(0, std::max(0, static_cast<int>(c.Max)));
    bar->setValue(static_cast<int>(c.Value()));
    bar->setVisible(c.Visible);
  }
  applying_ = false;
}

}  // namespace qmx::ui
