// Where other parts of the tool plug their own Qt views in:
// - a window factory by form name replaces the generic window of a form
//   (the factory returns a top-level widget that shows the form and
//   subscribes to it; the platform shows, hides, makes modal and deletes it,
//   and turns its close box into Form::Unload);
// - a widget factory by form and control name draws one Custom control
//   (or replaces the generic widget of any control); the form view places it
//   at the control's geometry and, when it implements ControlWidget, calls
//   Refresh after every change;
// - pictures by name (Control::Picture, Form::Icon).
// Forms without an entry get the generic renderer (FormWindow + FormView).
#pragma once

#include <QPixmap>
#include <functional>
#include <string>

class QWidget;

namespace qmx {
class Form;
class Control;
}  // namespace qmx

namespace qmx::ui {

class ViewRegistry {
 public:
  using WindowFactory = std::function<QWidget*(Form& form)>;
  using WidgetFactory = std::function<QWidget*(Control& control, QWidget* parent)>;

  static void RegisterFormWindow(const std::string& formName, WindowFactory factory);
  static const WindowFactory* FormWindow(const std::string& formName);

  static void RegisterControlWidget(const std::string& formName, const std::string& controlName,
                                    WidgetFactory factory);
  static const WidgetFactory* ControlWidget(const std::string& formName,
                                            const std::string& controlName);

  static void RegisterPicture(const std::string& name, const QPixmap& pixmap);
  // The picture of that name; built-in pictures are made on first use; a
  // null pixmap for an unknown name.
  static QPixmap Picture(const std::string& name);
};

}  // namespace qmx::ui
