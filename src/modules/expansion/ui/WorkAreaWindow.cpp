/*
 * Passes the form to ScrollFormWindow with the WorkArea container, OpenAtFormSize off and
 * FollowDesignSize on.
 */
#include "modules/expansion/ui/WorkAreaWindow.h"

namespace qmx::ui {

WorkAreaWindow::WorkAreaWindow(Form& form, QWidget* parent)
    : ScrollFormWindow(form, {"WorkArea", /*OpenAtFormSize=*/false, /*FollowDesignSize=*/true},
                       parent) {}

}  // namespace qmx::ui
