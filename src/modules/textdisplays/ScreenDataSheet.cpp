/*
 * Prints a module's screen data sheet by putting the node line and a blank line ahead of the
 * screen listings and handing them all to PrintDataSheet.
 */
#include "modules/textdisplays/ScreenDataSheet.h"

#include "base/forms/DataSheet.h"
#include "base/text/TextConv.h"

namespace qmx {

void PrintScreenDataSheet(PrinterSurface& Printer, const std::string& headLine, int32_t node,
                          const std::vector<std::string>& listings) {
  std::vector<std::string> prints = {"Mac ID: " + TextConv::IntToText(node) + "\r\n\r\n"};
  prints.insert(prints.end(), listings.begin(), listings.end());
  PrintDataSheet(Printer, headLine, prints);
}

}  // namespace qmx
