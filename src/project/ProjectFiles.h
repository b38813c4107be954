// File and path helpers of the project window: whole-file reads, writes that
// go to a temporary file in the same folder and are renamed over the target
// (so a failed write leaves the old file whole), the tests for files and
// folders, and the splitting of names into folder, file and extension.
// Names may use "\" or "/" between folders.
#pragma once

#include <functional>
#include <future>
#include <string>
#include <vector>

namespace qmx {

struct FileError {
  int Number = 0;           // the error number shown to the user, 0 for none
  std::string Description;  // what went wrong
  explicit operator bool() const { return Number != 0; }
};

// The file steps that saves and makes take, one virtual call each, so that a
// test can make any step fail and a fuzz target can keep every file in
// memory. Paths are in the file system's form (ProjectFiles::Native).
class FileOps {
 public:
  virtual ~FileOps() = default;
  // Creates path, which must not exist yet, holding data, flushed to disk
  // before it returns when sync is true; it takes the permissions of modeOf
  // when that file exists.
  virtual FileError WriteNew(const std::string& path, const std::string& data,
                             const std::string& modeOf, bool sync);
  // Makes to, which must not exist yet, a second name of (or else a copy
  // of) the file from.
  virtual FileError Link(const std::string& from, const std::string& to);
  // Flushes path, a file WriteNew wrote without a flush (the new content of
  // target), to disk.
  virtual FileError Flush(const std::string& path, const std::string& target);
  // Renames from over to, replacing a file of that name in one step.
  virtual FileError Rename(const std::string& from, const std::string& to);
  // Removes path; a file that is not there is no failure.
  virtual void Remove(const std::string& path);
  // True when anything stands at path (a file, a folder, a link).
  virtual bool Exists(const std::string& path);

  // The tests and reads a save takes besides writing, each as its
  // ProjectFiles namesake does on the real file system: the whole file as
  // bytes (false when it cannot be read), whether path names a file that
  // can be read, whether it names a folder, the missing folders of path
  // made, and the name of a file differing only in letter case.
  virtual bool ReadWhole(const std::string& path, std::string& out);
  virtual bool FileExists(const std::string& path);
  virtual bool FolderExists(const std::string& path);
  virtual bool CreateFolders(const std::string& path);
  virtual std::string ResolveCase(const std::string& path);
  // True when a and b name the same file (two names of one file included).
  virtual bool SameFile(const std::string& a, const std::string& b);

  // The real file system.
  static FileOps& Real();
};

// Files written all together or not at all. Stage writes each file's new
// content to a temporary file beside it; Commit then puts them in place in
// the order they were staged, keeping every file it replaces aside; a
// failing step puts back everything done so far. The replaced files stay
// aside until Finish deletes them or Rollback puts them back, so that
// whoever commits several transactions can undo them all. A transaction
// that ends unfinished removes its temporary files and keeps what it
// committed.
class FileTransaction {
 public:
  explicit FileTransaction(FileOps& ops = FileOps::Real());
  ~FileTransaction();
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  // How far a staged file is made to last before it is put in place.
  enum class Durability {
    // On disk before Commit renames it over the target: the user's own
    // files (project file, backup, side files), which the rename must never
    // leave empty or cut after a crash.
    Synced,
    // As Synced, but flushed on a thread of its own while the caller goes
    // on; the transaction's next step (Stage, Commit, Rollback) waits for
    // it. Until then, or WaitFlushed, the caller takes no other file step
    // through the same FileOps.
    SyncedMeanwhile,
    // Left to the system's write-back: files that another make rebuilds
    // from the project file (images and listings).
    Rebuildable,
  };
  // Writes data to a new temporary file beside target; a target staged
  // again takes the newer data.
  FileError Stage(const std::string& target, const std::string& data,
                  Durability durability = Durability::Synced);
  // Puts every staged file in place. On a failure everything this commit
  // did is undone and the error returned (FailedPath names the file).
  FileError Commit();
  // Waits until every file staged SyncedMeanwhile is on disk; the first
  // flush that failed is returned (FailedPath names its file), and Commit
  // then fails with it too.
  FileError WaitFlushed();
  // Deletes the files kept aside: the committed files stand.
  void Finish();
  // Puts every file kept aside back over what replaced it (a target that
  // did not exist is removed again) and removes the temporary files.
  void Rollback();
  // Takes over what other committed, to finish or roll back with this.
  void Adopt(FileTransaction& other);

  const std::string& FailedPath() const { return failedPath_; }

 private:
  struct Entry {
    std::string Target;
    std::string Temp;
    std::string Aside;  // the replaced file's name aside, "" when there was none
    std::shared_future<FileError> Flushing;  // a flush under way (SyncedMeanwhile)
    FileError Flushed;                       // how the flush ended
  };
  // Waits for e's flush, if one is under way.
  void waitFlush(Entry& e);
  std::string uniqueName(const std::string& target, const char* ending) const;
  void undo(const Entry& e);

  FileOps& ops_;
  std::vector<Entry> staged_;
  std::vector<Entry> committed_;
  std::string failedPath_;
};

class ProjectFiles {
 public:
  // The whole file as bytes; false when it cannot be opened or read.
  static bool ReadWhole(const std::string& path, std::string& out);
  // Writes text to path through a temporary file in the same folder, by
  // the file steps of ops.
  static FileError WriteWhole(const std::string& path, const std::string& text, FileOps& ops = FileOps::Real());
  // A file whose first line must pass a check: reads the first line (of a
  // very long one, its last 1024 characters), and only when firstLineOk
  // accepts it the rest of the file too; out holds what was read. False
  // when the file cannot be read.
  static bool ReadVetted(const std::string& path, std::string& out,
                         const std::function<bool(const std::string&)>& firstLineOk);
  // True when path names a file that can be opened for reading.
  static bool FileExists(const std::string& path);
  // True when path names a folder. Creates and changes nothing.
  static bool FolderExists(const std::string& path);
  // Creates the missing folders of path; false when that failed.
  static bool CreateFolders(const std::string& path);
  // The same path where it exists; else the entry of its folder whose name
  // differs only in letter case, the first in byte order where there are
  // several (CaseMatch); else the same path.
  static std::string ResolveCase(const std::string& path);

  // Every non-empty line of text, each followed by CR LF. The lines are
  // those the project loader reads: split by the text's own line end (CR
  // LF, LF or CR), a lone CR or LF of a CR LF text kept inside its line.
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
