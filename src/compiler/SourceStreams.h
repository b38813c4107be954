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
  void RecordFailure(const std::string& line, const std::string& message);
  // ResolveInclude through files; path has "/" between its folders.
  std::string resolveThrough(const IncludeFileSteps& files, const std::string& path) const;
  // The steps given in IncludeFiles, else the disk's.
  const IncludeFileSteps& includeFiles() const;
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
  std::unordered_map<std::string, std::string> expansions_;
};

}  // namespace qmx
