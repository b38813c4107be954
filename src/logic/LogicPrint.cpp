/*
 * Builds and prints a logic sequence's two printouts. Listing walks the bubbles in list order and
 * writes each one's block as CR LF lines; PrintListing prints that text line by line under a
 * heading. PrintDiagram scales the page to 1000 units across and draws each bubble's circle and
 * text. It then draws each transition's line, condition labels and arrow heads, taking the head
 * points from Calc_Arrow_Heads. Both print routines end the document themselves, so each call is
 * one print job.
 */
#include "logic/LogicPrint.h"

#include <algorithm>
#include <cmath>

#include "logic/LogicGeometry.h"
#include "logic/LogicText.h"
#include "logic/clsBubbleLogicSeq.h"
#include "base/forms/DataSheet.h"
#include "base/forms/PrinterSurface.h"
#include "base/text/TextConv.h"

namespace qmx {

using LogicGeometry::Round;

std::string LogicPrint::Listing(const clsBubbleLogicSeq& seq) {
  std::string out;
  const auto line = [&out](const std::string& text) {
    out += text;
    out += "\r\n";
  };
  // Each transition is listed under a bubble from that bubble's own TranList, in the order it was
  // attached.
  for (const auto& [key, b] : seq.BubbleList) {
    line("Begin Bubble (" + b->BubbleCaption() + ")");
    if (b->StartPoint) line("' Starting Bubble");
    if (!b->BubbleDesc.empty()) line("' " + b->BubbleDesc);
    // The entry block appears only for non-empty entry code; code read back as a lone CR LF still
    // gives the block, holding one empty line.
    if (!b->BubbleEntryCode.empty()) {
      line("     #Begin Entry Code");
      for (const std::string& l : LogicText::Lines(b->BubbleEntryCode)) line("          " + l);
      line("          ");
      line("     #End Entry Code");
      line("     ");
    }
    for (const std::string& l : LogicText::Lines(b->BubbleAlwaysCode)) line("     " + l);
    line("     ");
    for (const auto& [tkey, t] : b->TranList) {
      // A transition with an unset or unresolved side is left out of the listing entirely.
      if (!t->IsASideSet || !t->IsBSideSet || !t->ASide() || !t->BSide()) continue;
      // TranACond is listed under the B bubble as a Goto to the A bubble, and TranBCond the other
      // way round; a condition of blanks only is not listed.
      if (t->BSide()->Key == b->Key && !TextConv::Trim(t->TranACond).empty())
        line("     Goto Bubble (" + t->ASide()->BubbleCaption() + ") When (" + t->TranACond + ")");
      if (t->ASide()->Key == b->Key && !TextConv::Trim(t->TranBCond).empty())
        line("     Goto Bubble (" + t->BSide()->BubbleCaption() + ") When (" + t->TranBCond + ")");
    }
    line("End Bubble (" + b->BubbleCaption() + ")");
    line("");
  }
  return out;
}

void LogicPrint::PrintListing(PrinterSurface& printer, const std::string& programName,
                              const clsBubbleLogicSeq& seq) {
  printer.Print("");
  printer.FontSize = 12;
  printer.Print("Program Name: " + programName + "          Logic Sequence: " + seq.MyName);
  printer.Print(" ");
  printer.FontSize = 10;
  printer.Print(" ");
  printer.FontName = "Courier New";
  printer.FontSize = 10;
  // Every CR LF starts a new printed line; the text's own line end follows.
  const std::string text = Listing(seq);
  // The listing ends in CR LF CR LF, so the piece after the last CR LF is empty and prints as one
  // more blank line.
  std::size_t from = 0;
  for (;;) {
    const std::size_t p = text.find("\r\n", from);
    printer.Print(text.substr(from, p == std::string::npos ? std::string::npos : p - from));
    if (p == std::string::npos) break;
    from = p + 2;
  }
  printer.EndDoc();
}

LogicPrint::Arrow LogicPrint::Calc_Arrow_Heads(const clsBubbleTransition& t) {
  const bool aSet = t.IsASideSet && t.ASide();
  const bool bSet = t.IsBSideSet && t.BSide();
  // A set side's end starts at the circle centre (mLeft/mTop + 24) with radius Round(24.5), which
  // is 24 under half to even; an unset side uses X1, Y1 or X2, Y2 with radius 0.
  const int32_t rA = aSet ? Round(49 / 2.0) : 0;
  const int32_t rB = bSet ? Round(49 / 2.0) : 0;
  const int32_t xa = aSet ? Round(t.ASide()->mLeft + 24) : Round(t.X1);
  const int32_t ya = aSet ? Round(t.ASide()->mTop + 24) : Round(t.Y1);
  const int32_t xb = bSet ? Round(t.BSide()->mLeft + 24) : Round(t.X2);
  const int32_t yb = bSet ? Round(t.BSide()->mTop + 24) : Round(t.Y2);
  int32_t d = LogicGeometry::Get_Distance(xa, xb, ya, yb);
  if (d == 0) d = 1;
  Arrow r;
  // Example: A at (0, 0), B at (100, 0), d 100, rA 24 gives AX = 0 + 24 / 100 * 100 = 24, on A's
  // rim facing B.
  r.AX = LogicGeometry::Get_Point_On_Line(xa, xb, rA, d);
  r.AY = LogicGeometry::Get_Point_On_Line(ya, yb, rA, d);
  r.BX = LogicGeometry::Get_Point_On_Line(xb, xa, rB, d);
  r.BY = LogicGeometry::Get_Point_On_Line(yb, ya, rB, d);
  // e is the screen angle of the vector from B to A in radians, so (c, -s) steps from B toward A
  // in y-down units and (s, c) steps at right angles to it.
  const double e = LogicGeometry::Get_Line_Angle(xb, xa, yb, ya) * LogicGeometry::Pi / 180.0;
  const double c = std::cos(e), s = std::sin(e);
  // The B head's strokes run 13 units back toward A and 5 to either side, so the head points into
  // bubble B.
  r.LeftBX = r.BX + 13 * c + 5 * s;
  r.LeftBY = r.BY + 5 * c - 13 * s;
  r.RightBX = r.BX + 13 * c - 5 * s;
  r.RightBY = r.BY - 5 * c - 13 * s;
  // The A head's strokes run 13 units toward B, so this head points into bubble A.
  r.LeftAX = r.AX + 5 * s - 13 * c;
  r.LeftAY = r.AY + 13 * s + 5 * c;
  r.RightAX = r.AX - 5 * s - 13 * c;
  r.RightAY = r.AY + 13 * s - 5 * c;
  return r;
}

void LogicPrint::PrintDiagram(PrinterSurface& printer, const std::string& programName,
                              const clsBubbleLogicSeq& seq) {
  StartSheetPage(printer, "Courier New", 12);
  printer.DrawWidth = 1;
  printer.Print("");
  printer.CurrentX = 0;
  printer.CurrentY = 0;
  printer.Print(SheetHeading(programName, "          Logic Sequence: " + seq.MyName));
  printer.Print("");

  // One unit a work-area pixel, 1000 across; the drawing's origin lies 100
  // units below the top of the page.
  printer.SetScaleWidth(1000);
  printer.SetScaleHeight(std::floor(1000.0 / printer.PageAspect()));
  const double top = 100;

  for (const auto& [key, b] : seq.BubbleList) {
    // Circles are 49 units across, centred at mLeft/mTop + 24.5 and moved down by top.
    printer.Circle(b->mLeft + 24.5, b->mTop + 24.5 + top, 24.5);
    // The description is centred 3 units above the circle at 7 points; a start bubble's
    // description gets "(S) " in front.
    if (b->ShowDesc == 1) {
      printer.FontSize = 7;
      const std::string desc = b->StartPoint ? "(S) " + b->BubbleDesc : b->BubbleDesc;
      printer.CurrentX = b->mLeft + 24.5 - printer.TextWidth(desc) / 2;
      printer.CurrentY = b->mTop - printer.TextHeight(desc) - 3 + top;
      printer.Print(desc);
    }
    printer.FontSize = 13;
    const std::string& caption = b->BubbleCaption();
    printer.CurrentX = b->mLeft + 24.5 - printer.TextWidth(caption) / 2;
    printer.CurrentY = b->mTop + 24.5 - printer.TextHeight(caption) / 2 + top;
    printer.Print(caption);
  }

  printer.FontSize = 6;
  for (const auto& [key, t] : seq.TranList) {
    const bool aSet = t->IsASideSet && t->ASide();
    const bool bSet = t->IsBSideSet && t->BSide();
    std::string first, second;
    // A label needs a non-empty condition, a resolved side and its Show flag on; when only the B
    // label shows, it takes the first line.
    const bool labelA = !t->TranACond.empty() && aSet && t->ShowACond != 0;
    const bool labelB = !t->TranBCond.empty() && bSet && t->ShowBCond != 0;
    if (labelA) first = t->ASide()->BubbleCaption() + ": " + t->TranACond;
    if (labelB) (labelA ? second : first) = t->BSide()->BubbleCaption() + ": " + t->TranBCond;
    const double w1 = Round(printer.TextWidth(first));
    const double w2 = Round(printer.TextWidth(second));
    // Both label lines start at this x, which centres the wider line on the midpoint of X1 and X2.
    const double x = (t->X1 + t->X2) / 2.0 - std::max(w1, w2) / 2;
    printer.CurrentX = x;
    printer.CurrentY = (t->Y1 + t->Y2) / 2.0 - 14 + top;
    printer.Print(first);
    if (labelA && labelB) {
      printer.CurrentX = x;
      printer.Print(second);
    }
    const Arrow a = Calc_Arrow_Heads(*t);
    printer.ForeColor = 0;
    printer.Line(t->X1, t->Y1 + top, t->X2, t->Y2 + top);
    // Heads ignore the Show flags, so a hidden label's condition still gets its arrow.
    if (!t->TranACond.empty() && aSet) {
      printer.Line(a.AX, a.AY + top, a.LeftAX, a.LeftAY + top);
      printer.Line(a.AX, a.AY + top, a.RightAX, a.RightAY + top);
    }
    if (!t->TranBCond.empty() && bSet) {
      printer.Line(a.BX, a.BY + top, a.LeftBX, a.LeftBY + top);
      printer.Line(a.BX, a.BY + top, a.RightBX, a.RightBY + top);
    }
  }
  printer.EndDoc();
}

}  // namespace qmx
