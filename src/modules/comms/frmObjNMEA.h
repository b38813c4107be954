// The RS232 input module window: lets the master receive serial messages of
// one kind, NMEA 0183 sentences or LCS messages, on its RS232 port. The
// module owns no records: the kind chosen in the window is the module's
// name, and at every make the window appends a fixed receive block (type
// 81, node word 64) to the memory image and names its words in the header
// so that logic code can read what the controller received.
//
// The window writes and reads the "RS232" section and prints a data sheet
// that carries only its heading. State lives in the window object; the
// window shows it each time it opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "project/ModuleWindow.h"

namespace qmx {

class MemImage;
class PrinterSurface;

class frmObjNMEA : public ModuleWindow {
 public:
  static constexpr int32_t kBlockType = 81;
  // The node word of every module on the master's RS232 port.
  static constexpr int32_t kNodeWord = 64;
  static constexpr int32_t kDefaultNode = 81;
  // The work area the window scrolls, in twips.
  static constexpr int kWorkWidth = 19200;
  static constexpr int kWorkHeight = 14400;

  frmObjNMEA();

  // The node number of the section: read and saved, neither shown nor
  // compiled.
  int32_t Node = kDefaultNode;
  // Read from the section; every save sets it to 1.
  float MyBus = 0;

  // The input type word of the block: 1 for "LCS", 2 for exactly "NMEA",
  // 3 for any other name.
  int32_t InputType() const;

  // ---- module protocol -------------------------------------------------------
  void Init() override;
  std::string Data_Save() override;
  // Throws std::runtime_error for a number that cannot be read, so that the
  // loader refuses the file at that line.
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  // Registers every name the module declares; on a clash (reported by the
  // name registry) shows the window and gives true.
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override { return "RS232: " + MyName + ", Data"; }
  // The module has no diagram sheet, so the print dialog offers none.
  std::string DiagramName() override { return ""; }
  void Data_Print() override;

  // The block and its declarations, for a caller that holds the image and
  // the header itself (the make has checked the names it declares).
  void Compile_Block(MemImage& Mem, std::string& Hdr);
  void Print_Data_Sheet(PrinterSurface& Printer);

  // One name the module declares and its header line (with CR LF).
  struct Declaration {
    std::string Name;
    std::string Line;
  };
  // Everything the module declares for a block that starts at word a, in
  // header order: the make writes these lines and the duplicate check
  // registers these names.
  std::vector<Declaration> Declarations(int32_t a) const;

  // ---- the window ------------------------------------------------------------
  // Showing the window loads it from its state when it is not loaded.
  void Show(bool modal = false) override;
  bool IsLoaded() const { return loaded_; }
  void txtName_Click();

 private:
  void Form_Load();

  bool loaded_ = false;
};

}  // namespace qmx
