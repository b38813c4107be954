// The project window's side of a make: the Save box for a project with no
// name, the save with its questions and messages, the commands disabled
// while the make runs, the wait pointer, and the windows a compile error
// takes the user to.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "workspace/MakeDriver.h"

namespace qmx {

class frmProject;

class ProjectMakeHost : public MakeHost {
 public:
  explicit ProjectMakeHost(frmProject& project);
  ~ProjectMakeHost() override;

  bool NameAndSave() override;
  bool Save() override;
  void CommandsEnabled(bool enabled) override;
  void BusyPointer(bool busy) override;
  CompileErrorWindows* ErrorWindows() override;

 private:
  frmProject& project_;
  std::vector<std::pair<std::string, bool>> disabled_;
  std::unique_ptr<CompileErrorWindows> windows_;
};

}  // namespace qmx
