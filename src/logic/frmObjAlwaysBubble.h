// The Always window: the project's one window of logic code that belongs to
// no bubble. As a module window it saves its section behind the signature
// block of the last make, reads it back, and at the start of every make opens
// the compiler's source streams and writes its code into them as the block
// "Begin AlwaysCode", ahead of every logic sequence. Its state (the code, the
// remembered window geometry) lives here, so a project is loaded, saved and
// made without the window ever being shown.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "project/ModuleWindow.h"
#include "base/text/clsFile.h"

namespace qmx {

class ctlCodeBox;
class clsCodeBoxQueue;

class frmObjAlwaysBubble : public ModuleWindow {
 public:
  frmObjAlwaysBubble();
  ~frmObjAlwaysBubble() override;

  // The Always code, lines joined by CR LF: the master copy; the code box
  // shows it.
  std::string AlwaysCode;

  // The code box and the menus of the window.
  Control& txtAlways;
  // The editor behind txtAlways. It belongs to the window object, so its
  // text and selection are there while no window shows it; a view that
  // shows it keeps it alive (shared) until the view goes.
  std::shared_ptr<ctlCodeBox> CodeBox;
  // The undo history of the code box: it goes on across closing and
  // reopening the window until init_queue starts a new one.
  std::shared_ptr<clsCodeBoxQueue> CodeQueue;

  void Init() override;
  std::string Data_Save() override;
  // The signature block written anew before the rest of saved: the make
  // reads the code and changes nothing the section holds.
  std::string Data_Save_After_Make(std::string_view saved) override;
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override { return false; }
  std::string PrintName() override { return "Always Bubble: Program"; }
  std::string DiagramName() override { return ""; }
  void Data_Print() override;
  void Diagram_Print() override {}
  // Gives the code box a fresh undo history.
  void init_queue();
  void Find(const std::string& FindStr, FindCollection& FindCollecion) override;
  void Repl(const std::string& FindStr, const std::string& ReplaceStr,
            FindCollection& FindCollecion) override;
  void FindNodeShow(clsFindNode& FindNode) override;

  // Prints the code listing on printer (a print job of its own), headed by
  // programName.
  void PrintListing(class PrinterSurface& printer, const std::string& programName);

  // Writes the Always block into the streams after starting them afresh.
  void WriteCode(class LogicStreams& streams);

  // The window on screen: loading fills the code box from AlwaysCode
  // (hidden until the first activation) and applies the remembered
  // geometry; the first activation colours the code, hands the box its
  // undo history and shows it; closing remembers the place and size
  // (normal state only). txtAlways_Change copies the box's text back to
  // AlwaysCode. Showing a window that is not loaded loads it first.
  void Show(bool modal = false) override;
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void txtAlways_Change();
  // Unloads, loads and shows the window (how a compile error reaches it).
  void Reload();
  // Selects in the code box: 0-based start and length.
  void Select(long start, long length);
  bool FirstActivation = false;

  // The Edit menu and the code box's pop-up menu act on the code box;
  // opening either enables Paste when the clipboard holds text, Copy and
  // Cut when text is selected, Undo and Redo as the history allows.
  void mnuEdit_Click();
  void mnuUndo_Click();
  void mnuRedo_Click();
  void mnuCut_Click();
  void mnuCopy_Click();
  void mnuPaste_Click();
  void mnuSelectAll_Click();
  // A press in the code box; the right button pops up the editing menu.
  void txtAlways_MouseDown(int Button);

  // Remembered window place and size (twips) and state.
  int32_t MeTop = 300, MeLeft = 300, MeHeight = 0, MeWidth = 0, MeWindowState = 0;
  // Set by init_queue: the next first activation starts a new undo history.
  bool NewQueue = false;

 private:
  std::unique_ptr<clsFile> LoadBuffer;
  bool loaded_ = false;
  bool filling_ = false;
  // The code box's text revision that txtAlways holds.
  uint64_t syncedRevision_ = ~uint64_t{0};
};

}  // namespace qmx
