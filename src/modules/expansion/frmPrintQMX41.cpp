/*
 * Lays out the twelve-output module's sheet in its constructor. It adds the common heading with
 * the program name row, the fixed titles, one connector face and one 30-pin table, and then puts
 * placeholder text in every output's name cell. After that, SetName is the only change, and it
 * writes one of those cells by index.
 */
#include "modules/expansion/frmPrintQMX41.h"

namespace qmx {

frmPrintQMX41::frmPrintQMX41(const std::string& programName)
    : ConnectorSheet("frmPrintQMX41", 9975, 7545) {
  AddCommon(240, 1080);
  Ctl("Label1", 94).Caption = "QMX 41 Connector Pinouts";
  Ctl("Label7").Caption = "front of the QMX-41";
  AddFace({3240, 960, 3015, {3360, 3600, 3840, 4080, 4320, 5040, 5280, 5520, 5760, 6000},
           "ABCDEFGHJK", {1200, 1440, 1680}, 4560, 1320, 720, 3000, "30 PIN Metri-Pak", 4080,
           2160});
  // Each row is pin, function, description, name-label group and index. The twelve HS rows point
  // at lblHighSide 0 to 11 in output order (HS1 is 0, HS12 is 11) and have no description. Rows
  // with index -1 stay fixed text, such as the three +Pwr supplies repeated on J and K.
  AddTable("30 PIN Metri-Pak", 2880, 6000,
           {{"A1", "HS1", "", "lblHighSide", 0},
            {"A2", "Gnd", "Ground", "", -1},
            {"A3", "RxD", "Comm Recieve Data", "", -1},
            {"B1", "HS2", "", "lblHighSide", 1},
            {"B2", "Gnd", "Ground", "", -1},
            {"B3", "TxD", "Comm Transmit Data", "", -1},
            {"C1", "HS3", "", "lblHighSide", 2},
            {"C2", "CGnd", "Comm Ground", "", -1},
            {"C3", "Gnd", "Ground", "", -1},
            {"D1", "HS4", "", "lblHighSide", 3},
            {"D2", "Gnd", "Ground", "", -1},
            {"D3", "Gnd", "Ground", "", -1},
            {"E1", "HS5", "", "lblHighSide", 4},
            {"E2", "HS6", "", "lblHighSide", 5},
            {"E3", "HS7", "", "lblHighSide", 6},
            {"F1", "HS8", "", "lblHighSide", 7},
            {"F2", "HS9", "", "lblHighSide", 8},
            {"F3", "HS10", "", "lblHighSide", 9},
            {"G1", "HS11", "", "lblHighSide", 10},
            {"G2", "Gnd", "Ground", "", -1},
            {"G3", "Gnd", "Ground", "", -1},
            {"H1", "HS12", "", "lblHighSide", 11},
            {"H2", "Gnd", "Ground", "", -1},
            {"H3", "Gnd", "Ground", "", -1},
            {"J1", "+Pwr1", "+Power for HS1-HS4", "", -1},
            {"J2", "+Pwr2", "+Power for HS5-HS8", "", -1},
            {"J3", "+Pwr3", "+Power for HS9-HS12", "", -1},
            {"K1", "+Pwr1", "+Power for HS1-HS4", "", -1},
            {"K2", "+Pwr2", "+Power for HS5-HS8", "", -1},
            {"K3", "+Pwr3", "+Power for HS9-HS12", "", -1}},
           10);
  // Every output cell starts with the same placeholder, so a cell that SetName never reaches still
  // shows text.
  for (int i = 0; i < kOutputs; ++i) Ctl("lblHighSide", i).Caption = "HighSideName";
  Ctl("lblProgramName").Caption = programName;
}

void frmPrintQMX41::SetName(int16_t Index, const std::string& Value) {
  // Index is zero-based, so 11 is HS12; 12 or -1 returns here and the sheet is unchanged.
  if (Index < 0 || Index >= kOutputs) return;
  Ctl("lblHighSide", Index).Caption = Value;
}

}  // namespace qmx
