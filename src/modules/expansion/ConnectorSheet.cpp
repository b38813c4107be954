/*
 * Builds a pinout sheet's fixed drawing, in twips, as form controls: labels, rectangle and circle
 * shapes, and lines. Each kind fills its own control array (lblFixed, shpDrawing, linDrawing), and
 * the counters fixed_, shapes_ and lines_ hand out the next index. Each call therefore adds new
 * elements whatever the order of calls. AddTable draws a frame, a title band and three column
 * groups, then one row of labels per pin, filling group 1 before groups 2 and 3.
 */
#include "modules/expansion/ConnectorSheet.h"

#include "modules/expansion/ExpansionModule.h"

namespace qmx {

namespace {

// Frame edges, row pitch, face height, and the diameters of a cavity and of the larger circle.
constexpr int kTableLeft = 120;
constexpr int kTableRight = 9840;
constexpr int kRow = 240;
constexpr int kFaceHeight = 1095;
constexpr int kCavity = 135;
constexpr int kBigCircle = 375;
// Left edges of the Pin, Func and Name columns of the three column groups.
constexpr int kGroupColumns[3][3] = {{240, 720, 1440}, {3480, 3960, 4680}, {6720, 7200, 7920}};
// Right edges of the groups (the separators and the frame).
constexpr int kGroupRight[3] = {3360, 6600, kTableRight};
// The single-width column lines inside the groups.
constexpr int kColumnLines[6] = {600, 1320, 3840, 4560, 7080, 7800};

}  // namespace

ConnectorSheet::ConnectorSheet(const std::string& name, int width, int height) : Form(name) {
  Width = width;
  Height = height;
  Visible = false;
}

Control& ConnectorSheet::AddLabel(const std::string& name, int index, int left, int top, int width,
                                  const std::string& caption, int height) {
  // Every label gets the sheet's label size; callers may change it afterwards, as AddCommon does
  // for the title.
  Control& c = PlaceControl(*this, ControlKind::Label, name, index, left, top, width, height, caption);
  c.FontSize = kLabelPoints;
  return c;
}

void ConnectorSheet::AddLine(int x1, int y1, int x2, int y2, int borderWidth) {
  // Each line is a new linDrawing element, numbered in the order drawn.
  Control& l = Add(ControlKind::LineShape, "linDrawing", lines_++);
  l.X1 = x1;
  l.Y1 = y1;
  l.X2 = x2;
  l.Y2 = y2;
  l.BorderWidth = borderWidth;
}

void ConnectorSheet::AddCommon(int noteLeft, int noteTop, const std::string& nameCaption,
                                 int titleLeft, int titleTop) {
  AddLabel("lblFixed", fixed_++, 120, 0, 1335, nameCaption);
  AddLabel("lblProgramName", -1, 1560, 0, 2415, "");
  AddLabel("Label1", 94, titleLeft, titleTop, 2415, "").FontSize = kTitlePoints;
  AddLabel("lblFixed", fixed_++, noteLeft, noteTop, 1935, "Packard Connectors", 255);
  AddLabel("lblFixed", fixed_++, noteLeft, noteTop + 240, 1935, "as seen from the", 255);
  AddLabel("Label7", -1, noteLeft, noteTop + 480, 1935, "", 255);
  // The print button is created but kept hidden.
  Add(ControlKind::CommandButton, "cmdPrint").Caption = "Print";
  Ctl("cmdPrint").Visible = false;
}

void ConnectorSheet::AddFace(const Face& face) {
  // The face outline is a rectangle shape (ShapeKind 0) with a double border; the cavities and the
  // larger circle use ShapeKind 3.
  Control& box = Add(ControlKind::Shape, "shpDrawing", shapes_++);
  box.ShapeKind = 0;
  box.Left = face.Left;
  box.Top = face.Top;
  box.Width = face.Width;
  box.Height = kFaceHeight;
  box.BorderWidth = 2;
  // Per column, its letter and then a cavity at each of the three row tops; Letters needs at least
  // as many characters as ColumnLefts has entries.
  for (std::size_t c = 0; c < face.ColumnLefts.size(); ++c) {
    const int left = face.ColumnLefts[c];
    AddLabel("lblFixed", fixed_++, left, face.LettersTop, 195, std::string(1, face.Letters[c]));
    for (int r = 0; r < 3; ++r) {
      Control& cavity = Add(ControlKind::Shape, "shpDrawing", shapes_++);
      cavity.ShapeKind = 3;
      cavity.Left = left;
      cavity.Top = face.RowTops[r];
      cavity.Width = kCavity;
      cavity.Height = kCavity;
    }
  }
  // The row digits 1 to 3 sit 30 twips above each row top.
  for (int r = 0; r < 3; ++r)
    AddLabel("lblFixed", fixed_++, face.DigitsLeft, face.RowTops[r] - 30, 135,
             std::to_string(r + 1));
  Control& big = Add(ControlKind::Shape, "shpDrawing", shapes_++);
  big.ShapeKind = 3;
  big.Left = face.CircleLeft;
  big.Top = face.CircleTop;
  big.Width = kBigCircle;
  big.Height = kBigCircle;
  AddLabel("lblFixed", fixed_++, face.CaptionLeft, face.CaptionTop, 2055, face.Caption);
}

void ConnectorSheet::AddTwoConnectorFaces() {
  // P1 has ten columns lettered A to K without I, and P2 six columns A to F, both with the same
  // three row tops.
  AddFace({2400, 960, 3015, {2520, 2760, 3000, 3240, 3480, 4200, 4440, 4680, 4920, 5160},
           "ABCDEFGHJK", {1200, 1440, 1680}, 3720, 1320, 720, 2160, "30 PIN Metri-Pak (P1)",
           3120, 2160});
  AddFace({6600, 960, 2055, {6720, 6960, 7200, 7920, 8160, 8400}, "ABCDEF", {1200, 1440, 1680},
           7440, 1320, 720, 6360, "18 PIN Metri-Pak (P2)", 6840, 2160});
}

void ConnectorSheet::AddTable(const char* title, int top, int bottom, const std::vector<Pin>& pins,
                              int perGroup) {
  // The column headings sit 15 twips below the band and the first pin row 255 below it.
  const int band = top + 480;  // the line under the title band
  // Frame, title band line and group separators: double width.
  AddLine(kTableLeft, top, kTableRight, top, 2);
  AddLine(kTableRight, top, kTableRight, bottom, 2);
  AddLine(kTableRight, bottom, kTableLeft, bottom, 2);
  AddLine(kTableLeft, bottom, kTableLeft, top, 2);
  AddLine(kTableLeft, band, kTableRight, band, 2);
  AddLine(kGroupRight[0], band, kGroupRight[0], bottom, 2);
  AddLine(kGroupRight[1], band, kGroupRight[1], bottom, 2);
  // Column and row lines: single width.
  for (int x : kColumnLines) AddLine(x, band, x, bottom, 1);
  // Row lines every 240 twips from one row below the band while above bottom: band 1440 and bottom
  // 2500 give lines at 1680, 1920, 2160 and 2400.
  for (int y = band + kRow; y < bottom; y += kRow) AddLine(kTableLeft, y, kTableRight, y, 1);

  AddLabel("lblFixed", fixed_++, 4080, top + 135, 2415, title);
  for (const auto& group : kGroupColumns) {
    AddLabel("lblFixed", fixed_++, group[0], band + 15, 375, "Pin");
    AddLabel("lblFixed", fixed_++, group[1], band + 15, 600, "Func");
    AddLabel("lblFixed", fixed_++, group[2], band + 15, 1815, "Name");
  }
  for (std::size_t k = 0; k < pins.size(); ++k) {
    // Pin k goes to group k / perGroup, row k % perGroup: with perGroup 10, pin 23 lands in the
    // third group, fourth row.
    const int g = static_cast<int>(k) / perGroup;
    const int row = static_cast<int>(k) % perGroup;
    const int y = band + 255 + kRow * row;
    const Pin& p = pins[k];
    AddLabel("lblFixed", fixed_++, kGroupColumns[g][0], y, 375, p.PinName);
    AddLabel("lblFixed", fixed_++, kGroupColumns[g][1], y, 720, p.Func);
    // The name fills its group up to 60 twips short of the group's right edge: group 1 gives 3360
    // - 1440 - 60 = 1860.
    const int nameWidth = kGroupRight[g] - kGroupColumns[g][2] - 60;
    // A channel pin gets an empty label under its own name and index for the owner to fill; a
    // fixed pin gets an lblFixed with its text.
    if (*p.Label)
      AddLabel(p.Label, p.Index, kGroupColumns[g][2], y, nameWidth, "");
    else
      AddLabel("lblFixed", fixed_++, kGroupColumns[g][2], y, nameWidth, p.Name);
  }
}

}  // namespace qmx
