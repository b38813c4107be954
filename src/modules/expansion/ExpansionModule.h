// What the expansion module windows (mixed I/O, forty-input, twelve-output
// modules and the master-to-master link) share: showing the window from its
// state, name boxes that take only the characters of a name and lose their
// spaces when left (validated), the icon caption that follows
// the module name, the check that every name a make declares is usable, the
// reading of a section's numbers, and the frame of their data sheets.
//
// State lives in the window object, not in its controls: the window may be
// closed and opened again at any time, and each opening fills the controls
// from the state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/forms/ControlHelpers.h"
#include "project/ModuleWindow.h"

namespace qmx {

class clsLine;

class ExpansionModule : public ModuleWindow {
 public:
  // The longest name a name box takes.
  static constexpr int kNameLength = 16;

  explicit ExpansionModule(ModuleKind kind);

  std::size_t NameBoxLength() const override { return kNameLength; }

  // The master's program name, which the data sheets (all but the mixed I/O
  // module's) and the forty-input and twelve-output pinout sheets show. The
  // module factory points it at the master of the window's project.
  std::function<std::string()> MasterProgramName;
  std::string ProgramName() const { return MasterProgramName ? MasterProgramName() : ""; }

  // Showing a window that is not loaded loads it from its state first.
  void Show(bool modal = false) override;
  bool IsLoaded() const { return loaded_; }

  // The module as messages name it ("QMX741", "QMX750", "master-to-master
  // link").
  std::string KindName() const;

 protected:
  // The window's load step: the controls show the state.
  virtual void Form_Load() = 0;
  // The window's close steps, run once when a loaded window closes.
  virtual void Form_Unload() {}

  // Adds a control of this window at its place (see PlaceControl).
  Control& AddAt(ControlKind kind, const std::string& name, int index, int left, int top,
                 int width, int height, const std::string& caption = "") {
    return PlaceControl(*this, kind, name, index, left, top, width, height, caption);
  }
  // Adds the numeric box of the node address: whole numbers from min to
  // max in steps of 1.
  Control& AddNodeBox(const std::string& name, int left, int top, int width, double min,
                      double max);

  // What leaving a name box does with the spaces of its name.
  enum class Spaces {
    Removed,     // Remove_Spaces, with its message
    KeptInside,  // the spaces inside the name stay as typed; the blanks at
                 // its ends go, as the reader of the saved line drops them
  };
  // Gives the name box box (or element index of the box array) its rules
  // in this window: at most kNameLength characters; gaining the focus
  // selects the text; leaving it removes spaces (with the shared message)
  // or, with Spaces::KeptInside, the blanks at the ends of the name.
  void NameBox(const std::string& box, int index = -1, Spaces spaces = Spaces::Removed);
  // Removes the spaces of a name box's text, as leaving the box does; its
  // change handler then stores the clean name.
  void CleanNameBox(const std::string& box, int index = -1);
  // Gives a box of form the focus and selects its whole text.
  static void HighLight(Form& form, const std::string& box, int index = -1);
  // The icon label under the module's icon shows MyName when it is not
  // empty.
  void ShowNameOnIcon();

  // One entry of the module's DeclaredNames: the name a declaration holds,
  // what it is ("output 6 name"), the module named as messages name it, and
  // mend, which opens where it is typed. leads: every name the module
  // declares begins with it. symbols: those the declarations make of it
  // where it does not stand alone (DeclaredName::Symbols).
  DeclaredName Declared(const std::string& what, const std::string& name, std::function<void()> mend,
                        bool leads = false, std::vector<std::string> symbols = {}) const;
  // The entry of the module's own name, mended in the window's name box.
  DeclaredName DeclaredModuleName(const std::string& what = "module name");
  // Opens the window with element index of box selected.
  void ShowName(const std::string& box, int index = -1);

  // An ".Index" value: a whole number from 0 to count - 1, the records of
  // the block being read.
  static int16_t ReadIndex(const clsLine& Line, int count);

  bool loaded_ = false;
  // True while the load step fills the controls: their handlers store nothing.
  bool filling_ = false;
  // The section's own "End" line was read: lines after it belong to no
  // section of this window.
  bool closed_ = false;
};

}  // namespace qmx
