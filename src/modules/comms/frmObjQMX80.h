// The J1939 module's window: the module's node address (Mac ID), its own
// J1939 source address and its messages, up to 255, each a clsQMX80 shown
// as an icon on the screen icon workspace. It writes and reads the
// "Begin QMX-80" section, appends the module's block (the message table)
// and its declarations at the make, registers its names for the duplicate
// check and prints its data sheet. The window is named "J1939" in type-710
// projects and "QMX80" in the others. State lives here, not in the
// controls: the window may be closed and opened again at any time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "modules/comms/clsQMX80.h"
#include "modules/textdisplays/ScreenIconWorkspace.h"
#include "project/ModuleWindow.h"

namespace qmx {

class MemImage;
class PrinterSurface;
class frmQMX80Setup;

class frmObjQMX80 : public ModuleWindow, public ScreenIconWorkspace<clsQMX80> {
 public:
  static constexpr int kMaxMessages = 255;
  static constexpr int32_t kModuleType = 80;
  static constexpr int32_t kDefaultNode = 8;
  static constexpr int32_t kDefaultSrcAddr = 8;
  static constexpr const char* kLimitMessage =
      "J1939 message limit of 255 exceeded.  Paste ignored.";

  frmObjQMX80();
  ~frmObjQMX80() override;

  // The node address (0 to 63) and the module's own J1939 source address
  // (0 to 255).
  int32_t Node = kDefaultNode;
  int32_t SrcAddr = kDefaultSrcAddr;

  // The messages in order (colScreens): saving, making, printing and the
  // message indexes follow it.
  int MessageCount() const { return ItemCount(); }
  clsQMX80& Message(int i) { return ItemAt(i); }
  const clsQMX80& Message(int i) const { return ItemAt(i); }
  // The messages' declared names in order, as the master's runtime block of
  // a type-707 project lists them.
  std::vector<std::string> MessageNames() const;
  // Gives every message its 0-based position and tells its open setup
  // window.
  void Index_All_Messages();

  // ---- module protocol ----------------------------------------------------
  void Init() override;
  std::string Data_Save() override;
  // Throws std::runtime_error, naming the key, for a value that cannot be
  // read, so that the load names the line.
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override { return "QMX80: " + MyName + ", Data"; }
  std::string DiagramName() override { return ""; }
  void Data_Print() override;
  void Print_Data_Sheet(PrinterSurface& Printer);

  // The block and the declarations, for a caller that holds the image and
  // the header itself (the make has checked the names it declares). False
  // (with the image's failure recorded) when the block does not fit.
  bool Compile_Block(MemImage& Mem, std::string& Hdr);

  // ---- the window ------------------------------------------------------------
  void Show(bool modal = false) override;
  void Form_Load();
  void Form_Unload();
  bool IsLoaded() const { return loaded_; }
  // The work-area menu's add and paste, with the message limit.
  void mnuAddScreen_Click() override;
  void mnuPasteScreen_Click() override;
  // Delete, which makes room for "Add Message" again.
  void mnuDeleteIcon_Click() override;
  // Opens the message's setup window, or brings its open one forward.
  frmQMX80Setup& OpenSetup(clsQMX80& message, Control& label);
  // The open setup windows.
  std::vector<frmQMX80Setup*> OpenSetups() const;

 private:
  void buildControls();
  void registerHandlers();
  void nameWindow();
  void pruneSetups();
  // Opens the message's setup window through its icon and highlights box.
  void showDuplicate(clsQMX80& message, const std::string& box, int index);

  bool loaded_ = false;
  // Receives the lines of the message block being read; lines before the
  // first block go to a record outside the collection.
  clsQMX80 outside_;
  clsQMX80* loadRecord_ = &outside_;
  std::vector<std::unique_ptr<frmQMX80Setup>> setups_;
};

}  // namespace qmx
