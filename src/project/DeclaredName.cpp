#include "project/DeclaredName.h"

#include "base/text/TextConv.h"
#include "base/text/WordSplit.h"
#include "compiler/CompilerOperands.h"
#include "compiler/Tokenizer.h"
#include "project/ModuleWindow.h"
#include "project/Project.h"

namespace qmx {

std::string ModuleInMessages(const std::string& kind, const std::string& name) {
  return name.empty() ? "A " + kind + " module" : "The " + kind + " module \"" + name + "\"";
}

NameFault FindNameFault(const std::string& name) {
  if (name.empty()) return {NameFault::Empty};
  // A blank ends a name for the compiler, an apostrophe starts a comment,
  // and an operator or a quote stands apart from the characters round it.
  for (char c : name) {
    if (c == ' ') return {NameFault::Space};
    if (c == '\t') return {NameFault::Tab};
    if (c == '\'' || WordSplit::StandsApart(c)) return {NameFault::Unreadable, c};
  }
  // What is left must come back from the tokenizer as the one word it is.
  TokenList tokens;
  Tokenize_Line(tokens, name);
  const std::string upper = TextConv::UCase(name);
  if (tokens.size() != 1 || tokens[0] != upper) return {NameFault::NotOneName};
  if (CompilerIsNumber(upper)) return {NameFault::Number};
  return {};
}

std::string DeclaredNameRefusal(const DeclaredName& d) {
  const NameFault fault = FindNameFault(d.Name);
  const std::string head = d.Module + ": its " + d.What;
  const std::string named = head + " \"" + d.Name + "\" ";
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
    case NameFault::NotOneName:
      return named + "is not read by the compiler as one name. Change the name and make again.";
    case NameFault::Number:
      return named + "reads as a number, not as a name. Change the name and make again.";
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
