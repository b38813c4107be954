// The framing of a project file's text: its sections, the blocks inside them
// and the skipped blocks, each with its Begin and End line. The loader reads
// it before it hands any line to a window, so that a file that misses a line
// of its framing is refused at the line that swallowed it, before a window
// reads the lines that the lost line would have framed.
//
// A file is refused as damaged by a lost line end only where it then misses
// a line, never for the words of a value. A line is missing where:
// - a block or section lacks its own End line (its exact words) before the
//   block or section around it ends, or the file; or an End line ends no
//   open block of its name;
// - the one save of a section as it was read writes more lines of a key in
//   a block than the file's block holds, or a key alone on its line where
//   the file's line holds more words after it (MissingKeyLine);
// - the reader of a record finds it contradicting itself for want of a key
//   line (a transition's side flagged set with no bubble named;
//   LackedKeyLine).
// Only once a line is missing is the text looked through for the line that
// swallowed it: a line of that block that holds the key as a key line of
// its own. The refusal names that line, what it holds and the block that
// lacks it, or, where no line holds it, the block and the line it lacks.
// Nothing reads a section again.
//
// Two kinds of block have no End line of their own: the data logger's
// allocations ("Begin Login") run to the next allocation or the logger's own
// End line, and the Always code ("Begin Always Code", or the older ".Code"
// line) may run to the end of its section.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/ModuleKind.h"

namespace qmx {

class clsFile;

class ProjectFrame {
 public:
  struct Block {
    std::string Name;  // its words after "Begin" ("Digital Input"); a section's section name
    std::string Line;  // its Begin line, read by its words
    int Begin = 0;     // the 1-based number of its Begin line
    int End = 0;       // of its own End line; 0 for none
    int Last = 0;      // the last line it holds (its End line, or the line before what closed it)
    int Parent = -1;   // the block or section around it; -1 for a section or a skipped block
    const ModuleKindInfo* Kind = nullptr;  // a section's module kind
    bool Skipped = false;                  // "Begin Signature", "Begin BubbleLogic"
    bool OwnEnd = true;                    // false for a data logger's allocation
    int After = 0;  // the index past the blocks inside it (they follow it in the list)
    // The last line it holds; its Begin line for a block that the walk
    // left open where it stopped at a fault further on (Last not yet set).
    int LastHeld() const { return Last > Begin ? Last : Begin; }
  };

  // A fault of the framing, as the loader refuses it: Line is the line the
  // refusal names, or where it shows when it names none (AtLine false, What
  // then the whole sentence); one past the last line for the file's end.
  // From: where a block or section lacks its own End line, its Begin line:
  // the fault is raised there, before a window reads a line that the lost
  // line would have closed; 0 for any other fault.
  struct Fault {
    int Line = 0;
    bool AtLine = true;
    std::string What;
    int From = 0;
    // The first line that may not be read before the fault is raised.
    int RaisedAt() const { return From > 0 && From < Line ? From : Line; }
  };

  // Reads the framing of the lines of file from index first (0-based) to
  // its end. It stops at the first fault, and before a Begin or End line that
  // holds a control character, which the loader refuses at that line itself.
  std::optional<Fault> Walk(const clsFile& file, int first);

  // The sections and blocks read, in the order of their Begin lines.
  const std::vector<Block>& Blocks() const { return blocks_; }

  // The first of the lines candidates (1-based numbers, in file order) of
  // the section or skipped block at index top that swallowed a key line
  // that written, the one save of it as read, writes and the file lacks.
  std::optional<Fault> MissingKeyLine(const clsFile& file, int top, const std::vector<int>& candidates,
                                      std::string written) const;
  // The same for several sections or skipped blocks of file, each by its
  // index with its candidates, that the one save written writes (the
  // signature blocks, which the Always window's save writes): the first
  // fault in their order. The save is read once for them all.
  std::optional<Fault> MissingKeyLine(const clsFile& file, const std::map<int, std::vector<int>>& blocks,
                                      std::string written) const;

  // The line that swallowed key, a key line that the reader of the record
  // of the block holding line n (its End line) found missing: a line of that
  // block before n that holds key as a key line of its own.
  std::optional<Fault> LackedKeyLine(const clsFile& file, int n, std::string_view key) const;

  // Whether line may hold another line run on into it: past its key's own
  // dot it holds a "." and a letter, or "Begin", or its key holds more than
  // one word.
  static bool MayHoldKeyLine(std::string_view line);

  // Whether a line that MayHoldKeyLine, read by its window (asText: its
  // value read as a line of a text), may have swallowed a line that the
  // save of its section then writes more of: not a line of a logic text (its
  // key ".Line" alone: code, a description), whose block holds its text's
  // lines and its End line only, and whose save writes no more text lines
  // than the file holds. Such a line may hold any words without its
  // section being saved during its load.
  static bool MayHoldMissingLine(std::string_view line, bool asText);

  // The refusal of a line that holds, at at, another line of the file after
  // its words, key or value.
  static std::string JoinedLine(std::string_view line, std::size_t at);

 private:
  struct Open;
  std::optional<Fault> walk(const clsFile& file, int first);
  std::optional<Fault> alwaysCodeSwallowed(const clsFile& file, const Open& open, int n) const;
  std::optional<Fault> closeSection(const clsFile& file, Open& open, const std::string& where, int n);
  std::optional<Fault> lacksEnd(const clsFile& file, int block, int section, const std::string& where, int n) const;
  std::optional<Fault> endsNothing(const clsFile& file, int inner, std::string_view key, std::string_view name,
                                   int n) const;
  // The last line before n that is block's own (the lines of the blocks
  // inside it are theirs; with ownEndOnly, only of those with an End line of
  // their own) for which test holds; 0 for none.
  int findOwnLine(int block, int n, bool ownEndOnly, const std::function<bool(int)>& test) const;
  // The line of block (not of the blocks inside it) before line n that ends
  // in target, and where; 0 when there is none.
  int trailingLine(const clsFile& file, int block, int n, std::string_view target, std::size_t& at) const;
  // The line of block (not of the blocks inside it) before line n that reads
  // as a Begin line of a block named name with a slip in its words: it ends
  // in the name and is no key line; 0 when there is none.
  int damagedBegin(const clsFile& file, int block, int n, std::string_view name) const;
  std::string blockWord(int block) const;
  // The first of lines of block that holds key as a key line of its own
  // (alone: with nothing after it), refused as the line that swallowed it
  // (many: the block is one such line short, else without its own).
  std::optional<Fault> swallowed(const clsFile& file, int block, const std::vector<int>& lines, std::string_view key,
                                 bool alone, bool many) const;
  struct Save;
  std::optional<Fault> missingKeyLine(const clsFile& file, int top, const std::vector<int>& candidates,
                                      Save& save) const;

  std::vector<Block> blocks_;
};

}  // namespace qmx
