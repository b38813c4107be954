/*
 * Shows the module window from its form's controls. Refresh places the BorderPic frame, the work
 * area inside it and the two scroll bars where those controls say, and the form's subscription
 * runs Refresh after every change. Input goes the other way: moving a bar sets that control's
 * value and notifies the form, and a resize or show reports the widget's size to the form so that
 * its handlers can lay the controls out again.
 */
#include "modules/textdisplays/ui/frmObjTextDisplayView.h"

#include <QPalette>
#include <QResizeEvent>
#include <QScrollBar>

#include "base/ui/FormView.h"
#include "base/ui/FormWindow.h"
#include "base/ui/TextCodec.h"
#include "modules/textdisplays/frmObjTextDisplay.h"
#include "modules/textdisplays/ui/FormWatch.h"
#include "modules/textdisplays/ui/ScreenWorkAreaWidget.h"

namespace qmx::ui {

namespace {

// Form coordinates are in twips, 15 to a pixel: 1500 twips give 100 pixels, with any fraction
// dropped.
int px(int twips) { return twips / 15; }

QRect rectOf(const Control& c) { return QRect(px(c.Left), px(c.Top), px(c.Width), px(c.Height)); }

}  // namespace

frmObjTextDisplayView::frmObjTextDisplayView(frmObjTextDisplay& window, QWidget* parent)
    : QWidget(parent, Qt::Window),
      window_(&window),
      menus_(std::make_unique<FormView>(window)),
      frame_(new QWidget(this)),
      work_(new ScreenWorkAreaWidget(window, frame_)),
      vbar_(new QScrollBar(Qt::Vertical, this)),
      hbar_(new QScrollBar(Qt::Horizontal, this)) {
  setObjectName(TextCodec::ToQt(window.Name() + "_window"));
  // The generic view only serves the pop-up menus.
  menus_->hide();
  frame_->setObjectName("BorderPic");
  frame_->setAutoFillBackground(true);
  QPalette pal = frame_->palette();
  const unsigned grey = window.Ctl("BorderPic").BackColor;
  // BackColor holds red in its low byte, then green, then blue.
  pal.setColor(QPalette::Window, QColor(grey & 0xFF, (grey >> 8) & 0xFF, (grey >> 16) & 0xFF));
  frame_->setPalette(pal);
  vbar_->setObjectName("VScroll");
  hbar_->setObjectName("HScroll");
  for (QScrollBar* bar : {vbar_, hbar_}) {
    bar->setSingleStep(1);
    bar->setPageStep(10);
  }
  connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) { barMoved("VScroll", v); });
  connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) { barMoved("HScroll", v); });
  subscription_ = window.Subscribe([this] { Refresh(); });
  // If the form is destroyed before the view, detach drops the subscription and the pointer, and
  // every handler does nothing after that.
  WhenFormGoes(this, window_, [this] { detach(); });
  TakeFormSize();
  Refresh();
}

void frmObjTextDisplayView::TakeFormSize() {
  if (window_) resize(FormWindow::WindowSize(*window_));
}

frmObjTextDisplayView::~frmObjTextDisplayView() {
  detach();
  menus_->Detach();
}

void frmObjTextDisplayView::detach() {
  work_->Detach();
  // The work area is detached even when the form has already gone.
  if (!window_) return;
  window_->Unsubscribe(subscription_);
  window_ = nullptr;
}

void frmObjTextDisplayView::barMoved(const char* name, int value) {
  if (applying_ || !window_) return;
  window_->Ctl(name).SetValue(value);
  // Notifying the form lets its handlers move the work area; the Refresh that follows places
  // everything again.
  window_->NotifyChanged();
}

void frmObjTextDisplayView::reportSize() {
  if (window_) FormWindow::ReportSize(*window_, size());
}

void frmObjTextDisplayView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  reportSize();
}

void frmObjTextDisplayView::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window was loaded afresh (new icons): lay it out for its size.
  reportSize();
}

void frmObjTextDisplayView::Refresh() {
  if (!window_ || applying_) return;
  // The setValue calls below emit valueChanged, which barMoved ignores while applying_ is set, so
  // Refresh never echoes back as a user move.
  applying_ = true;
  const QString title = TextCodec::ToQt(window_->Caption);
  if (windowTitle() != title) setWindowTitle(title);
  frame_->setGeometry(rectOf(window_->Ctl("BorderPic")));
  const Control& work = window_->Ctl("WorkArea");
  work_->move(px(work.Left), px(work.Top));
  const std::pair<QScrollBar*, const char*> bars[] = {{vbar_, "VScroll"}, {hbar_, "HScroll"}};
  for (const auto& [bar, name] : bars) {
    const Control& c = window_->Ctl(name);
    bar->setGeometry(rectOf(c));
    // A negative Max is taken as 0, so the range is never inverted.
    bar->setRange(0, std::max(0, static_cast<int>(c.Max)));
    bar->setValue(static_cast<int>(c.Value()));
    bar->setVisible(c.Visible);
  }
  work_->Refresh();
  applying_ = false;
}

}  // namespace qmx::ui
