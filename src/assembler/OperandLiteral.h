// Number literals of the controller's programs and the small hex helpers of
// the assembler. A literal is a decimal number with an optional unit suffix
// (50% of full scale, 125MS, 2S, 5SV) or a hex number written 0X1F00.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qmx {

// Whether text is a literal the reader accepts: digits with one of the
// suffixes MS (no decimal point), SV, S or % (one decimal point, not right
// before S or %), plain digits, or "0X" and exactly four upper-case hex
// digits. The empty text counts as a number (its value is 0).
bool Is_Number(std::string_view text);

// The value of a literal. The unit suffix or the "0X" prefix is removed from
// text. A millisecond time that is not a whole multiple of 10 ms is rounded
// to one and the user is warned with an OK/Cancel box. Text that cannot be
// read gives 0.
int32_t Literal_Value(std::string& text);

// The value of one hex digit "0"-"9" or "A"-"F" (upper case only).
std::optional<int> Hex_Digit(std::string_view text);

// The value of the first four hex digits of text; with five or more
// characters, that value times 16 plus the fifth digit. Fails on fewer than
// four characters or a non-hex digit among those read.
std::optional<int32_t> Hex_To_Dec(std::string_view text);

// First digit times 16 plus second digit of a two-digit hex text.
uint8_t Hex_Byte(std::string_view text);

// Every character is 0-9 or A-F; the empty text is hex.
bool Is_Hex(std::string_view text);

// Whether the decimal number at the start of text (a leading "#" counting
// as the digit 0) exceeds 65535.
bool Decimal_Too_Large(std::string_view text);

}  // namespace qmx
