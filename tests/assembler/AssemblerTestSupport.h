// Small helpers shared by the assembler tests.
#pragma once

#include <cstdio>
#include <string>

#include "assembler/AssemblerPass2.h"
#include "assembler/AssemblyLine.h"
#include "assembler/SymbolCollection.h"
#include "base/text/TextConv.h"

namespace qmx::asmtest {

// Bytes as upper-case hex pairs separated by blanks: "19 01 23".
inline std::string HexBytes(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char b : bytes) {
    std::snprintf(buf, sizeof buf, "%02X", b);
    if (!out.empty()) out += ' ';
    out += buf;
  }
  return out;
}

// The symbols most statement tests use: word X at 0123, word Y at 0456,
// bit B on X bit 3, label L at 12345, label N at 0010, constant K = 50%.
inline SymbolCollection StandardSymbols() {
  SymbolCollection s;
  s.Add("X", "Word", "M0123");
  s.Add("Y", "Word", "M0456");
  s.Add("B", "Bit", "M0123,#3");
  s.Add("L:", "Label", "$12345");
  s.Add("N:", "Label", "$0010");
  s.Add("K", "Define", "#50%");
  return s;
}

// Splits and encodes one assembly statement as pass 2 does; bytes receives
// what it appended.
inline int EncodeLine(const std::string& statement, const SymbolCollection& symbols, std::string& bytes) {
  std::string line = TextConv::UCase(statement), label, mnemonic, op1, op2;
  Split_Label(line, label);
  Split_Statement(line, mnemonic, op1, op2);
  bytes.clear();
  return Encode_Statement(mnemonic, op1, op2, symbols, bytes);
}

}  // namespace qmx::asmtest
