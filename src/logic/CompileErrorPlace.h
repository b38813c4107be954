// Where a compile error lies, for a make with no window (the headless
// make): the error display runs as it does in the project window and lands
// on the error through the same steps, the Always window's selection and a
// logic window's placing of the error, but nothing opens. What it landed on
// is told as the tool shows it: the line of the Always code, the bubble and
// the line of its entry or repeat code, or the transition and the
// condition box.
#pragma once

#include <memory>
#include <string>

#include "compiler/CompileErrorWindows.h"

namespace qmx {

class ModuleCollection;

class CompileErrorPlace : public CompileErrorWindows {
 public:
  explicit CompileErrorPlace(const ModuleCollection& windows);
  ~CompileErrorPlace() override;

  // Where the error display landed, as a sentence ("In the Always Bubble
  // window, line 3."; "In the logic sequence \"Pump\", bubble \"Fill\",
  // Entry Code line 2."; "In the Always Bubble window, at the end of line
  // 4." for the caret alone). A line of an included file lands on its
  // #INCLUDE line, and the sentence names the file and the line in it
  // ("..., line 2, which includes \"BAD.INC\": line 3 of that file.").
  // "" where it landed nowhere (a line outside every block, which the
  // display's own message names).
  std::string Where() const;

  void IncludedLine(const std::string& file, int line) override;

  // The find dialog of a duplicate variable is a window's: nothing here.
  void ShowFindDialog() override {}
  void FindAndOpenFirst(const std::string& text) override { (void)text; }
  AlwaysErrorWindow* AlwaysWindow() override;
  LogicErrorWindow* LogicWindow(int16_t index) override;

 private:
  class AlwaysTarget;
  class LogicTarget;

  const ModuleCollection& windows_;
  std::string where_;
  std::string file_;  // the included file of the failing line, if any
  int fileLine_ = 0;
  std::unique_ptr<AlwaysTarget> always_;
  std::unique_ptr<LogicTarget> logic_;
};

}  // namespace qmx
