/*
 * Lays out and fills the type-707 master's pinout sheet. It has one connector face, built with
 * explicit coordinates through AddFace, and one 30-pin table. Fill copies the master's names into
 * the labels named by the table rows, so only the channels this connector carries appear.
 */
#include "modules/master/frmPrintQMX7.h"

#include "modules/master/frmObjQMX10.h"

namespace qmx {

frmPrintQMX7::frmPrintQMX7() : PinoutSheet("frmPrintQMX7", 10080, 8805) {
  AddCommon(2160, 1320);
  AddFace({4440, 1200, 3015, {4560, 4800, 5040, 5280, 5520, 6240, 6480, 6720, 6960, 7200},
           "ABCDEFGHJK", {1440, 1680, 1920}, 5760, 1560, 960, 4200, "30 PIN Metri-Pak (P1)",
           5160, 2400});
  // A row whose label has index -1 names a single control, which Fill addresses without an index.
  // This is how each high-side and low-side pin gets its own label.
  AddTable("30 PIN Metri-Pak (P1)", 2880, 6000,
           {{"A1", "TxD", "Transmit Data", "", -1},
            {"A2", "RxD", "Receive Data", "", -1},
            {"A3", "RTS", "Request To Send", "", -1},
            {"B1", "CAN_H", "CAN High", "", -1},
            {"B2", "SIG CM", "Signal Common", "", -1},
            {"B3", "Gnd", "Ground", "", -1},
            {"C1", "CAN_L", "CAN Low", "", -1},
            {"C2", "Gnd", "Ground", "", -1},
            {"C3", "Gnd", "Ground", "", -1},
            {"D1", "Uni1", "", "lblUni", 0},
            {"D2", "Ana1", "", "lblAna", 0},
            {"D3", "SIGCM", "Signal Common", "", -1},
            {"E1", "Uni2", "", "lblUni", 1},
            {"E2", "Ana2", "", "lblAna", 1},
            {"E3", "RefO", "Ref Out", "", -1},
            {"F1", "Uni3", "", "lblUni", 2},
            {"F2", "Dig1", "", "lblDig", 0},
            {"F3", "Dig2", "", "lblDig", 1},
            {"G1", "HS1", "", "lblHS1", -1},
            {"G2", "HS3", "", "lblHS3", -1},
            {"G3", "Dig3", "", "lblDig", 2},
            {"H1", "LSA", "", "lblPWM1", -1},
            {"H2", "LSB", "", "lblPWM2", -1},
            {"H3", "HS5", "", "lblHS5", -1},
            {"J1", "HS2", "", "lblHS2", -1},
            {"J2", "HS4", "", "lblHS4", -1},
            {"J3", "HS6", "", "lblHS6", -1},
            {"K1", "+Pwr", "+Power In", "", -1},
            {"K2", "+Pwr", "+Power In", "", -1},
            {"K3", "+Pwr", "+Power In", "", -1}},
           10);
}

void frmPrintQMX7::Fill(frmObjQMX10& master) {
  Ctl("Label7").Caption = "front of the QMX707";
  Ctl("Label1", 94).Caption = "QMX707 Connector Pinouts";
  for (int16_t i = 0; i < 3; ++i) Ctl("lblUni", i).Caption = master.UniName(i);
  // Only analog inputs 1-2 and digital inputs 1-3 have pins here, so these loops stop at those
  // counts while the universal loop covers all 3.
  for (int16_t i = 0; i < 2; ++i) Ctl("lblAna", i).Caption = master.AnaName(i);
  for (int16_t i = 0; i < 3; ++i) Ctl("lblDig", i).Caption = master.DigName(i);
  // Output group 1's low side goes to LSA and group 2's to LSB; group 3's low side has no pin. The
  // high sides pair by group: HS1/HS2 are group 1's A and B, HS3/HS4 group 2's, and HS5/HS6 group
  // 3's.
  Ctl("lblPWM1").Caption = master.OGLSName(0);
  Ctl("lblHS1").Caption = master.OGHSAName(0);
  Ctl("lblHS2").Caption = master.OGHSBName(0);
  Ctl("lblHS3").Caption = master.OGHSAName(1);
  Ctl("lblHS4").Caption = master.OGHSBName(1);
  Ctl("lblHS5").Caption = master.OGHSAName(2);
  Ctl("lblHS6").Caption = master.OGHSBName(2);
  Ctl("lblPWM2").Caption = master.OGLSName(1);
  Ctl("lblProgramName").Caption = master.ProgramName;
}

}  // namespace qmx
