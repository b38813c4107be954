// The framing of a project file's text: its sections, the blocks inside them
// and the skipped blocks, each with its Begin and End line. The loader reads
// it before it hands any line to a window, so that a file that misses a line
// of its framing is refused at the line that swallowed it, before a window
// reads the lines that the lost line would have framed.
//
// A file is refused as damaged by a lost line end only where it then misses
// a line, never for the words of a value:
// - a block or section without its own End line (its exact words) before
//   the block or section around it ends, or the file; an End line that ends
//   no open block of its name;
// - a key line that every block of its kind holds as the tool writes it,
//   missing from its block while another line of that block holds that key
//   (and its "=", where the tool writes one); a key the tool writes alone on
//   its line (".Message", ".Variable1") with more words after it. What a
//   block always holds is what its writer writes: the window's own save of
//   the section, read with this same framing.
// Only once a line is missing is the text looked through for the line that
// swallowed it; the refusal names that line, what it holds and the block
// that lacks it, or, where no line holds it, the block and the line it
// lacks.
//
// Two kinds of block have no End line of their own: the data logger's
// allocations ("Begin Login") run to the next allocation or the logger's own
// End line, and the Always code ("Begin Always Code", or the older ".Code"
// line) may run to the end of its section.
#pragma once

#include <functional>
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
    // The last line it holds; its Begin line for a block that the walk
    // left open where it stopped at a fault further on (Last not yet set).
    int LastHeld() const { return Last > Begin ? Last : Begin; }
  };

  // A fault of the framing, as the loader refuses it: Line is the line the
  // refusal names, or where it shows when it names none (AtLine false, What
  // then the whole sentence); one past the last line for the file's end.
  struct Fault {
    int Line = 0;
    bool AtLine = true;
    std::string What;
  };

  // Reads the framing of the lines of file from index first (0-based) to
  // its end. It stops at the first fault, and before a Begin or End line that
  // holds a control character, which the loader refuses at that line itself.
  std::optional<Fault> Walk(const clsFile& file, int first);

  // The sections and blocks read, in the order of their Begin lines.
  const std::vector<Block>& Blocks() const { return blocks_; }

  // What a window's save writes for the section or skipped block at index
  // top as the file holds it (written), and, where that cannot tell, as it
  // would hold it with line split at position at into two lines
  // (unjoined: "" when the window cannot read it so).
  using Unjoined = std::function<std::string(int line, std::size_t at)>;

  // The key lines that the save writes and that the blocks of top miss,
  // where one of the lines candidates (1-based numbers, in file order) holds
  // such a key (and its "=", where the save writes one), or more words after
  // a key that the save writes alone: the first such line. A key the save
  // of the file as it stands does not write is asked of the save of the
  // file with the line split before the key: a line swallowed the key line
  // where that save writes more of it.
  std::optional<Fault> MissingKeyLine(const clsFile& file, int top, const std::vector<int>& candidates,
                                      const std::string& written, const Unjoined& unjoined) const;

  // Whether line may hold another line run on into it: past its key's own
  // dot it holds a "." and a letter, or "Begin", or its key holds more than
  // one word.
  static bool MayHoldKeyLine(std::string_view line);

  // The refusal of a line that holds, at at, another line of the file after
  // its words, key or value.
  static std::string JoinedLine(std::string_view line, std::size_t at);

 private:
  struct Open;
  std::optional<Fault> alwaysCodeSwallowed(const clsFile& file, const Open& open, int n) const;
  std::optional<Fault> closeSection(const clsFile& file, Open& open, const std::string& where, int n);
  std::optional<Fault> lacksEnd(const clsFile& file, int block, int section, const std::string& where, int n) const;
  std::optional<Fault> endsNothing(const clsFile& file, int inner, std::string_view key, std::string_view name,
                                   int n) const;
  // The line of block (not of the blocks inside it) before line n that ends
  // in target, and where; 0 when there is none.
  int trailingLine(const clsFile& file, int block, int n, std::string_view target, std::size_t& at) const;
  std::string blockWord(int block) const;

  std::vector<Block> blocks_;
};

}  // namespace qmx
