/*
 * Builds the work-area menu's add items and decides which of them the user may pick. Items is a
 * fixed table that ItemFor searches and that Prepare walks to enable every item before closing
 * some. NameFor turns an item into the new module's name, picking between two names for the link
 * and J1939 kinds by project type. Prepare must run each time the menu is about to open, since it
 * reads the current modules and disables nothing by itself beforehand.
 */
#include "workspace/AddMenu.h"

#include "project/ModuleCollection.h"
#include "project/ModuleWindow.h"
#include "base/forms/Form.h"

namespace qmx {

const std::vector<AddMenuItem>& AddMenu::Items() {
  // A function-local static, built once on the first call, so the pointers ItemFor returns stay
  // valid for the rest of the program.
  static const std::vector<AddMenuItem> items{
      {"mnuAddQMX66", ModuleKind::QMX66, "imgQMX66", true},
      {"mnuAddQMX99", ModuleKind::QMX99, "imgQMX99", false},
      {"mnuAddQMX10to10", ModuleKind::Link, "imgQMX10to10", true},
      {"mnuAddQMX722", ModuleKind::QMX722, "imgQMX722", true},
      {"mnuAddQMX725", ModuleKind::QMX725, "imgQMX725", false},
      {"mnuAddQMX741", ModuleKind::QMX741, "imgQMX741", true},
      {"mnuAddQMX745", ModuleKind::QMX745, "imgQMX745", false},
      {"mnuAddQMX750", ModuleKind::QMX750, "imgQMX750", false},
      {"mnuAddJ1939", ModuleKind::QMX80, "imgQMX80", true},
      {"mnuAddRS232", ModuleKind::RS232, "imgNMEA", false},
      {"mnuAddQMX61", ModuleKind::QMX61, "imgqmx61", true},
      {"mnuAddQMX62", ModuleKind::QMX62, "imgQMX62", false},
  };
  return items;
}

const AddMenuItem* AddMenu::ItemFor(const std::string& control) {
  // Linear search by control name; the first match wins and an unknown control gives nullptr.
  for (const auto& item : Items())
    if (control == item.Control) return &item;
  return nullptr;
}

std::string AddMenu::NameFor(const AddMenuItem& item, int16_t qmx) {
  switch (item.Kind) {
    case ModuleKind::QMX66: return "Virtual Display";
    case ModuleKind::QMX99: return "Application Simulator";
    // The link's name prefixes its declarations, and its window's name box
    // holds at most 16 characters and drops spaces: a name the box keeps as
    // it is, so that code using the name the icon shows makes whether or
    // not the window was opened.
    case ModuleKind::Link: return qmx == 7 ? "QMXtoQMX" : "MastertoMaster";
    // Type 101 gives "J1939", matching the caption Prepare sets for the same item.
    case ModuleKind::QMX80: return qmx == 101 ? "J1939" : "QMX80";
    case ModuleKind::RS232: return "RS232Input";
    case ModuleKind::QMX722: return "QMX722";
    case ModuleKind::QMX725: return "QMX725";
    case ModuleKind::QMX741: return "QMX741";
    case ModuleKind::QMX745: return "QMX745";
    case ModuleKind::QMX750: return "QMX750";
    case ModuleKind::QMX61: return "QMX61";
    case ModuleKind::QMX62: return "QMX62";
    // Kinds with no add item, such as GraphicalDisplay, get an empty name.
    default: return "";
  }
}

void AddMenu::Prepare(Form& form, const ModuleCollection& modules, int16_t qmx,
                      bool pasteAvailable) {
  // Everything is enabled first and the loop below only disables, so an item closed by a module
  // since removed opens again.
  form.Ctl("mnuAddLogic").Enabled = true;
  for (const auto& item : Items()) form.Ctl(item.Control).Enabled = true;
  form.Ctl("mnuAddJ1939").Caption = qmx == 101 ? "Add J1939" : "Add QMX80";

  int16_t counted = 0;
  for (const auto& entry : modules) {
    const ModuleWindow& w = *entry.Window;
    if (w.Kind == ModuleKind::QMX62) form.Ctl("mnuAddQMX62").Enabled = false;
    // A graphical display closes both the QMX62 and the RS232 items.
    if (w.Kind == ModuleKind::GraphicalDisplay) {
      form.Ctl("mnuAddQMX62").Enabled = false;
      form.Ctl("mnuAddRS232").Enabled = false;
    }
    if (w.Kind == ModuleKind::RS232) form.Ctl("mnuAddRS232").Enabled = false;
    // These checks go by the window's Tag, not its Kind; the J1939 item closes for either of its
    // two names.
    if (w.Tag == "J1939" || w.Tag == "QMX80") form.Ctl("mnuAddJ1939").Enabled = false;
    if (w.Tag == "QMX66") form.Ctl("mnuAddQMX66").Enabled = false;
    if (w.Tag == "QMX99") form.Ctl("mnuAddQMX99").Enabled = false;
    // Capped so the count cannot overflow int16_t; with 14 or more counted modules the six Limited
    // items close, while the others keep what the kind checks above left them.
    if (w.Tag == "Count" && counted < INT16_MAX) ++counted;
  }
  if (counted >= Limit)
    for (const auto& item : Items())
      if (item.Limited) form.Ctl(item.Control).Enabled = false;

  // The paste item and its separator are always shown or hidden together.
  form.Ctl("mnuPasteLogicSequence").Visible = pasteAvailable;
  form.Ctl("mnuDash").Visible = pasteAvailable;
}

}  // namespace qmx
