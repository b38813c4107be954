/*
 * Lays out and fills the type-10 master's pinout sheet. The constructor places the shared parts,
 * both connector faces and the two pin tables. Each table row gives the pin, its signal, a fixed
 * description, and for channel pins the name and 0-based index of the label control that Fill
 * sets. Fill copies the master's channel names into those labels, so the sheet shows the names the
 * master holds at the time Fill runs.
 */
#include "modules/master/frmPrintQMX10.h"

#include "modules/master/frmObjQMX10.h"

namespace qmx {

frmPrintQMX10::frmPrintQMX10() : PinoutSheet("frmPrintQMX10", 9975, 8595) {
  AddCommon(120, 1080);
  AddTwoConnectorFaces();
  // Rows with an empty label and index -1 show their fixed description. Rows naming a label show
  // the channel name Fill writes to that label at the given index; for example, C2 shows universal
  // input 0's name through lblUni 0.
  AddTable("30 PIN Metri-Pak (P1)", 2880, 6000,
           {{"A1", "RXD", "Receive Data", "", -1},
            {"A2", "TXD", "Transmit Data", "", -1},
            {"A3", "RTS", "Request To Send", "", -1},
            {"B1", "Gnd", "Ground", "", -1},
            {"B2", "Gnd", "Ground", "", -1},
            {"B3", "Gnd", "Ground", "", -1},
            {"C1", "UPR1", "Universal Pot Ref 1", "", -1},
            {"C2", "Uni1", "", "lblUni", 0},
            {"C3", "Gnd", "Ground", "", -1},
            {"D1", "UPR2", "Universal Pot Ref 2", "", -1},
            {"D2", "Uni2", "", "lblUni", 1},
            {"D3", "Gnd", "Ground", "", -1},
            {"E1", "UPR3", "Universal Pot Ref 3", "", -1},
            {"E2", "Uni3", "", "lblUni", 2},
            {"E3", "Gnd", "Ground", "", -1},
            {"F1", "APR1", "Analog Pot Ref 1", "", -1},
            {"F2", "Ana1", "", "lblAna", 0},
            {"F3", "Dig1", "", "lblDig", 0},
            {"G1", "APR2", "Analog Pot Ref 2", "", -1},
            {"G2", "Ana2", "", "lblAna", 1},
            {"G3", "Dig2", "", "lblDig", 1},
            {"H1", "APR3", "Analog Pot Ref 3", "", -1},
            {"H2", "Ana3", "", "lblAna", 2},
            {"H3", "Dig3", "", "lblDig", 2},
            {"J1", "Dig4", "", "lblDig", 3},
            {"J2", "Dig5", "", "lblDig", 4},
            {"J3", "Dig6", "", "lblDig", 5},
            {"K1", "+Pwr", "+Power In", "", -1},
            {"K2", "Dig7", "", "lblDig", 6},
            {"K3", "Dig8", "", "lblDig", 7}},
           10);
  // Each low-side output has two pins. LSA sits on A3 through lblLowSideA 0 and on B3 through
  // lblLowSideB 0, and Fill gives both labels the same output-group name.
  AddTable("18 PIN Metri-Pak (P2)", 6360, 8520,
           {{"A1", "+Pwr", "+Power In", "", -1},
            {"A2", "+Pwr", "+Power In", "", -1},
            {"A3", "LSA", "", "lblLowSideA", 0},
            {"B1", "HS1", "", "lblHighSideA", 0},
            {"B2", "HS2", "", "lblHighSideB", 0},
            {"B3", "LSA", "", "lblLowSideB", 0},
            {"C1", "HS3", "", "lblHighSideA", 1},
            {"C2", "HS4", "", "lblHighSideB", 1},
            {"C3", "LSB", "", "lblLowSideA", 1},
            {"D1", "HS5", "", "lblHighSideA", 2},
            {"D2", "HS6", "", "lblHighSideB", 2},
            {"D3", "LSB", "", "lblLowSideB", 1},
            {"E1", "Gnd", "Ground", "", -1},
            {"E2", "LSC", "", "lblLowSideA", 2},
            {"E3", "LSC", "", "lblLowSideB", 2},
            {"F1", "Gnd", "Ground", "", -1},
            {"F2", "Gnd", "Ground", "", -1},
            {"F3", "Gnd", "Ground", "", -1}},
           6);
}

void frmPrintQMX10::Fill(frmObjQMX10& master) {
  Ctl("Label7").Caption = "front of the QMX10";
  Ctl("Label1", 94).Caption = "QMX10 Connector Pinouts";
  // The loop bounds match the label indices the tables create: 3 universal, 3 analog and 8 digital
  // labels, then 3 output groups.
  for (int16_t i = 0; i < 3; ++i) Ctl("lblUni", i).Caption = master.UniName(i);
  for (int16_t i = 0; i < 3; ++i) Ctl("lblAna", i).Caption = master.AnaName(i);
  for (int16_t i = 0; i < 8; ++i) Ctl("lblDig", i).Caption = master.DigName(i);
  for (int16_t i = 0; i < 3; ++i) {
    Ctl("lblLowSideA", i).Caption = master.OGLSName(i);
    Ctl("lblHighSideA", i).Caption = master.OGHSAName(i);
    Ctl("lblHighSideB", i).Caption = master.OGHSBName(i);
    // Low side B repeats the group's low-side name, so both pins of one low-side output read alike
    // on the sheet.
    Ctl("lblLowSideB", i).Caption = master.OGLSName(i);
  }
  Ctl("lblProgramName").Caption = master.ProgramName;
}

}  // namespace qmx
