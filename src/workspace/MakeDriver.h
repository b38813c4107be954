// The make: turns a project document into the controller's two images, the
// program image (.PGM) and the memory image (.MEM), next to the project file,
// and with the document's listings switch on also the listings (.ASM, .SRC,
// .HDR, .MAP and an empty .OBJ). It drives every stage itself, none calls
// the next: save, the module windows' blocks and declarations, the
// allocator, the end mark, memory checksum and trailer, the compiler, both
// assembler passes, the second save, the start-address patch and the output
// files. Each run owns its symbols, compiler and source streams and hands
// every module a MakeContext; it reports to a MakeObserver.
//
// A make either succeeds and shows "Compilation Complete" last, or stops at
// its first failure with the reason in the progress window. The first save,
// once written, stands whatever stops the make after it (but for a symbol
// declared twice, which undoes it); a compile error with the listings on
// writes the listings as far as the compiler got. The outputs of a make
// that gets that far are built in memory and written to temporary files
// beside their targets; the targets are replaced together at the end, the
// images first and the project file with their checksums last. The files
// replaced (the .BAK and .QMX of the first save among them) are kept aside
// until the whole make is in place: a failure while writing puts every file
// back as it was before the make, so the images and the checksums saved
// with the project always belong together, and the .BAK keeps the project
// file as it was before the make.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assembler/SymbolCollection.h"
#include "compiler/CompileErrorWindows.h"
#include "compiler/HeaderDeclarers.h"
#include "image/LogicTable.h"
#include "image/MemImage.h"
#include "project/MakeObserver.h"
#include "project/Project.h"

namespace qmx {

class ModuleWindow;
class Project;
class SourceStreams;
class StatementCompiler;

// What the project window adds to a make. A make with no host (the
// headless harness) saves without questions, cannot name an unnamed
// project and shows compile errors nowhere but in its result.
class MakeHost {
 public:
  virtual ~MakeHost() = default;
  // Names a project that has no file name yet (the Save box) and saves it;
  // false when the user cancelled or the save failed.
  virtual bool NameAndSave() = 0;
  // Saves the project with the window's questions and messages; true when
  // it was written.
  virtual bool Save() = 0;
  // Disables the commands that change the project or start another make
  // while a make runs, and enables them again.
  virtual void CommandsEnabled(bool enabled) = 0;
  // The wait pointer while the make works.
  virtual void BusyPointer(bool busy) = 0;
  // Where compile errors take the user.
  virtual CompileErrorWindows* ErrorWindows() = 0;
};

enum class MakeStatus {
  Done,           // both images (and listings) written
  NoName,         // no project file name: the Save box was cancelled
  SaveFailed,     // the project could not be saved before the build
  DuplicateName,  // a module window showed a duplicate name
  CompileError,   // the compiler stopped at an error (shown at its place)
  AssemblyError,  // an assembler pass stopped at an error
  Failed,         // any other failure: an image refused, a file not written
  Busy,           // a make is already running
};

struct MakeResult {
  MakeResult() = default;
  MakeResult(MakeStatus status, std::string message) : Status(status), Message(std::move(message)) {}
  MakeStatus Status = MakeStatus::Done;
  // The text shown for the failure ("" for Done and for failures that a
  // window showed in a message box of its own).
  std::string Message;
  // A compile error of a make with no window (the headless make): what the
  // tool shows of it besides the message, the statement and where the tool
  // lands on it, one line each, control characters as codes ("Y = ZZZ",
  // "In the Always Bubble window, line 2."; for a line of an included file
  // the #INCLUDE line, the file and the line in it); "" for anything else.
  std::string Where;
  bool Ok() const { return Status == MakeStatus::Done; }
};

class MakeDriver {
 public:
  MakeDriver(Project& project, MakeObserver& observer, MakeHost* host = nullptr);
  ~MakeDriver();

  // The whole make (the project window's Make command).
  MakeResult Run();
  // True while a make runs; a second make is refused meanwhile.
  bool Running() const { return running_; }

  // Builds the memory image up to and including the allocator, with the
  // header text of every module window and of the allocator in Hdr, into
  // the streams given. The Always window starts the source streams and
  // writes its code first, wherever its section stands in the project.
  // Returns the first failure.
  MemResult Build_MEM_and_HDR(MemImage& Mem, std::string& Hdr, SourceStreams& streams,
                              StatementCompiler& compiler, SymbolCollection& symbols);

  // The start-address pairs of the logic table filled in from the symbols
  // of an assembly. Fails (nothing changed) when a sequence's start label
  // has no address.
  MemResult Fix_Bubbles(std::string& InMem, const SymbolCollection& symbols) const;

  // The value of a label symbol ("SEQ4_KEY0:"): the hex digits of its value
  // text after the "$"; -1 when there is no such symbol or it is no label
  // address.
  static int32_t Get_Label_Address(const SymbolCollection& symbols, const std::string& Label);

  // The compile stamp: "MM/D/YYYY H:MM:SS".
  static std::string Compile_Stamp(const std::tm& when);
  // A date and time given as a compile stamp is written ("03/7/2024
  // 9:05:07"; the month, day and hour with or without a leading zero, the
  // year in four digits, the minutes and seconds in two): true, with when
  // set, when it names a real date of the years 1 to 9999 (a 29 February
  // only in a leap year) and a time of day (0:00:00 to 23:59:59).
  static bool Read_Compile_Stamp(const std::string& text, std::tm& when);
  // The memory trailer behind the end mark: "++", the stamp, NUL, the
  // checksum left-aligned in ten characters, NUL, NUL.
  static std::string Mem_Trailer(const std::string& stamp, int64_t checksum);
  // The sum of bytes as 16-bit little-endian words (a last odd byte counts
  // as a low byte), wide enough not to overflow.
  static int64_t Word_Sum(const std::string& bytes);
  // Checksums travel as 32-bit signed values in ten-character fields; a sum
  // beyond that cannot be represented.
  static bool Checksum_Fits(int64_t sum);
  static constexpr int64_t kMaxChecksum = 2147483647;

  // The texts of the last make, shared with the listings. A make with no
  // host and no AfterWrite (nothing that could show them) frees each as
  // soon as the compiler, the assembler and the listings are done with it.
  std::string SourceText;
  std::string AssemblyText;
  // The symbols and the source streams of the last make.
  const SymbolCollection& Symbols() const { return symbols_; }
  const SourceStreams& Streams() const { return *streams_; }

  // The clock of the compile stamp (local time by default); tests and the
  // headless harness may fix it.
  std::function<std::tm()> Now;

  // Where compile errors take the user; the host's windows by default.
  CompileErrorWindows* ErrorWindows = nullptr;

  // Run after a make has written its files (the listing windows refresh).
  std::function<void()> AfterWrite;

  // The second save takes the first save's text, each window's section as
  // its Data_Save_After_Make gives it (the make's record written anew),
  // instead of building the whole text again. Only for a make during which
  // no window can be edited (the headless make): nothing but the make may
  // run between the two saves.
  bool SecondSaveFromFirst = false;

  // The first save stages the .BAK (flushed while the make compiles) and
  // keeps the project text, writing the project file only when the make
  // stops after the save; a make that succeeds writes the project file
  // once, with the second save, and puts the .BAK in place with its
  // outputs. The files stand as the make leaves them either way; only a
  // make cut off while it runs leaves the project file as it was before.
  // Only for a make whose project no one else can change or save while it
  // runs (the headless make), and not for a project with a data logger.
  bool DeferFirstSave = false;

  // The file steps of the make's saves and outputs (the real file system
  // when null); a test makes them fail, a fuzz target keeps them in memory.
  FileOps* Files = nullptr;

 private:
  // What the make puts back when writing fails: the project's state before
  // the make.
  struct Before {
    std::string ChangeSnapshot;
    std::string ProjectFileName;
    MakeRecord LastMake;
    // The first save wrote the very text of ChangeSnapshot, which the
    // project's snapshot then holds (ChangeSnapshot is not kept).
    bool SnapshotSaved = false;
  };

  // atPlace: the make opened the window where the failure lies.
  MakeResult fail(MakeStatus status, const std::string& message, bool atPlace = false);
  // Everything after the first save (steps 6 to 22).
  MakeResult build(FileTransaction& firstSave, Before& before);
  // Writes the project file of a deferred first save for a make that
  // stopped after it, r being how the make ended.
  MakeResult completeFirstSave(FileTransaction& firstSave, Before& before, MakeResult r);
  // The first save, keeping what it replaced aside in kept; false (with
  // why in message) when it was not saved.
  bool save(FileTransaction& kept, std::string& message);
  // Stages one output file (an image or a listing, left to the system's
  // write-back); false (with message) when that failed.
  bool stage(FileTransaction& tx, const std::string& target, const std::string& data,
             std::string& message);
  bool stageListings(FileTransaction& tx, std::string& message);
  // Puts back the files of the first save and the project's state.
  void restore(FileTransaction& kept, Before& before);
  std::string projectFolder() const;
  FileOps& files() const { return Files ? *Files : FileOps::Real(); }

  Project& project_;
  MakeObserver& observer_;
  MakeHost* host_;
  bool running_ = false;
  // A deferred first save whose project file is not written yet.
  bool firstSavePending_ = false;
  SymbolCollection symbols_;
  std::unique_ptr<SourceStreams> streams_;
  HeaderDeclarers declarers_;
};

}  // namespace qmx
