/*
 * Registers the views of the text display module with the view registry. First it registers every
 * screen icon picture. Then, for each of the three display kinds QMX60, QMX65 and QMX66, it
 * registers factories for the module window, for the screen editor window and for the editor's
 * custom controls. A window factory returns null when the form is not of the class it expects.
 */
#include "modules/textdisplays/ui/TextDisplayViews.h"

#include "base/forms/Control.h"
#include "base/ui/ViewRegistry.h"
#include "modules/textdisplays/DisplayFamily.h"
#include "modules/textdisplays/frmObjTextDisplay.h"
#include "modules/textdisplays/frmScreenSetup.h"
#include "modules/textdisplays/ui/ScreenEditorWindow.h"
#include "modules/textdisplays/ui/ScreenPictures.h"
#include "modules/textdisplays/ui/TestDisplayWidget.h"
#include "modules/textdisplays/ui/TwoStateButton.h"
#include "modules/textdisplays/ui/ctlTextInputForScreensView.h"
#include "modules/textdisplays/ui/frmObjTextDisplayView.h"

namespace qmx::ui {

void TextDisplayViews::Register() {
  for (const auto& name : ScreenPictures::Names())
    ViewRegistry::RegisterPicture(name, ScreenPictures::Picture(name));
  // The factories are the same for every kind; only the form names, taken from each kind's
  // DisplayFamily, differ.
  for (DisplayKind kind : {DisplayKind::QMX60, DisplayKind::QMX65, DisplayKind::QMX66}) {
    const DisplayFamily& f = DisplayFamily::Of(kind);
    ViewRegistry::RegisterFormWindow(f.WindowForm, [](Form& form) -> QWidget* {
      auto* window = dynamic_cast<frmObjTextDisplay*>(&form);
      return window ? new frmObjTextDisplayView(*window) : nullptr;
    });
    ViewRegistry::RegisterFormWindow(f.EditorForm, [](Form& form) -> QWidget* {
      auto* editor = dynamic_cast<frmScreenSetup*>(&form);
      return editor ? new ScreenEditorWindow(*editor) : nullptr;
    });
    // The message box is registered only for families that have a message control. Its widget
    // shows the editor's own ctlTextInputForScreens model, and the placed control only ties the
    // view to its form's lifetime.
    if (f.MessageControl)
      ViewRegistry::RegisterControlWidget(f.EditorForm, "txtMessage",
                                          [](Control& c, QWidget* parent) -> QWidget* {
                                            // Owner() is the form the control sits on; a control
                                            // placed on any other form gets no widget.
                                            auto* editor = dynamic_cast<frmScreenSetup*>(c.Owner());
                                            if (!editor) return nullptr;
                                            return new ctlTextInputForScreensView(editor->MessageControl(),
                                                                                  &c, parent);
                                          });
    ViewRegistry::RegisterControlWidget(f.EditorForm, "TestDisplay", [](Control& c, QWidget* parent) -> QWidget* {
      return new TestDisplayWidget(c, parent);
    });
    ViewRegistry::RegisterControlWidget(f.EditorForm, "BtnValue", [](Control& c, QWidget* parent) -> QWidget* {
      return new TwoStateButton(c, parent);
    });
  }
}

}  // namespace qmx::ui
