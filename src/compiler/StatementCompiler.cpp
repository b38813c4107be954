#include "compiler/StatementCompiler.h"

#include <algorithm>

#include "compiler/CodeGenerator.h"
#include "compiler/CompileErrorDisplay.h"
#include "compiler/CompilerOperands.h"
#include "compiler/ExpressionSolver.h"
#include "compiler/SourceStreams.h"
#include "base/forms/Platform.h"
#include "base/text/TextConv.h"
#include "base/text/mDupeNameCheck.h"
#include "base/text/mPublicFunctions.h"

namespace qmx {

namespace {

bool IsComparison(const std::string& t) {
  return t == "=" || t == ">" || t == "<" || t == ">=" || t == "<=" || t == "<>" || t == "!=";
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// A word address as the declarations write it: "@" and four hex digits (the
// assembler also reads it without the "@").
bool IsWordAddress(const std::string& text) {
  std::string_view digits = text;
  if (!digits.empty() && digits[0] == '@') digits.remove_prefix(1);
  if (digits.size() != 4) return false;
  for (char c : digits)
    if (!IsHexDigit(c)) return false;
  return true;
}

}  // namespace

StatementCompiler::StatementCompiler(SymbolCollection& symbols, const SourceStreams* streams)
    : CheckDupeVar([](const std::string& name) { return Check_Dupe_Var(name); }),
      symbols_(symbols) {
  if (streams != nullptr)
    IncludeFailure = [streams](const std::string& line) { return streams->IncludeFailure(line); };
}

StatementCompiler::Statement StatementCompiler::StatementOf(const TokenList& tokens) {
  const std::string& t0 = TokenAt(tokens, 0);
  const std::string& t1 = TokenAt(tokens, 1);
  if (t0 == "UNSIGNED" && t1 == "INT") return Statement::Word;
  if (t0 == "DIM") return Statement::Dim;
  if (t0 == "STRING") return Statement::String;
  if (t0 == "CONST") return Statement::Const;
  if (t0 == "#BIT") return Statement::Bit;
  if (t0 == "#ASM") return Statement::Assembly;
  if (t0 == "#DEFINE") return Statement::Define;
  if (t1 == "=") return Statement::Assignment;
  if (t0 == "IF") return Statement::If;
  if (t0 == "ELSEIF") return Statement::ElseIf;
  if (t0 == "ELSE") return Statement::Else;
  if (t0 == "END") return t1 == "IF" ? Statement::EndIf : Statement::End;
  if (t0 == "BEGIN") return Statement::Begin;
  if (t0 == "TRANSITION" && t1 == "(" && TokenAt(tokens, 3) == ")") return Statement::Transition;
  if (t0 == "CALL" && t1 == "BIQUAD" && TokenAt(tokens, 3) == "(" && TokenAt(tokens, 5) == ")")
    return Statement::CallBiquad;
  if (t0 == "#INCLUDE") return Statement::Include;
  if (t0 == "ATTRIBUTE") return Statement::Ignored;
  if (t0.empty()) return Statement::Empty;
  return Statement::Unknown;
}

const std::string& StatementCompiler::DeclaredSymbol(const TokenList& tokens) {
  static const std::string none;
  const std::size_t count = tokens.size();
  const std::string& t0 = TokenAt(tokens, 0);
  if (t0 == "UNSIGNED" && TokenAt(tokens, 1) == "INT" && count == 4) return tokens[2];
  if (t0 == "#BIT" && count >= 2 && count <= 3) return tokens[1];
  if (t0 == "#DEFINE" && count == 3) return tokens[1];
  return none;
}

std::string StatementCompiler::MessageFor(int16_t code) const {
  switch (code) {
    case kSyntaxError: return "Syntax Error";
    case kDuplicateVariable: return "Duplicate Variable";
    case kUndefinedVariable: return "Undefined Variable";
    case kInvalidNumber: return "Invalid Number";
    case kDuplicateName: return "Duplicate Name Declared";
    case kReexamine: return "Rexamine your formula";
    case kTooManyEndIfs: return "Too Many End Ifs";
    case kNotEnoughEndIfs: return "Not Enough End Ifs (" + std::to_string(OpenIfCount) + ")";
    case kTooManyEEMEM: return "Exceeded 512 EEMEM";
    case kInvalidVariableName: return "Invalid Variable Name";
    case kKeywordAsVariable: return "Use of Keyword as Variable";
    case kIncludeError: return includeMessage_;
    case kDeclaredTwice: return DoubleDeclaration;
    default: return "Syntax Error";
  }
}

void StatementCompiler::Yield() {
  const int64_t now = platform().Milliseconds();
  if (now - lastYield_ >= kYieldMilliseconds || now < lastYield_) {
    lastYield_ = now;
    platform().DoEvents();
  }
}

int16_t StatementCompiler::Compile_Source(std::string& sourceText, std::string& assemblyText) {
  symbols_.Clear();
  tokens_.clear();
  quads_.clear();
  IfLabelStack.clear();
  BubbleLineCounter = 0;
  LabelCounter = 0;
  EEMEMCount = 0;
  int16_t errorFlag = 0;
  assemblyText.clear();
  std::string pending;
  lastYield_ = platform().Milliseconds();
  declaredAt_.clear();
  landings_.clear();
  DoubleDeclaration.clear();

  if (sourceText.empty() || sourceText.back() != '\n') sourceText += "\r\n";
  const std::string& source = sourceText;
  // The text is read only while the compile runs, and the declarations'
  // lines are needed no longer.
  source_ = &source;
  struct Done {
    StatementCompiler& c;
    ~Done() {
      c.source_ = nullptr;
      std::vector<uint32_t>().swap(c.declaredAt_);
      c.landings_.clear();
    }
  } done{*this};
  const double total = static_cast<double>(source.size());

  CompileErrorDisplay display(Hooks, Windows);
  std::size_t p = 0;      // the first character of the line (the 1-based position of the line feed before it)
  int emptyLines = 0;     // window-written empty lines since the block began
  bool currentSeen = false;
  int sinceReport = 0;
  std::size_t anchor = 0;  // the line after the second empty line: where the transitions begin
  std::string line;

  while (true) {
    Yield();
    const std::size_t lf = source.find('\n', p);
    if (lf == std::string::npos) break;
    const std::size_t n = lf + 1 - p;  // the line and its two-character end
    line.assign(source, p, n >= 2 ? n - 2 : 0);

    if (line.compare(0, 6, "Begin ") == 0) {
      emptyLines = 0;
      currentSeen = false;
      BubbleLineCounter = line.compare(0, 16, "Begin AlwaysCode") == 0 ? -2 : -5;
    }
    if (!currentSeen && line.find(".CurrentBubble =") != std::string::npos) {
      currentSeen = true;
      --BubbleLineCounter;
    }
    if (++sinceReport > 50) {
      if (Hooks.Progress) Hooks.Progress(static_cast<double>(p) / total * 50.0);
      assemblyText += pending;
      pending.clear();
      sinceReport = 0;
    }

    lineAt_ = p;
    int16_t code = Compile_Line(line, pending);
    if (code == 0 && !landings_.empty()) code = Landing();

    if (emptyLines == 2) anchor = p;
    if (line.empty()) ++emptyLines;

    // The make shows this refusal: it names two declarers, not a line.
    if (code == kDeclaredTwice) {
      errorFlag = 1;
      return 1;
    }
    if (code > 0) {
      const long lineStart = static_cast<long>(p);
      const long lineLength = static_cast<long>(n);
      if (emptyLines >= 3) {
        // An error in a bubble's transition blocks or at its End line.
        if (code == kNotEnoughEndIfs) {
          display.Show_Compile_Error("Insufficient Bubble end ifs (" + std::to_string(OpenIfCount) + ")",
                                     static_cast<long>(anchor), 2, errorFlag, source, BubbleLineCounter);
          return 1;
        }
        if (code != kKeywordAsVariable)
          display.Show_Compile_Error("Bubble Transition Error", lineStart, lineLength, errorFlag, source,
                                     BubbleLineCounter);
        std::string condition = line;
        const std::size_t open = condition.find('(');
        if (open != std::string::npos) condition = condition.substr(open + 1);
        const std::size_t close = condition.find(')');
        if (close != std::string::npos && close != 0) condition = condition.substr(0, close);
        platform().MsgBox("Undefined Variable or Syntax Error in Bubble Transition \" " + condition + "\"",
                          MsgButtons::OKCancel);
        if (code == kKeywordAsVariable)
          display.Show_Compile_Error(MessageFor(code), lineStart, lineLength, errorFlag, source,
                                     BubbleLineCounter);
        return 1;
      }
      const std::optional<SourceStreams::LineOrigin> origin = LineOrigin ? LineOrigin(p) : std::nullopt;
      display.Show_Compile_Error(MessageFor(code), lineStart, lineLength, errorFlag, source, BubbleLineCounter,
                                 origin ? &*origin : nullptr);
      return 1;
    }
    p = lf + 1;
  }
  // Every landing is a line of the code; should one not have been met, its
  // second declaration is still refused.
  if (!landings_.empty()) {
    const Clash clash = landings_.begin()->second;
    landings_.clear();
    DoubleDeclaration = Declarers->Refusal(source, clash.Earlier, clash.Later, clash.Symbol);
    return 1;
  }
  assemblyText += pending;
  return 0;
}

void StatementCompiler::NoteDeclared() {
  declaredAt_.resize(symbols_.Count() - 1, kNotNoted);
  declaredAt_.push_back(lineAt_ < kNotNoted ? static_cast<uint32_t>(lineAt_) : kNotNoted);
}

std::size_t StatementCompiler::DeclaredAt(std::size_t record) const {
  return record < declaredAt_.size() && declaredAt_[record] != kNotNoted ? declaredAt_[record]
                                                                          : SymbolCollection::npos;
}

bool StatementCompiler::InHeaderOfMake() const {
  return Declarers != nullptr && source_ != nullptr && lineAt_ < Declarers->HeaderSize();
}

StatementCompiler::Declaration StatementCompiler::Declare(const std::string& name, const char* type,
                                                          const std::string& value, int16_t& code) {
  code = 0;
  if (symbols_.Add(name, type, value)) {
    NoteDeclared();
    return Declaration::New;
  }
  const std::size_t record = symbols_.IndexOf(name);
  if (SameDeclaration(record, type, value)) return Declaration::Again;
  code = Redeclared(record, name);
  return Declaration::Refused;
}

bool StatementCompiler::SameDeclaration(std::size_t record, const char* type, const std::string& value) {
  const clsVariable& earlier = symbols_.Item(record);
  if (earlier.VarType != type) return false;
  if (earlier.VarType == "Constant") return earlier.VarValue == value;
  if (earlier.VarType != "UWord") return false;  // a bit is never declared twice
  // A word at the same address: the earlier line's address read again.
  const std::size_t at = DeclaredAt(record);
  if (at == SymbolCollection::npos || source_ == nullptr) return false;
  // The line as the driver reads it: without the two characters before
  // its line feed.
  const std::size_t lf = source_->find('\n', at);
  const std::size_t length = lf == std::string::npos || lf < at + 1 ? 0 : lf - at - 1;
  Tokenize_Line(earlierTokens_, std::string_view(*source_).substr(at, length));
  auto digits = [](std::string_view address) {
    if (!address.empty() && address[0] == '@') address.remove_prefix(1);
    return address;
  };
  return digits(TokenAt(earlierTokens_, 3)) == digits(TokenAt(tokens_, 3));
}

int16_t StatementCompiler::Redeclared(std::size_t record, const std::string& symbol) {
  const std::size_t earlier = DeclaredAt(record);
  if (Declarers == nullptr || source_ == nullptr || earlier == SymbolCollection::npos) return kDuplicateName;
  if (!InHeaderOfMake()) {
    // A line of logic code: the second declaration that its header copy
    // met lands here, or it is one of its own.
    const int16_t code = Landing();
    return code != 0 ? code : static_cast<int16_t>(kDuplicateName);
  }
  // Both are header lines: a declaration copied from logic code is refused
  // at its line of code (the later one when both are), after that line's
  // own checks; any other at once.
  const HeaderDeclarers::Source a = Declarers->Of(*source_, earlier);
  const HeaderDeclarers::Source b = Declarers->Of(*source_, lineAt_);
  const int64_t land = std::max(a.CodeLine, b.CodeLine);
  if (land >= 0) {
    landings_.try_emplace(static_cast<std::size_t>(land), Clash{earlier, lineAt_, symbol});
    return 0;
  }
  DoubleDeclaration = Declarers->Refusal(*source_, earlier, lineAt_, symbol);
  return kDeclaredTwice;
}

int16_t StatementCompiler::Landing() {
  const auto it = landings_.find(lineAt_);
  if (it == landings_.end()) return 0;
  const Clash clash = it->second;
  landings_.erase(it);
  return Refuse(clash);
}

int16_t StatementCompiler::Refuse(const Clash& clash) {
  // Two declarations of logic code: the compiler's own error at the later
  // line; one of them the make's, a module's or a built-in: the make's
  // refusal naming both.
  if (Declarers->Of(*source_, clash.Earlier).CodeLine >= 0 && Declarers->Of(*source_, clash.Later).CodeLine >= 0)
    return kDuplicateName;
  DoubleDeclaration = Declarers->Refusal(*source_, clash.Earlier, clash.Later, clash.Symbol);
  return kDeclaredTwice;
}

void StatementCompiler::Comment(const std::string& line, std::string& pending) {
  pending += "; ";
  pending += line;
  pending += "\r\n";
}

int16_t StatementCompiler::CompileExpression(TokenList& tokens, std::string& pending, bool& solved) {
  ExpressionSolver solver(symbols_);
  int16_t result = solver.Solve_Expression(tokens, quads_);
  solved = result <= 0;
  if (!solved) return result;
  CodeGenerator generator(symbols_, LabelCounter);
  for (const std::string& quad : quads_) {
    Tokenize_Line(quadTokens_, quad);
    result = generator.Generate_Quad(TokenAt(quadTokens_, 0), TokenAt(quadTokens_, 2), TokenAt(quadTokens_, 3),
                                     TokenAt(quadTokens_, 4), pending);
  }
  return result;
}

bool StatementCompiler::IsConditionShape() const {
  const long count = static_cast<long>(tokens_.size());
  return TokenAt(tokens_, 1) == "(" && TokenAt(tokens_, count - 1) == "THEN" && TokenAt(tokens_, count - 2) == ")";
}

// IF ( c ) THEN and ELSEIF ( c ) THEN become IFTEST = ( c ), which sets the
// bit IFTEST to the condition.
void StatementCompiler::MakeConditionTokens() {
  tokens_.pop_back();
  tokens_.front() = "=";
  tokens_.insert(tokens_.begin(), "IFTEST");
}

int16_t StatementCompiler::CompileIf(const std::string& line, std::string& pending) {
  Comment(line, pending);
  if (!IsConditionShape()) return kSyntaxError;
  MakeConditionTokens();
  bool solved = false;
  const int16_t result = CompileExpression(tokens_, pending, solved);
  if (!solved) return result;
  const int k = LabelCounter;
  IfLabelStack.push_front("IfEnd" + std::to_string(k));
  IfLabelStack.push_front("IfElse" + std::to_string(k + 1));
  LabelCounter += 2;
  pending += "    BTST IFTEST\r\n";
  pending += "    JEQ  IfElse" + std::to_string(k + 1) + "\r\n";
  return result;
}

int16_t StatementCompiler::CompileElseIf(const std::string& line, std::string& pending) {
  Comment(line, pending);
  if (!IsConditionShape()) return kSyntaxError;
  // No open block, or one whose ELSE has already been compiled: an ELSEIF
  // there would jump to an empty label.
  if (IfLabelStack.empty() || IfLabelStack.front().empty()) return kSyntaxError;
  pending += "    JMP  " + (IfLabelStack.size() > 1 ? IfLabelStack[1] : std::string()) + "\r\n";
  pending += IfLabelStack.front() + ":\r\n";
  IfLabelStack.pop_front();
  MakeConditionTokens();
  bool solved = false;
  const int16_t result = CompileExpression(tokens_, pending, solved);
  if (!solved) return result;
  const int k = LabelCounter;
  IfLabelStack.push_front("IfElse" + std::to_string(k));
  LabelCounter += 1;
  pending += "    BTST IFTEST\r\n";
  pending += "    JEQ  IfElse" + std::to_string(k) + "\r\n";
  return result;
}

void StatementCompiler::AppendAssembly(std::string_view line, std::string& pending) {
  // The line in upper case with every "#ASM" dropped, left to right,
  // written straight into pending.
  const std::size_t start = pending.size();
  pending.resize(start + line.size() + 2);
  char* out = pending.data() + start;
  const std::size_t n = line.size();
  for (std::size_t i = 0; i < n;) {
    if (line[i] == '#' && i + 4 <= n && TextConv::UpperChar(line[i + 1]) == 'A' &&
        TextConv::UpperChar(line[i + 2]) == 'S' && TextConv::UpperChar(line[i + 3]) == 'M') {
      i += 4;
      continue;
    }
    *out++ = TextConv::UpperChar(line[i++]);
  }
  *out++ = '\r';
  *out++ = '\n';
  pending.resize(static_cast<std::size_t>(out - pending.data()));
}

int16_t StatementCompiler::Compile_Line(std::string& line, std::string& pending) {
  ++BubbleLineCounter;
  // An #ASM line goes to the assembler as it stands: it needs no tokens
  // beyond its first (and assembly lines are most lines of many programs).
  if (FirstTokenIs(line, "#ASM")) {
    AppendAssembly(line, pending);
    return 0;
  }
  Tokenize_Line(tokens_, line);
  const long count = static_cast<long>(tokens_.size());
  // The branches below return before anything changes the tokens.
  const std::string& t0 = TokenAt(tokens_, 0);
  const std::string& t1 = TokenAt(tokens_, 1);
  const std::string& t2 = TokenAt(tokens_, 2);
  const std::string& t3 = TokenAt(tokens_, 3);

  switch (StatementOf(tokens_)) {
  case Statement::Word: {
    int16_t code = 0;
    if (Word_Or_Number(symbols_, t2) == 1) {
      // A number declares nothing; a word already declared is declared
      // again only by a whole line that gives its address once more.
      if (CompilerIsNumber(t2) || count != 4) return 0;
      Declare(t2, "UWord", "", code);
      return code;
    }
    if (count == 6) return 0;
    if (count != 4) return kSyntaxError;
    // The address must be one the assembler can read whole.
    if (!IsWordAddress(t3)) return kSyntaxError;
    if (Declare(DeclaredSymbol(tokens_), "UWord", "", code) != Declaration::New) return code;
    pending += "#WORD " + t2 + " " + t3 + "\r\n";
    return 0;
  }
  case Statement::Dim: {
    if (t3 != "STRING" && count != 4) return kSyntaxError;
    if (t2 != "AS") return kSyntaxError;
    if (t3 != "STRING" && t3 != "TIMER" && t3 != "UINT" && t3 != "EEMEM") return kSyntaxError;
    if (t3 == "EEMEM" && ++EEMEMCount > kMaxEEMEM) return kTooManyEEMEM;
    if (CheckDupeVar && CheckDupeVar(t1)) return kDuplicateName;
    if (t1.empty() || Not_A_Letter(static_cast<unsigned char>(t1[0]))) return kInvalidVariableName;
    if (t3 == "STRING") {
      if (TokenAt(tokens_, 4) != "\"" || tokens_.back() != "\"" || count < 6) return kSyntaxError;
    }
    return 0;
  }
  case Statement::String: {
    if (t2 != "=" || t3 != "\"" || count < 4) return kSyntaxError;
    return 0;
  }
  case Statement::Const: {
    if (count != 4 || t2 != "=") return kSyntaxError;
    if (!CompilerIsNumber(t3)) return kInvalidNumber;
    return 0;
  }
  case Statement::Bit: {
    // A header line of the make declaring a symbol again is the make's to
    // judge; anywhere else a second bit, or a bit of a word's or a
    // constant's name, is the compiler's own refusal.
    if (InHeaderOfMake() && count >= 2 && count <= 3) {
      if (const std::size_t record = symbols_.IndexOf(t1); record != SymbolCollection::npos)
        return Redeclared(record, t1);
    }
    if (Bit_Kind(symbols_, t1) == 1) return kDuplicateVariable;
    if (count > 3) return kSyntaxError;
    if (!symbols_.Add(DeclaredSymbol(tokens_), "Bit", "")) return kKeywordAsVariable;
    NoteDeclared();
    pending += TextConv::UCase(line) + "\r\n";
    return 0;
  }
  case Statement::Define: {
    if (count != 3) return kSyntaxError;
    const int32_t value = CompilerLiteralValue(t2);
    int16_t code = 0;
    if (Declare(DeclaredSymbol(tokens_), "Constant", std::to_string(value), code) != Declaration::New) return code;
    line = t0 + " " + t1 + " " + t2;
    pending += TextConv::UCase(line) + "\r\n";
    return 0;
  }
  case Statement::Assignment: {
    for (long i = 2; i < count; ++i)
      if (IsComparison(tokens_[static_cast<std::size_t>(i)])) return kSyntaxError;
    Comment(line, pending);
    bool solved = false;
    return CompileExpression(tokens_, pending, solved);
  }
  case Statement::If:
    return CompileIf(line, pending);
  case Statement::ElseIf:
    return CompileElseIf(line, pending);
  case Statement::Else: {
    Comment(line, pending);
    if (IfLabelStack.empty() || IfLabelStack.front().empty() || count > 1) return kSyntaxError;
    pending += "    JMP  " + (IfLabelStack.size() > 1 ? IfLabelStack[1] : std::string()) + "\r\n";
    pending += IfLabelStack.front() + ":\r\n";
    IfLabelStack.front().clear();
    return 0;
  }
  case Statement::EndIf: {
    Comment(line, pending);
    if (count > 2) return kSyntaxError;
    if (!IfLabelStack.empty() && !IfLabelStack.front().empty()) pending += IfLabelStack.front() + ":\r\n";
    if (IfLabelStack.empty()) return kTooManyEndIfs;
    IfLabelStack.pop_front();
    if (!IfLabelStack.empty()) {
      pending += IfLabelStack.front() + ":\r\n";
      IfLabelStack.pop_front();
    }
    return 0;
  }
  case Statement::End: {
    if (!IfLabelStack.empty()) {
      OpenIfCount = static_cast<int>(IfLabelStack.size() / 2);
      return kNotEnoughEndIfs;
    }
    if (count > 1) return kSyntaxError;
    pending += "    END\r\n\r\n";
    return 0;
  }
  case Statement::Begin: {
    if (count > 2) return kSyntaxError;
    pending += t1 + ":\r\n";
    return 0;
  }
  case Statement::Transition: {
    Comment(line, pending);
    if (count > 4) return kSyntaxError;
    pending += "    TRAN " + t2 + "\r\n";
    return 0;
  }
  case Statement::CallBiquad: {
    Comment(line, pending);
    if (count > 6) return kSyntaxError;
    const std::string word = TokenAt(tokens_, 4);
    if (Word_Or_Number(symbols_, word) == 0) return kUndefinedVariable;
    pending += "    BIQD " + word + "\r\n";
    return 0;
  }
  case Statement::Include: {
    includeMessage_ = IncludeFailure ? IncludeFailure(line) : std::string();
    if (includeMessage_.empty()) includeMessage_ = "Cannot include: " + TextConv::Trim(line);
    return kIncludeError;
  }
  case Statement::Ignored:
  case Statement::Empty:
    return 0;
  case Statement::Assembly:  // taken before the tokens
  case Statement::Unknown:
    break;
  }
  return kSyntaxError;
}

}  // namespace qmx
