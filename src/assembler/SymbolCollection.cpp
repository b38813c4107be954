/*
 * Records sit in a deque in definition order, and the index finds them by linear probing over
 * slots that hold a record number plus one and a 32-bit hash. Add grows the index before
 * inserting, so it stays at most half full and every probe reaches an empty slot and ends.
 */
#include "assembler/SymbolCollection.h"

#include <utility>

namespace qmx {

namespace {

uint32_t hashOf(std::string_view key) {
  const std::size_t h = TextConv::NoCaseHash{}(key);
  return static_cast<uint32_t>(h ^ (h >> 32));
}

}  // namespace

std::size_t SymbolCollection::slotOf(std::string_view key, uint32_t hash) const {
  // The size is a power of two (256, then doubled), so the mask wraps the probe round the table.
  const std::size_t mask = index_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = index_[i];
    if (s.Record == 0) return i;
    // The stored hash is compared first, so most mismatches skip the case-insensitive name
    // comparison.
    if (s.Hash == hash && TextConv::EqualsNoCase(records_[s.Record - 1].VarName, key)) return i;
  }
}

void SymbolCollection::grow() {
  std::vector<Slot> old;
  old.swap(index_);
  index_.assign(old.empty() ? 256 : 2 * old.size(), Slot{});
  const std::size_t mask = index_.size() - 1;
  for (const Slot& s : old) {
    if (s.Record == 0) continue;
    // Slots are moved by their stored hash alone, since the old keys are already distinct and no
    // names need comparing.
    std::size_t i = s.Hash & mask;
    while (index_[i].Record != 0) i = (i + 1) & mask;
    index_[i] = s;
  }
}

bool SymbolCollection::Add(clsVariable record) {
  // The record being added is counted, so 128 records fit 256 slots and the 129th Add doubles the
  // index to 512, even if that Add then fails as a duplicate.
  if (2 * (records_.size() + 1) > index_.size()) grow();
  const uint32_t hash = hashOf(record.VarName);
  const std::size_t i = slotOf(record.VarName, hash);
  if (index_[i].Record != 0) return false;
  records_.push_back(std::move(record));
  index_[i] = Slot{static_cast<uint32_t>(records_.size()), hash};
  return true;
}

const clsVariable* SymbolCollection::Find(std::string_view key) const {
  // There are no slots before the first Add or after Clear, and slotOf needs at least one.
  if (index_.empty()) return nullptr;
  const Slot& s = index_[slotOf(key, hashOf(key))];
  return s.Record == 0 ? nullptr : &records_[s.Record - 1];
}

std::size_t SymbolCollection::IndexOf(std::string_view key) const {
  if (index_.empty()) return npos;
  const Slot& s = index_[slotOf(key, hashOf(key))];
  return s.Record == 0 ? npos : s.Record - 1;
}

clsVariable* SymbolCollection::Find(std::string_view key) {
  return const_cast<clsVariable*>(std::as_const(*this).Find(key));
}

void SymbolCollection::Clear() {
  records_.clear();
  index_.clear();
}

}  // namespace qmx
