// Where the compiler's error display takes the user inside the logic: the
// Always window (the statement selected in its code box) and the logic
// sequence windows (the bubble or transition of the error), found in the
// project's collection under "Always" and "L" & the sequence number. The
// find dialog belongs to the project window, which supplies it through the
// two hooks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "compiler/CompileErrorWindows.h"

namespace qmx {

class ModuleCollection;
class frmObjAlwaysBubble;
class frmObjLogicSeq;

class LogicCompileErrorWindows : public CompileErrorWindows {
 public:
  explicit LogicCompileErrorWindows(const ModuleCollection& windows);
  ~LogicCompileErrorWindows() override;

  std::function<void()> OnShowFindDialog;
  std::function<void(const std::string&)> OnFindAndOpenFirst;

  void ShowFindDialog() override;
  void FindAndOpenFirst(const std::string& text) override;
  AlwaysErrorWindow* AlwaysWindow() override;
  LogicErrorWindow* LogicWindow(int16_t index) override;

 private:
  class AlwaysTarget;
  class LogicTarget;

  const ModuleCollection& windows_;
  std::unique_ptr<AlwaysTarget> always_;
  std::unique_ptr<LogicTarget> logic_;
};

}  // namespace qmx
