// The module window of the display on the master's RS232 port that shows
// scripted screens: a graphical display or a pendant, as the project's
// DisplayType says (0 pendant, 1 graphical display; the window sets it).
//
// The window owns the module's screens (clsQMX64) in project order, which is
// the order of saving, compiling, printing and the name check. It writes and
// reads the "Begin GraphicalDisplay" section with the screens' blocks
// nested, appends the module's block (type 64, node word the DisplayType,
// 36 runtime words, then every screen's compiled record) to the memory
// image with the runtime words' declarations and one "#DEFINE" line a
// screen, checks the screen names at the make and prints the data sheet.
//
// Its work area is the screen icon workspace: screens show as icons that
// are added, pasted, copied, deleted and dragged, and a double click opens
// the screen's script editor (frmQMX64Setup). The window object outlives
// its loads: opening it from the project window unloads it (closing the
// script editors without a question) and loads it again, which rebuilds
// the icons from the screens.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modules/graphicdisplays/clsQMX64.h"
#include "modules/graphicdisplays/frmQMX64Setup.h"
#include "modules/textdisplays/ScreenIconWorkspace.h"
#include "project/ModuleWindow.h"

namespace qmx {

class PrinterSurface;

class frmObjQMX64 : public ModuleWindow, public ScreenIconWorkspace<clsQMX64> {
 public:
  // The title of the window (before ": " and the name) and of the editors.
  static constexpr const char* kTitle = "Graphical Display";
  static constexpr const char* kEditorTitle = "Graphical Display Screen Setup";

  frmObjQMX64();
  ~frmObjQMX64() override;

  // ---- module protocol --------------------------------------------------------
  // Drops every screen; Node 64, MyName "GraphicalDisplay", MyBus 0, the
  // project's DisplayType 1, the window's Tag "Count".
  void Init() override;
  std::string Data_Save() override;
  // A value that is not a number, or does not fit its field, throws
  // std::runtime_error naming the line's key and value.
  void Data_Load(clsLine& Line) override;
  // The length of the module's name box.
  static constexpr int kNameLength = 16;
  std::size_t NameBoxLength() const override { return kNameLength; }
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override { return "GraphicalDisplay: " + MyName + ", Data"; }
  std::string DiagramName() override { return "GraphicalDisplay: " + MyName + ", Diagram"; }
  void Data_Print() override;
  // The data sheet on a print job already started.
  void Print_Data_Sheet(PrinterSurface& Printer);
  // A blank page (the module has no diagram).
  void Diagram_Print() override;
  void SaveSetup() {}

  // ---- state --------------------------------------------------------------------
  int32_t Node = 64;  // saved, printed as the "Mac ID"; not compiled
  float MyBus = 0;    // saved (always as 1)

  // ---- screens --------------------------------------------------------------------
  int ScreenCount() const { return ItemCount(); }
  clsQMX64& Screen(int i) { return ItemAt(i); }
  // The open script editors.
  std::vector<frmQMX64Setup*> OpenEditors() const;
  // Shows the window and opens the screen's editor as a double click on
  // its icon does; nullptr when the screen is not this window's.
  frmQMX64Setup* OpenEditorFor(clsQMX64& screen);

  // ---- the window -------------------------------------------------------------------
  void Show(bool modal = false) override;
  void Form_Load();
  void Form_Unload();
  bool IsLoaded() const { return loaded_; }
  void Check1_Click();
  void Check2_Click();
  void txtName_Change();
  // Deleting a screen closes its editor first, with no question.
  void mnuDeleteIcon_Click() override;

 private:
  // Shows the window with its name box selected.
  void showNameBox();
  void buildControls();
  // Both bars along the right and bottom edges of an inside of that size
  // (twips).
  void placeBars(int clientWidth, int clientHeight);
  void registerHandlers();
  void openEditor(clsQMX64& screen, Control* label);
  void prune();

  std::vector<std::unique_ptr<frmQMX64Setup>> editors_;
  clsQMX64* current_ = nullptr;  // the screen the section's lines go to
  bool inScreen_ = false;
  bool loaded_ = false;
  bool filling_ = false;
};

}  // namespace qmx
