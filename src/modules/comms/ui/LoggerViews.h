// The data logger's Qt views: the message editor's list, which the generic
// form renderer shows with a widget of its own.
#pragma once

namespace qmx::ui {

class LoggerViews {
 public:
  // Registers the views; call once at start, after the QApplication.
  static void Register();
};

}  // namespace qmx::ui
