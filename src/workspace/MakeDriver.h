// The make: turns the open project into the controller's two images, the
// program image (.PGM) and the memory image (.MEM), next to the project file,
// and while the listings menu is shown also the listings (.ASM, .SRC, .HDR,
// .MAP and an empty .OBJ). It drives every stage itself, none calls the
// next: save, the module windows' blocks and declarations, the allocator,
// the end mark, memory checksum and trailer, the compiler, both assembler
// passes, the second save, the start-address patch and the output files.
//
// A make either succeeds and shows "Compilation Complete" last, or stops at
// its first failure with the reason in the progress window. Every output is
// built in memory and written through a temporary file beside its target;
// the targets are replaced only once everything has been written and the
// project saved, so a failed make leaves the images of the last good make
// whole.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "compiler/CompileErrorWindows.h"
#include "compiler/LogicTable.h"
#include "compiler/MemImage.h"

namespace qmx {

class frmProject;
class frmProgress;
class ModuleWindow;
class SymbolCollection;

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
  MakeStatus Status = MakeStatus::Done;
  // The text shown for the failure ("" for Done and for failures that a
  // window showed in a message box of its own).
  std::string Message;
  bool Ok() const { return Status == MakeStatus::Done; }
};

class MakeDriver {
 public:
  explicit MakeDriver(frmProject& project);
  ~MakeDriver();

  // The whole make (the project window's Make command).
  MakeResult Run();
  // True while a make runs; a second make is refused meanwhile.
  bool Running() const { return running_; }

  // Builds the memory image up to and including the allocator, with the
  // header text of every module window and of the allocator in Hdr. The
  // Always window starts the source streams and writes its code first,
  // wherever its section stands in the project. Returns the first failure.
  MemResult Build_MEM_and_HDR(MemImage& Mem, std::string& Hdr);

  // The start-address pairs of the logic table filled in from the symbols
  // of the last assembly. Fails (nothing changed) when a sequence's start
  // label has no address.
  MemResult Fix_Bubbles(std::string& InMem);

  // The value of a label symbol ("SEQ4_KEY0:"): the hex digits of its value
  // text after the "$"; -1 when there is no such symbol or it is no label
  // address.
  static int32_t Get_Label_Address(const SymbolCollection& symbols, const std::string& Label);

  // The compile stamp: "MM/D/YYYY H:MM:SS".
  static std::string Compile_Stamp(const std::tm& when);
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

  // The logic sequences of the project and their groups, as the allocator
  // builds the logic table from them.
  LogicGroupsInfo Logic_Groups() const;

  // The texts of the last make, shared with the listings.
  std::string SourceText;
  std::string AssemblyText;

  // The clock of the compile stamp (local time by default); tests and the
  // headless harness may fix it.
  std::function<std::tm()> Now;

  // Where compile errors take the user; the project's windows by default.
  CompileErrorWindows* ErrorWindows = nullptr;

  // Run after a make has written its files (the listing windows refresh).
  std::function<void()> AfterWrite;

 private:
  struct PendingFile {
    std::string Target;
    std::string Temp;
  };

  bool listingsShown() const;
  MakeResult fail(MakeStatus status, const std::string& message);
  // Writes data to a temporary file beside target and remembers it; false
  // (with message) when that failed.
  bool stage(const std::string& target, const std::string& data, std::string& message);
  // Renames every staged file over its target; false (with message) when
  // one could not be renamed.
  bool commit(std::string& message);
  void discard();
  bool stageListings(std::string& message);
  std::string projectFolder() const;
  void setCommandsEnabled(bool enabled);

  frmProject& project_;
  frmProgress& progress_;
  bool running_ = false;
  std::vector<PendingFile> pending_;
  std::vector<std::pair<std::string, bool>> disabled_;
  std::unique_ptr<CompileErrorWindows> ownWindows_;
};

}  // namespace qmx
