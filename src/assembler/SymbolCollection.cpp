#include "assembler/SymbolCollection.h"

namespace qmx {

bool SymbolCollection::Add(clsVariable record) {
  auto [it, inserted] = index_.try_emplace(record.VarName, records_.size());
  if (!inserted) return false;
  records_.push_back(std::move(record));
  return true;
}

const clsVariable* SymbolCollection::Find(std::string_view key) const {
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &records_[it->second];
}

clsVariable* SymbolCollection::Find(std::string_view key) {
  auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &records_[it->second];
}

void SymbolCollection::Clear() {
  records_.clear();
  index_.clear();
}

}  // namespace qmx
