#include "base/ui/FormWindow.h"

#include <QIcon>
#include <QMenuBar>
#include <QVBoxLayout>

#include "base/forms/Form.h"
#include "base/ui/FormView.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ViewRegistry.h"

namespace qmx::ui {

FormWindow::FormWindow(Form& form, QWidget* parent)
    : QWidget(parent, Qt::Window), form_(&form), view_(new FormView(form, this)) {
  setObjectName(QString::fromStdString(form.Name() + "_window"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (QMenuBar* bar = view_->MenuBar()) {
    layout->setMenuBar(bar);
    bar->show();
  }
  layout->addWidget(view_);

  Qt::WindowFlags flags = Qt::Window;
  if (form.Border == FormBorder::FixedDialog || form.Border == FormBorder::FixedToolWindow ||
      form.Border == FormBorder::SizableToolWindow)
    flags = Qt::Dialog;
  flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (form.ControlBox) {
    flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.MinButton) flags |= Qt::WindowMinimizeButtonHint;
    if (form.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
  }
  setWindowFlags(flags);
  ApplyFormState();
}

void FormWindow::ApplyFormState() {
  if (!view_->form()) return;
  Form& form = *view_->form();
  QString title = TextCodec::ToQt(form.Caption);
  if (windowTitle() != title) setWindowTitle(title);
  QPixmap icon = ViewRegistry::Picture(form.Icon);
  if (!icon.isNull() && windowIcon().pixmap(32).cacheKey() != icon.cacheKey())
    setWindowIcon(QIcon(icon));
  setEnabled(form.Enabled);
  QSize client = view_->DesignSize();
  if (QMenuBar* bar = view_->MenuBar()) client.rheight() += bar->sizeHint().height();
  bool fixed = form.Border != FormBorder::Sizable && form.Border != FormBorder::SizableToolWindow;
  if (fixed) {
    if (size() != client) setFixedSize(client);
  } else if (!isVisible()) {
    resize(client);
  }
}

}  // namespace qmx::ui
