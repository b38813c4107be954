// The twelve-output high-side modules: QMX741 (window frmObjQMX41) and
// QMX745 (frmObjQMX745). One class serves both; a table holds what differs
// between them (type code, default node, section and texts).
//
// The window keeps the module's name, its node address, a name and an LED
// flag for each of the twelve outputs and one clear-errors option; every
// edit is stored as it happens. It writes and reads its section, builds the
// module's 112-word block and its declarations (every output and its
// ".short" and ".open" bits both under its own name and qualified by the
// module's), registers its names for the make's duplicate check and prints
// its data sheet and pinout sheet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "modules/expansion/ExpansionModule.h"

namespace qmx {

class MemImage;
class PrinterSurface;

// What differs between the two twelve-output kinds.
struct TwelveOutputKind {
  ModuleKind Kind;
  const char* FormCaption;   // the window's caption at design time
  const char* Prefix;        // window caption, PrintName and DiagramName
  const char* SheetHeading;  // after the program name on the data sheet
  int16_t DefaultNode;
  int32_t TypeCode;          // word 1 of the block
};

class frmObjQMX41 : public ExpansionModule {
 public:
  static constexpr int kOutputs = 12;
  static constexpr int32_t kBlockWords = 112;
  static constexpr int kNameWidth = 16;
  // The node address the network keeps for itself, and the one the box
  // takes instead.
  static constexpr int kReservedNode = 32;
  static constexpr const char* kReservedNodeMessage = "Do not use Mac ID = 32";

  // The kind's row; kind is QMX741 or QMX745.
  static const TwelveOutputKind& KindRow(ModuleKind kind);

  explicit frmObjQMX41(ModuleKind kind = ModuleKind::QMX741);

  const TwelveOutputKind& Row;
  int16_t Node = 0;
  std::array<std::string, kOutputs> OutputName;
  std::array<int16_t, kOutputs> LEDOutput{};
  int16_t ClearErrorsByReset = 0;
  // Section reader state: the output the last ".Index" line chose, and
  // "HS" inside an output block.
  int16_t LoadIndex = 0;
  std::string LoadBlock;

  // ---- module protocol ---------------------------------------------------------------
  void Init() override;
  std::string Data_Save() override;
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  std::string PrintName() override;
  std::string DiagramName() override;
  void Data_Print() override;
  void Diagram_Print() override;

  // The block and the declarations, as the make builds them.
  void Compile_Block(MemImage& Mem, std::string& Hdr);
  // The configuration word: bit i for output i + 1's LED flag, bit 15 for
  // clear-errors.
  int32_t ConfigWord() const;

  void Print_Data_Sheet(PrinterSurface& Printer);
  void Print_Pinout_Sheet(PrinterSurface& Printer);

  // The Mac ID check of the node box, as the window's deactivation and
  // closing run it: a box showing 32 is told so and set to 33; Node takes
  // the box's value. While the box's own check shows its message, the
  // value is that check's to set, and this one does nothing.
  void CheckNodeBox();

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void buildControls();
  void registerHandlers();
  // Whether value is the reserved node; says so with the message when it
  // is.
  bool refuseReservedNode(double value);

  // The Mac ID message is up: a check that comes meanwhile shows no second
  // one and leaves the value to the check that shows it.
  bool nodeMessageShown_ = false;
};

}  // namespace qmx
