/*
 * Classifies operand texts for the compiler, first by spelling (the BREG, WREG and LONGREG
 * temporary prefixes, the assembler's number test) and then by the VarType of the symbol that the
 * collection finds. The kind tests return 2 for a temporary, 1 for a declared or literal operand
 * and 0 otherwise. The others convert texts: constant values, register operands and hex literals.
 */
#include "compiler/CompilerOperands.h"

#include "assembler/OperandLiteral.h"

namespace qmx {

namespace {
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
}  // namespace

bool CompilerIsNumber(std::string_view text) { return Is_Number(text); }

int32_t CompilerLiteralValue(std::string_view text) {
  std::string copy(text);
  return Literal_Value(copy);
}

int Bit_Kind(const SymbolCollection& symbols, std::string_view text) {
  // The prefix is tested before any lookup, so a declared symbol whose name begins "BREG" still
  // counts as a temporary.
  if (StartsWith(text, "BREG")) return 2;
  const clsVariable* v = symbols.Find(text);
  if (v != nullptr && v->VarType == "Bit") return 1;
  return 0;
}

int Word_Kind(const SymbolCollection& symbols, std::string_view text) {
  if (StartsWith(text, "WREG") || StartsWith(text, "LONGREG")) return 2;
  const clsVariable* v = symbols.Find(text);
  if (v != nullptr && (v->VarType == "Constant" || v->VarType == "UWord")) return 1;
  if (CompilerIsNumber(text)) return 1;
  return 0;
}

// Unlike Word_Kind, a "LONGREG" text and a #DEFINE constant give 0 here unless the number test
// accepts them.
int Word_Or_Number(const SymbolCollection& symbols, std::string_view text) {
  if (StartsWith(text, "WREG")) return 2;
  if (CompilerIsNumber(text)) return 1;
  const clsVariable* v = symbols.Find(text);
  if (v != nullptr && v->VarType == "UWord") return 1;
  return 0;
}

bool Constant_Value(const SymbolCollection& symbols, std::string_view name, int32_t& value) {
  const clsVariable* v = symbols.Find(name);
  if (v == nullptr || v->VarType != "Constant") return false;
  // The compiler stores a constant's value as decimal digits.
  int64_t n = 0;
  bool negative = false;
  std::size_t i = 0;
  if (!v->VarValue.empty() && v->VarValue[0] == '-') {
    negative = true;
    i = 1;
  }
  for (; i < v->VarValue.size(); ++i) {
    char c = v->VarValue[i];
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 0x7FFFFFFFLL + 1) break;
  }
  value = static_cast<int32_t>(negative ? -n : n);
  return true;
}

std::string_view TemporaryPrefix(std::string_view text) {
  for (std::string_view prefix : {"BREG", "WREG", "LONGREG"})
    if (StartsWith(text, prefix)) return prefix;
  return {};
}

bool IsTemporaryName(std::string_view text) { return !TemporaryPrefix(text).empty(); }

bool Is_Long_Register(std::string_view text) { return StartsWith(text, "LONGREG"); }

// The loop advances past each hit by 7, the length of "LONGREG", so every occurrence is dropped:
// "LONGREG3" gives "#3".
std::string Register_Operand(std::string_view text) {
  std::string out = "#";
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = text.find("LONGREG", pos);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(pos, hit - pos));
    pos = hit + 7;
  }
  out.append(text.substr(pos));
  return out;
}

std::optional<std::string> Hex_Literal_To_Decimal(const std::string& text) {
  // Only upper-case digits count, so "0X1f" or "0XG1" comes back unchanged. "0X1F" gives "31", and
  // "0X" alone gives "0". "0X10000" has five digits and yields nothing.
  if (text.size() < 2 || text[0] != '0' || text[1] != 'X') return text;
  std::string_view digits = std::string_view(text).substr(2);
  unsigned value = 0;
  for (char c : digits) {
    bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    if (!hex) return text;
  }
  if (digits.size() > 4) return std::nullopt;
  for (char c : digits) value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'A' + 10);
  return std::to_string(value);
}

}  // namespace qmx
