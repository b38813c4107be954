// Reads a project file's text into a new set of module windows: checks the
// format line, frames the sections, makes a window for every section line and
// passes every other line to the current window's Data_Load. It changes no
// project: the project window swaps the result in only when the whole text
// was read, so a refused or broken file leaves the open project whole.
//
// While it reads, the project type in projectState() follows the file's
// project-type lines (the windows' Init and Data_Load read it); a caller that
// drops the result puts the previous values back.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "workspace/ModuleCollection.h"
#include "workspace/ModuleFactory.h"

namespace qmx {

enum class LoadStatus {
  Loaded,
  BadFormat,  // the format line is not accepted
  BadType,    // a project type this tool does not build
  Failed,     // a repeated single section, a missing master or Always
              // section, or a window that could not take a line
};

struct LoadResult {
  LoadStatus Status = LoadStatus::Loaded;
  // The message for the user when the file was not loaded.
  std::string Message;
  // The windows in file order, under their keys.
  ModuleCollection Modules;
  // The new objects of the single-instance kinds that the file holds.
  std::map<ModuleKind, std::shared_ptr<ModuleWindow>> Singles;
  // The project type after the last project-type line (or the master's
  // section line).
  int16_t Type = 0;
  // A project-type line of type 7 or 101 was read (the project menu's check
  // marks follow it).
  bool TypeLineRead = false;
};

class ProjectLoader {
 public:
  static const char* const FormatMessage;
  static const char* const TypeMessage;

  // text: the whole file (CR LF or LF lines). fromTemplate: the built-in new
  // project, whose format line is not checked and whose master section line
  // gives type 101. windowCounter: the project window's counter of "L"
  // keys; it grows by one for every counter key given. progress, when set,
  // receives the percentage read about twelve times a file.
  static LoadResult Load(const std::string& text, bool fromTemplate, int16_t& windowCounter,
                         const std::function<void(double)>& progress = {});

  // True when the last 17 characters of a first line name an accepted format.
  static bool FormatAccepted(const std::string& firstLine);
};

}  // namespace qmx
