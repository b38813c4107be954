#include "compiler/SourceStreams.h"

#include <algorithm>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "compiler/Tokenizer.h"
#include "base/text/CaseMatch.h"
#include "base/text/TextConv.h"
#include "base/text/WordSplit.h"

namespace qmx {

namespace fs = std::filesystem;

namespace {

bool IsDeclarationWord(std::string_view f) {
  return f == "#BIT" || f == "CONST" || f == "#DEFINE" || f == "DIM" || f == "UNSIGNED" || f == "STRING" ||
         f == "PRIVATE";
}

// Whether word, upper-cased, is a declaration word.
bool IsDeclarationWordNoCase(std::string_view word) {
  // No declaration word is longer than eight letters.
  if (word.size() > 8) return false;
  char upper[8];
  for (std::size_t i = 0; i < word.size(); ++i) upper[i] = TextConv::UpperChar(word[i]);
  return IsDeclarationWord(std::string_view(upper, word.size()));
}

// Whether the first word of a code line, upper-cased, is a declaration word.
bool StartsWithDeclaration(std::string_view line) {
  // The first word at blanks and tabs. When it holds no character that
  // stands apart, the split at operators begins with the same word, so how
  // the line would be split does not matter.
  std::string_view first;
  WordSplit::ForEach(line, WordSplit::Mode::Blanks, [&first](std::string_view word) {
    first = word;
    return false;
  });
  if (first.empty()) return false;
  bool apart = false;
  for (char c : first) apart = apart || WordSplit::StandsApart(c);
  if (!apart) return IsDeclarationWordNoCase(first);

  bool found = false;
  WordSplit::ForEach(line, WordSplit::ModeOf(line, true), [&found](std::string_view word) {
    found = IsDeclarationWordNoCase(word);
    return false;
  });
  return found;
}

// Calls line(std::string_view) for each line of text as a clsFile splits it:
// at every CR LF, a final piece only when it is not empty.
template <class F>
void ForEachLine(std::string_view text, F&& line) {
  std::size_t pos = 0;
  while (true) {
    const std::size_t hit = text.find("\r\n", pos);
    if (hit == std::string_view::npos) break;
    line(text.substr(pos, hit - pos));
    pos = hit + 2;
  }
  if (pos < text.size()) line(text.substr(pos));
}

// Splits a file's bytes into lines ended by CR LF or LF.
std::vector<std::string> SplitFileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t lf = bytes.find('\n', pos);
    std::size_t end = lf == std::string::npos ? bytes.size() : lf;
    std::size_t len = end - pos;
    if (len > 0 && bytes[end - 1] == '\r') --len;
    lines.push_back(bytes.substr(pos, len));
    if (lf == std::string::npos) break;
    pos = lf + 1;
  }
  return lines;
}

// The whole file in one read; false when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file.is_open()) return false;
  const std::streamoff size = file.tellg();
  if (size < 0) return false;
  out.resize(static_cast<std::size_t>(size));
  file.seekg(0);
  if (size > 0 && !file.read(out.data(), size)) return false;
  return true;
}

std::string FailureKey(const std::string& line) { return TextConv::UCase(TextConv::Trim(line)); }

// Whether the first token of line is "#INCLUDE", without tokenizing it.
bool IsIncludeLine(std::string_view line) { return FirstTokenIs(line, "#INCLUDE"); }

// Whether "#INCLUDE" stands anywhere in code, in any letter case.
bool MentionsInclude(std::string_view code) {
  constexpr std::string_view kInclude = "#INCLUDE";
  for (std::size_t at = code.find('#'); at != std::string_view::npos; at = code.find('#', at + 1)) {
    const std::string_view here = code.substr(at, kInclude.size());
    if (here.size() < kInclude.size()) return false;
    std::size_t k = 1;
    while (k < kInclude.size() && TextConv::UpperChar(here[k]) == kInclude[k]) ++k;
    if (k == kInclude.size()) return true;
  }
  return false;
}

bool HasIncludeLine(std::string_view code) {
  // A line whose first token is #INCLUDE holds the word itself.
  if (!MentionsInclude(code)) return false;
  bool found = false;
  ForEachLine(code, [&found](std::string_view line) {
    if (!found) found = IsIncludeLine(line);
  });
  return found;
}

// Whether a word of the code line, split as the line with operator spacing
// splits it (a blank dropped between ">", "<" and "=" or ">"), is one of
// the private names: only then may the line get a prefix. Each word is
// looked up, so a line costs its words however many names there are.
bool MayHoldName(std::string_view line, const clsStack& privateNames) {
  if (privateNames.ListCount() == 0) return false;
  bool found = false;
  const int words = WordSplit::ForEach(line, WordSplit::ModeOf(line, true), [&](std::string_view w) {
    found = !privateNames.PlacesOf(TextConv::UCase(w)).empty();
    return !found;
  });
  // A line without words has the one word "".
  return found || (words == 0 && !privateNames.PlacesOf("").empty());
}

// Replaces, name by name in the list's order, every word of line that is a
// private name (its upper case the name) by prefix and the name, once: the
// words that a replacement gives are not looked at again for that name;
// with stopAtComment, no word from the first that begins with "'" on. Only the
// names that a word of the line is are visited, in that order: a name that
// no word is when its turn comes changes nothing, nor does a name whose
// text was visited already with the line as it stands. So a line costs its
// words and the names it holds, however long the list.
void prefixNames(clsLine& line, const clsStack& names, const std::string& prefix, bool stopAtComment) {
  std::set<int> due;  // the indexes of the names to visit
  int done = -1;      // the last visited
  const auto findDue = [&] {
    for (const std::string& w : line.Words()) {
      const std::vector<int>& places = names.PlacesOf(TextConv::UCase(w));
      const auto next = std::upper_bound(places.begin(), places.end(), done);
      if (next != places.end()) due.insert(*next);
    }
  };
  findDue();
  while (!due.empty()) {
    done = *due.begin();
    due.erase(due.begin());
    const std::string name = names.List(done);
    bool changed = false;
    for (int i = 0; i < line.WordCount(); ++i) {
      const std::string w = line.word(i);
      if (stopAtComment && !w.empty() && w[0] == '\'') break;
      if (TextConv::UCase(w) == name) {
        const int words = line.WordCount();
        line.SetWord(i, prefix + name);
        // On past the words the prefixed name became: a name holding an
        // operator ("<") splits off from its prefix again, and is prefixed
        // once, not without end.
        i += std::max(0, line.WordCount() - words);
        changed = true;
      }
    }
    if (changed) findDue();
  }
}

}  // namespace

std::size_t SourceStreams::CodeOf(bool eemem, int32_t streamLine) const {
  const std::vector<uint32_t>& codeAt = eemem ? eememCodeAt_ : declarationCodeAt_;
  const auto n = static_cast<std::size_t>(streamLine);
  return streamLine >= 0 && n < codeAt.size() && codeAt[n] != kNotCopied ? codeAt[n] : kNoCode;
}

bool SourceStreams::RewritesLine(std::string_view line) {
  if (IsIncludeLine(line)) return true;
  if (!StartsWithDeclaration(line)) return false;
  // The first word as Add_Code_To_Streams reads it.
  clsLine read;
  read.privateuse = -1;
  read.SetLine(line);
  return TextConv::UCase(read.word(0)) == "PRIVATE";
}

void SourceStreams::Init_Code_Streams() {
  CodeStream = clsFile();
  DeclarationStream = clsFile();
  EEMEMStream = clsFile();
  declarationCodeAt_.clear();
  eememCodeAt_.clear();
  includeFailures_.clear();
  expansions_.clear();
  pieces_.clear();
  includes_.clear();
}

void SourceStreams::RecordFailure(const std::string& line, const std::string& message) {
  includeFailures_.emplace(FailureKey(line), message);
}

std::string SourceStreams::IncludeFailure(const std::string& line) const {
  auto it = includeFailures_.find(FailureKey(line));
  return it == includeFailures_.end() ? std::string() : it->second;
}

std::string SourceStreams::ResolveInclude(const std::string& name) const {
  std::string path = TextConv::ReplaceAll(name, "\\", "/");
  if (path.empty()) return "";
  return resolveThrough(includeFiles(), path);
}

const SourceStreams::IncludeFileSteps& SourceStreams::includeFiles() const {
  if (IncludeFiles) return *IncludeFiles;
  // The disk's steps; a name differing only in letter case is found by the
  // rule every file layer follows (CaseMatch).
  static const IncludeFileSteps disk{
      [](const std::string& path) {
        std::error_code ec;
        return fs::is_regular_file(path, ec);
      },
      [](const std::string& path) {
        std::error_code ec;
        return fs::is_directory(path, ec);
      },
      [](const std::string& path) {
        std::error_code ec;
        const fs::path p(path);
        if (fs::exists(p, ec)) return path;
        const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
        CaseMatch match(p.filename().string());
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
          match.Offer(it->path().filename().string());
        return match.Found().empty() ? path : (p.parent_path() / match.Found()).string();
      },
      ReadWholeFile};
  return disk;
}

std::string SourceStreams::resolveThrough(const IncludeFileSteps& files, const std::string& path) const {
  std::string start;
  if (path[0] == '/') start = "/";
  else if (IncludeFolder.empty()) start = "./";
  else start = TextConv::ReplaceAll(IncludeFolder, "\\", "/");
  if (start.back() != '/') start += '/';
  const std::string exact = start + (path[0] == '/' ? path.substr(1) : path);
  if (files.FileExists(exact)) return exact;

  // Folder by folder, taking a name that differs only in letter case where
  // the exact one is missing.
  std::string current = start;
  std::stringstream parts(path);
  std::string part;
  std::vector<std::string> components;
  while (std::getline(parts, part, '/'))
    if (!part.empty() && part != ".") components.push_back(part);
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (i > 0) current += '/';
    current += components[i];
    if (components[i] == "..") continue;
    current = files.ResolveCase(current);
    const bool last = i + 1 == components.size();
    if (!last && !files.FolderExists(current)) return "";
  }
  return files.FileExists(current) ? current : std::string();
}

clsFile SourceStreams::Expand_Includes(const std::string& code) { return expand(code, nullptr); }

clsFile SourceStreams::expand(const std::string& code, std::vector<ExpandedLine>* lines) {
  clsFile in;
  in.SetFile(code);
  clsFile out;
  std::string bytes;
  // The lines of code and the empty line that reading past its end yields.
  for (int i = 0; i <= in.linecount(); ++i) {
    const std::string_view line = in.LineText(i);
    // Each line of out comes from line i: itself, or a line of its file.
    const auto own = [&] {
      if (lines) lines->push_back(ExpandedLine{i, -1, -1});
    };
    if (!IsIncludeLine(line)) {
      own();
      out.AddLineText(line);
      continue;
    }
    const std::size_t open = line.find('"');
    const std::size_t close = open == std::string::npos ? std::string::npos : line.find('"', open + 1);
    if (close == std::string::npos) {
      RecordFailure(std::string(line), "#INCLUDE file name without closing quote: " + TextConv::Trim(line));
      own();
      out.AddLineText(line);
      continue;
    }
    const std::string name(line.substr(open + 1, close - open - 1));
    const std::string path = ResolveInclude(name);
    const bool read = !path.empty() && includeFiles().ReadWhole(path, bytes);
    if (!read) {
      RecordFailure(std::string(line), "Cannot read #INCLUDE file \"" + name + "\"");
      own();
      out.AddLineText(line);
      continue;
    }
    const int include = static_cast<int>(includes_.size());
    if (lines) includes_.push_back(Include{name, std::string(line)});
    int fileLine = 0;
    for (const std::string& included : SplitFileLines(bytes)) {
      if (lines) lines->push_back(ExpandedLine{i, fileLine++, include});
      // Included lines are copied as they are: one level only. An #INCLUDE
      // among them is not expanded, and the compiler stops at it.
      if (IsIncludeLine(included))
        RecordFailure(included, "#INCLUDE inside the included file \"" + name + "\" is not allowed");
      out.AddLine(included);
    }
  }
  return out;
}

const SourceStreams::Expansion* SourceStreams::expansionOf(const std::string& code) {
  // Code without an #INCLUDE line expands to itself; other code is
  // expanded once per make.
  if (!HasIncludeLine(code)) return nullptr;
  auto it = expansions_.find(code);
  if (it == expansions_.end()) {
    Expansion e;
    e.Text = expand(code, &e.Lines).File();
    it = expansions_.emplace(code, std::move(e)).first;
  }
  return &it->second;
}

std::string_view SourceStreams::expandedText(const std::string& code) {
  const Expansion* e = expansionOf(code);
  return e ? std::string_view(e->Text) : std::string_view(code);
}

std::optional<SourceStreams::LineOrigin> SourceStreams::OriginAt(std::size_t at) const {
  // The last piece that starts at or before at, and its last line that does.
  const auto piece = std::upper_bound(pieces_.begin(), pieces_.end(), at, [](std::size_t a, const Piece& p) {
    return a < p.Starts.front();
  });
  if (piece == pieces_.begin()) return std::nullopt;
  const Piece& p = *std::prev(piece);
  const auto start = std::upper_bound(p.Starts.begin(), p.Starts.end(), at);
  const std::size_t n = static_cast<std::size_t>(start - p.Starts.begin()) - 1;
  // A position past the piece's last line lies in what a window wrote next.
  const std::size_t end = CodeStream.File().find('\n', p.Starts.back());
  if (n + 1 == p.Starts.size() && end != std::string::npos && at > end) return std::nullopt;
  LineOrigin origin;
  origin.StreamLine = static_cast<int>(n) + 1;
  if (n >= p.Lines.size()) {
    // The empty line that reading past the expansion's end gives.
    origin.CodeLine = (p.Lines.empty() ? 0 : p.Lines.back().CodeLine) + 2;
    return origin;
  }
  const ExpandedLine& line = p.Lines[n];
  origin.CodeLine = line.CodeLine + 1;
  if (line.Include >= 0 && static_cast<std::size_t>(line.Include) < includes_.size()) {
    origin.File = includes_[static_cast<std::size_t>(line.Include)].File;
    origin.FileLine = line.FileLine + 1;
    origin.IncludeLine = includes_[static_cast<std::size_t>(line.Include)].Line;
  }
  return origin;
}

template <class F>
void SourceStreams::forEachExpandedLine(const std::string& code, F&& line) {
  const std::string_view text = expandedText(code);
  ForEachLine(text, line);
  // The expansion of code without an #INCLUDE line ends with one empty line.
  if (text.data() == code.data()) line(std::string_view());
  // Reading the expansion line by line ends with one more, empty line.
  line(std::string_view());
}

void SourceStreams::Collect_Private_Names(const std::string& code, clsStack& privateNames) {
  // Only a line holding the word can declare a name; most code holds none.
  if (!WordSplit::ContainsNoCase(expandedText(code), "PRIVATE")) return;
  forEachExpandedLine(code, [&privateNames](std::string_view text) {
    if (!WordSplit::ContainsNoCase(text, "PRIVATE")) return;
    std::string_view words[4];
    int n = 0;
    WordSplit::ForEach(text, WordSplit::Mode::Blanks, [&](std::string_view w) {
      words[n++] = w;
      return n < 4;
    });
    if (TextConv::EqualsNoCase(words[0], "PRIVATE") && TextConv::EqualsNoCase(words[2], "AS") &&
        !TextConv::EqualsNoCase(words[3], "EEMEM"))
      privateNames.AddItem(TextConv::UCase(words[1]));
  });
}

void SourceStreams::Add_Code_To_Streams(const std::string& code, int16_t entryCode, clsStack& privateNames,
                                        const std::string& prefix) {
  const std::string_view indent = entryCode == -1 ? "        " : "    ";
  std::string out;
  // Code with #INCLUDE lines: where each of its lines starts in the stream,
  // so that an error in one is traced to the code or file it came from.
  Piece* piece = nullptr;
  if (const Expansion* e = expansionOf(code)) {
    pieces_.push_back(Piece{{}, e->Lines});
    piece = &pieces_.back();
  }
  forEachExpandedLine(code, [&](std::string_view text) {
    if (piece) piece->Starts.push_back(CodeStream.File().size());
    const bool declaration = StartsWithDeclaration(text);
    if (!declaration && !MayHoldName(text, privateNames)) {
      // Nothing to sort out or prefix: the line goes on as it was written.
      out.assign(indent);
      out += text;
      CodeStream.AddLineText(out);
      return;
    }

    clsLine line;
    line.privateuse = -1;
    line.SetLine(text);
    const std::string first = TextConv::UCase(line.word(0));
    if (declaration) {
      if (first == "PRIVATE") {
        line.SetWord(0, "DIM");
        line.SetWord(1, prefix + line.word(1));
      }
      // The code line goes to the code stream next, where it now ends.
      const std::size_t size = CodeStream.File().size();
      const uint32_t codeAt = size < kNotCopied ? static_cast<uint32_t>(size) : kNotCopied;
      auto copied = [codeAt](std::vector<uint32_t>& codeAtOf, const clsFile& stream) {
        codeAtOf.resize(static_cast<std::size_t>(stream.linecount()), kNotCopied);
        codeAtOf.push_back(codeAt);
      };
      if (first == "DIM" && TextConv::UCase(line.word(3)) == "EEMEM") {
        copied(eememCodeAt_, EEMEMStream);
        EEMEMStream.AddLine(line.Line());
      } else {
        copied(declarationCodeAt_, DeclarationStream);
        DeclarationStream.AddLine(line.Line());
      }
    }

    prefixNames(line, privateNames, prefix, true);
    out.assign(indent);
    out += line.Line();
    CodeStream.AddLineText(out);
  });
}
std::string SourceStreams::Prefix_Private_Names(const std::string& text, const clsStack& privateNames,
                                                const std::string& prefix) {
  clsLine line;
  line.SetLine(text);
  prefixNames(line, privateNames, prefix, false);
  return line.Line();
}

}  // namespace qmx
