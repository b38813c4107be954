// What every connector pinout sheet shares (the master's, the mixed I/O
// module's, the forty-input and the twelve-output modules'): a hidden form
// that holds a fixed drawing (connector faces seen from the front and one pin
// table per connector) plus the labels that carry the channel names, which
// the owner fills before the sheet is printed with Print_Form_Controls. The
// sheet is never shown.
#pragma once

#include <string>
#include <vector>

#include "base/forms/Form.h"

namespace qmx {

class ConnectorSheet : public Form {
 public:
  // The font size of every label of the sheets, in points at the sheet's
  // own scale.
  static constexpr double kLabelPoints = 8;
  static constexpr double kTitlePoints = 10;

  // One pin of a table. A channel pin names its name label (Label, Index);
  // a fixed pin carries its name text in Name.
  struct Pin {
    const char* PinName;
    const char* Func;
    const char* Name;   // fixed text, "" for a channel pin
    const char* Label;  // name label of a channel pin, "" for a fixed pin
    int Index;          // index in the label array, -1 for a single label
  };

  // One connector face.
  struct Face {
    int Left, Top, Width;
    std::vector<int> ColumnLefts;  // one per cavity column
    const char* Letters;           // the column letters, one per column
    int RowTops[3];
    int CircleLeft, CircleTop;     // the larger circle between the halves
    int LettersTop;
    int DigitsLeft;
    const char* Caption;
    int CaptionLeft, CaptionTop;
  };

  ConnectorSheet(const std::string& name, int width, int height);

 protected:
  // The labels every sheet has: the name caption ("Program Name:") with the
  // name label lblProgramName beside it, the title (Label1(94), at titleLeft,
  // titleTop) and the three note lines, the third (Label7) filled by the
  // sheet.
  void AddCommon(int noteLeft, int noteTop, const std::string& nameCaption = "Program Name:",
                 int titleLeft = 7440, int titleTop = 0);
  void AddFace(const Face& face);
  // The faces of the 30-pin connector P1 and the 18-pin connector P2 as the
  // master's and the expansion modules' two-connector sheets draw them.
  void AddTwoConnectorFaces();
  // A pin table: frame from left 120 to 9840, top to bottom, titled; the
  // pins run down group 1, then groups 2 and 3, perGroup rows each.
  void AddTable(const char* title, int top, int bottom, const std::vector<Pin>& pins,
                int perGroup);
  Control& AddLabel(const std::string& name, int index, int left, int top, int width,
                    const std::string& caption, int height = 195);
  void AddLine(int x1, int y1, int x2, int y2, int borderWidth);

 private:
  int fixed_ = 0;   // next index of the fixed label array
  int shapes_ = 0;  // next index of the shape array
  int lines_ = 0;   // next index of the line array
};

}  // namespace qmx
