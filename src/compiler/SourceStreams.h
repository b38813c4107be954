// The three source streams of a make: the code stream (every line of logic
// code, framed by block lines and "'?BUBBLE " markers), the declaration
// stream and the EEMEM stream, which the allocator turns into memory words.
// The Always window and the logic windows fill them through these routines
// during their CompileData: #INCLUDE lines are expanded (one level), the
// declaration lines sorted out, PRIVATE names given their window's prefix,
// and the code indented.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text/clsFile.h"
#include "base/text/clsStack.h"

namespace qmx {

class SourceStreams {
 public:
  clsFile CodeStream;
  clsFile DeclarationStream;
  clsFile EEMEMStream;

  // Where the line of logic code that put a line into the declaration or
  // EEMEM stream starts in the code stream (the stream line's "code
  // copy"); kNoCode for a line a window wrote into the stream itself.
  static constexpr std::size_t kNoCode = static_cast<std::size_t>(-1);
  std::size_t CodeOf(bool eemem, int32_t streamLine) const;

  // Where a line that Add_Code_To_Streams put into the code stream comes
  // from, when the code it read had #INCLUDE lines (and so more or fewer
  // lines in the stream than the window holds).
  struct LineOrigin {
    int StreamLine = 0;  // 1-based, in the code's lines as the stream holds them
    int CodeLine = 0;    // 1-based, in the code as the window holds it: for a
                         // line of an included file, the #INCLUDE line's
    std::string File;         // the included file's name as the #INCLUDE line gives it; "" for the code's own lines
    int FileLine = 0;         // 1-based line of the included file
    std::string IncludeLine;  // the #INCLUDE line as the code holds it
  };
  // The origin of the code stream's line that holds position at (0-based in
  // the code stream); nothing for a line of code without #INCLUDE lines, or
  // one that a window wrote into the stream itself.
  std::optional<LineOrigin> OriginAt(std::size_t at) const;

  // The folder that relative #INCLUDE names resolve against: the project's
  // folder. Empty means the current directory.
  std::string IncludeFolder;

  // The file steps by which include files are looked for and read, when a
  // make gives its own (its file layer, which may keep every file in
  // memory); without them the disk's. Paths are in the file system's form.
  struct IncludeFileSteps {
    std::function<bool(const std::string& path)> FileExists;    // a file that can be read
    std::function<bool(const std::string& path)> FolderExists;
    // The same path, or the one of its folder whose last name differs only
    // in letter case where the exact one is missing, chosen by CaseMatch's
    // rule where several do.
    std::function<std::string(const std::string& path)> ResolveCase;
    std::function<bool(const std::string& path, std::string& out)> ReadWhole;
  };
  std::optional<IncludeFileSteps> IncludeFiles;

  // Replaces the three streams by empty ones (and forgets earlier include
  // failures and code copies); nothing else is reset.
  void Init_Code_Streams();

  // Appends to privateNames (upper case, in order, repeats kept) the name of
  // every "PRIVATE name AS type" line of code whose type is not EEMEM,
  // includes expanded.
  void Collect_Private_Names(const std::string& code, clsStack& privateNames);

  // Sorts code's declaration lines into the declaration or EEMEM stream
  // (noting each as a code copy) and appends every line, private names
  // prefixed, to the code stream behind 8 blanks (entryCode -1) or 4
  // blanks, followed by two lines that hold only the indentation.
  void Add_Code_To_Streams(const std::string& code, int16_t entryCode, clsStack& privateNames,
                           const std::string& prefix);

  // text with every word (split at blanks) that is a private name replaced
  // by prefix and the name; text unchanged when nothing was replaced.
  static std::string Prefix_Private_Names(const std::string& text, const clsStack& privateNames,
                                          const std::string& prefix);

  // Whether the streams take line for something else than the code it
  // reads as: an #INCLUDE line, replaced by a file's lines, or a PRIVATE
  // declaration, made a DIM of a prefixed name.
  static bool RewritesLine(std::string_view line);

  // code with each #INCLUDE line replaced by the lines of the named file.
  // An #INCLUDE line that cannot be expanded (no closing quote, a file that
  // cannot be read, or an #INCLUDE inside an included file) stays as it is;
  // the statement compiler then stops at it with IncludeFailure's text.
  clsFile Expand_Includes(const std::string& code);

  // Why the #INCLUDE line could not be expanded ("" when it was not seen).
  std::string IncludeFailure(const std::string& line) const;

  // The path a file name of an #INCLUDE line resolves to: "\" and "/" both
  // separate folders, relative names start at IncludeFolder, and where the
  // exact name is missing a name differing only in letter case is taken.
  // "" when no such file exists.
  std::string ResolveInclude(const std::string& name) const;

 private:
  // Where each line of an expansion comes from: the code's line (0-based),
  // and for a line of a file the file's line (0-based) and the #INCLUDE.
  struct ExpandedLine {
    int CodeLine = 0;
    int FileLine = -1;  // -1: a line of the code itself
    int Include = -1;   // the #INCLUDE, in includes_
  };
  struct Include {
    std::string File;  // as the #INCLUDE line names it
    std::string Line;  // the #INCLUDE line
  };
  // The expansion of a piece of code holding #INCLUDE lines.
  struct Expansion {
    std::string Text;
    std::vector<ExpandedLine> Lines;
  };
  // A piece of the code stream read from code with #INCLUDE lines: where
  // each of its lines starts in the stream and where it comes from.
  struct Piece {
    std::vector<std::size_t> Starts;
    std::vector<ExpandedLine> Lines;
  };

  void RecordFailure(const std::string& line, const std::string& message);
  // Expand_Includes, noting each result line's origin in lines when given.
  clsFile expand(const std::string& code, std::vector<ExpandedLine>* lines);
  // ResolveInclude through files; path has "/" between its folders.
  std::string resolveThrough(const IncludeFileSteps& files, const std::string& path) const;
  // The steps given in IncludeFiles, else the disk's.
  const IncludeFileSteps& includeFiles() const;
  // The expansion of code (made once a make); nullptr for code without an
  // #INCLUDE line.
  const Expansion* expansionOf(const std::string& code);
  // code with its #INCLUDE lines expanded: code itself when it has none.
  std::string_view expandedText(const std::string& code);
  // Calls line(std::string_view) for each line that reading the expansion
  // of code line by line gives, the two empty lines at its end included.
  template <class F>
  void forEachExpandedLine(const std::string& code, F&& line);

  // The code copies of the declaration and EEMEM streams' lines, by the
  // stream line's number: kNotCopied where a window wrote the line itself
  // (or beyond what 32 bits hold: a stream no make writes).
  static constexpr uint32_t kNotCopied = 0xFFFFFFFFu;
  std::vector<uint32_t> declarationCodeAt_;
  std::vector<uint32_t> eememCodeAt_;
  std::unordered_map<std::string, std::string> includeFailures_;
  // The expansions of the code blocks holding #INCLUDE lines in this make,
  // by their code: each block is expanded once.
  std::unordered_map<std::string, Expansion> expansions_;
  // The code stream's pieces read from code with #INCLUDE lines, in stream
  // order, and the #INCLUDE lines their files came from.
  std::vector<Piece> pieces_;
  std::vector<Include> includes_;
};

}  // namespace qmx
