/*
 * Symbols are kept in insertion order, with an index from each name's case-folded key to the
 * record's position, so a name is found and refused as a duplicate regardless of letter case.
 * FoldKey gives the key that both Add and Find use.
 */
#include "compiler/SymbolCollection.h"

namespace qmx {

namespace {

// Upper-case form of one Windows-1252 byte.
unsigned char FoldByte(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
  // Accented lower-case letters sit 0x20 above their capitals, so 0xE9 becomes 0xC9; 0xF7 in this
  // range is left as it is.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A: return 0x8A;  // s caron
    case 0x9C: return 0x8C;  // oe
    case 0x9E: return 0x8E;  // z caron
    case 0xFF: return 0x9F;  // y diaeresis
    default: return c;
  }
}

}  // namespace

std::string SymbolCollection::FoldKey(std::string_view key) {
  std::string folded(key);
  for (char& c : folded) c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
  return folded;
}

bool SymbolCollection::Add(clsVariable record) {
  // The new record's position is the size before the push. When the folded key already exists,
  // nothing is stored and the record is dropped.
  auto [it, inserted] = index_.try_emplace(FoldKey(record.VarName), records_.size());
  if (!inserted) return false;
  records_.push_back(std::move(record));
  return true;
}

const clsVariable* SymbolCollection::Find(std::string_view key) const {
  auto it = index_.find(FoldKey(key));
  return it == index_.end() ? nullptr : &records_[it->second];
}

clsVariable* SymbolCollection::Find(std::string_view key) {
  auto it = index_.find(FoldKey(key));
  return it == index_.end() ? nullptr : &records_[it->second];
}

void SymbolCollection::Clear() {
  records_.clear();
  index_.clear();
}

}  // namespace qmx
