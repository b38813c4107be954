// Reads a project file's text into a new set of module windows: checks the
// format line, frames the sections, makes a window for every section line and
// passes every line of a section to its window's Data_Load. A file that
// misses a line of its framing (ProjectFrame), or a key line that its
// window's save writes, is refused at the line that swallowed it, or where
// the line is missing; a value is read as its window reads it, whatever
// words it holds. Text outside every known section is kept as read
// (Project::KeptAfter) and written back in place, its blank lines written
// empty; a section of a kind this tool does not know among it, and the
// skipped blocks ("Begin Signature", "Begin BubbleLogic") that the next
// save will not keep, are named in the result's notice. A file that begins
// with the UTF-8 byte-order mark is read as UTF-8 into the code page, and a
// 0x1A that ends a file is the old end-of-file mark. It changes no
// project: the project window swaps the result in only when the whole text
// was read, so a refused or broken file leaves the open project whole.
//
// The windows read into a document of their own (the result's Doc), whose
// project type follows the file's project-type lines while it reads (the
// windows' Init and Data_Load read it); the open project adopts that
// document only when the whole file was read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/text/clsLine.h"
#include "project/Project.h"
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
  // The message for the user when the file was not loaded, as a message box
  // shows it (each control character of a quoted line or value as its code).
  std::string Message;
  // The document read: the windows in file order under their keys (in its
  // colIcons), the objects of the single-instance kinds that the file holds,
  // the project type after the last project-type line (or the master's
  // section line) and the last make's results; null when refused.
  std::unique_ptr<Project> Doc;
  // A project-type line of type 7 or 101 was read (the project menu's check
  // marks follow it).
  bool TypeLineRead = false;
  // What the user is to be told about a loaded file ("" when nothing): the
  // sections that the next save will not keep, and the sections of a kind
  // this tool does not know, which the project keeps as read but leaves out
  // of what it makes. The caller shows it once the load is done.
  std::string Notice;
};

class ProjectLoader {
 public:
  static const char* const FormatMessage;
  static const char* const TypeMessage;

  // text: the whole file (CR LF or LF lines). fromTemplate: the built-in new
  // project, whose format line is not checked and whose master section line
  // gives type 101. windowCounter: the project window's counter of "L"
  // keys; it grows by one for every counter key given. progress, when set,
  // receives the percentage read about twelve times a file, and a file's
  // splitting into lines reports before that through the LoadProgress hooks.
  // The text is taken over: a caller that keeps no copy moves it in, and a
  // text with CR LF line ends only is read in place.
  static LoadResult Load(std::string text, bool fromTemplate, int16_t& windowCounter,
                         const std::function<void(double)>& progress = {});

  // Reads a project file for the loader: the whole file, or, when its first
  // line is no format line, that line alone (which the loader refuses), so
  // that no other file is read whole. False when it cannot be read.
  static bool ReadProjectFile(const std::string& path, std::string& text);

  // Opens the project file path into doc with no window and no question: on
  // success doc holds the file's project and its names (the file, the save
  // name, the change snapshot); on failure doc is unchanged and the result
  // says why.
  static LoadResult Open(Project& doc, const std::string& path);

  // True when the last 17 characters of a first line name an accepted format.
  static bool FormatAccepted(const std::string& firstLine);
};

}  // namespace qmx
