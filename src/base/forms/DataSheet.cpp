/*
 * Prints the modules' data sheets. PrintDataSheet sets up the page through StartSheetPage, prints
 * the heading from the top left corner, then prints each body text in size 8 through
 * PrintSheetLines, and ends the document. PrintSheetLines splits a text at each CR LF and starts a
 * new page, back at the top left, when a line would pass ScaleHeight.
 */
#include "base/forms/DataSheet.h"

#include "base/forms/PrinterSurface.h"

namespace qmx {

void StartSheetPage(PrinterSurface& Printer, const std::string& fontName, double fontSize) {
  Printer.Print("");
  Printer.SetScaleHeight(1100);
  Printer.SetScaleWidth(850);
  Printer.FontName = fontName;
  Printer.FontSize = fontSize;
}

void PrintSheetLines(PrinterSurface& Printer, const std::string& text) {
  auto line = [&Printer](const std::string& one) {
    if (Printer.CurrentY + Printer.TextHeight(one) > Printer.ScaleHeight()) {
      Printer.NewPage();
      Printer.CurrentX = 0;
      Printer.CurrentY = 0;
    }
    Printer.Print(one);
  };
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    line(text.substr(from, at - from));
  // The piece after the last CR LF is printed even when it is empty, so "a\r\n" prints two lines
  // and "" prints one.
  line(text.substr(from));
}

std::string SheetHeading(const std::string& programName, const std::string& label) {
  return "Program Name: " + programName + label;
}

void PrintDataSheet(PrinterSurface& Printer, const std::string& heading,
                    const std::vector<std::string>& prints) {
  StartSheetPage(Printer, "Courier New", 12);
  Printer.Print("");
  Printer.CurrentX = 0;
  Printer.CurrentY = 0;
  Printer.Print(heading);
  Printer.Print("");
  Printer.FontSize = 8;
  for (const std::string& text : prints) PrintSheetLines(Printer, text);
  Printer.EndDoc();
}

}  // namespace qmx
