/*
 * Carries out the make's requests against one project window: it saves the project, asks for a
 * file name first when told to, sets the wait pointer, makes the error windows and turns the busy
 * commands off and on again. CommandsEnabled(false) records each busy command's Enabled state in
 * disabled_ and then turns it off. CommandsEnabled(true) puts back exactly those recorded states
 * and empties the record, so the two calls are meant to come in pairs around a make.
 */
#include "workspace/ProjectMakeHost.h"

#include "base/forms/Platform.h"
#include "workspace/ProjectErrorWindows.h"
#include "workspace/frmProject.h"

namespace qmx {

namespace {

const char* const kSaveFilter = "Text files (*.qmx)|*.qmx";

// The commands that change the project or start another make; they are
// disabled while a make runs, since the make lets pending events run.
const char* const kBusyCommands[] = {
    "mnuFileNew",    "mnuFileOpen",        "mnuFileRestore", "mnuFileSave",
    "mnuFileSaveAs", "mnuFileLoadMemFile", "mnuFileExit",    "mnuEditReplace",
    "qmx7",          "qmx710",             "mnuMakeCompile", "mnuRightClick",
    "mnuIconRightClick"};

}  // namespace

ProjectMakeHost::ProjectMakeHost(frmProject& project) : project_(project) {}
ProjectMakeHost::~ProjectMakeHost() = default;

bool ProjectMakeHost::NameAndSave() {
  FileDialogRequest req;
  req.Filter = kSaveFilter;
  req.FileName = project_.MyProject_defaultfile();
  std::string chosen;
  // A cancelled dialog or an empty name reports that nothing was saved and leaves DialogFileName
  // as it was.
  if (!platform().SaveFileDialog(req, chosen) || chosen.empty()) return false;
  project_.DialogFileName = chosen;
  // Only a return of -1 from Save_Project_File counts as a successful save for the make.
  return project_.Save_Project_File() == -1;
}

bool ProjectMakeHost::Save() { return project_.Save_Project_File() == -1; }

void ProjectMakeHost::BusyPointer(bool busy) { project_.MousePointer = busy ? 11 : 0; }

CompileErrorWindows* ProjectMakeHost::ErrorWindows() {
  // Made on the first request and kept for the host's lifetime, so every later call returns the
  // same windows.
  if (!windows_) windows_ = std::make_unique<ProjectErrorWindows>(project_);
  return windows_.get();
}

void ProjectMakeHost::CommandsEnabled(bool enabled) {
  if (!enabled) {
    // Starts a new record. Commands the form does not have are skipped here, so the restore does
    // not touch them either.
    disabled_.clear();
    for (const char* name : kBusyCommands) {
      Control* c = project_.Find(name);
      if (c == nullptr) continue;
      disabled_.emplace_back(name, c->Enabled);
      c->Enabled = false;
    }
    // Control-array items are recorded under a key such as "mnuQuickFile(2)", so the restore can
    // split the index back off the name.
    for (int i : project_.ArrayIndexes("mnuQuickFile")) {
      Control& c = project_.Ctl("mnuQuickFile", i);
      disabled_.emplace_back("mnuQuickFile(" + std::to_string(i) + ")", c.Enabled);
      c.Enabled = false;
    }
  } else {
    for (const auto& [name, was] : disabled_) {
      Control* c = nullptr;
      // A key with a parenthesis is an array item: the text before it is the name and the number
      // after it is the index, so "mnuQuickFile(2)" leads to Find("mnuQuickFile", 2). A control
      // that can no longer be found is left alone.
      const auto paren = name.find('(');
      if (paren == std::string::npos) c = project_.Find(name);
      else c = project_.Find(name.substr(0, paren), std::stoi(name.substr(paren + 1)));
      if (c != nullptr) c->Enabled = was;
    }
    disabled_.clear();
  }
  project_.SetFindReplaceAllowed(enabled);
  project_.NotifyChanged();
}

}  // namespace qmx
