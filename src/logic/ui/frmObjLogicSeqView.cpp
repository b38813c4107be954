#include "logic/ui/frmObjLogicSeqView.h"

#include <QBrush>
#include <QEvent>
#include <QPalette>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include "logic/LogicDiagram.h"
#include "logic/frmObjLogicSeq.h"
#include "logic/ui/LogicDiagramWidget.h"
#include "base/ui/ScrollFormWindow.h"
#include "base/ui/TextCodec.h"

namespace qmx::ui {

frmObjLogicSeqView::frmObjLogicSeqView(frmObjLogicSeq& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(&form) {
  setObjectName("frmObjLogicSeq");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // Tab onto the work area, which is larger than the viewport, leaves the
  // diagram where it stands; Tab onto an option control scrolled away
  // brings it back into sight.
  scroll_ = new FocusScrollArea(this);
  scroll_->setObjectName("BorderPic");
  scroll_->setWidgetResizable(false);
  // The work area, which takes the keys, takes the focus, not its frame.
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The dead space beyond the work area: black upward diagonal hatching.
  QPalette pal = scroll_->palette();
  pal.setBrush(QPalette::Window, QBrush(Qt::black, Qt::BDiagPattern));
  scroll_->setPalette(pal);
  scroll_->setBackgroundRole(QPalette::Window);
  scroll_->viewport()->setAutoFillBackground(true);
  scroll_->viewport()->setPalette(pal);
  work_ = new LogicDiagramWidget(form.Diagram());
  QPalette wp = work_->palette();
  wp.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
  work_->setPalette(wp);
  scroll_->setWidget(work_);
  layout->addWidget(scroll_);
  setWindowTitle(TextCodec::ToQt(form.Caption));
  TakeFormSize();
  subscription_ = form.Subscribe([this] {
    if (!form_) return;
    setWindowTitle(TextCodec::ToQt(form_->Caption));
    work_->Refresh();
  });
  form.Diagram().Destroyed = [this] {
    form_ = nullptr;
    work_->Detach();
  };
}

frmObjLogicSeqView::~frmObjLogicSeqView() {
  if (form_) form_->Unsubscribe(subscription_);
}

void frmObjLogicSeqView::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!form_ || e->spontaneous()) return;
  LogicDiagram& d = form_->Diagram();
  if (!d.Loaded) d.Form_Load();
  work_->Refresh();
  setWindowTitle(TextCodec::ToQt(form_->Caption));
}

void frmObjLogicSeqView::TakeFormSize() {
  // The remembered size (twips), which loading gave the form.
  if (form_ && form_->Width > 0 && form_->Height > 0) resize(FormWindow::WindowSize(*form_));
}

void frmObjLogicSeqView::storeGeometry() {
  if (form_) FormWindow::KeepGeometry(*this, *form_);
}

void frmObjLogicSeqView::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  storeGeometry();
}

void frmObjLogicSeqView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  storeGeometry();
}

void frmObjLogicSeqView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) storeGeometry();
}

}  // namespace qmx::ui
