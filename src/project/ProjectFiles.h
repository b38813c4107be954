// File and path helpers of the project window: whole-file reads, writes that
// go to a temporary file in the same folder and are renamed over the target
// (so a failed write leaves the old file whole), the tests for files and
// folders, and the splitting of names into folder, file and extension.
// Names may use "\" or "/" between folders.
#pragma once

#include <string>

namespace qmx {

struct FileError {
  int Number = 0;           // the error number shown to the user, 0 for none
  std::string Description;  // what went wrong
  explicit operator bool() const { return Number != 0; }
};

class ProjectFiles {
 public:
  // The whole file as bytes; false when it cannot be opened or read.
  static bool ReadWhole(const std::string& path, std::string& out);
  // Writes text to path through a temporary file in the same folder.
  static FileError WriteWhole(const std::string& path, const std::string& text);
  // True when path names a file that can be opened for reading.
  static bool FileExists(const std::string& path);
  // True when path names a folder. Creates and changes nothing.
  static bool FolderExists(const std::string& path);
  // Creates the missing folders of path; false when that failed.
  static bool CreateFolders(const std::string& path);
  // The same path, or the one file in its folder whose name differs only in
  // letter case when the exact name does not exist.
  static std::string ResolveCase(const std::string& path);

  // Every non-empty line of text (CR LF or LF lines), each followed by CR LF.
  static std::string NonEmptyLines(const std::string& text);

  // The folder part of name up to and including its last "\" or "/" ("" when
  // it has none), and the rest.
  static std::string FolderPart(const std::string& name);
  static std::string FilePart(const std::string& name);
  // name without the extension of its file part (the last "." after the last
  // folder separator and everything after it); unchanged without one.
  static std::string RemoveExtension(const std::string& name);
  // A path in the form the file system takes ("\" becomes "/").
  static std::string Native(const std::string& name);

  // The error of the last failed operation with errnum.
  static FileError ErrorFrom(int errnum);
};

}  // namespace qmx
