// A placeholder window for a module kind whose own window class is not in
// this build yet. It keeps the lines of its section exactly as read and
// writes them back unchanged, so that any project file loads and saves; it
// takes the kind's type word, key and Tag rules, so the project window treats
// it like the real window. It cannot be made: CompileData throws
// StandInError naming the module, and the make refuses such a project first.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "workspace/ModuleFactory.h"
#include "project/ModuleWindow.h"

namespace qmx {

class StandInError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class StandInModule : public ModuleWindow {
 public:
  explicit StandInModule(ModuleKind kind);

  void Init() override;
  std::string Data_Save() override;
  void Data_Load(clsLine& Line) override;
  void CompileData(MakeContext& ctx) override;
  bool DupeNameCheck() override { return false; }
  std::string PrintName() override { return ""; }
  std::string DiagramName() override { return ""; }
  void Data_Print() override {}
  bool IsStandIn() const override { return true; }

  // The loader read the master's project-type line at this point of the
  // section; the line is written back here with the project's type.
  void MarkProjectTypeLine();

  // Why a project holding this window cannot be made.
  std::string MakeRefusal() const;
  // The refusal of the first stand-in of project, "" when it can be made.
  static std::string RefusalFor(const Project& project);

 private:
  struct Field {
    int line = -1;       // index into lines_, -1 when the section had none
    std::string loaded;  // the value as read
  };

  bool isEndLine(const std::string& trimmed) const;
  void applyField(const std::string& key, const std::string& value, int lineIndex);
  std::string valueLine(int index, const std::string& value) const;

  std::vector<std::string> lines_;  // every line after "Begin ...", up to its "End ..." line
  bool closed_ = false;             // its "End ..." line was read
  int depth_ = 0;                   // nesting of Begin/End blocks inside the section
  int typeLineAt_ = -1;             // where the project-type line stood
  int16_t group_ = 0;
  Field name_, top_, left_, groupLine_;
};

}  // namespace qmx
