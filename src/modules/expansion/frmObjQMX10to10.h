// The master-to-master link: lets the project's master exchange four 16-bit
// words each way with a second master on the network, and names every bit
// of them for logic code. The window keeps the link's name, its network
// address and the names of its four send and four receive words; it writes
// and reads the "QMX-710 to 710" section (and reads the older "QMX-10 to 10"
// one), builds the link's 12-word block and its declarations, registers its
// names for the make's duplicate check and prints its data sheet. It has no
// pinout sheet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "modules/expansion/ExpansionModule.h"

namespace qmx {

class MemImage;
class PrinterSurface;

class frmObjQMX10to10 : public ExpansionModule {
 public:
  static constexpr int kWords = 4;  // send words, and receive words
  static constexpr int32_t kBlockType = 11;
  static constexpr int32_t kBlockWords = 12;

  frmObjQMX10to10();

  int32_t MyAddress = 11;
  std::array<std::string, kWords> SendName;
  std::array<std::string, kWords> ReceiveName;

  // ---- module protocol -------------------------------------------------------------
  void Init() override;
  std::string Data_Save() override;
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override;
  std::string DiagramName() override { return ""; }
  void Data_Print() override;

  // The block and the declarations, as the make builds them.
  void Compile_Block(MemImage& Mem, std::string& Hdr);
  void Print_Data_Sheet(PrinterSurface& Printer);

 protected:
  void Form_Load() override;

 private:
  void buildControls();
  void registerHandlers();
};

}  // namespace qmx
