// The QMX61 display module: a 4 x 20 display on the CAN bus (with a Mac ID)
// or on the master's RS232 port, showing QMX60 screens, with five input
// pairs (1A/1B to 5A/5B) whose states the logic reads as bits.
//
// The window keeps its screens on the screen icon workspace, its node, bus
// and ten digital input records (inputs 1A, 1B, 2A, ..., 5B), edited in the
// shared input setup dialog (frmQMX61_inputs). It writes and reads its
// section "Begin QMX-61" with the screens' and inputs' blocks nested,
// appends its block (type 61; node word 64 on RS232) with the inputs'
// configuration words and names, declares its words, input bits and
// screens, checks its name and its screens' names at the make, and prints a
// data sheet and a connector pinout sheet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "channels/inputs/clsQMXDigIn.h"
#include "modules/graphicdisplays/PendantDisplayWindow.h"

namespace qmx {

class frmObjQMX61 : public PendantDisplayWindow {
 public:
  frmObjQMX61();
  ~frmObjQMX61() override;

  // ---- module protocol -----------------------------------------------------
  void Init() override;
  std::string Data_Save() override;
  // A value the window cannot hold (a bus other than 0 or 1, an ".Index"
  // outside 0 to 9, a text that is no number) throws std::runtime_error.
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override;
  void DeclaredNames(DeclaredNameList& names) override;
  void Diagram_Print() override;
  // The pinout sheet on a print job already started.
  void Print_Pinout_Sheet(PrinterSurface& Printer);

  // ---- inputs ---------------------------------------------------------------
  // Input i: 0 to 9 are 1A, 1B, 2A, ..., 5B.
  clsQMXDigIn& Input(int i) { return inputs_.at(static_cast<std::size_t>(i)); }
  const clsQMXDigIn& Input(int i) const { return inputs_.at(static_cast<std::size_t>(i)); }
  // The configuration word of input i: debounce / 10 (halves to even), bit
  // 13 when enabled, bit 15 with the software toggle.
  int32_t ConfigWord(int i) const;
  // Takes the input dialog's ten working records over.
  void SaveSetup();

  // ---- the window ------------------------------------------------------------
  void ComboType_Click();
  // Opens the input setup dialog on this window's inputs.
  void cmdSetup_Click();

 private:
  void LoadSettings() override;
  void showBus();

  std::array<clsQMXDigIn, 10> inputs_;
  int16_t currentIndex_ = 0;
  std::string mode_;
};

}  // namespace qmx
