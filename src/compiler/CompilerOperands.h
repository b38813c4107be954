// The operand tests shared by the expression solvers, the code generator and
// the statement compiler: what kind of thing a text names, judged from its
// spelling (temporaries, numbers) and from the compiler's symbols.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "assembler/SymbolCollection.h"

namespace qmx {

// 2 for a bit temporary (text beginning "BREG"), 1 for a declared bit, else 0.
int Bit_Kind(const SymbolCollection& symbols, std::string_view text);
// 2 for a word temporary or register ("WREG", "LONGREG"), 1 for a declared
// word or #DEFINE constant or a number (the empty text included), else 0.
int Word_Kind(const SymbolCollection& symbols, std::string_view text);
// 2 for a text beginning "WREG", 1 for a number or a declared word, else 0.
int Word_Or_Number(const SymbolCollection& symbols, std::string_view text);
// True when name is a #DEFINE constant; value then receives its value.
bool Constant_Value(const SymbolCollection& symbols, std::string_view name, int32_t& value);

// True when the text (upper case, as the tokenizer gives it) is one the
// solvers take for a temporary: it begins "BREG", "WREG" or "LONGREG",
// whoever wrote it.
bool IsTemporaryName(std::string_view text);
// That prefix of the text, "" when it has none.
std::string_view TemporaryPrefix(std::string_view text);

// True when the text begins "LONGREG".
bool Is_Long_Register(std::string_view text);
// "#" and the text with every "LONGREG" removed: LONGREG3 gives "#3".
std::string Register_Operand(std::string_view text);

// A token "0X" and up to four hex digits becomes its decimal text; any
// other text comes back unchanged. Nothing (a failure) for "0X" followed by
// more than four hex digits: a literal must fit in 16 bits.
std::optional<std::string> Hex_Literal_To_Decimal(const std::string& text);

// The number test and literal reader of the assembler, as the compiler uses
// them (numbers may carry unit suffixes such as 10MS or 50%).
bool CompilerIsNumber(std::string_view text);
int32_t CompilerLiteralValue(std::string_view text);

}  // namespace qmx
