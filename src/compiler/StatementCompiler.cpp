#include "compiler/StatementCompiler.h"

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

  if (sourceText.empty() || sourceText.back() != '\n') sourceText += "\r\n";
  const std::string& source = sourceText;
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

    const int16_t code = Compile_Line(line, pending);

    if (emptyLines == 2) anchor = p;
    if (line.empty()) ++emptyLines;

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
      display.Show_Compile_Error(MessageFor(code), lineStart, lineLength, errorFlag, source, BubbleLineCounter);
      return 1;
    }
    p = lf + 1;
  }
  assemblyText += pending;
  return 0;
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

  if (t0 == "UNSIGNED" && t1 == "INT") {
    if (Word_Or_Number(symbols_, t2) == 1) return 0;
    if (count == 6) return 0;
    if (count != 4) return kSyntaxError;
    // The address must be one the assembler can read whole.
    if (!IsWordAddress(t3)) return kSyntaxError;
    if (!symbols_.Add(DeclaredSymbol(tokens_), "UWord", "")) return 0;
    pending += "#WORD " + t2 + " " + t3 + "\r\n";
    return 0;
  }
  if (t0 == "DIM") {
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
  if (t0 == "STRING") {
    if (t2 != "=" || t3 != "\"" || count < 4) return kSyntaxError;
    return 0;
  }
  if (t0 == "CONST") {
    if (count != 4 || t2 != "=") return kSyntaxError;
    if (!CompilerIsNumber(t3)) return kInvalidNumber;
    return 0;
  }
  if (t0 == "#BIT") {
    if (Bit_Kind(symbols_, t1) == 1) return kDuplicateVariable;
    if (count > 3) return kSyntaxError;
    if (!symbols_.Add(DeclaredSymbol(tokens_), "Bit", "")) return kKeywordAsVariable;
    pending += TextConv::UCase(line) + "\r\n";
    return 0;
  }
  if (t0 == "#DEFINE") {
    if (count != 3) return kSyntaxError;
    const int32_t value = CompilerLiteralValue(t2);
    if (!symbols_.Add(DeclaredSymbol(tokens_), "Constant", std::to_string(value))) return 0;
    line = t0 + " " + t1 + " " + t2;
    pending += TextConv::UCase(line) + "\r\n";
    return 0;
  }
  if (t1 == "=") {
    for (long i = 2; i < count; ++i)
      if (IsComparison(tokens_[static_cast<std::size_t>(i)])) return kSyntaxError;
    Comment(line, pending);
    bool solved = false;
    return CompileExpression(tokens_, pending, solved);
  }
  if (t0 == "IF") return CompileIf(line, pending);
  if (t0 == "ELSEIF") return CompileElseIf(line, pending);
  if (t0 == "ELSE") {
    Comment(line, pending);
    if (IfLabelStack.empty() || IfLabelStack.front().empty() || count > 1) return kSyntaxError;
    pending += "    JMP  " + (IfLabelStack.size() > 1 ? IfLabelStack[1] : std::string()) + "\r\n";
    pending += IfLabelStack.front() + ":\r\n";
    IfLabelStack.front().clear();
    return 0;
  }
  if (t0 == "END" && t1 == "IF") {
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
  if (t0 == "END") {
    if (!IfLabelStack.empty()) {
      OpenIfCount = static_cast<int>(IfLabelStack.size() / 2);
      return kNotEnoughEndIfs;
    }
    if (count > 1) return kSyntaxError;
    pending += "    END\r\n\r\n";
    return 0;
  }
  if (t0 == "BEGIN") {
    if (count > 2) return kSyntaxError;
    pending += t1 + ":\r\n";
    return 0;
  }
  if (t0 == "TRANSITION" && t1 == "(" && t3 == ")") {
    Comment(line, pending);
    if (count > 4) return kSyntaxError;
    pending += "    TRAN " + t2 + "\r\n";
    return 0;
  }
  if (t0 == "CALL" && t1 == "BIQUAD" && t3 == "(" && TokenAt(tokens_, 5) == ")") {
    Comment(line, pending);
    if (count > 6) return kSyntaxError;
    const std::string word = TokenAt(tokens_, 4);
    if (Word_Or_Number(symbols_, word) == 0) return kUndefinedVariable;
    pending += "    BIQD " + word + "\r\n";
    return 0;
  }
  if (t0 == "#INCLUDE") {
    includeMessage_ = IncludeFailure ? IncludeFailure(line) : std::string();
    if (includeMessage_.empty()) includeMessage_ = "Cannot include: " + TextConv::Trim(line);
    return kIncludeError;
  }
  if (t0 == "ATTRIBUTE") return 0;
  if (t0.empty()) return 0;
  return kSyntaxError;
}

}  // namespace qmx
