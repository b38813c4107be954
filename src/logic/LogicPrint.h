// The two printouts of a logic sequence: the code listing (bubble by bubble,
// entry code, repeat code and the transitions leaving it) and the diagram
// (circles, captions, descriptions, transition lines with arrow heads and
// condition labels), each a print job of its own headed by the program name
// and the sequence's name.
#pragma once

#include <string>

namespace qmx {

class clsBubbleLogicSeq;
class clsBubbleTransition;
class PrinterSurface;

class LogicPrint {
 public:
  // The listing text, CR LF lines.
  static std::string Listing(const clsBubbleLogicSeq& seq);
  // Prints the listing and ends the document.
  static void PrintListing(PrinterSurface& printer, const std::string& programName,
                           const clsBubbleLogicSeq& seq);
  // Prints the diagram and ends the document.
  static void PrintDiagram(PrinterSurface& printer, const std::string& programName,
                           const clsBubbleLogicSeq& seq);

  // A transition's printed end points and head strokes (whole units).
  struct Arrow {
    double AX = 0, AY = 0, BX = 0, BY = 0;
    double LeftAX = 0, LeftAY = 0, RightAX = 0, RightAY = 0;
    double LeftBX = 0, LeftBY = 0, RightBX = 0, RightBY = 0;
  };
  static Arrow Calc_Arrow_Heads(const clsBubbleTransition& t);
};

}  // namespace qmx
