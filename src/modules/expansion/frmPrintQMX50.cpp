/*
 * Builds the mixed I/O module's two-connector sheet entirely in its constructor, with no program
 * name parameter and no setter. The heading reads "Module Name:" and the titles are fixed. The two
 * pin tables hand their name cells to label groups that are addressed by group name and index.
 * Whatever fills those cells has to use exactly the group names and indexes given in the tables
 * below, because nothing here maps pins to names any other way.
 */
#include "modules/expansion/frmPrintQMX50.h"

namespace qmx {

frmPrintQMX50::frmPrintQMX50() : ConnectorSheet("frmPrintQMX50", 9975, 8595) {
  // Unlike the program sheets, the constructor never sets lblProgramName, so this row's value
  // stays blank until the caller fills it.
  AddCommon(120, 1080, "Module Name:");
  Ctl("Label1", 94).Caption = "QMX 50 Connector Pinouts";
  Ctl("Label7").Caption = "front of the QMX-50";
  // The P1 table that follows gives lblUni 0 to 2 to AnaP1, AnaP2 and Ana1, lblAna 0 to 2 to Ana2,
  // Ana3 and Ana4, and lblDig 0 to 7 to Dig1 to Dig8; A3 is blank. Its last argument, 10, matches
  // P1's ten pin letters of three pins each, as 6 does for P2.
  AddTwoConnectorFaces();
  // Pin H2 carries the fourth analog input, numbered on from its
  // neighbours E2 to G2.
  AddTable("30 PIN Metri-Pak (P1)", 2880, 6000,
           {{"A1", "RXD", "Recieve Data", "", -1},
            {"A2", "TXD", "Transmit Data", "", -1},
            {"A3", "", "", "", -1},
            {"B1", "COM", "Signal Common", "", -1},
            {"B2", "COM", "Signal Common", "", -1},
            {"B3", "COM", "Signal Common", "", -1},
            {"C1", "+5 V ", "+5 V Ref", "", -1},
            {"C2", "AnaP1", "", "lblUni", 0},
            {"C3", "COM", "Signal Common", "", -1},
            {"D1", "+5 V ", "+5 V Ref", "", -1},
            {"D2", "AnaP2", "", "lblUni", 1},
            {"D3", "COM", "Signal Common", "", -1},
            {"E1", "+5 V ", "+5 V Ref", "", -1},
            {"E2", "Ana1", "", "lblUni", 2},
            {"E3", "COM", "Signal Common", "", -1},
            {"F1", "+5 V ", "+5 V Ref", "", -1},
            {"F2", "Ana2", "", "lblAna", 0},
            {"F3", "Dig1", "", "lblDig", 0},
            {"G1", "+5 V ", "+5 V Ref", "", -1},
            {"G2", "Ana3", "", "lblAna", 1},
            {"G3", "Dig2", "", "lblDig", 1},
            {"H1", "+5 V ", "+5 V Ref", "", -1},
            {"H2", "Ana4", "", "lblAna", 2},
            {"H3", "Dig3", "", "lblDig", 2},
            {"J1", "Dig4", "", "lblDig", 3},
            {"J2", "Dig5", "", "lblDig", 4},
            {"J3", "Dig6", "", "lblDig", 5},
            {"K1", "+Pwr", "+Power In", "", -1},
            {"K2", "Dig7", "", "lblDig", 6},
            {"K3", "Dig8", "", "lblDig", 7}},
           10);
  // Outputs come in A and B groups with separate indexes. PWM1 on A3 is lblLowSideA 0 while PWM1
  // on B3 is lblLowSideB 0. The high sides alternate: HS1, HS3 and HS5 are lblHighSideA 0 to 2,
  // and HS2, HS4 and HS6 are lblHighSideB 0 to 2.
  AddTable("18 PIN Metri-Pak (P2)", 6360, 8520,
           {{"A1", "+Pwr", "+Power In", "", -1},
            {"A2", "+Pwr", "+Power In", "", -1},
            {"A3", "PWM1", "", "lblLowSideA", 0},
            {"B1", "HS1", "", "lblHighSideA", 0},
            {"B2", "HS2", "", "lblHighSideB", 0},
            {"B3", "PWM1", "", "lblLowSideB", 0},
            {"C1", "HS3", "", "lblHighSideA", 1},
            {"C2", "HS4", "", "lblHighSideB", 1},
            {"C3", "PWM2", "", "lblLowSideA", 1},
            {"D1", "HS5", "", "lblHighSideA", 2},
            {"D2", "HS6", "", "lblHighSideB", 2},
            {"D3", "PWM2", "", "lblLowSideB", 1},
            {"E1", "Gnd", "Power Common", "", -1},
            {"E2", "PWM3", "", "lblLowSideA", 2},
            {"E3", "PWM3", "", "lblLowSideB", 2},
            {"F1", "Gnd", "Power Common", "", -1},
            {"F2", "Gnd", "Power Common", "", -1},
            {"F3", "Gnd", "Power Common", "", -1}},
           6);
}

}  // namespace qmx
