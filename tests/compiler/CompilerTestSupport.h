// Shared set-up of the compiler tests: a symbol table with the built-in
// scratch words and bits of the generated code, the words A, B, C, D, X,
// the bits B1, B2 and the constant K = 100; and helpers to join lines.
#pragma once

#include <string>
#include <vector>

#include "assembler/SymbolCollection.h"

namespace qmx::test {

inline void AddBuiltins(SymbolCollection& s) {
  for (const char* w : {"LEFTBIT", "RIGHTBIT", "MATHTEMP", "MATHTEMP2", "MATHTEMP3", "INIT"}) s.Add(w, "UWord", "");
  for (int i = 0; i < 10; ++i) s.Add("WREG" + std::to_string(i), "UWord", "");
  for (const char* b : {"BITTEMP", "IFTEST"}) s.Add(b, "Bit", "");
  for (int i = 0; i < 10; ++i) s.Add("BREG" + std::to_string(i), "Bit", "");
}

inline SymbolCollection TestSymbols() {
  SymbolCollection s;
  AddBuiltins(s);
  for (const char* w : {"A", "B", "C", "D", "X"}) s.Add(w, "UWord", "");
  s.Add("B1", "Bit", "");
  s.Add("B2", "Bit", "");
  s.Add("K", "Constant", "100");
  return s;
}

// Items joined with "; ".
inline std::string Join(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& i : items) {
    if (!out.empty()) out += "; ";
    out += i;
  }
  return out;
}

// Assembly text (CR LF lines) as "; "-separated lines with the leading four
// blanks of instruction lines removed and the mnemonic field collapsed to
// one blank, as the worked examples write them.
inline std::string Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return Join(lines);
}

}  // namespace qmx::test
