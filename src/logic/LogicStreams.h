// What the Always window and the logic windows write into during a make: the
// compiler's three source streams and the routines that fill them (include
// expansion, declaration sorting, PRIVATE prefixing, indentation). A make
// hands the windows its own streams (CompilerLogicStreams); tests hand them
// others so that code generation is exercised on its own.
#pragma once

#include <cstdint>
#include <string>

namespace qmx {

class clsStack;

class LogicStreams {
 public:
  virtual ~LogicStreams() = default;

  // Starts the three streams afresh.
  virtual void Init_Code_Streams() = 0;
  // Appends one line to the declaration stream.
  virtual void AddDeclaration(const std::string& line) = 0;
  // Appends one line to the code stream.
  virtual void AddCode(const std::string& line) = 0;
  // Appends the PRIVATE names of code (includes expanded) to privateNames.
  virtual void Collect_Private_Names(const std::string& code, clsStack& privateNames) = 0;
  // Sorts out code's declarations and appends its lines, private names
  // prefixed, to the code stream, indented by 8 (entryCode -1) or 4 blanks.
  virtual void Add_Code_To_Streams(const std::string& code, int16_t entryCode,
                                   clsStack& privateNames, const std::string& prefix) = 0;
  // text with every word that is a private name prefixed.
  virtual std::string Prefix_Private_Names(const std::string& text, const clsStack& privateNames,
                                           const std::string& prefix) = 0;
  // The code stream's text so far, CR LF lines (the compiler numbers its
  // lines by their line feeds).
  virtual const std::string& CodeText() const = 0;
};

}  // namespace qmx
