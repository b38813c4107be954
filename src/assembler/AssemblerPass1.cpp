/*
 * Sizes a program without encoding it: each line from AssemblyLineReader has its label recorded at
 * the current location counter, its directive turned into a Bit, Define or Word symbol, or its
 * instruction's size added to the counter. The symbol collection is cleared first and left filled
 * for pass 2. The first error ends the pass, returning its message with the line's number, its
 * text and the counter so far; on success the counter is the program's size.
 */
#include "assembler/AssemblerPass1.h"

#include "assembler/AssemblerEventPump.h"
#include "assembler/AssemblyLine.h"
#include "assembler/InstructionSet.h"
#include "assembler/OperandLiteral.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

namespace {

constexpr int kLinesPerProgressStep = 250;

// The alias's value is the word symbol's value, a comma and # with the bit; for W.3, with W held
// as M01F0, that is M01F0,#3.
int DefineBit(std::string_view alias, std::string_view wordDotBit, SymbolCollection& symbols) {
  if (Operand_Missing(alias, wordDotBit)) return kArgumentError;
  if (symbols.Exists(alias)) return kDuplicateName;
  std::size_t dot = wordDotBit.rfind('.');
  // The last dot splits the operand, so A.B.3 looks up A.B as the word.
  if (dot == std::string_view::npos) return kArgumentError;
  const clsVariable* word = symbols.Find(wordDotBit.substr(0, dot));
  if (!word) return kVariableUndefined;
  symbols.Add(std::string(alias), "Bit", word->VarValue + ",#" + std::string(wordDotBit.substr(dot + 1)));
  return kSizeOk;
}

int DefineConstant(std::string_view name, std::string_view value, SymbolCollection& symbols) {
  if (Operand_Missing(name, value)) return kArgumentError;
  if (symbols.Exists(name)) return kDuplicateName;
  // Only a number is accepted; it is stored with a # prefix, so 10 becomes #10.
  if (!Is_Number(value)) return kVariableUndefined;
  symbols.Add(std::string(name), "Define", "#" + std::string(value));
  return kSizeOk;
}

// #WORD name address and #DS name ... address: the address is the last four
// characters of operand 2 (so "@0123" and "0123" are alike).
int DefineWord(std::string_view name, std::string_view address, SymbolCollection& symbols) {
  if (Operand_Missing(name, address)) return kArgumentError;
  if (symbols.Exists(name)) return kDuplicateName;
  if (address.size() < 4) return kArgumentError;
  std::string_view digits = address.substr(address.size() - 4);
  if (!Is_Hex(digits)) return kArgumentError;
  Add_Word_Symbol(symbols, std::string(name), Hex_To_Dec(digits).value_or(0));
  return kSizeOk;
}

}  // namespace

std::string Pass1_Message(int code) {
  switch (code) {
    case kArgumentError: return "Argument Error";
    case kDuplicateName: return "Duplicate Name";
    case kVariableUndefined: return "Variable Undefined";
    case kSyntaxError: return "Syntax Error";
    case kProgramTooLarge: return "Program Too Large";
    default: return "";
  }
}

int Operand_Missing(std::string_view operand1, std::string_view operand2) {
  return (operand1.empty() || operand2.empty()) ? 1 : 0;
}

void Add_Word_Symbol(SymbolCollection& symbols, const std::string& name, int32_t address) {
  symbols.Add(name, "Word", "M" + To_Hex4(address));
}

int Size_Statement(std::string_view mnemonic, std::string_view operand1, std::string_view operand2,
                   SymbolCollection& symbols, int32_t& locationCounter) {
  // A blank or label-only line takes no space.
  if (mnemonic.empty()) return kSizeOk;
  if (const Instruction* ins = FindInstruction(mnemonic)) {
    int32_t size = InstructionSize(*ins);
    // An instruction that would pass the limit is refused without being counted.
    if (locationCounter + size > kProgramAddressLimit) return kProgramTooLarge;
    locationCounter += size;
    // BIQD's first operand must already be a symbol; its size is counted even when this check
    // fails.
    if (ins->Mnemonic == "BIQD" && !symbols.Exists(operand1)) return kVariableUndefined;
    return kSizeOk;
  }
  if (mnemonic == "#BIT") return DefineBit(operand1, operand2, symbols);
  if (mnemonic == "#DEFINE") return DefineConstant(operand1, operand2, symbols);
  if (mnemonic == "#WORD" || mnemonic == "#DS") return DefineWord(operand1, operand2, symbols);
  // Any other mnemonic is a syntax error.
  return kSyntaxError;
}

AsmResult Assemble_Pass1(std::string& assemblyText, SymbolCollection& symbols,
                         const AssemblerHooks& hooks) {
  AsmResult result;
  symbols.Clear();
  // The caller's text gains a trailing CR LF when it is empty or does not end in a line break, so
  // the last line ends like every other.
  if (assemblyText.empty() || assemblyText.back() != '\n') assemblyText += "\r\n";

  AssemblerEventPump pump(hooks);
  AssemblyLineReader reader(assemblyText);
  const double length = static_cast<double>(assemblyText.size());
  int32_t locationCounter = 0;
  int lineCounter = 0;
  AssemblyStatement line;

  // Every failure records the line and counter where it stopped and passes the message to the Text
  // hook before returning.
  auto fail = [&](const std::string& message) {
    result.Code = 1;
    result.Message = message;
    result.Line = reader.LineNumber();
    result.LineText = reader.LineText();
    result.LocationCounter = locationCounter;
    if (hooks.Text) hooks.Text(message);
    return result;
  };

  while (true) {
    pump.Pump();
    if (!reader.Next(line)) break;
    // Progress is reported once every 251 lines, mapping the reader's position into 50-75; at the
    // text's middle that is 62.5.
    if (++lineCounter > kLinesPerProgressStep) {
      lineCounter = 0;
      if (hooks.Progress) hooks.Progress(50 + 25 * static_cast<double>(reader.LineStart()) / length);
    }
    if (line.LabelHasBlank) return fail("Label Error");
    if (!line.Label.empty()) {
      if (symbols.Exists(line.Label)) return fail("Dublicate Label");
      // A label at the end of the address space could not be jumped to.
      if (locationCounter >= kProgramAddressLimit) return fail(Pass1_Message(kProgramTooLarge));
      // A label's value is $ and To_Hex4 of the counter: the address of the line's own
      // instruction.
      symbols.Add(std::string(line.Label), "Label", "$" + To_Hex4(locationCounter));
    }
    if (line.TooManyWords) return fail("Too many args");
    int code = Size_Statement(line.Mnemonic, line.Operand1, line.Operand2, symbols, locationCounter);
    if (code != kSizeOk) return fail(Pass1_Message(code));
  }
  // The encoded image, less the project type's preamble, must be exactly this size.
  result.LocationCounter = locationCounter;
  return result;
}

}  // namespace qmx
