// The print dialog: one check box per printout that the project's module
// windows offer (a data sheet where a window's PrintName is not empty, a
// diagram or pinout sheet where its DiagramName is not empty); Print asks
// for the printer once and every chosen window to print itself on it, in
// list order, and closes the dialog; Printer Select opens the desktop's
// printer selection box, whose choice serves the prints that follow.
#pragma once

#include <string>
#include <vector>

#include "base/forms/Form.h"

namespace qmx {

class ModuleCollection;
class ModuleWindow;

class frmPrint : public Form {
 public:
  explicit frmPrint(ModuleCollection& colIcons);

  struct Entry {
    ModuleWindow* Window = nullptr;
    std::string Kind;  // "Data" or "Dia"
  };

  Control& Print;
  Control& Command1;
  Control& SelAll;
  Control& UnAll;
  Control& BorderPic;
  Control& WorkArea;
  Control& VScroll;
  Control& HScroll;

  // The entries in list order; entry n - 1 goes with Check1(n). The table
  // holds every printout the project's windows offer.
  std::vector<Entry> Entries;
  int16_t EntryCount() const { return static_cast<int16_t>(Entries.size()); }
  bool Loaded() const { return loaded_; }

  // Builds the entry table from the project as it is now.
  void Form_Load();
  // Shows the dialog modeless, loading it first when it is not loaded.
  void ShowDialog();

  void Print_Click();
  void Command1_Click();
  void SelAll_Click();
  void UnAll_Click();
  void Form_Resize();
  void VScroll_Change();
  void HScroll_Change();

 private:
  void addEntry(const std::string& caption, ModuleWindow* window, const std::string& kind);
  void unloadDialog();

  ModuleCollection& colIcons_;
  bool loaded_ = false;
};

}  // namespace qmx
