// Assembler pass 2: encodes every statement of the assembly text by the
// instruction table into the program image, resolving operands against the
// symbols pass 1 defined. The image is built in memory and only written once
// it is complete, so a failed pass leaves the previous program file whole.
#pragma once

#include <string>
#include <string_view>

#include "assembler/AssemblerHooks.h"
#include "assembler/AssemblerPass1.h"
#include "assembler/SymbolCollection.h"
#include "base/ProjectType.h"

namespace qmx {

// Results of Encode_Statement.
enum EncodeResult : int { kEncoded = 0, kOperandRefused = 3, kIntegerTooLarge = 4 };

// Encodes one split statement, appending its bytes to programBytes.
// Directives and empty statements append nothing.
int Encode_Statement(std::string_view mnemonic, std::string_view operand1, std::string_view operand2,
                     const SymbolCollection& symbols, std::string& programBytes);

// Pass 2 into memory: image receives the preamble of the project type (none in type 707) and the encoded program. Reports progress from 75
// to below 100 and errors through the hooks; image is complete only when
// Code is 0.
AsmResult Encode_Program(const std::string& assemblyText, const SymbolCollection& symbols,
                         ProjectType type, std::string& image, const AssemblerHooks& hooks = {});

// Pass 2 of a make: Encode_Program, then the image is written to
// programFile (through a temporary file renamed over it) and progress 100 is
// reported, at which the progress display finishes the file. On an error the
// earlier program file is left as it was.
AsmResult Assemble_Pass2(const std::string& assemblyText, const SymbolCollection& symbols,
                         ProjectType type, const std::string& programFile,
                         const AssemblerHooks& hooks = {});

}  // namespace qmx
