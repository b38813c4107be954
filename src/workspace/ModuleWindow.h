// The members through which the project window, the make, the find and print
// dialogs and the allocator drive every module window (master, Always code,
// logic sequences, expansion, display, communication and simulator modules).
//
// A module window is a form (its state lives in its control models and
// records) that also answers these members. The project window keeps the
// windows of a project in its collection colIcons; nothing outside a window
// reaches its state other than through these members or, where one kind is
// called directly, through a dynamic_cast to that kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "workspace/forms/Form.h"

namespace qmx {

class clsLine;
class clsFindNode;
class Control;
class MemImage;

// The hits of a find or replace, filled by every window in project order.
using FindCollection = std::vector<clsFindNode>;

class ModuleWindow : public Form {
 public:
  explicit ModuleWindow(std::string formName) : Form(std::move(formName)) {}
  ~ModuleWindow() override = default;
  // The form's control look-up stays reachable beside the protocol's Find.
  using Form::Find;

  // Creates the window's records with their defaults and sets its own Tag.
  // Runs before any Data_Load and before MyName, MyTop and MyLeft are set.
  virtual void Init() = 0;
  // The window's whole section text, "Begin ..." to "End ...", CR LF lines.
  virtual std::string Data_Save() = 0;
  // One parsed line of the window's section, in file order.
  virtual void Data_Load(clsLine& Line) = 0;
  // The fixed type word of the kind ("QMX710", "Always", "Logic", "QMX60"...).
  virtual std::string MyType() const = 0;
  // Appends the window's module block to the memory image and its
  // declaration lines to the header text Hdr.
  virtual void CompileData(MemImage& Mem, std::string& Hdr) = 0;
  // Registers the window's names with the name registry; true (after the
  // duplicate was shown to the user) when a name was already taken.
  virtual bool DupeNameCheck() = 0;
  // Caption of the data sheet entry of the print dialog; "" offers none.
  virtual std::string PrintName() = 0;
  // Caption of the diagram or pinout entry; "" offers none.
  virtual std::string DiagramName() = 0;
  // Prints the data sheet (only called when PrintName is not empty).
  virtual void Data_Print() = 0;
  // Prints the diagram or pinout sheet (only called when DiagramName is not
  // empty).
  virtual void Diagram_Print() {}
  // Appends one hit per match; only the logic and Always windows search.
  virtual void Find(const std::string& FindStr, FindCollection& FindCollecion) {
    (void)FindStr;
    (void)FindCollecion;
  }
  // Replaces every match and appends one hit per replacement.
  virtual void Repl(const std::string& FindStr, const std::string& ReplaceStr,
                    FindCollection& FindCollecion) {
    (void)FindStr;
    (void)ReplaceStr;
    (void)FindCollecion;
  }

  // Members only some kinds answer; the others keep these do-nothing forms.
  // Windows that own channel records refresh their captions.
  virtual void Update_Captions() {}
  // Shows the window and selects the hit (logic and Always windows).
  virtual void FindNodeShow(clsFindNode& FindNode) { (void)FindNode; }
  // Logic sequence: gives the sequence an empty bubble list before loading.
  virtual void NewInit() {}
  // Logic sequence: its number, equal to the number in its key.
  virtual int16_t Index() const { return 0; }
  virtual void SetIndex(int16_t index) { (void)index; }
  // Logic sequence: the label of its start bubble ("SEQ4_KEY0:").
  virtual std::string Get_Start_Bub_Name(const std::string& lkey) {
    (void)lkey;
    return "";
  }
  // Logic sequence: opens the bubble of a compile error.
  virtual void PopupBadBubble(int16_t& BadBubble, std::string& BadCode) {
    (void)BadBubble;
    (void)BadCode;
  }
  // Logic sequence: its logic group, 0 (none) or 1 to 9; the project window
  // sets it as the sequence joins or leaves a group.
  virtual int16_t MyGroup() const { return 0; }
  virtual void SetMyGroup(int16_t group) { (void)group; }
  // Master: empties the names of all its channels.
  virtual void clearnames() {}
  // Always window: gives its code box a fresh undo history.
  virtual void init_queue() {}
  // Data logger: the lines of its .inf file.
  virtual std::string QMX70Info() { return ""; }
  // True for the placeholder that keeps a section of a kind this build
  // cannot handle yet; such a project can be loaded and saved, not made.
  virtual bool IsStandIn() const { return false; }

  // The icon's place on the work area, twips.
  float MyTop = 0;
  float MyLeft = 0;
  // The window's key in colIcons (set by the loader, Add Logic Sequence and
  // logic paste; empty for a window added from the menu until reloaded).
  std::string MyTag;
  // True once the loader has made the window's icon.
  bool IconLoaded = false;
  // The module's name shown under its icon (the master uses ProgramName).
  std::string MyName;
  // The caption label under the window's icon on the project window; the
  // window writes its new name there when the user renames the module.
  Control* DescPointer = nullptr;
  // The window's own Tag: "Count" marks a module counting toward the limit
  // of network modules; "QMX66", "QMX99", "QMX70", "J1939", "QMX80" mark
  // the kinds a project holds once.
  std::string Tag;
};

}  // namespace qmx
