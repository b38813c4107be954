#include "modules/comms/CommsModuleCommon.h"

#include <stdexcept>

namespace qmx::CommsModule {

void CheckDeclaredName(const std::string& module, const std::string& field,
                       const std::string& declared) {
  if (declared.find(' ') == std::string::npos) return;
  throw std::runtime_error(module + ": its " + field + " \"" + declared +
                           "\" holds a space, which a declared name may not hold. Remove the "
                           "space and make again.");
}

}  // namespace qmx::CommsModule
