/*
 * Holds one constant record per text display and hands it out by kind, so display code reads the
 * differences from these records instead of branching on the kind. DefaultX and DefaultY give a
 * new variable's starting column and row.
 */
#include "modules/textdisplays/DisplayFamily.h"

namespace qmx {

namespace {

// clang-format off
const DisplayFamily kQMX60{
    DisplayKind::QMX60,
    4, 20, 12,
    4, 1, 100, true, true, ListingStyle::Grid, "QMX60Clipboard",
    50, true, "Courier", 15, "QMX 60  Display",
    "frmQMX60Setup", "QMX 60 Setup", true, "Test Value", true, "Courier New", 11.25, false,
    "frmObjQMX60", "QMX 60", "QMX 60", "QMX60", "QMX-60", 60, 16, "QMX60.", true, true, true, 5,
    810, 480, "          QMX 60: ", "QMX 60: "};

// The values follow the struct's declaration order. The 2-line QMX65 still saves 4 message lines
// and has 4 variables.
const DisplayFamily kQMX65{
    DisplayKind::QMX65,
    2, 24, 4,
    4, 1, 100, false, true, ListingStyle::Plain, "QMX65Clipboard",
    30, false, "Courier", 15, "2x24 (Test Display)",
    "frmQMX65Setup", "QMX 65 Setup", false, "Test", true, "Courier", 15, true,
    "frmObjQMX65", "QMX 65 (Serial Display)", "QMX 65", "QMX65", "QMX-65", 65, 7, "QMX65.", false,
    false, false, 64, 960, 480, "          QMX 65: ", "QMX 65: "};

const DisplayFamily kQMX66{
    DisplayKind::QMX66,
    10, 40, 20,
    10, 0, 0, false, false, ListingStyle::SideBySide, "QMX66Clipboard",
    50, true, "Courier New", 8.25, "10x40 (Test Display)",
    "frmQMX66Setup", "Virtual Display Setup", true, "Test", false, "Courier New", 9, false,
    "frmObjQMX66", "Virtual Display", "QMX-66", "QMX66", "QMX-66", 66, 22, "VirtualDisplay.", false,
    false, false, 64, 675, 675, "          QMX 66: ", "QMX66: "};
// clang-format on

}  // namespace

// QMX60, and any value outside the enum, gets the QMX60 record.
const DisplayFamily& DisplayFamily::Of(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::QMX65: return kQMX65;
    case DisplayKind::QMX66: return kQMX66;
    case DisplayKind::QMX60: break;
  }
  return kQMX60;
}

int DisplayFamily::DefaultX(int i) const {
  switch (Kind) {
    // Variables fill columns of four rows: i=0..3 go to column 1, i=4..7 to column 8, and i=8..11
    // to column 16. For example, i=9 lands at column 16, row 9%4+1=2.
    case DisplayKind::QMX60: return i < 4 ? 1 : i < 8 ? 8 : 16;
    // With two rows per column, i=3 gives column 20, row 2.
    case DisplayKind::QMX65: return i < 2 ? 10 : 20;
    // With ten rows per column, i=13 gives column 36, row 13%10+1=4.
    case DisplayKind::QMX66: return i < 10 ? 16 : 36;
  }
  return 1;
}

int DisplayFamily::DefaultY(int i) const {
  switch (Kind) {
    case DisplayKind::QMX60: return i % 4 + 1;
    case DisplayKind::QMX65: return i % 2 + 1;
    case DisplayKind::QMX66: return i % 10 + 1;
  }
  return 1;
}

}  // namespace qmx
