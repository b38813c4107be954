/*
 * Builds the QMX61 pinout sheet from fixed twip positions as control arrays of labels, shapes and
 * lines, and prints it once its five pair labels are filled. label, line and shape each take the
 * next index from their own counter (fixed_, lines_, shapes_), so every drawn part gets a distinct
 * index in its array. Form_Setup sets the captions and then hands the whole form to
 * Print_Form_Controls.
 */
#include "modules/graphicdisplays/frmPrintQMX61.h"

#include "base/text/mPublicFunctions.h"

namespace qmx {

namespace {

constexpr double kLabelPoints = 8;
constexpr double kTitlePoints = 10;

// The connector drawing.
constexpr int kBodyLeft = 3120, kBodyTop = 600, kBodyWidth = 4080, kBodyHeight = 1440;
// Pins are circles 240 twips wide, one every 600 twips along a row.
constexpr int kPinLeft = 3480, kPinPitch = 600, kPin = 240;
constexpr int kUpperRow = 960, kLowerRow = 1560;

// The pin table.
constexpr int kTableLeft = 120, kTableRight = 9840;
constexpr int kTableTop = 2640, kRow = 240;
constexpr int kPinColumn = 240, kFuncColumn = 960, kNameColumn = 2760;

// One row of the pin table: its function text and the input pair it carries, if any.
struct PinRow {
  const char* Func;
  int Pair;  // 1 to 5: the pin carries that input pair; 0: a fixed pin
};

// The pins with a pair are 1, 2, 10, 11 and 12. These are the same pins the input dialog's PinOf
// gives for tabs 1 to 5.
constexpr PinRow kPins[12] = {
    {"Input 1A/1B", 1}, {"Input 2A/2B", 2}, {"+PWR", 0},        {"GROUND", 0},
    {"CANH", 0},        {"CANL", 0},        {"RS-232 (TXD)", 0}, {"RS-232 (RXD)", 0},
    {"GROUND", 0},      {"INPUT 3A/3B", 3}, {"INPUT 4A/4B", 4},  {"INPUT 5A/5B", 5},
};

}  // namespace

frmPrintQMX61::frmPrintQMX61() : Form("frmPrintQMX61") {
  Width = 9960;
  Height = 6360;
  Visible = false;
  label("lblFixed", fixed_++, 120, 0, 1335, "Program Name:");
  // Index -1 makes a single control rather than an array member, so Form_Setup can find it by
  // name.
  label("lblProgramName", -1, 1560, 0, 3000, "");
  label("Label1", -1, 7320, 0, 2520, "QMX-61 Connector Pinouts").FontSize = kTitlePoints;
  label("lblFixed", fixed_++, 120, 1080, 2400, "Connector as seen from");
  label("lblFixed", fixed_++, 120, 1320, 2400, "the back of the QMX-61");

  // The connector: its outline, a narrow latch on each side and two rows of
  // six pins, each numbered above its circle.
  shape(0, kBodyLeft, kBodyTop, kBodyWidth, kBodyHeight).BorderWidth = 2;
  // The latches are 240 twips wide, one on each side, and are inset 360 twips from the body's top
  // and bottom.
  shape(0, kBodyLeft - 240, kBodyTop + 360, 240, kBodyHeight - 720);
  shape(0, kBodyLeft + kBodyWidth, kBodyTop + 360, 240, kBodyHeight - 720);
  for (int k = 0; k < 6; ++k) {
    const int left = kPinLeft + k * kPinPitch;
    // The upper row runs 1 to 6 from left to right and the lower row 12 down to 7, so pin 7 lies
    // under pin 6.
    const int upper = k + 1, lower = 12 - k;
    shape(3, left, kUpperRow, kPin, kPin);
    label("lblFixed", fixed_++, left, kUpperRow - 225, 300, std::to_string(upper));
    shape(3, left, kLowerRow, kPin, kPin);
    label("lblFixed", fixed_++, left, kLowerRow - 225, 300, std::to_string(lower));
  }
  label("lblFixed", fixed_++, kBodyLeft + kBodyWidth / 2 - 480, kBodyTop + kBodyHeight + 120, 1200, "DT15-12PA");

  // The pin table: a ruled frame with the heading row and one row a pin.
  label("lblFixed", fixed_++, kTableLeft, kTableTop - 300, 2400, "Pin Assignments");
  // Thirteen rows: the heading plus twelve pins, giving 2640 + 3120 = 5760.
  const int bottom = kTableTop + 13 * kRow;
  line(kTableLeft, kTableTop, kTableRight, kTableTop, 2);
  line(kTableLeft, bottom, kTableRight, bottom, 2);
  line(kTableLeft, kTableTop, kTableLeft, bottom, 2);
  line(kTableRight, kTableTop, kTableRight, bottom, 2);
  // The column rules sit 120 twips left of each column's text.
  line(kFuncColumn - 120, kTableTop, kFuncColumn - 120, bottom, 1);
  line(kNameColumn - 120, kTableTop, kNameColumn - 120, bottom, 1);
  label("lblFixed", fixed_++, kPinColumn, kTableTop + 15, 600, "Pin");
  label("lblFixed", fixed_++, kFuncColumn, kTableTop + 15, 1680, "Func");
  label("lblFixed", fixed_++, kNameColumn, kTableTop + 15, 3000, "Name");
  for (int p = 0; p < 12; ++p) {
    const int top = kTableTop + (p + 1) * kRow;
    line(kTableLeft, top, kTableRight, top, 1);
    label("lblFixed", fixed_++, kPinColumn, top + 15, 600, std::to_string(p + 1));
    label("lblFixed", fixed_++, kFuncColumn, top + 15, 1680, kPins[p].Func);
    // The name label is called after the pair, not the pin: pin 10 gets lblPin3.
    if (kPins[p].Pair > 0) label("lblPin" + std::to_string(kPins[p].Pair), -1, kNameColumn, top + 15, 6960, "");
  }
}

Control& frmPrintQMX61::label(const std::string& name, int index, int left, int top, int width,
                              const std::string& caption) {
  Control& c = Add(ControlKind::Label, name, index);
  c.Left = left;
  c.Top = top;
  c.Width = width;
  c.Height = 210;
  c.Caption = caption;
  c.FontName = "Arial";
  c.FontSize = kLabelPoints;
  return c;
}

void frmPrintQMX61::line(int x1, int y1, int x2, int y2, int width) {
  Control& l = Add(ControlKind::LineShape, "linTable", lines_++);
  l.X1 = x1;
  l.Y1 = y1;
  l.X2 = x2;
  l.Y2 = y2;
  l.BorderWidth = width;
}

Control& frmPrintQMX61::shape(int kind, int left, int top, int width, int height) {
  Control& s = Add(ControlKind::Shape, "shpConnector", shapes_++);
  s.ShapeKind = kind;
  s.Left = left;
  s.Top = top;
  s.Width = width;
  s.Height = height;
  return s;
}

std::string frmPrintQMX61::PairText(const std::string& a, const std::string& b) {
  // For example, "Start" and "Stop" give "Start (Sourcing)/ Stop (Sinking)", and "" with "Stop"
  // gives "Stop (Sinking)".
  if (!a.empty()) return a + " (Sourcing)" + (b.empty() ? "" : "/ " + b + " (Sinking)");
  if (!b.empty()) return b + " (Sinking)";
  return "";
}

void frmPrintQMX61::Form_Setup(const std::array<std::string, 10>& names, const std::string& programName,
                               PrinterSurface& Printer) {
  // Pair k takes names 2k-2 and 2k-1; for k = 3 these are entries 4 and 5, inputs 3A and 3B.
  for (int k = 1; k <= 5; ++k)
    Ctl("lblPin" + std::to_string(k)).Caption =
        PairText(names[static_cast<std::size_t>(2 * k - 2)], names[static_cast<std::size_t>(2 * k - 1)]);
  Ctl("lblProgramName").Caption = programName;
  Print_Form_Controls(*this, Printer, Width);
}

}  // namespace qmx
