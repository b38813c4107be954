// Assembler pass 1: walks the assembly text once, gives every label the
// program address where it stands, defines the symbols of the #WORD, #DS,
// #BIT and #DEFINE directives and counts the size of every instruction, so
// that pass 2 can encode forward references.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "assembler/AssemblerHooks.h"
#include "assembler/SymbolCollection.h"

namespace qmx {

// What an assembler pass ends with. Code is 0 on success and 1 once an error
// has been reported through the hooks; Message and Hint repeat what was
// shown and Line is the 1-based line of the assembly text where it stopped.
struct AsmResult {
  int Code = 0;
  std::string Message;
  std::string Hint;
  int Line = 0;
  std::string LineText;
  int32_t LocationCounter = 0;
};

// Program addresses have 17 bits; a program may not reach this address.
inline constexpr int32_t kProgramAddressLimit = 0x20000;

// Results of Size_Statement.
enum SizeResult : int {
  kSizeOk = 0,
  kArgumentError = 1,
  kDuplicateName = 2,
  kVariableUndefined = 3,
  kSyntaxError = 4,
  kProgramTooLarge = 5,
};

// The message of a pass-1 error code.
std::string Pass1_Message(int code);

// Pass 1 over assemblyText (CR LF is appended when it does not end with a
// line feed). symbols is emptied first and then holds the labels (with
// their colon) and the directive symbols in definition order, also after an
// error. Errors go to hooks.Text.
AsmResult Assemble_Pass1(std::string& assemblyText, SymbolCollection& symbols,
                         const AssemblerHooks& hooks = {});

// Handles one split statement: advances locationCounter by an instruction's
// size or defines a directive's symbol. Returns a SizeResult.
int Size_Statement(std::string_view mnemonic, std::string_view operand1, std::string_view operand2,
                   SymbolCollection& symbols, int32_t& locationCounter);

// 1 when either operand is empty, else 0.
int Operand_Missing(std::string_view operand1, std::string_view operand2);

// Adds a "Word" symbol: value "M" and the address in hex.
void Add_Word_Symbol(SymbolCollection& symbols, const std::string& name, int32_t address);

}  // namespace qmx
