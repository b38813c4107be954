// The symbol table shared by the statement compiler and the assembler: one
// clsVariable per key, kept in the order the symbols were defined (the symbol
// listing prints them in that order). Keys compare without regard to letter
// case; look-ups go through a hash map, never a scan.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assembler/clsVariable.h"
#include "base/text/TextConv.h"

namespace qmx {

class SymbolCollection {
 public:
  using const_iterator = std::vector<clsVariable>::const_iterator;

  // Adds the record under its VarName. Returns false and adds nothing when a
  // record with that key (in any letter case) is already there.
  bool Add(clsVariable record);
  bool Add(const std::string& name, const std::string& type, const std::string& value) {
    return Add(clsVariable(name, type, value));
  }

  bool Exists(std::string_view key) const { return Find(key) != nullptr; }
  // The record under key, or nullptr. The pointer stays valid until the next
  // Add or Clear; a record's VarName must not be changed through it.
  const clsVariable* Find(std::string_view key) const;
  clsVariable* Find(std::string_view key);

  // Number of records and the record at a 0-based position in definition order.
  std::size_t Count() const { return records_.size(); }
  const clsVariable& Item(std::size_t index) const { return records_.at(index); }

  // Replaces the contents by an empty collection.
  void Clear();

  const_iterator begin() const { return records_.begin(); }
  const_iterator end() const { return records_.end(); }

 private:
  std::vector<clsVariable> records_;
  std::unordered_map<std::string, std::size_t, TextConv::NoCaseHash, TextConv::NoCaseEqual> index_;
};

}  // namespace qmx
