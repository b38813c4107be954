/*
 * Keeps the items in one vector and answers PlacesOf from a map of text to indexes built on
 * demand. Appending keeps that map valid, while inserting at the bottom, removing and clearing
 * shift indexes and drop it.
 */
#include "base/text/clsStack.h"

namespace qmx {

void clsStack::AddItem(const std::string& inString) { items_.push_back(inString); }

void clsStack::AddBottom(const std::string& inString) {
  items_.insert(items_.begin(), inString);
  forgetPlaces();
}

void clsStack::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) return;
  items_.erase(items_.begin() + index);
  forgetPlaces();
}

void clsStack::Clear() {
  items_.clear();
  forgetPlaces();
}

void clsStack::forgetPlaces() {
  if (placed_ == 0) return;
  places_.clear();
  placed_ = 0;
}

const std::vector<int>& clsStack::PlacesOf(const std::string& text) const {
  // Indexes only the items added since the last call or the last drop.
  for (; placed_ < items_.size(); ++placed_) places_[items_[placed_]].push_back(static_cast<int>(placed_));
  static const std::vector<int> none;
  const auto it = places_.find(text);
  return it == places_.end() ? none : it->second;
}

std::string clsStack::List(int index) const {
  if (index < 0 || index >= ListCount()) return "";
  return items_[static_cast<std::size_t>(index)];
}

}  // namespace qmx
