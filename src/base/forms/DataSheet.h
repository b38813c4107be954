// The frame that the modules' data sheets share: the page set up in the
// sheet's scale and font, the heading at the top left, and a body of CR LF
// lines printed one by one, each turning to a new page when it would run
// past the bottom.
#pragma once

#include <string>
#include <vector>

namespace qmx {

class PrinterSurface;

// Starts a sheet: an empty line, the page scaled to 850 by 1100, and the
// given font.
void StartSheetPage(PrinterSurface& Printer, const std::string& fontName, double fontSize);

// Prints text line by line (a CR LF ends a line; what follows the last one,
// even nothing, is a line too), each from the left, starting a new page
// where a line would run past the bottom.
void PrintSheetLines(PrinterSurface& Printer, const std::string& text);

// The heading of a module's data sheet: "Program Name: ", the program's
// name, then the module's label as it stands (spaces included).
std::string SheetHeading(const std::string& programName, const std::string& label);

// A data sheet: StartSheetPage in "Courier New" 12, an empty line, the
// heading from the top left corner, an empty line, then in size 8 each
// print of the body (PrintSheetLines), and the end of the document.
void PrintDataSheet(PrinterSurface& Printer, const std::string& heading,
                    const std::vector<std::string>& prints);

}  // namespace qmx
