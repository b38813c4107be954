// The add items of the work-area menu: which module each item adds, with
// which picture and under which name, and the rules that enable the items
// each time the menu is about to open (kinds a project holds once, and the
// limit of counted network modules).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "workspace/ModuleFactory.h"

namespace qmx {

class Form;
class ModuleCollection;

struct AddMenuItem {
  const char* Control;  // the menu item ("mnuAddQMX722")
  ModuleKind Kind;      // the module it adds
  const char* Picture;  // the picture control the new icon shows
  bool Limited;         // closed once the project holds Limit counted modules
};

class AddMenu {
 public:
  // Counted modules (own Tag "Count") at which the limited items close.
  static constexpr int Limit = 14;

  // Every add item but "Add Logic Sequence", in menu order.
  static const std::vector<AddMenuItem>& Items();
  // The item of a menu control, or nullptr.
  static const AddMenuItem* ItemFor(const std::string& control);

  // The name an item gives the new module in a project of type qmx.
  static std::string NameFor(const AddMenuItem& item, int16_t qmx);

  // Enables the add items of form's work-area menu for the modules of a
  // project of type qmx, sets the J1939 item's caption and shows the paste
  // item and its separator when pasteAvailable.
  static void Prepare(Form& form, const ModuleCollection& modules, int16_t qmx,
                      bool pasteAvailable);
};

}  // namespace qmx
