// The application simulator's module window: an icon without settings. While
// it is in a project the master's own inputs and outputs are switched off
// and reached only from the separate loader and monitor tool; the make adds
// a four-word block of type 99 for it. A project holds at most one.
#pragma once

#include <cstdint>
#include <string>

#include "project/ModuleWindow.h"

namespace qmx {

class frmObjQMX99 : public ModuleWindow {
 public:
  static constexpr int32_t kBlockType = 99;
  static constexpr int32_t kBlockNode = 64;

  frmObjQMX99();

  // Saved and read; the block always carries node 64.
  int32_t NodeAddress = 0;

  void Init() override;
  std::string Data_Save() override;
  void Data_Load(clsLine& Line) override;
  // Appends the block: link 0, type 99, node 64, one zero word.
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override { return false; }
  std::string PrintName() override { return ""; }
  std::string DiagramName() override { return ""; }
  void Data_Print() override {}

  // Showing a window that is not loaded loads it first.
  void Show(bool modal = false) override;
  // The window's load step: its name and Tag.
  void Form_Load();
  bool IsLoaded() const { return loaded_; }

 private:
  bool loaded_ = false;
  // The section's "End" line was read: what follows belongs to no section
  // of this window.
  bool closed_ = false;
};

}  // namespace qmx
