// What the DeviceNet slave and the RS232 input windows share: the check that
// a name a make declares holds no space. (Their section values are read by
// SectionValue, base/text/SectionValue.h; their data sheets are printed by
// PrintDataSheet, base/forms/DataSheet.h.)
#pragma once

#include <string>

namespace qmx {

namespace CommsModule {

// Refuses a make (throws std::runtime_error) when a name that a declaration
// will hold contains a space: the header line would not read back as one
// name. module names the module ("The DeviceNet module \"Dnet1\""), field
// what the name is ("consume byte 3 name").
void CheckDeclaredName(const std::string& module, const std::string& field,
                       const std::string& declared);

}  // namespace CommsModule
}  // namespace qmx
