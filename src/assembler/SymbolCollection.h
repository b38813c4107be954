// The symbol table shared by the statement compiler and the assembler: one
// clsVariable per key, kept in the order the symbols were defined (the symbol
// listing prints them in that order). Keys compare without regard to letter
// case; look-ups go through a hash table, never a scan.
//
// The records stand in a deque, which grows in small blocks (no spare half
// of a doubled vector, no copy of the records as it grows), and the index
// is an open-addressed table of record numbers and hashes that keeps no
// second copy of the names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/clsVariable.h"
#include "base/text/TextConv.h"

namespace qmx {

class SymbolCollection {
 public:
  using const_iterator = std::deque<clsVariable>::const_iterator;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  // Adds the record under its VarName. Returns false and adds nothing when a
  // record with that key (in any letter case) is already there.
  bool Add(clsVariable record);
  bool Add(const std::string& name, const std::string& type, const std::string& value) {
    return Add(clsVariable(name, type, value));
  }

  bool Exists(std::string_view key) const { return Find(key) != nullptr; }
  // The record under key, or nullptr. The pointer stays valid until the
  // next Clear; a record's VarName must not be changed through it.
  const clsVariable* Find(std::string_view key) const;
  clsVariable* Find(std::string_view key);
  // The position in definition order of the record under key; npos when
  // there is none.
  std::size_t IndexOf(std::string_view key) const;

  // Number of records and the record at a 0-based position in definition order.
  std::size_t Count() const { return records_.size(); }
  const clsVariable& Item(std::size_t index) const { return records_.at(index); }

  // Replaces the contents by an empty collection.
  void Clear();

  const_iterator begin() const { return records_.begin(); }
  const_iterator end() const { return records_.end(); }

 private:
  // One slot of the index: a record's number plus one (0 marks an empty
  // slot) and the low bits of its name's hash, compared before the names.
  struct Slot {
    uint32_t Record = 0;
    uint32_t Hash = 0;
  };
  // The slot holding key, or the empty slot where it would go.
  std::size_t slotOf(std::string_view key, uint32_t hash) const;
  // Doubles the index (it is kept at most half full).
  void grow();

  std::deque<clsVariable> records_;
  std::vector<Slot> index_;
};

}  // namespace qmx
