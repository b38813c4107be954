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
// Its work area shows a screen as an icon with its name beneath: the
// work-area menu adds and pastes screens, the icon menu copies and deletes
// them, icons are dragged on a 120-twip grid, and a double click opens the
// screen's editor. The window object outlives its loads: opening it from the
// project window unloads it (closing the screen editors) and loads it again,
// which rebuilds the icons from the screens, numbering them 1 to N.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modules/textdisplays/DisplayFamily.h"
#include "modules/textdisplays/ScreenEditors.h"
#include "modules/textdisplays/clsScreen.h"
#include "project/ModuleWindow.h"

namespace qmx {

class PrinterSurface;
class frmScreenSetup;

class frmObjTextDisplay : public ModuleWindow {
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
  std::string PrintName() override;
  std::string DiagramName() override { return ""; }
  void Data_Print() override;
  // The data sheet on a print job already started.
  void Print_Data_Sheet(PrinterSurface& Printer);

  // ---- screens --------------------------------------------------------------
  int ScreenCount() const { return static_cast<int>(screens_.size()); }
  // Screen i (0-based) in project order.
  clsScreen& Screen(int i) { return *screens_.at(static_cast<std::size_t>(i)).Screen; }
  // The key screen i is kept under ("Key3"), "" for a screen read from the
  // section whose icon has not been made yet.
  const std::string& ScreenKey(int i) const { return screens_.at(static_cast<std::size_t>(i)).Key; }
  clsScreen* ScreenByKey(const std::string& key);
  // The record that receives the section's screen lines.
  clsScreen* CurrentScreen() const { return current_; }
  // The open screen editors.
  ScreenEditors& Editors() { return editors_; }

  // ---- state ------------------------------------------------------------------
  int32_t Node = 5;            // node address: the block's third word
  int16_t NextIconIndex = 1;   // the index the next icon takes
  float ClickX = 0, ClickY = 0;  // the last button release on the work area, twips
  int16_t SelectedIcon = 0;    // the icon the icon menu acts on
  int16_t DragIcon = -1;       // the icon under a pressed button
  bool Dragging = false;
  float GrabX = 0, GrabY = 0;  // where the dragged icon was grabbed, twips inside it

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
  void Center_Icon_Label(int16_t Index);
  // Opens (or brings forward) the editor of the screen of icon Index.
  void Open_Screen_Editor(int16_t Index);
  // Opens the editor of screen, making the icons first when the screen has
  // none (the window not opened since the screen was read); the window is
  // shown. nullptr when screen is not one of this window's.
  frmScreenSetup* OpenEditorFor(clsScreen& screen);
  // The icon showing screen, -1 when it has none.
  int16_t IconOf(const clsScreen& screen) const;

  // Mouse actions (twips; X and Y inside the icon for the icon's events).
  void WorkArea_MouseUp(int Button, float X, float Y);
  void IconObj_MouseDown(int16_t Index, int Button, float X, float Y);
  void IconObj_MouseMove(int16_t Index, int Button, float X, float Y);
  void IconObj_MouseUp(int16_t Index, int Button, float X, float Y);
  // Menu commands.
  void mnuAddScreen_Click();
  void mnuPasteScreen_Click();
  void mnuCopyScreen_Click();
  void mnuDeleteIcon_Click();
  void txtNode_ValueChanged();

  // Work-area size, twips.
  static constexpr int kWorkWidth = 19200;
  static constexpr int kWorkHeight = 14400;
  static constexpr int kGrid = 120;

 protected:
  frmObjTextDisplay(ModuleKind kind, DisplayKind display);

 private:
  struct ScreenEntry {
    std::string Key;
    std::unique_ptr<clsScreen> Screen;
  };

  void buildControls();
  void registerHandlers();
  std::unique_ptr<clsScreen> newScreen() const;
  static std::string iconKey(int16_t index) { return "Key" + std::to_string(index); }
  // Makes icon and label n for the entry's screen and keys the entry.
  void buildIcon(ScreenEntry& entry, int16_t n);
  void removeIcons();
  // The make's checks of names and positions; "" when the screens can be
  // made, else the refusal (the screen's editor is opened on a bad name).
  std::string makeRefusal();
  std::string masterProgramName() const;

  const DisplayFamily* family_;
  std::vector<ScreenEntry> screens_;
  std::unique_ptr<clsScreen> loose_;  // the CurrentScreen of no screen
  clsScreen* current_ = nullptr;
  // Declared after the screens: the editors go first.
  ScreenEditors editors_;
  bool loaded_ = false;
  bool filling_ = false;
};

}  // namespace qmx
