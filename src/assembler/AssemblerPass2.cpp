/*
 * Drives pass 2. Encode_Program reads the text line by line through AssemblyLineReader and hands
 * each split statement to Encode_Statement, which resolves its operands against the symbols of
 * pass 1 and appends its bytes by the instruction table. Encode_Program stops at the first refused
 * statement, recording its line and sending the message and hint to the hooks. Assemble_Pass2
 * builds the whole image in a string and only then writes the file. The event pump runs before
 * each line is read.
 */
#include "assembler/AssemblerPass2.h"

#include "assembler/AssemblerEventPump.h"
#include "assembler/AssemblyLine.h"
#include "assembler/InstructionSet.h"
#include "assembler/OperandLiteral.h"
#include "assembler/OperandResolver.h"
#include "assembler/ProgramImage.h"

namespace qmx {

namespace {

// Progress is reported once per 251 lines, because the counter is incremented before the test and
// only resets to 0 after it exceeds 250.
constexpr int kLinesPerProgressStep = 250;

}  // namespace

int Encode_Statement(std::string_view mnemonic, std::string_view operand1, std::string_view operand2,
                     const SymbolCollection& symbols, std::string& programBytes) {
  // The raw operands are checked before the directive test, so a decimal above 65535 is refused on
  // #WORD, #BIT and #DEFINE lines too.
  if (Decimal_Too_Large(operand1) || Decimal_Too_Large(operand2)) return kIntegerTooLarge;
  if (mnemonic == "#WORD" || mnemonic == "#BIT" || mnemonic == "#DEFINE") return kEncoded;
  const Instruction* ins = FindInstruction(mnemonic);
  if (!ins) return kEncoded;  // the empty statement and #DS
  std::string bitWord, bitNumber;
  // A bit instruction given a single operand has it expanded into a word and a bit number. bitWord
  // and bitNumber must live to the end of the function, because the operand views then point into
  // them.
  if (ins->TakesBitSymbol && operand2.empty()) {
    bitWord.assign(operand1);
    if (Expand_Bit_Operand(bitWord, bitNumber, symbols) != 0) return kOperandRefused;
    operand1 = bitWord;
    operand2 = bitNumber;
  }
  // Both operands are always resolved, so a time warning shows for either.
  // The resolved forms are short: their scratch texts need no heap.
  std::string scratch1, scratch2;
  std::string_view resolved1, resolved2;
  int r1 = Resolve_Operand_Form(operand1, ins->Operand1, symbols, scratch1, resolved1);
  int r2 = Resolve_Operand_Form(operand2, ins->Operand2, symbols, scratch2, resolved2);
  // A refusal takes precedence over a too-large value when the two operands fail differently.
  if (r1 == kRefused || r2 == kRefused) return kOperandRefused;
  if (r1 == kTooLarge || r2 == kTooLarge) return kIntegerTooLarge;
  AppendEncoding(*ins, Resolved_Value(resolved1), Resolved_Value(resolved2), programBytes);
  return kEncoded;
}

AsmResult Encode_Program(const std::string& assemblyText, const SymbolCollection& symbols,
                         ProjectType type, std::string& image, const AssemblerHooks& hooks) {
  AsmResult result;
  image = ProgramImage::PreambleFor(type);
  AssemblerEventPump pump(hooks);
  AssemblyLineReader reader(assemblyText);
  const double length = static_cast<double>(assemblyText.size());
  int lineCounter = 0;
  AssemblyStatement line;

  while (true) {
    pump.Pump();
    if (!reader.Next(line)) break;
    if (++lineCounter > kLinesPerProgressStep) {
      lineCounter = 0;
      // The value is 75 plus 25 times the line's start offset over the text length, so it stays
      // below 100: a line starting halfway gives 87.5. A text without a line feed yields no line,
      // so the length is never 0 here.
      if (hooks.Progress) hooks.Progress(75 + 25 * static_cast<double>(reader.LineStart()) / length);
    }
    // Pass 1 has validated the label and the word count.
    int code = Encode_Statement(line.Mnemonic, line.Operand1, line.Operand2, symbols, image);
    if (code == kEncoded) continue;

    // The operands as the line gave them.
    const std::string shown1(line.Operand1), shown2(line.Operand2);
    result.Code = 1;
    result.Line = reader.LineNumber();
    result.LineText = reader.LineText();
    if (code == kIntegerTooLarge) {
      result.Message = "Integer in excess of 65535";
      result.Hint = "Illegal integer value " + (shown2.empty() ? std::string() : shown2.substr(1));
    } else {
      result.Message = "Syntax Error";
      result.Hint = "Illegal variable reference " + shown1 + shown2;
    }
    if (hooks.Text) hooks.Text(result.Message);
    if (hooks.Hint) hooks.Hint(result.Hint);
    return result;
  }
  return result;
}

AsmResult Assemble_Pass2(const std::string& assemblyText, const SymbolCollection& symbols,
                         ProjectType type, const std::string& programFile,
                         const AssemblerHooks& hooks) {
  std::string image;
  AsmResult result = Encode_Program(assemblyText, symbols, type, image, hooks);
  if (result.Code != 0) return result;
  if (!ProgramImage::WriteFile(programFile, image)) {
    result.Code = 1;
    result.Message = "Unable to write " + programFile;
    if (hooks.Text) hooks.Text(result.Message);
    return result;
  }
  // Progress 100 is reported only after the file has been written.
  if (hooks.Progress) hooks.Progress(100);
  return result;
}

}  // namespace qmx
