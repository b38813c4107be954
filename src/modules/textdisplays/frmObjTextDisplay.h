// The module window of a text display: the QMX60 (4 x 20), the QMX65 serial
// display (2 x 24) and the Virtual Display QMX66 (10 x 40) are this window
// with their family's values (frmObjQMX60, frmObjQMX65, frmObjQMX66).
//
// The window owns the module's screens in project order (the order of
// saving, compiling, printing and the name check) and its node address. It
// writes and reads the module's section with the screens' blocks nested,
// appends the module's block (runtime words, then every screen's compiled
// record) to the memory image with the declarations and screen constants of
// the header, checks the screen names at the make and prints the data
// sheet.
//
// Its work area is the screen icon workspace (ScreenIconWorkspace): a screen
// shows as an icon with its name beneath; the work-area menu adds and pastes
// screens, the icon menu copies and deletes them, icons are dragged on a
// 120-twip grid, and a double click opens the screen's editor. The window
// object outlives its loads: opening it from the project window unloads it
// (closing the screen editors) and loads it again, which rebuilds the icons
// from the screens, numbering them 1 to N.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modules/textdisplays/DisplayFamily.h"
#include "modules/textdisplays/ScreenEditors.h"
#include "modules/textdisplays/ScreenIconWorkspace.h"
#include "modules/textdisplays/clsScreen.h"
#include "project/ModuleWindow.h"

namespace qmx {

class PrinterSurface;
class frmScreenSetup;

class frmObjTextDisplay : public ModuleWindow, public ScreenIconWorkspace<clsScreen> {
 public:
  ~frmObjTextDisplay() override;

  const DisplayFamily& Family() const { return *family_; }

  // ---- module protocol ------------------------------------------------------
  // Drops every screen, sets the default node and the window's Tag, and
  // loads the window (hidden): no icons, a fresh CurrentScreen, MyName the
  // kind's default name.
  void Init() override;
  std::string Data_Save() override;
  // A value line that is not a number throws std::runtime_error.
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override;
  std::string DiagramName() override { return ""; }
  void Data_Print() override;
  // The data sheet on a print job already started.
  void Print_Data_Sheet(PrinterSurface& Printer);

  // ---- screens --------------------------------------------------------------
  int ScreenCount() const { return ItemCount(); }
  // Screen i (0-based) in project order.
  clsScreen& Screen(int i) { return ItemAt(i); }
  // The key screen i is kept under ("Key3"), "" for a screen read from the
  // section whose icon has not been made yet.
  const std::string& ScreenKey(int i) const { return ItemKey(i); }
  clsScreen* ScreenByKey(const std::string& key) { return ItemByKey(key); }
  // The record that receives the section's screen lines.
  clsScreen* CurrentScreen() const { return current_; }
  // The open screen editors.
  ScreenEditors& Editors() { return editors_; }

  // ---- state ------------------------------------------------------------------
  int32_t Node = 5;            // node address: the block's third word

  // ---- the window ---------------------------------------------------------------
  // Showing loads the window first when it is not loaded.
  void Show(bool modal = false) override;
  // Builds the icons from the screens, shows the node, resets MyName and Tag.
  void Form_Load();
  // Closes every screen's editor and drops the icons; the screens stay.
  void Form_Unload();
  bool IsLoaded() const { return loaded_; }
  // The window's inner size changed (pixels): the scroll bars follow.
  void Form_Resize(int ScaleWidth, int ScaleHeight);
  // Places label Index centred 30 twips under icon Index.
  void Center_Icon_Label(int16_t Index) { Place_Icon_Label(Index); }
  // Opens (or brings forward) the editor of the screen of icon Index.
  void Open_Screen_Editor(int16_t Index) { Open_Item(Index); }
  // Opens the editor of screen, making the icons first when the screen has
  // none (the window not opened since the screen was read); the window is
  // shown. nullptr when screen is not one of this window's.
  frmScreenSetup* OpenEditorFor(clsScreen& screen);
  void txtNode_ValueChanged();

 protected:
  frmObjTextDisplay(ModuleKind kind, DisplayKind display);

 private:
  void buildControls();
  void registerHandlers();
  std::unique_ptr<clsScreen> newScreen() const;
  // The make's check of the screens' variable positions; "" when the
  // screens can be made, else the refusal.
  std::string makeRefusal();

  const DisplayFamily* family_;
  std::unique_ptr<clsScreen> loose_;  // the CurrentScreen of no screen
  clsScreen* current_ = nullptr;
  // Declared after the screens: the editors go first.
  ScreenEditors editors_;
  bool loaded_ = false;
  bool filling_ = false;
};

}  // namespace qmx
