#include "workspace/ui/frmProjectView.h"

#include <QAction>
#include <QMenuBar>
#include <QScrollArea>

#include "workspace/forms/Platform.h"
#include "workspace/frmProject.h"
#include "workspace/ui/FormView.h"
#include "workspace/ui/QtPlatform.h"
#include "workspace/ui/TextCodec.h"
#include "workspace/ui/ViewRegistry.h"

namespace qmx::ui {

frmProjectView::frmProjectView(frmProject& project, QWidget* parent)
    : QMainWindow(parent), project_(&project), view_(new FormView(project)) {
  setObjectName("frmProject_window");
  // Menu keys: the project window names them by menu item.
  for (const auto& [name, keys] : project.Shortcuts) {
    Control* c = project.Find(name);
    if (c && c->Shortcut.empty()) c->Shortcut = keys;
  }
  view_->Refresh();
  if (QMenuBar* bar = view_->MenuBar()) {
    setMenuBar(bar);
    bar->show();
  }
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("frmProject_scroll");
  scroll->setWidget(view_);
  scroll->setWidgetResizable(false);
  setCentralWidget(scroll);
  QSize client = view_->DesignSize();
  view_->resize(client);
  resize(client.width() + 2, client.height() + (menuBar() ? menuBar()->sizeHint().height() : 0) + 2);
  subscription_ = project.Subscribe([this] { applyFormState(); });
  if (auto* qp = dynamic_cast<QtPlatform*>(&platform())) {
    qp->SetMainWindow(this);
    connect(qp, &QtPlatform::formDestroyed, this, [this](Form* f) {
      if (f == project_) project_ = nullptr;
    });
  }
  applyFormState();
}

frmProjectView::~frmProjectView() {
  if (project_) project_->Unsubscribe(subscription_);
}

void frmProjectView::applyFormState() {
  if (!project_) return;
  QString title = TextCodec::ToQt(project_->Caption);
  if (windowTitle() != title) setWindowTitle(title);
  view_->resize(view_->DesignSize());
}

void frmProjectView::Register() {
  ViewRegistry::RegisterFormWindow("frmProject", [](Form& form) -> QWidget* {
    auto* project = dynamic_cast<frmProject*>(&form);
    if (!project) return nullptr;
    return new frmProjectView(*project);
  });
}

}  // namespace qmx::ui
