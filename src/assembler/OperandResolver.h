// Turns an operand of an assembly statement into the resolved form that the
// encoder reads: the kind letter ("M", "#" or "$") and four hex digits, or
// "$" and five digits for a program address from 0x10000 on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/InstructionSet.h"
#include "assembler/SymbolCollection.h"

namespace qmx {

enum ResolveResult : int { kResolved = 0, kRefused = 1, kTooLarge = 4 };

// Resolves text in place for an operand slot of the given kind, looking
// names up in symbols: a word address from a word symbol or "M" and four
// hex digits; a number from "#" and a literal or a #DEFINE name; a program
// address from a label name. Kind None requires an empty text. A number
// above 65535 gives kTooLarge.
int Resolve_Operand(std::string& text, OperandKind kind, const SymbolCollection& symbols);

// Resolve_Operand leaving text as it is: resolved receives the resolved form
// (when the result is kResolved), a view of text, of a symbol's value or of
// scratch, which holds the texts built on the way.
int Resolve_Operand_Form(std::string_view text, OperandKind kind, const SymbolCollection& symbols,
                         std::string& scratch, std::string_view& resolved);

// Replaces a lone operand naming a bit symbol by the bit's word (operand1)
// and bit number (operand2). 1 when operand1 is no symbol or its value has
// more than two parts, else 0.
int Expand_Bit_Operand(std::string& operand1, std::string& operand2, const SymbolCollection& symbols);

// The number held by a resolved operand.
int32_t Resolved_Value(std::string_view resolved);

}  // namespace qmx
