#include "base/ui/ScrollFormWindow.h"

#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include "base/forms/Form.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/TextCodec.h"

namespace qmx::ui {

ScrollFormWindow::ScrollFormWindow(Form& form, const Style& style, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(&form), style_(style), area_(new QScrollArea(this)) {
  setObjectName(QString::fromStdString(form.Name() + "_window"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area_);
  area_->setObjectName(style_.AreaName);
  area_->setFrameShape(QFrame::NoFrame);
  area_->setWidgetResizable(false);
  view_ = new FormView(form);
  view_->resize(view_->DesignSize());
  area_->setWidget(view_);
  TakeFormSize();
  setWindowTitle(TextCodec::ToQt(form.Caption));
  subscription_ = form.Subscribe([this] { formChanged(); });
  if (auto* qt = dynamic_cast<QtPlatform*>(&platform()))
    connect(qt, &QtPlatform::formDestroyed, this, [this](Form* f) {
      if (f == form_) form_ = nullptr;
    });
}

ScrollFormWindow::~ScrollFormWindow() {
  if (form_) form_->Unsubscribe(subscription_);
}

void ScrollFormWindow::TakeFormSize() {
  if (style_.OpenAtFormSize && form_)
    resize(FormView::Px(form_->Width), FormView::Px(form_->Height));
  else if (view_)
    resize(view_->DesignSize());
}

void ScrollFormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) focus_.Shown(*this, [this] { focusFirstField(); });
}

bool ScrollFormWindow::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  focus_.Handled(*event, [this] { focusFirstField(); });
  return handled;
}

void ScrollFormWindow::focusFirstField() {
  if (form_ && view_) FormWindow::FocusFirstField(*form_, *view_);
}

void ScrollFormWindow::formChanged() {
  if (!form_) return;
  const QString title = TextCodec::ToQt(form_->Caption);
  if (windowTitle() != title) setWindowTitle(title);
  if (style_.FollowDesignSize && view_) {
    const QSize size = view_->DesignSize();
    if (view_->size() != size) view_->resize(size);
  }
}

}  // namespace qmx::ui
