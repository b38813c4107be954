// The text displays' widgets keep pointers into a form (a window, an
// editor, one of its controls or its message control); the form may go
// before the widget does. This runs a widget's clean-up when the Qt
// platform reports that form destroyed.
#pragma once

#include <functional>

class QObject;

namespace qmx {
class Form;
}

namespace qmx::ui {

// Calls gone once form is destroyed, for as long as watcher lives.
void WhenFormGoes(QObject* watcher, const Form* form, std::function<void()> gone);

}  // namespace qmx::ui
