#include "modules/textdisplays/ScreenDataSheet.h"

#include "base/forms/PrinterSurface.h"
#include "base/text/TextConv.h"

namespace qmx {

namespace {

const std::string kCrLf = "\r\n";

// Prints text line by line (a CR LF ends a line), each at the left, starting
// a new page where a line would run past the bottom.
void printLines(PrinterSurface& printer, const std::string& text) {
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(kCrLf, from);
    const std::string line = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    if (printer.CurrentY + printer.TextHeight(line) > printer.ScaleHeight()) {
      printer.NewPage();
      printer.CurrentX = 0;
      printer.CurrentY = 0;
    }
    printer.Print(line);
    if (at == std::string::npos) break;
    from = at + 2;
  }
}

}  // namespace

void PrintScreenDataSheet(PrinterSurface& Printer, const std::string& headLine, int32_t node,
                          const std::vector<std::string>& listings) {
  Printer.Print("");
  Printer.SetScaleHeight(1100);
  Printer.SetScaleWidth(850);
  Printer.FontName = "Courier New";
  Printer.FontSize = 12;
  Printer.Print("");
  Printer.CurrentX = 0;
  Printer.CurrentY = 0;
  Printer.Print(headLine);
  Printer.Print("");
  Printer.FontSize = 8;
  printLines(Printer, "Mac ID: " + TextConv::IntToText(node) + kCrLf + kCrLf);
  for (const auto& listing : listings) printLines(Printer, listing);
  Printer.EndDoc();
}

}  // namespace qmx
