// The members through which the project, the make, the find and print
// dialogs and the allocator drive every module window (master, Always code,
// logic sequences, expansion, display, communication and simulator modules).
//
// A module window is a form (its state lives in its control models and
// records) that also answers these members. A project keeps its windows in
// its collection colIcons; nothing outside a window reaches its state other
// than through these members, through the small interfaces that one family
// of windows answers (LogicSequenceModule, LoggerInfoSource), or, where one
// kind is called directly, through a dynamic_cast to that kind.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/forms/Form.h"
#include "project/DeclaredName.h"
#include "project/ModuleKind.h"

namespace qmx {

class clsLine;
class clsFindNode;
class Control;
class Project;
struct MakeContext;

// The hits of a find or replace, filled by every window in project order.
using FindCollection = std::vector<clsFindNode>;

class ModuleWindow : public Form {
 public:
  // A window of kind, named after the kind's window class unless formName
  // names it otherwise.
  explicit ModuleWindow(ModuleKind kind, std::string formName = "");
  ~ModuleWindow() override;
  // The form's control look-up stays reachable beside the protocol's Find.
  using Form::Find;

  // Creates the window's records with their defaults and sets its own Tag.
  // Runs before any Data_Load and before MyName, MyTop and MyLeft are set.
  virtual void Init() = 0;
  // The window's whole section text, "Begin ..." to "End ...", CR LF lines.
  virtual std::string Data_Save() = 0;
  // The section for the make's second save, given the section this window
  // wrote in the first save of the same make (saved). Asked only when
  // nothing but the make itself ran in between; a window may then return
  // saved with just the make's record (Doc().LastMake) written anew, when
  // its CompileData changes nothing it saves. By default the section is
  // written afresh.
  virtual std::string Data_Save_After_Make(std::string_view saved) {
    (void)saved;
    return Data_Save();
  }
  // One parsed line of the window's section, in file order.
  virtual void Data_Load(clsLine& Line) = 0;
  // The fixed type word of the kind ("QMX710", "Always", "Logic", "QMX60"...).
  virtual std::string MyType() const { return KindInfo(Kind).TypeWord; }
  // Appends the window's module block to the make's memory image and its
  // declaration lines to its header text (the logic windows write their code
  // into its source streams).
  virtual void CompileData(MakeContext& ctx) = 0;
  // Registers the window's names with the name registry; true (after the
  // duplicate was shown to the user) when a name was already taken.
  virtual bool DupeNameCheck() = 0;
  // Appends every name the window's declarations will hold, as its next
  // CompileData would write them, with where each is mended; the make
  // checks them all before any window compiles. A window that declares no
  // name of its own lists none.
  virtual void DeclaredNames(DeclaredNameList& names) { (void)names; }
  // Caption of the data sheet entry of the print dialog; "" offers none.
  virtual std::string PrintName() = 0;
  // Caption of the diagram or pinout entry; "" offers none.
  virtual std::string DiagramName() = 0;
  // Prints the data sheet (only called when PrintName is not empty).
  virtual void Data_Print() = 0;
  // Prints the diagram or pinout sheet (only called when DiagramName is not
  // empty).
  virtual void Diagram_Print() {}
  // Appends one hit per match; only the logic and Always windows search.
  virtual void Find(const std::string& FindStr, FindCollection& FindCollecion) {
    (void)FindStr;
    (void)FindCollecion;
  }
  // Replaces every match and appends one hit per replacement.
  virtual void Repl(const std::string& FindStr, const std::string& ReplaceStr,
                    FindCollection& FindCollecion) {
    (void)FindStr;
    (void)ReplaceStr;
    (void)FindCollecion;
  }

  // Shows the window and selects the hit (logic and Always windows).
  virtual void FindNodeShow(clsFindNode& FindNode) { (void)FindNode; }
  // True for the placeholder that keeps a section of a kind this build
  // cannot handle yet; such a project can be loaded and saved, not made.

  // The module kind; decisions about kinds compare it.
  const ModuleKind Kind;

  // The project the window belongs to. A window not yet placed in a project
  // answers for a project of its own: a new type-710 project.
  Project& Doc() const;
  void SetDoc(Project* project) { doc_ = project; }
  // The project type of the window's project.
  ProjectType Type() const;

  // Takes a section's ".MyName", ".MyTop" or ".MyLeft" line into MyName,
  // MyTop or MyLeft through the section value reader (a place that no single
  // can hold is refused with its key); false for any other line. The name
  // is read as the window's name box shows it (NameBoxLength).
  bool ReadNameAndPlace(const clsLine& Line);
  // The length of the name box in which the module's name is typed, 0
  // where no name box shows it. A longer name is read cut to it, as the box
  // shows it, so that opening the window to look at it changes nothing.
  virtual std::size_t NameBoxLength() const { return 0; }

  // The icon's place on the work area, twips.
  float MyTop = 0;
  float MyLeft = 0;
  // The window's key in colIcons (set by the loader, Add Logic Sequence and
  // logic paste; empty for a window added from the menu until reloaded).
  std::string MyTag;
  // True once the loader has made the window's icon.
  bool IconLoaded = false;
  // The module's name shown under its icon (the master uses ProgramName).
  std::string MyName;
  // The caption label under the window's icon on the project window; the
  // window writes its new name there when the user renames the module.
  Control* DescPointer = nullptr;
  // The window's own Tag: "Count" marks a module counting toward the limit
  // of network modules; "QMX66", "QMX99", "QMX70", "J1939", "QMX80" mark
  // the kinds a project holds once.
  std::string Tag;

 private:
  Project* doc_ = nullptr;
  mutable std::unique_ptr<Project> own_;
};

// The members only logic sequence windows answer.
class LogicSequenceModule {
 public:
  virtual ~LogicSequenceModule() = default;
  // Gives the sequence an empty bubble list before loading.
  virtual void NewInit() = 0;
  // The sequence's number, equal to the number in its key.
  virtual int16_t Index() const = 0;
  virtual void SetIndex(int16_t index) = 0;
  // The label of its start bubble ("SEQ4_KEY0:").
  virtual std::string Get_Start_Bub_Name(const std::string& lkey) = 0;
  // Opens the bubble of a compile error.
  virtual void PopupBadBubble(int16_t& BadBubble, std::string& BadCode) = 0;
  // Its logic group, 0 (none) or 1 to 9; the project window sets it as the
  // sequence joins or leaves a group.
  virtual int16_t MyGroup() const = 0;
  virtual void SetMyGroup(int16_t group) = 0;
};

// The members only the master window answers through the protocol.
class MasterModule {
 public:
  virtual ~MasterModule() = default;
  // The program's name (the master's ProgramName), which heads the printouts
  // of the other modules.
  virtual std::string ProgramNameOfMaster() const = 0;
};

// The program name of doc's master; "" when the project has no master.
std::string ProgramNameOf(const Project& doc);

// The data logger's lines of the project's .inf side file, and whether its
// message editor is open (closing the logger's window then writes the
// editor's list under the project's TempFileName).
class LoggerInfoSource {
 public:
  virtual ~LoggerInfoSource() = default;
  virtual std::string QMX70Info() = 0;
  virtual bool MessageEditorShown() const { return false; }
};

// The windows whose open dialogs follow a project-type switch: the project
// window tells each of them after it changed the type, with the type before.
// The window's own data stays as it is; an open dialog's working copy takes
// what the same switch with the dialog closed and a later opening would give.
class TypeSwitchFollower {
 public:
  virtual ~TypeSwitchFollower() = default;
  virtual void TypeSwitched(ProjectType before) = 0;
};

}  // namespace qmx
