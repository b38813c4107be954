// The windows a compile error takes the user to, found in the open project:
// the find dialog, the Always window and the logic sequence windows.
#pragma once

#include <memory>

#include "compiler/CompileErrorWindows.h"

namespace qmx {

class frmProject;
class ModuleWindow;

class ProjectErrorWindows : public CompileErrorWindows {
 public:
  explicit ProjectErrorWindows(frmProject& project);
  ~ProjectErrorWindows() override;

  void ShowFindDialog() override;
  void FindAndOpenFirst(const std::string& text) override;
  AlwaysErrorWindow* AlwaysWindow() override;
  LogicErrorWindow* LogicWindow(int16_t index) override;

 private:
  frmProject& project_;
  std::unique_ptr<AlwaysErrorWindow> always_;
  std::unique_ptr<LogicErrorWindow> logic_;
};

}  // namespace qmx
