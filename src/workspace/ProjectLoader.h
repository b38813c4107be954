// Reads a project file's text into a new set of module windows: checks the
// format line, frames the sections, makes a window for every section line and
// passes every line of a section to its window's Data_Load. A section that
// stops before its own "End" line, or inside one of its blocks, refuses the
// whole file with the section and the line named. A section, block or End
// line holds its words alone, and a value that is no text holds no other
// line of the file: either is a line that lost its own line end, refused
// at that line. Text outside every known section is kept as read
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

// The framing of the section being read: its own "End" line must come, and
// every block inside it that has an "End" line ("Begin Digital Input",
// "Begin Bubble", "Begin Transition", "Begin Screen", ...) must be closed
// before the section ends. The data logger's allocations have no "End" line
// of their own (the next allocation or the section's End line closes them).
// The Always code may run to the section's end: a section that stops inside
// it is taken as it stands.
class SectionFrame {
 public:
  void Begin(const ModuleKindInfo& kind, const std::string& line, int lineNumber);
  // True from the section line to the section's own "End" line.
  bool InSection() const { return kind_ != nullptr && !ended_; }
  // Takes a line of the section: a line that begins with "B" or "E" (that
  // may begin or end a block) as its key (FileLine::Key: read by its
  // words), any other line past its indentation; what is wrong, or "".
  std::string Take(std::string_view key, int lineNumber);
  // The section stops where (" at line 57, where ... begins,"); what is
  // wrong with that, or "".
  std::string End(const std::string& where);
  // The number of the section's own Begin line.
  int BeginLine() const { return lineNumber_; }
  // The Always code is open: its "Begin Always Code" line has had no "End
  // Always Code" line yet.
  bool OpenEnded() const { return openEnded_; }

 private:
  struct Block {
    std::string Line;
    int LineNumber;
  };
  bool isOwnEnd(std::string_view key) const;
  std::string insideBlock(const std::string& where) const;

  const ModuleKindInfo* kind_ = nullptr;
  std::string line_;
  int lineNumber_ = 0;
  bool ended_ = false;
  bool openEnded_ = false;
  std::vector<Block> blocks_;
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
