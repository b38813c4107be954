// The statement compiler: reads the source text of a make (the header of
// declaration lines, then the code stream) line by line, records declared
// words, bits and constants as symbols, and writes the assembly text:
// declarations become directives, blocks and IF/ELSEIF/ELSE/END IF become
// labels and jumps, and expressions go through the solvers and the code
// generator. The first error stops it and is shown at its place.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/CompileErrorWindows.h"
#include "compiler/CompileHooks.h"
#include "assembler/SymbolCollection.h"
#include "compiler/Tokenizer.h"

namespace qmx {

class SourceStreams;

class StatementCompiler {
 public:
  // Error codes of Compile_Line.
  enum : int16_t {
    kSyntaxError = 1,
    kDuplicateVariable = 2,
    kUndefinedVariable = 3,
    kInvalidNumber = 4,
    kDuplicateName = 5,
    kReexamine = 6,
    kTooManyEndIfs = 7,
    kNotEnoughEndIfs = 8,
    kTooManyEEMEM = 9,
    kInvalidVariableName = 10,
    kKeywordAsVariable = 11,
    kIncludeError = 12,  // an #INCLUDE line that could not be expanded
  };
  static constexpr int kMaxEEMEM = 512;
  // The compiler lets pending events run at most this often.
  static constexpr int64_t kYieldMilliseconds = 30;

  // symbols: the make's symbols, shared with the assembler. streams: the
  // source streams whose #INCLUDE failures the compiler reports.
  explicit StatementCompiler(SymbolCollection& symbols, const SourceStreams* streams = nullptr);

  CompileHooks Hooks;
  // Where errors are shown; nullptr shows only the message boxes.
  CompileErrorWindows* Windows = nullptr;
  // The name registry's test for a DIM name (true: reserved or already
  // declared; a new name is registered).
  std::function<bool(const std::string&)> CheckDupeVar;
  // Why an #INCLUDE line reaching the compiler could not be expanded.
  std::function<std::string(const std::string& line)> IncludeFailure;

  // Compiles sourceText (CR LF is appended when it does not end with a line
  // feed) into assemblyText. 0 when it all compiled, 1 after the first error
  // was shown; assemblyText then holds the output up to the last flush.
  int16_t Compile_Source(std::string& sourceText, std::string& assemblyText);

  // Compiles one line, appending to pending; 0 or an error code. A #DEFINE
  // line is rewritten in line.
  int16_t Compile_Line(std::string& line, std::string& pending);

  // The symbol that a declaration line declares, as Compile_Line reads the
  // line's tokens: the name of an "UNSIGNED INT name @address" line (four
  // tokens), of a "#BIT alias word.bit" line (at most three) or of a
  // "#DEFINE name value" line (three); "" for any other line.
  static const std::string& DeclaredSymbol(const TokenList& tokens);

  // The message of an error code outside the transition handling.
  std::string MessageFor(int16_t code) const;

  // Compile state, reset by every Compile_Source.
  int BubbleLineCounter = 0;  // the line's number within its block's code
  int LabelCounter = 0;       // the next label number (IfEnd, IfElse, LABEL)
  int OpenIfCount = 0;        // open IF blocks met by a block END
  int EEMEMCount = 0;
  std::deque<std::string> IfLabelStack;  // front entry first

  SymbolCollection& Symbols() { return symbols_; }

 private:
  int16_t CompileExpression(TokenList& tokens, std::string& pending, bool& solved);
  bool IsConditionShape() const;
  void MakeConditionTokens();
  int16_t CompileIf(const std::string& line, std::string& pending);
  int16_t CompileElseIf(const std::string& line, std::string& pending);
  void Comment(const std::string& line, std::string& pending);
  // Appends an #ASM line as assembly text.
  void AppendAssembly(std::string_view line, std::string& pending);
  void Yield();

  SymbolCollection& symbols_;
  TokenList tokens_;
  TokenList quadTokens_;
  std::vector<std::string> quads_;
  int64_t lastYield_ = 0;
  std::string includeMessage_;
};

}  // namespace qmx
