#include "base/text/clsStack.h"

namespace qmx {

void clsStack::AddItem(const std::string& inString) { items_.push_back(inString); }

void clsStack::AddBottom(const std::string& inString) { items_.insert(items_.begin(), inString); }

void clsStack::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
}

std::string clsStack::List(int index) const {
  if (index < 0 || index >= ListCount()) return "";
  return items_[static_cast<std::size_t>(index)];
}

}  // namespace qmx
