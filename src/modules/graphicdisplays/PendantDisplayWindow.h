// What the two 4 x 20 display modules with screens of their own share: the
// QMX61 display with inputs (frmObjQMX61) and the QMX62 RS232 pendant
// (frmObjQMX62).
//
// Both keep QMX60 screens (clsQMX60) on the screen icon workspace, edited in
// the QMX60 screen editor with their own captions; both have a name box and
// a node box in the settings strip at the top left of the work area; both
// write the same head of their section, append a block that starts with the
// same nineteen words (link, type, node word, status, screen, twelve
// variables, contrast and backlight), declare those words under their name,
// declare every screen with "#DEFINE" at the word its compiled record starts
// and append the records; both print the same data sheet.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "modules/textdisplays/ScreenEditors.h"
#include "modules/textdisplays/ScreenIconWorkspace.h"
#include "modules/textdisplays/clsQMX60.h"
#include "project/ModuleWindow.h"

namespace qmx {

class PrinterSurface;
class frmScreenSetup;
class MemImage;

class PendantDisplayWindow : public ModuleWindow, public ScreenIconWorkspace<clsQMX60> {
 public:
  ~PendantDisplayWindow() override;

  // ---- module protocol -----------------------------------------------------
  std::string PrintName() override { return text_.Prefix + MyName + ", Data"; }
  std::string DiagramName() override { return text_.Prefix + MyName + ", Diagram"; }
  void Data_Print() override;
  // The data sheet on a print job already started.
  void Print_Data_Sheet(PrinterSurface& Printer);

  // ---- state -----------------------------------------------------------------
  int32_t Node = 0;  // the node number (the QMX61's Mac ID)
  float MyBus = 0;

  // ---- screens ---------------------------------------------------------------
  int ScreenCount() const { return ItemCount(); }
  clsQMX60& Screen(int i) { return ItemAt(i); }
  ScreenEditors& Editors() { return editors_; }
  // Opens the editor of screen as a double click on its icon does, showing
  // the window (and making the icons when the screen has none yet); nullptr
  // when the screen is not one of this window's.
  frmScreenSetup* OpenEditorFor(clsQMX60& screen);

  // The length of the module's name box.
  static constexpr int kNameLength = 16;
  std::size_t NameBoxLength() const override { return kNameLength; }

  // ---- the window ------------------------------------------------------------
  // Showing loads the window first when it is not loaded.
  void Show(bool modal = false) override;
  bool IsLoaded() const { return loaded_; }
  void Form_Load();
  // Closes every screen's editor and drops the icons; the screens stay.
  void Form_Unload();
  void txtName_Change();
  void txtNode_ValueChanged();

 protected:
  struct Texts {
    const char* Prefix;         // "QMX61: " caption, data sheet and print names
    const char* EditorCaption;  // "QMX61 Setup"
    const char* FrameCaption;   // "QMX61 Display"
  };
  PendantDisplayWindow(ModuleKind kind, Texts texts, IconWorkspaceSettings settings);

  // The settings strip's name box at left, top, with its label.
  void AddNameBox(int left, int top);
  // Adds a control at its place.
  Control& AddAt(ControlKind kind, const std::string& name, int left, int top, int width, int height,
                 const std::string& caption = "", const std::string& container = "WorkArea");
  // What a window loads besides the icons, the node box and the name box.
  virtual void LoadSettings() {}

  // The section's head: "Begin <section>", "", the five value lines, "".
  std::string SectionHead(const std::string& bus) const;
  // Each screen's block followed by an empty line.
  std::string ScreenBlocks() const;
  // Reads a "Begin Screen" line: a new screen joins without a key.
  void BeginScreen() { current_ = &AppendUnkeyed(); }
  clsQMX60* CurrentScreen() const { return current_; }
  void ClearCurrentScreen() { current_ = nullptr; }
  void ForgetScreens();

  // Links a new block into the chain and appends its first nineteen words
  // (type, node word, runtime words) and their declarations; returns the
  // block's first word, -1 when the image refused it.
  int32_t AppendDisplayBlock(MakeContext& ctx, int32_t type, int32_t nodeWord);
  // Declares "Unsigned Int <name>.<field> @hhhh".
  void Declare(std::string& Hdr, const std::string& field, int32_t address) const;
  // Registers the module's name, then each screen's name, for the make;
  // on the first clash (its message shown) opens the window with its name
  // selected, or that screen's editor with the name selected, and returns
  // true.
  bool CheckModuleAndScreenNames();
  // Opens the window with its name box selected.
  void ShowNameBox();
  // The module's name (every word it declares begins with it) and its
  // screens' names, each a constant.
  void DeclaredNames(DeclaredNameList& names) override;
  // Declares each screen with "#DEFINE" and appends its record.
  void AppendScreens(MakeContext& ctx);

  bool filling_ = false;

 private:
  Texts text_;
  ScreenEditors editors_;
  clsQMX60* current_ = nullptr;
  bool loaded_ = false;
};

}  // namespace qmx
