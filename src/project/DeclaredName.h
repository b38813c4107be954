// The names a make declares, and the one check every one of them passes
// before any module writes its block or header.
//
// Each module window lists, through ModuleWindow::DeclaredNames, the names
// its declarations will hold (module names, channel, message, byte,
// allocation, variable and screen names), each with the module and the kind
// of name as a message names them and a way to open where it is mended. A
// name that no declaration uses is not listed. The make refuses the first
// name that is empty, holds a blank or is not read back by the compiler as
// one name, before it saves or writes anything.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qmx {

class ModuleWindow;
class Project;

struct DeclaredName {
  // The module as messages name it: "The DeviceNet module \"Dnet1\"".
  std::string Module;
  // The kind of name, as "its ..." names it: "consume byte 3 name".
  std::string What;
  // The text the declarations hold.
  std::string Name;
  // Every name the module declares begins with this one (a module name).
  bool Leads = false;
  // Opens the window or editor where the name is typed, the name selected;
  // empty when the module has no such place.
  std::function<void()> Mend;
};

using DeclaredNameList = std::vector<DeclaredName>;

// How messages name a module of a kind: "The QMX750 module \"Hyd\"", or
// "A QMX750 module" when it has no name.
std::string ModuleInMessages(const std::string& kind, const std::string& name);

// How a sentence names window: "the QMX750 module \"Hyd\"", "the QMX 60
// display" (a kind the project holds once goes without its name).
std::string ModuleInText(const ModuleWindow& window);

// Why the compiler could not take a text as a declared name. A name can be
// declared when the compiler's own readers give it back as this one name
// and nothing else: it is not empty and holds no blank or control
// character; the tokenizer gives it as one token (no operator, quote or
// apostrophe in it); the assembler reads it whole where a directive
// declares it (no comma, semicolon or colon); the solvers read it as an
// operand: no number in any form they read (hexadecimal "0X" texts and unit
// suffixes included), no temporary (a name beginning "WREG", "BREG" or
// "LONGREG"; the reserved temporaries themselves are left to the name
// registry, which names them as keywords) and no operator word.
struct NameFault {
  enum Kind {
    None,
    Empty,
    Space,
    Tab,
    Control,      // a control character (Character)
    Unreadable,   // a character the tokenizer splits on (Character)
    Assembler,    // a character the assembler splits on (Character)
    NotOneName,
    Number,
    Temporary,    // begins with the temporary prefix Word
    Operator,     // is the operator word Word
  };
  NameFault() = default;
  NameFault(Kind what, char character = 0, std::string word = {})
      : What(what), Character(character), Word(std::move(word)) {}
  Kind What = None;
  char Character = 0;  // the character a Control, Unreadable or Assembler fault names
  std::string Word;    // the prefix or operator a Temporary or Operator fault names
  explicit operator bool() const { return What != None; }
};
// leads: the name begins longer names rather than standing alone (a module
// name), so an operator word is no fault.
NameFault FindNameFault(const std::string& name, bool leads = false);

// The message that refuses d, "" when d can be declared.
std::string DeclaredNameRefusal(const DeclaredName& d);

// The first name of a make that cannot be declared.
struct NameRefusal {
  std::string Message;  // "" when every name can be declared
  std::function<void()> Mend;
  explicit operator bool() const { return !Message.empty(); }
};

// The first refusal among the names window lists.
NameRefusal CheckDeclaredNames(ModuleWindow& window);
// The first refusal among the names of every module of project, in project
// order.
NameRefusal CheckDeclaredNames(Project& project);

}  // namespace qmx
