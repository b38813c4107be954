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
#include <map>
#include <optional>
#include <vector>

#include "compiler/CompileErrorWindows.h"
#include "compiler/CompileHooks.h"
#include "compiler/HeaderDeclarers.h"
#include "compiler/SourceStreams.h"
#include "assembler/SymbolCollection.h"
#include "compiler/Tokenizer.h"

namespace qmx {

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
    kDeclaredTwice = 13,  // a symbol declared twice, refused by the make (DoubleDeclaration)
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
  // Where the source's line at a position (0-based) comes from, when code
  // with #INCLUDE lines put it there; unset, or nothing: a line as its
  // window holds it. The error display finds such a line by it.
  std::function<std::optional<SourceStreams::LineOrigin>(std::size_t position)> LineOrigin;

  // Who wrote each line of the header (the make's), or nullptr. A symbol
  // is declared once: a line that declares it again passes only as the
  // same declaration met again (a word at the same address, a constant of
  // the same value); any other is a second declaration. With the
  // declarers, one given by a line of logic code is refused at the later
  // such line (after that line's own checks): "Duplicate Name Declared"
  // when both declarations are logic code's, else the make's refusal
  // naming both declarers (kDeclaredTwice); one that no line of logic
  // code gives is the make's refusal at once. Without them, a second
  // declaration is "Duplicate Name Declared" at the line that gives it.
  const HeaderDeclarers* Declarers = nullptr;
  // The refusal of the symbol declared twice at which the compile stopped
  // with kDeclaredTwice (shown by the make, not at a line); "" otherwise.
  std::string DoubleDeclaration;

  // Compiles sourceText (CR LF is appended when it does not end with a line
  // feed) into assemblyText. 0 when it all compiled, 1 after the first error
  // was shown; assemblyText then holds the output up to the last flush.
  int16_t Compile_Source(std::string& sourceText, std::string& assemblyText);

  // Compiles one line, appending to pending; 0 or an error code. A #DEFINE
  // line is rewritten in line.
  int16_t Compile_Line(std::string& line, std::string& pending);

  // The statements, in the order in which Compile_Line tells them apart by
  // their first tokens.
  enum class Statement {
    Word,        // UNSIGNED INT name @address
    Dim,         // DIM name AS type
    String,      // STRING name = "text"
    Const,       // CONST name = value
    Bit,         // #BIT alias word.bit
    Assembly,    // #ASM text
    Define,      // #DEFINE name value
    Assignment,  // name = expression
    If,
    ElseIf,
    Else,
    EndIf,
    End,         // a block's END
    Begin,       // a block's BEGIN label
    Transition,  // TRANSITION ( label )
    CallBiquad,  // CALL BIQUAD ( word )
    Include,     // an #INCLUDE line that was not expanded
    Ignored,     // ATTRIBUTE ...
    Empty,       // an empty, blank or comment-only line
    Unknown,
  };
  // The statement a line of these tokens is.
  static Statement StatementOf(const TokenList& tokens);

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

  // How a declaration line's symbol was taken.
  enum class Declaration {
    New,      // added
    Again,    // the same declaration met again: nothing to do
    Refused,  // a second declaration: refused now (code) or at a later line
  };
  // Notes the current line as the declaration of the symbol added last.
  void NoteDeclared();
  // Where the declaration of record starts; npos when it was not noted.
  std::size_t DeclaredAt(std::size_t record) const;
  // Adds the symbol of the current declaration line, noting the line.
  Declaration Declare(const std::string& name, const char* type, const std::string& value, int16_t& code);
  // Whether the current line declares record (of type and value) as it
  // was declared before.
  bool SameDeclaration(std::size_t record, const char* type, const std::string& value);
  // The current line declares the symbol of record a second time: the
  // error code, or 0 when the refusal comes at a later line of logic code.
  int16_t Redeclared(std::size_t record, const std::string& symbol);
  // The refusal of a second declaration that lands on the current line; 0
  // when none does.
  int16_t Landing();
  // The refusal of the second declaration of clash, reached at a line of
  // logic code.
  struct Clash {
    std::size_t Earlier, Later;  // the two header lines
    std::string Symbol;
  };
  int16_t Refuse(const Clash& clash);
  bool InHeaderOfMake() const;

  SymbolCollection& symbols_;
  TokenList tokens_;
  TokenList quadTokens_;
  std::vector<std::string> quads_;
  int64_t lastYield_ = 0;
  std::string includeMessage_;
  // While Compile_Source runs: its text, and where the current line starts.
  const std::string* source_ = nullptr;
  std::size_t lineAt_ = 0;
  // Where the line that declared each symbol starts, by the symbol's
  // position (kNotNoted for a symbol the compiler did not add, or beyond
  // what 32 bits hold: a text no make writes).
  static constexpr uint32_t kNotNoted = 0xFFFFFFFFu;
  std::vector<uint32_t> declaredAt_;
  // Second declarations waiting for their line of logic code, by where
  // that line starts (the first to be met first).
  std::map<std::size_t, Clash> landings_;
  TokenList earlierTokens_;
};

}  // namespace qmx
