/*
 * Builds the main window. The generic FormView supplies only the menu bar, the WorkAreaView
 * becomes the central widget, and the window title follows the project window's caption through a
 * subscription. Register makes every module picture known to ViewRegistry before any form is
 * shown. It also registers a factory that builds this window for a frmProject form, and gives a
 * listing window's "Text1" control a code box editor.
 */
#include "workspace/ui/frmProjectView.h"

#include <QAction>
#include <QMenuBar>

#include "base/forms/Platform.h"
#include "logic/ui/CodeBoxControlWidget.h"
#include "workspace/frmProject.h"
#include "workspace/frmTextDisplay.h"
#include "base/ui/FormView.h"
#include "base/ui/QtPlatform.h"
#include "base/ui/TextCodec.h"
#include "base/ui/ViewRegistry.h"
#include "workspace/ui/WorkAreaView.h"
#include "workspace/ui/ModulePictures.h"

namespace qmx::ui {

frmProjectView::frmProjectView(frmProject& project, QWidget* parent)
    : QMainWindow(parent), project_(&project), view_(new FormView(project, nullptr, FormView::Shows::MenusOnly)) {
  setObjectName("frmProject_window");
  // Menu keys: the project window names them by menu item.
  for (const auto& [name, keys] : project.Shortcuts) {
    Control* c = project.Find(name);
    if (c && c->Shortcut.empty()) c->Shortcut = keys;
  }
  view_->Refresh();
  if (QMenuBar* bar = view_->MenuBar()) {
    // The menu bar built by the generic view moves to this window, which then shows it.
    setMenuBar(bar);
    bar->show();
  }
  // The work area with its icons is the window's client area; the generic
  // view only serves the menus, and makes no widget for an icon or caption.
  view_->setParent(this);
  view_->hide();
  auto* work = new WorkAreaView(project, this);
  setCentralWidget(work);
  // The form's size is in twips; the menu bar's height is added so the client area gets the form's
  // full height.
  resize(FormView::Px(project.Width),
         FormView::Px(project.Height) + (menuBar() ? menuBar()->sizeHint().height() : 0));
  subscription_ = project.Subscribe([this] { applyFormState(); });
  if (auto* qp = dynamic_cast<QtPlatform*>(&platform())) {
    qp->SetMainWindow(this);
    connect(qp, &QtPlatform::formDestroyed, this, [this](Form* f) {
      // Only forgets the pointer, so the destructor then skips Unsubscribe on a form that no
      // longer exists.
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
  // The title is set only when it differs, so notifications that change no caption do not touch
  // the window.
  if (windowTitle() != title) setWindowTitle(title);
}

void frmProjectView::Register() {
  // Each picture is made here once and cached by ModulePictures.
  for (const auto& name : ModulePictures::Names())
    ViewRegistry::RegisterPicture(name, ModulePictures::Picture(name));
  ViewRegistry::RegisterFormWindow("frmProject", [](Form& form) -> QWidget* {
    auto* project = dynamic_cast<frmProject*>(&form);
    // Gives no window for a form of another type.
    if (!project) return nullptr;
    return new frmProjectView(*project);
  });
  // A listing window's text is a code box.
  ViewRegistry::RegisterControlWidget("frmTextDisplay", "Text1", [](Control& c, QWidget* parent) -> QWidget* {
    auto* listing = dynamic_cast<frmTextDisplay*>(c.Owner());
    // Gives no widget when the control's owner is not a listing window.
    if (!listing) return nullptr;
    return CodeBoxControlWidget::ForEditor(listing->CodeBox, c, parent, listing->OnDestroy);
  });
}

}  // namespace qmx::ui
