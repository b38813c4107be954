#include "project/DeclaredName.h"

#include "base/text/TextConv.h"
#include "base/text/WordSplit.h"
#include "assembler/AssemblyLine.h"
#include "base/text/mDupeNameCheck.h"
#include "compiler/CompilerOperands.h"
#include "compiler/ExpressionSolver.h"
#include "compiler/SourceStreams.h"
#include "compiler/StatementCompiler.h"
#include "compiler/Tokenizer.h"
#include "project/ModuleWindow.h"
#include "project/Project.h"

namespace qmx {

std::string ModuleInMessages(const std::string& kind, const std::string& name) {
  return name.empty() ? "A " + kind + " module" : "The " + kind + " module \"" + TextConv::Shown(name) + "\"";
}

namespace {

// Whether the assembler reads text (upper case) whole as the name that a
// directive declares, as the compiler writes the directive of a word.
bool assemblerReadsWhole(const std::string& text) {
  const std::string line = "#WORD " + text + " @0000\r\n";
  AssemblyLineReader reader(line);
  AssemblyStatement statement;
  if (!reader.Next(statement)) return false;
  return statement.Label.empty() && !statement.LabelHasBlank && !statement.TooManyWords &&
         statement.Mnemonic == "#WORD" && statement.Operand1 == text && statement.Operand2 == "@0000";
}

}  // namespace

std::string ModuleInText(const ModuleWindow& window) {
  const ModuleKindInfo& kind = KindInfo(window.Kind);
  std::string text = std::string("the ") + kind.Noun;
  const std::string name = TextConv::Trim(window.MyName);
  if (*kind.IconCaption == '\0' && !name.empty()) text += " \"" + TextConv::Shown(name) + "\"";
  return text;
}

namespace {

// A character no name may hold, wherever it stands: a blank ends a name
// for the compiler, a control character breaks the line it stands in, an
// apostrophe starts a comment, and an operator or a quote stands apart
// from the characters round it.
NameFault characterFault(const std::string& name) {
  if (name.empty()) return {NameFault::Empty};
  for (char c : name) {
    if (c == ' ') return {NameFault::Space};
    if (c == '\t') return {NameFault::Tab};
    if (TextConv::IsControl(c)) return {NameFault::Control, c};
    if (c == '\'' || WordSplit::StandsApart(c)) return {NameFault::Unreadable, c};
  }
  return {};
}

// Whether the fault lies in the characters of a name rather than in the
// whole symbol it is judged as.
bool isCharacterFault(NameFault::Kind k) {
  return k == NameFault::Empty || k == NameFault::Space || k == NameFault::Tab || k == NameFault::Control ||
         k == NameFault::Unreadable || k == NameFault::Assembler;
}

}  // namespace

NameFault FindNameFault(const std::string& name, bool leads) {
  if (NameFault f = characterFault(name)) return f;
  // What is left must come back from the tokenizer as the one word it is.
  TokenList tokens;
  Tokenize_Line(tokens, name);
  const std::string upper = TextConv::UCase(name);
  if (tokens.size() != 1 || tokens[0] != upper) return {NameFault::NotOneName};
  // The assembler must read it whole where its directive declares it: a
  // comma splits operands, a semicolon starts a comment, a colon ends a
  // label.
  if (!assemblerReadsWhole(upper)) {
    for (char c : upper)
      if (!assemblerReadsWhole(std::string("A") + c + "A")) return {NameFault::Assembler, c};
    return {NameFault::NotOneName};
  }
  // The solvers push every token through the hexadecimal reader and take a
  // number by the literal test.
  const std::optional<std::string> converted = Hex_Literal_To_Decimal(upper);
  if (CompilerIsNumber(upper) || !converted || *converted != upper) return {NameFault::Number};
  // The reserved temporaries are the registry's keywords; every other name
  // with their prefix would be taken for a temporary that does not exist.
  // A name that begins longer names is never declared alone: every symbol
  // made of it begins with the prefix, a reserved temporary's too ("WREG7"
  // makes "WREG7.Cmd1"), so the fault is the name's and not that of the
  // name that ends the symbol.
  if (const std::string_view prefix = TemporaryPrefix(upper);
      !prefix.empty() && (leads || !Is_Reserved_Word(upper)))
    return {NameFault::Temporary, 0, std::string(prefix)};
  if (leads) return {};
  if (ExpressionSolver::IsOperatorWord(upper)) return {NameFault::Operator, 0, upper};
  // At the start of a line it must begin an assignment: the streams keep
  // the line as it is and the statement compiler takes no statement word
  // there.
  const std::string assignment = upper + " = 0";
  Tokenize_Line(tokens, assignment);
  if (StatementCompiler::StatementOf(tokens) != StatementCompiler::Statement::Assignment ||
      SourceStreams::RewritesLine(assignment))
    return {NameFault::Statement, 0, tokens[0]};
  return {};
}

NameFault FindDeclaredNameFault(const DeclaredName& d) {
  if (d.Symbols.empty() || d.Name.empty()) return FindNameFault(d.Name, d.Leads);
  // A character that breaks a symbol is the name's (the rest of the symbol
  // is judged with the names it holds); anything else is the symbol's.
  for (const std::string& symbol : d.Symbols) {
    NameFault f = FindNameFault(symbol);
    if (!f) continue;
    if (!isCharacterFault(f.What) && symbol != d.Name) f.Symbol = symbol;
    return f;
  }
  return {};
}

std::string DeclaredNameRefusal(const DeclaredName& d) {
  const NameFault fault = FindDeclaredNameFault(d);
  const std::string head = d.Module + ": its " + d.What;
  const std::string named = head + " \"" + TextConv::Shown(d.Name) + "\" ";
  // A fault of a symbol the name makes names that symbol.
  const std::string symbol =
      fault.Symbol.empty() ? std::string() : named + "makes the symbol \"" + TextConv::Shown(fault.Symbol) + "\", which ";
  const std::string again = " Change the name and make again.";
  switch (fault.What) {
    case NameFault::None:
      return "";
    case NameFault::Empty:
      return head +
             (d.Leads ? " is empty, and every name the module declares begins with it."
                      : " is empty, which a declared name may not be.") +
             " Give it a name and make again.";
    case NameFault::Space:
      return named + "holds a space, which a declared name may not hold. Remove the space and make again.";
    case NameFault::Tab:
      return named + "holds a tab, which a declared name may not hold. Remove the tab and make again.";
    case NameFault::Unreadable:
      return named + "holds \"" + std::string(1, fault.Character) +
             "\", which the compiler cannot read in a name. Change the name and make again.";
    case NameFault::Control:
      return named + "holds the control character " + TextConv::Shown(std::string(1, fault.Character)) +
             ", which a declared name may not hold. Remove it and make again.";
    case NameFault::Assembler:
      return named + "holds \"" + std::string(1, fault.Character) +
             "\", which the assembler cannot read in a name. Change the name and make again.";
    case NameFault::Temporary:
      if (!symbol.empty())
        return symbol + "the compiler reads as one of its own temporaries (it begins with \"" + fault.Word + "\")." +
               again;
      return named + "begins with \"" + fault.Word +
             "\", which the compiler reads as one of its own temporaries. Change the name and make again.";
    case NameFault::Operator:
      return (symbol.empty() ? named : symbol) + "reads as the operator \"" + fault.Word +
             "\", not as a name. Change the name and make again.";
    case NameFault::NotOneName:
      if (!symbol.empty()) return symbol + "the compiler does not read as one name." + again;
      return named + "is not read by the compiler as one name. Change the name and make again.";
    case NameFault::Number:
      return (symbol.empty() ? named : symbol) + "reads as a number, not as a name. Change the name and make again.";
    case NameFault::Statement:
      return (symbol.empty() ? named : symbol) + "begins a line of code as the statement word \"" +
             TextConv::Shown(fault.Word) + "\", not as a name." + again;
  }
  return "";
}

NameRefusal CheckDeclaredNames(ModuleWindow& window) {
  DeclaredNameList names;
  window.DeclaredNames(names);
  for (DeclaredName& d : names) {
    std::string message = DeclaredNameRefusal(d);
    if (!message.empty()) return NameRefusal{std::move(message), std::move(d.Mend)};
  }
  return NameRefusal{};
}

NameRefusal CheckDeclaredNames(Project& project) {
  for (const auto& entry : project.colIcons)
    if (NameRefusal r = CheckDeclaredNames(*entry.Window)) return r;
  return NameRefusal{};
}

}  // namespace qmx
