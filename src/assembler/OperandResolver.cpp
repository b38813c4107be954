#include "assembler/OperandResolver.h"

#include "assembler/AssemblyLine.h"
#include "assembler/OperandLiteral.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

namespace {

// The resolved form: the kind letter and exactly four hex digits; a program
// address may have a fifth leading digit 1 (17 address bits). Longer texts
// are refused rather than read in part.
bool IsResolvedForm(std::string_view text, char kind) {
  if (text.empty() || text[0] != kind) return false;
  std::string_view digits = text.substr(1);
  if (!Is_Hex(digits)) return false;
  if (digits.size() == 4) return true;
  return kind == '$' && digits.size() == 5 && digits[0] == '1';
}

std::string ReplaceCommas(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == ',') out += ' ';
  }
  return out;
}

}  // namespace

int Resolve_Operand(std::string& text, OperandKind kind, const SymbolCollection& symbols) {
  std::string scratch;
  std::string_view resolved;
  const int result = Resolve_Operand_Form(text, kind, symbols, scratch, resolved);
  if (result == kResolved) text.assign(resolved);
  return result;
}

int Resolve_Operand_Form(std::string_view text, OperandKind kind, const SymbolCollection& symbols,
                         std::string& scratch, std::string_view& resolved) {
  resolved = {};
  if (kind == OperandKind::None) return text.empty() ? kResolved : kRefused;
  if (!text.empty() && text.back() == ',') text.remove_suffix(1);
  const char letter = static_cast<char>(kind);
  if (kind == OperandKind::Number) {
    if (text.empty() || text[0] != '#') return kRefused;
    text.remove_prefix(1);
  } else if (kind == OperandKind::Address) {
    // Labels are defined with their colon.
    scratch.assign(text);
    scratch += ':';
    text = scratch;
  }
  if (const clsVariable* symbol = symbols.Find(text)) text = symbol->VarValue;
  if (kind == OperandKind::Number) {
    scratch.assign(text);
    std::erase(scratch, '#');
    if (!Is_Number(scratch)) return kRefused;
    int32_t value = Literal_Value(scratch);
    if (value > 65535) return kTooLarge;
    // A negative value has no four-digit form (literals give none).
    if (value < 0) return kRefused;
    // "#" and the value's four hex digits, as To_Hex4 writes them.
    scratch.assign("#0000");
    for (std::size_t k = 4; k >= 1; --k, value >>= 4) scratch[k] = "0123456789ABCDEF"[value & 15];
    text = scratch;
  }
  if (!IsResolvedForm(text, letter)) return kRefused;
  resolved = text;
  return kResolved;
}

int Expand_Bit_Operand(std::string& operand1, std::string& operand2, const SymbolCollection& symbols) {
  const clsVariable* symbol = symbols.Find(operand1);
  if (!symbol) return 1;
  std::string mnemonic;
  return Split_Statement("K " + ReplaceCommas(symbol->VarValue), mnemonic, operand1, operand2);
}

int32_t Resolved_Value(std::string_view resolved) {
  return resolved.size() > 1 ? Hex_To_Dec(resolved.substr(1)).value_or(0) : 0;
}

}  // namespace qmx
