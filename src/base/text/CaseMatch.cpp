/*
 * Keeps the name offered that equals the wanted one exactly, or else the least by byte order among
 * its case-insensitive matches.
 */
#include "base/text/CaseMatch.h"

#include "base/text/TextConv.h"

namespace qmx {

void CaseMatch::Offer(const std::string& name) {
  if (exact_ || !TextConv::EqualsNoCase(name, wanted_)) return;
  if (name == wanted_) {
    exact_ = true;
    found_ = name;
  } else if (found_.empty() || name < found_) {
    found_ = name;
  }
}

}  // namespace qmx
