/*
 * Connects to the Qt platform's formDestroyed signal for as long as watcher lives, and calls gone
 * when the destroyed form matches; without a Qt platform or a form it does nothing.
 */
#include "modules/textdisplays/ui/FormWatch.h"

#include <QWidget>

#include "base/forms/Form.h"
#include "base/forms/Platform.h"
#include "base/ui/QtPlatform.h"

namespace qmx::ui {

void WhenFormGoes(QObject* watcher, const Form* form, std::function<void()> gone) {
  auto* qp = dynamic_cast<QtPlatform*>(&platform());
  if (!qp || !form) return;
  QObject::connect(qp, &QtPlatform::formDestroyed, watcher, [form, gone](Form* f) {
    if (f == form) gone();
  });
}

}  // namespace qmx::ui
