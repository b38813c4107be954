// A page printer as a drawing surface, in the manner printouts are drawn:
// a user scale over the printable page, a current position that text output
// advances, a current font, lines, boxes, circles and arcs, pages.
// Printouts are core code drawing on this surface; the Qt layer draws it with
// QPainter on a QPrinter, tests record the calls (RecordingPrinter).
#pragma once

#include <string>

namespace qmx {

// What a document starts with: the user scale, the current position, the
// font and the pen. Each sheet of a print run starts from it again.
struct PrinterState {
  double CurrentX = 0;
  double CurrentY = 0;

  std::string FontName = "Arial";
  double FontSize = 10;  // points
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;
  int DrawWidth = 1;
  unsigned ForeColor = 0;  // 0xBBGGRR as the original colours are written
  unsigned FillColor = 0;
  bool FillSolid = false;

 protected:
  double scaleWidth_ = 12240;   // 8.5 in of twips
  double scaleHeight_ = 15840;  // 11 in of twips
};

class PrinterSurface : public PrinterState {
 public:
  virtual ~PrinterSurface() = default;

  // The user scale: the page's printable width and height in user units.
  // Setting one leaves the other as it is.
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }
  virtual void SetScaleWidth(double w) { scaleWidth_ = w; }
  virtual void SetScaleHeight(double h) { scaleHeight_ = h; }
  // Width over height of the printable page (1 before a page is known).
  virtual double PageAspect() const { return 8.5 / 11.0; }

  // Back to the state of a new document.
  void ResetState() { static_cast<PrinterState&>(*this) = PrinterState(); }

  // Prints text at the current position. With newline, the position then
  // moves to the start of the next line (CurrentX 0, CurrentY down by the
  // text height); without, CurrentX advances by the text width.
  virtual void Print(const std::string& text, bool newline = true) = 0;
  // Size of text in the current font, in user units.
  virtual double TextWidth(const std::string& text) = 0;
  virtual double TextHeight(const std::string& text) = 0;

  // A line, or with box a rectangle between the two corners (filled when
  // fill is set). The current position moves to (x2, y2).
  virtual void Line(double x1, double y1, double x2, double y2, bool box = false,
                    bool fill = false) = 0;
  // A circle or, with start and end angles in radians (counter-clockwise from
  // three o'clock), an arc; aspect is height over width of the ellipse.
  virtual void Circle(double x, double y, double radius, double startAngle = 0,
                      double endAngle = 0, double aspect = 1.0) = 0;

  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual void KillDoc() = 0;
};

}  // namespace qmx
