/*
 * Records each drawing call as a text line in Calls and moves CurrentX and CurrentY as a real
 * surface would. This lets tests check both what was drawn and where; text sizes come from
 * FontSize in user units per point.
 */
#include "base/forms/RecordingPrinter.h"

#include <cstdio>

namespace qmx {

namespace {
// %g trims trailing zeros, so 12240 logs as "12240" and 0.5 as "0.5".
std::string num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

// The page is 8.5 in wide; a point is 1/72 in.
double RecordingPrinter::unitsPerPoint() const { return ScaleWidth() / (8.5 * 72.0); }

// At the default scale, unitsPerPoint is 12240/612 = 20, so 5 characters at 10 pt are 5*10*0.6*20
// = 600 units wide.
double RecordingPrinter::TextWidth(const std::string& text) {
  // Roughly 0.6 em per character, the width of a fixed-pitch font.
  return static_cast<double>(text.size()) * FontSize * 0.6 * unitsPerPoint();
}

// 10 pt gives 10*1.2*20 = 240 units at the default scale.
double RecordingPrinter::TextHeight(const std::string&) { return FontSize * 1.2 * unitsPerPoint(); }

// The logged position is where the text starts, taken before Print moves it.
void RecordingPrinter::Print(const std::string& text, bool newline) {
  Calls.push_back("Print " + num(CurrentX) + "," + num(CurrentY) + " " + FontName + " " +
                  num(FontSize) + (FontBold ? " bold" : "") + ": " + text);
  Texts.push_back(text);
  if (newline) {
    CurrentX = 0;
    CurrentY += TextHeight(text);
  } else {
    CurrentX += TextWidth(text);
  }
}

void RecordingPrinter::Line(double x1, double y1, double x2, double y2, bool box, bool fill) {
  Calls.push_back("Line " + num(x1) + "," + num(y1) + "," + num(x2) + "," + num(y2) +
                  (box ? (fill ? " BF" : " B") : ""));
  // The end point becomes the current position, as PrinterSurface's Line promises.
  CurrentX = x2;
  CurrentY = y2;
}

// Only logs the call; the current position stays as it was.
void RecordingPrinter::Circle(double x, double y, double radius, double startAngle,
                              double endAngle, double aspect) {
  Calls.push_back("Circle " + num(x) + "," + num(y) + "," + num(radius) + "," + num(startAngle) +
                  "," + num(endAngle) + "," + num(aspect));
}

// Pages starts at 1 for the first page; each new page adds one and homes the position.
void RecordingPrinter::NewPage() {
  Calls.push_back("NewPage");
  ++Pages;
  CurrentX = 0;
  CurrentY = 0;
}

void RecordingPrinter::EndDoc() {
  Calls.push_back("EndDoc");
  Ended = true;
}

void RecordingPrinter::KillDoc() {
  Calls.push_back("KillDoc");
  Killed = true;
}

}  // namespace qmx
