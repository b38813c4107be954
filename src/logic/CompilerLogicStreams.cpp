/*
 * Forwards every call to the SourceStreams member streams_. Declaration and code lines go to its
 * two line streams, private-name collection and stream filling go to its methods, and CodeText
 * hands back the code stream's text. The wrapper holds no state of its own.
 */
#include "logic/CompilerLogicStreams.h"

#include "compiler/SourceStreams.h"

namespace qmx {

void CompilerLogicStreams::Init_Code_Streams() { streams_.Init_Code_Streams(); }

void CompilerLogicStreams::AddDeclaration(const std::string& line) {
  streams_.DeclarationStream.AddLine(line);
}

void CompilerLogicStreams::AddCode(const std::string& line) { streams_.CodeStream.AddLine(line); }

void CompilerLogicStreams::Collect_Private_Names(const std::string& code, clsStack& privateNames) {
  streams_.Collect_Private_Names(code, privateNames);
}

void CompilerLogicStreams::Add_Code_To_Streams(const std::string& code, int16_t entryCode,
                                               clsStack& privateNames, const std::string& prefix) {
  streams_.Add_Code_To_Streams(code, entryCode, privateNames, prefix);
}

std::string CompilerLogicStreams::Prefix_Private_Names(const std::string& text,
                                                       const clsStack& privateNames,
                                                       const std::string& prefix) {
  // Prefixing is called through the class name rather than streams_, so it reads only its
  // arguments and the given name stack.
  return SourceStreams::Prefix_Private_Names(text, privateNames, prefix);
}

const std::string& CompilerLogicStreams::CodeText() const { return streams_.CodeStream.File(); }

}  // namespace qmx
