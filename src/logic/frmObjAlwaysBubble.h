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

class frmObjAlwaysBubble : public ModuleWindow {
 public:
  frmObjAlwaysBubble();

  // The Always code, lines joined by CR LF: the master copy; the code box
  // shows it.
  std::string AlwaysCode;

  // The code box and the menus of the window.
  Control& txtAlways;

  void Init() override;
  std::string Data_Save() override;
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

  // The window on screen: loading fills the code box from AlwaysCode and
  // applies the remembered geometry; closing remembers it (normal state
  // only). txtAlways_Change copies the box's text back to AlwaysCode.
  void Form_Load();
  void Form_Unload();
  void txtAlways_Change();
  // Unloads, loads and shows the window (how a compile error reaches it).
  void Reload();
  // Selects in the code box: 0-based start and length.
  void Select(long start, long length);

  // Remembered window place and size (twips) and state.
  int32_t MeTop = 300, MeLeft = 300, MeHeight = 0, MeWidth = 0, MeWindowState = 0;
  // Set by init_queue: the next first activation starts a new undo history.
  bool NewQueue = false;
  // 0 normal, 1 minimised, 2 maximised: the state the window closes in.
  int WindowState = 0;

 private:
  std::unique_ptr<clsFile> LoadBuffer;
};

}  // namespace qmx
