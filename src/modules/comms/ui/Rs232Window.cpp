#include "modules/comms/ui/Rs232Window.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "base/forms/Form.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

Rs232Window::Rs232Window(Form& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(&form), area_(new QScrollArea(this)) {
  setObjectName(QString::fromStdString(form.Name() + "_window"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(area_);
  area_->setObjectName("WorkAreaScroll");
  area_->setFrameShape(QFrame::NoFrame);
  area_->setWidgetResizable(false);
  view_ = new FormView(form);
  view_->resize(view_->DesignSize());
  area_->setWidget(view_);
  resize(FormView::Px(form.Width), FormView::Px(form.Height));
  setWindowTitle(TextCodec::ToQt(form.Caption));
  subscription_ = form.Subscribe([this] { formChanged(); });
  if (auto* qt = dynamic_cast<QtPlatform*>(&platform()))
    connect(qt, &QtPlatform::formDestroyed, this, [this](Form* f) {
      if (f == form_) form_ = nullptr;
    });
}

Rs232Window::~Rs232Window() {
  if (form_) form_->Unsubscribe(subscription_);
}

void Rs232Window::Register() {
  ViewRegistry::RegisterFormWindow("frmObjNMEA", [](Form& f) { return new Rs232Window(f); });
}

void Rs232Window::formChanged() {
  if (!form_) return;
  const QString title = TextCodec::ToQt(form_->Caption);
  if (windowTitle() != title) setWindowTitle(title);
}

}  // namespace qmx::ui
