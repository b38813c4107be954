// The data sheet of a module with screens (the text displays, the QMX61 and
// the QMX62): a page scaled 850 by 1100 in "Courier New" 12 with the head
// line ("Program Name: ..." and the module's label), then in size 8 the
// node ("Mac ID: ") and each screen's listing, a new page wherever a line
// would run past the bottom; the document is ended.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qmx {

class PrinterSurface;

void PrintScreenDataSheet(PrinterSurface& Printer, const std::string& headLine, int32_t node,
                          const std::vector<std::string>& listings);

}  // namespace qmx
