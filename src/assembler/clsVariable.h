// One symbol of the compiler and the assembler: a declared word, bit or
// constant, or a label of the assembly program.
#pragma once

#include <string>

namespace qmx {

class clsVariable {
 public:
  clsVariable() = default;
  clsVariable(std::string name, std::string type, std::string value)
      : VarName(std::move(name)), VarType(std::move(type)), VarValue(std::move(value)) {}

  // The symbol's name, also its key in a SymbolCollection. A label's name
  // ends with its colon ("LOOP:").
  std::string VarName;
  // The kind of symbol: "Label", "Word", "Bit", "Define" from the assembler;
  // "UWord", "Bit", "Constant" from the statement compiler.
  std::string VarType;
  // The value as text: the assembler keeps operand forms here ("M0123",
  // "M0123,#3", "#50%", "$0010"); the compiler keeps a constant's value as
  // its decimal digits, and nothing for words and bits.
  std::string VarValue;
};

}  // namespace qmx
