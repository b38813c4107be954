// The names a make declares, and the one check every one of them passes
// before any module writes its block or header.
//
// Each module window lists, through ModuleWindow::DeclaredNames, the names
// its declarations will hold (module names, channel, message, byte,
// allocation, variable and screen names), each with the module and the kind
// of name as a message names them, a way to open where it is mended and,
// where the name does not stand alone, the symbols the declarations make
// of it. A name that no declaration uses is not listed. The make refuses
// the first name that is empty, holds a blank or is not read back by the
// compiler as one name in every symbol it makes, before it saves or
// writes anything.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qmx {

class ModuleWindow;
class Project;

struct DeclaredName {
  DeclaredName() = default;
  DeclaredName(std::string module, std::string what, std::string name, bool leads, std::function<void()> mend,
               std::vector<std::string> symbols = {})
      : Module(std::move(module)),
        What(std::move(what)),
        Name(std::move(name)),
        Leads(leads),
        Mend(std::move(mend)),
        Symbols(std::move(symbols)) {}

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
  // The symbols the declarations make of the name, as they write them,
  // where it does not stand alone ("Speed.1" for the byte "1" of the
  // message "Speed"), the name itself among them when it stands alone as
  // well. Empty: the name stands alone, or (Leads) begins every name the
  // module declares.
  std::vector<std::string> Symbols;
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
// registry, which names them as keywords, except as a name that begins
// longer names, which the registry never sees alone) and no operator word;
// and at the start of a line of code it begins an assignment: the source
// streams keep the line as it is and the statement compiler reads no
// statement word there ("#DEFINE", "CONST", "PRIVATE" and the like are
// refused).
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
    Statement,    // begins a line of code as the statement word Word
  };
  NameFault() = default;
  NameFault(Kind what, char character = 0, std::string word = {})
      : What(what), Character(character), Word(std::move(word)) {}
  Kind What = None;
  char Character = 0;  // the character a Control, Unreadable or Assembler fault names
  std::string Word;    // the prefix, operator or statement word a fault names
  // The symbol the name makes in which the fault lies; "" for the name
  // itself.
  std::string Symbol;
  explicit operator bool() const { return What != None; }
};
// leads: the name begins longer names rather than standing alone (a module
// name), so an operator word or a statement word is no fault.
NameFault FindNameFault(const std::string& name, bool leads = false);
// The first fault of d: in its own characters, then in each symbol it
// makes (the name alone when it lists none).
NameFault FindDeclaredNameFault(const DeclaredName& d);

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
