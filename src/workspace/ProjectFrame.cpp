#include "workspace/ProjectFrame.h"

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>
#include <utility>

#include "base/text/FileLine.h"
#include "base/text/SectionValue.h"
#include "base/text/clsFile.h"

namespace qmx {

namespace {

constexpr std::size_t npos = std::string_view::npos;

// The refusal of a line that holds, at at, another line of the file after
// its part (its words, key or value) that begins at from.
std::string joinedPart(std::string_view line, std::size_t from, std::size_t at, const char* part) {
  return "the line \"" + std::string(FileLine::Trim(line)) + "\" holds \"" + std::string(FileLine::Trim(line.substr(at))) +
         "\" after its " + part + " \"" + std::string(FileLine::Trim(line.substr(from, at - from))) +
         "\", which reads as a line of the file of its own: the line has lost its own line end and runs on into the "
         "next";
}

// What a Begin or End line holds beyond its words, where its own line end
// was lost: a key, a Begin or End line, or an "="; "" when it holds its
// words alone.
std::string joinedFraming(std::string_view line) {
  const std::string_view t = FileLine::Trim(line);
  const std::size_t words = t.find_first_of(" \t");
  if (words == npos) return "";
  if (const std::size_t at = FileLine::FindLineStart(t, words, t.size()); at != npos)
    return joinedPart(t, 0, at, "words");
  if (t.find('=') != npos)
    return "the line \"" + std::string(t) +
           "\" holds \"=\" after its words, which no \"Begin\" or \"End\" line holds: the line has lost its own line "
           "end and runs on into the next";
  return "";
}

// The key of a key line as its reader reads it: its text before the first
// "=", trimmed (the whole line when it has none).
std::string_view keyOf(std::string_view line) { return FileLine::Trim(line.substr(0, line.find('='))); }

// The key lines a block holds (not those of the blocks inside it): how many
// of each key, and whether the key stands alone on its line (no "=").
struct KeyCount {
  int Count = 0;
  bool Alone = false;
};
// Keyed by views into the text read, which outlives the counts.
using KeyCounts = std::map<std::string_view, KeyCount>;

}  // namespace

struct ProjectFrame::Open {
  int Section = -1;        // the open section, -1 when none is
  std::vector<int> Blocks;  // the blocks open inside it, innermost last
  bool AlwaysCode = false;  // the Always code runs without an End line
  int AlwaysBegin = 0;      // from this line
  int Skipped = -1;         // the skipped block being passed over
  int SkipDepth = 0;
};

std::string ProjectFrame::JoinedLine(std::string_view line, std::size_t at) {
  // A text that keeps a lone CR or LF of its own lost its line end there.
  std::size_t end = at;
  while (end > 0 && FileLine::IsBlank(line[end - 1])) --end;
  if (end > 0 && (line[end - 1] == '\r' || line[end - 1] == '\n'))
    return SectionValue::SwallowedLine(line, end - 1).what();
  const std::size_t lead = FileLine::Indent(line);
  const bool key = lead < line.size() && line[lead] == '.';
  const std::size_t eq = line.find('=');
  if (key && eq != npos && eq < at) return joinedPart(line, eq + 1, at, "value");
  return joinedPart(line, lead, at, key ? "key" : "words");
}

bool ProjectFrame::MayHoldKeyLine(std::string_view line) {
  const std::size_t lead = FileLine::Indent(line);
  std::size_t at = lead;
  while (at < line.size() && !FileLine::IsBlank(line[at]) && line[at] != '=') ++at;
  // A key of more than one word.
  std::size_t next = at;
  while (next < line.size() && FileLine::IsBlank(line[next])) ++next;
  if (next < line.size() && line[next] != '=') return true;
  // A "." and a letter past the key's own dot (a file without indentation
  // runs a key on into the one before it with no blank between them).
  for (std::size_t dot = line.find('.', lead + 1); dot != npos && dot + 1 < line.size(); dot = line.find('.', dot + 1)) {
    if (FileLine::IsLetter(line[dot + 1])) return true;
  }
  // The Begin line of a block that has no End line of its own (an
  // allocation), which no End line shows missing.
  return line.find("Begin", at) != npos;
}

bool ProjectFrame::MayHoldMissingLine(std::string_view line, bool asText) {
  return !asText || keyOf(line) != ".Line";
}

std::string ProjectFrame::blockWord(int block) const {
  return blocks_[block].Parent < 0 && !blocks_[block].Skipped ? "section" : "block";
}

std::optional<ProjectFrame::Fault> ProjectFrame::Walk(const clsFile& file, int first) {
  std::optional<Fault> fault = walk(file, first);
  // A block's Begin line comes after its parent's, so the blocks inside a
  // block follow it in the list, up to the last of them; also where the walk
  // stopped at a fault and left blocks open.
  for (std::size_t j = 0; j < blocks_.size(); ++j) blocks_[j].After = static_cast<int>(j) + 1;
  for (std::size_t j = blocks_.size(); j-- > 0;)
    if (const int parent = blocks_[j].Parent; parent >= 0)
      blocks_[parent].After = std::max(blocks_[parent].After, blocks_[j].After);
  return fault;
}

std::optional<ProjectFrame::Fault> ProjectFrame::walk(const clsFile& file, int first) {
  blocks_.clear();
  Open open;
  std::string scratch;
  const int count = file.linecount();
  for (int i = first; i < count; ++i) {
    const int n = i + 1;
    const std::string_view raw = file.LineText(i);
    const std::size_t lead = FileLine::Indent(raw);
    if (lead == raw.size()) continue;
    const char c = raw[lead];
    if (c != 'B' && c != 'E') {
      // The older ".Code" line opens the Always code as its Begin line does.
      if (c == '.' && open.Section >= 0 && open.Blocks.empty() && blocks_[open.Section].Kind->Kind == ModuleKind::Always &&
          FileLine::FirstWord(raw) == ".Code") {
        open.AlwaysCode = true;
        open.AlwaysBegin = n;
      }
      continue;
    }
    const std::string_view w0 = FileLine::FirstWord(raw);
    if (w0 != "Begin" && w0 != "End") continue;
    // A control character is refused at its own line by the loader.
    if (FileLine::FindDamage(raw) != npos) return std::nullopt;
    if (std::string joined = joinedFraming(raw); !joined.empty()) return Fault{n, true, joined};
    const std::string_view key = FileLine::Key(raw, scratch);
    const std::string name(key.size() > w0.size() ? key.substr(w0.size() + 1) : std::string_view());
    const bool begin = w0 == "Begin";

    const ModuleKindInfo* kind = begin ? KindOfSectionLine(std::string(key)) : nullptr;
    const bool skipped = begin && (name == "BubbleLogic" || name == "Signature");
    if (kind != nullptr || skipped) {
      if (auto f = closeSection(file, open, "at line " + std::to_string(n) + ", where \"" + std::string(key) + "\" begins,", n))
        return f;
      Block b;
      b.Name = name;
      b.Line = std::string(key);
      b.Begin = n;
      b.Kind = kind;
      b.Skipped = skipped;
      blocks_.push_back(std::move(b));
      (skipped ? open.Skipped : open.Section) = static_cast<int>(blocks_.size()) - 1;
      open.SkipDepth = 0;
      continue;
    }
    if (open.Skipped >= 0) {
      Block& s = blocks_[open.Skipped];
      if (begin) {
        ++open.SkipDepth;
      } else if (open.SkipDepth == 0 && name == s.Name) {
        s.End = s.Last = n;
        open.Skipped = -1;
      } else if (open.SkipDepth > 0) {
        --open.SkipDepth;
      }
      continue;
    }
    if (open.Section < 0) continue;  // outside every section: kept as read

    Block& section = blocks_[open.Section];
    const ModuleKind sectionKind = section.Kind->Kind;
    const int inner = open.Blocks.empty() ? open.Section : open.Blocks.back();
    if (begin) {
      if (sectionKind == ModuleKind::Always && name == "Always Code" && open.Blocks.empty()) {
        open.AlwaysCode = true;
        open.AlwaysBegin = n;
        continue;
      }
      const bool allocation = sectionKind == ModuleKind::QMX70 && name == "Login";
      if (allocation && !open.Blocks.empty() && !blocks_[open.Blocks.back()].OwnEnd) {
        blocks_[open.Blocks.back()].Last = n - 1;
        open.Blocks.pop_back();
      }
      Block b;
      b.Name = name;
      b.Line = std::string(key);
      b.Begin = n;
      b.Parent = open.Blocks.empty() ? open.Section : open.Blocks.back();
      b.OwnEnd = !allocation;
      blocks_.push_back(std::move(b));
      open.Blocks.push_back(static_cast<int>(blocks_.size()) - 1);
      continue;
    }
    // An End line: the section's own, the Always code's, or a block's.
    if (name == section.Kind->Section || (*section.Kind->OldSection && name == section.Kind->OldSection)) {
      while (!open.Blocks.empty() && !blocks_[open.Blocks.back()].OwnEnd) {
        blocks_[open.Blocks.back()].Last = n - 1;
        open.Blocks.pop_back();
      }
      if (!open.Blocks.empty())
        return lacksEnd(file, open.Blocks.back(), open.Section,
                        "at line " + std::to_string(n) + ", its \"" + std::string(key) + "\" line,", n);
      if (auto f = alwaysCodeSwallowed(file, open, n)) return f;
      blocks_[open.Section].End = blocks_[open.Section].Last = n;
      open.Section = -1;
      open.AlwaysCode = false;
      continue;
    }
    if (sectionKind == ModuleKind::Always && name == "Always Code" && open.Blocks.empty()) {
      open.AlwaysCode = false;
      continue;
    }
    // The innermost block that needs an End line must be the one it ends;
    // the allocations around it give way.
    int k = static_cast<int>(open.Blocks.size()) - 1;
    while (k >= 0 && !blocks_[open.Blocks[k]].OwnEnd && blocks_[open.Blocks[k]].Name != name) --k;
    if (k >= 0 && blocks_[open.Blocks[k]].Name == name) {
      for (int j = static_cast<int>(open.Blocks.size()) - 1; j > k; --j) blocks_[open.Blocks[j]].Last = n - 1;
      blocks_[open.Blocks[k]].End = blocks_[open.Blocks[k]].Last = n;
      open.Blocks.resize(k);
      continue;
    }
    bool openFurtherOut = false;
    for (int j = 0; j < k; ++j) openFurtherOut = openFurtherOut || blocks_[open.Blocks[j]].Name == name;
    if (openFurtherOut)
      return lacksEnd(file, open.Blocks[k], open.Section,
                      "at line " + std::to_string(n) + ", its \"" + std::string(key) + "\" line,", n);
    return endsNothing(file, inner, key, name, n);
  }
  return closeSection(file, open, "at line " + std::to_string(count) + ", the end of the file,", count + 1);
}

std::optional<ProjectFrame::Fault> ProjectFrame::closeSection(const clsFile& file, Open& open, const std::string& where,
                                                             int n) {
  // The signature block, which the tool itself writes whole, must reach its
  // "End Signature" line; the older skipped block may run to the next
  // section.
  if (open.Skipped >= 0) {
    Block& s = blocks_[open.Skipped];
    s.Last = n - 1;
    open.Skipped = -1;
    if (s.Name == "Signature") return lacksEnd(file, static_cast<int>(&s - blocks_.data()), -1, where, n);
  }
  if (open.Section < 0) return std::nullopt;
  while (!open.Blocks.empty() && !blocks_[open.Blocks.back()].OwnEnd) {
    blocks_[open.Blocks.back()].Last = n - 1;
    open.Blocks.pop_back();
  }
  if (!open.Blocks.empty()) return lacksEnd(file, open.Blocks.back(), open.Section, where, n);
  blocks_[open.Section].Last = n - 1;
  // A section may stop in its Always code, which has no End line: what was
  // read stands, as it does at the code's usual end.
  if (open.AlwaysCode) {
    if (auto f = alwaysCodeSwallowed(file, open, n)) return f;
    open.Section = -1;
    return std::nullopt;
  }
  return lacksEnd(file, open.Section, open.Section, where, n);
}

std::optional<ProjectFrame::Fault> ProjectFrame::alwaysCodeSwallowed(const clsFile& file, const Open& open,
                                                                    int n) const {
  // The Always code may stand without its End line, as the tool once wrote
  // it; but a line of it that ends in that End line has swallowed it.
  if (!open.AlwaysCode) return std::nullopt;
  const std::string end = "End Always Code";
  for (int k = n - 1; k > open.AlwaysBegin; --k) {
    const std::string_view raw = file.LineText(k - 1);
    if (const std::size_t at = FileLine::FindTrailingLine(raw, end); at != npos)
      return Fault{k, true,
                   JoinedLine(raw, at) + ", which leaves the block \"" +
                       std::string(FileLine::Trim(file.LineText(open.AlwaysBegin - 1))) + "\" that begins at line " +
                       std::to_string(open.AlwaysBegin) + " without its own \"" + end + "\" line",
                   open.AlwaysBegin};
  }
  return std::nullopt;
}

int ProjectFrame::findOwnLine(int block, int n, bool ownEndOnly, const std::function<bool(int)>& test) const {
  // The lines of the blocks inside it are theirs.
  std::vector<std::pair<int, int>> inner;
  for (std::size_t j = static_cast<std::size_t>(block) + 1; j < blocks_.size() && blocks_[j].Begin < n; ++j)
    if (blocks_[j].Parent == block && (!ownEndOnly || blocks_[j].OwnEnd))
      inner.emplace_back(blocks_[j].Begin, blocks_[j].LastHeld());
  for (int k = n - 1; k > blocks_[block].Begin; --k) {
    while (!inner.empty() && inner.back().first > k) inner.pop_back();
    if (!inner.empty() && k <= inner.back().second) {
      k = inner.back().first;
      inner.pop_back();
      continue;
    }
    if (test(k)) return k;
  }
  return 0;
}

int ProjectFrame::trailingLine(const clsFile& file, int block, int n, std::string_view target, std::size_t& at) const {
  // A block without an End line of its own (an allocation) ends where the
  // block around it ends: its last line may have swallowed that End.
  return findOwnLine(block, n, true, [&](int k) {
    at = FileLine::FindTrailingLine(file.LineText(k - 1), target);
    return at != npos;
  });
}

std::optional<ProjectFrame::Fault> ProjectFrame::lacksEnd(const clsFile& file, int block, int section,
                                                         const std::string& where, int n) const {
  const Block& b = blocks_[block];
  const std::string end = "End " + (b.Kind ? std::string(b.Kind->Section) : b.Name);
  std::size_t at = 0;
  if (const int s = trailingLine(file, block, n, end, at); s > 0)
    return Fault{s, true,
                 JoinedLine(file.LineText(s - 1), at) + ", which leaves the " + blockWord(block) + " \"" + b.Line +
                     "\" that begins at line " + std::to_string(b.Begin) + " without its own \"" + end + "\" line",
                 b.Begin};
  if (section < 0 || block == section)
    return Fault{n, false,
                 "The " + blockWord(block) + " \"" + b.Line + "\" that begins at line " + std::to_string(b.Begin) +
                     " stops " + where + " without its \"" + end + "\" line.",
                 b.Begin};
  const Block& s = blocks_[section];
  return Fault{n, false,
               "The section \"" + s.Line + "\" that begins at line " + std::to_string(s.Begin) + " stops " + where +
                   " inside the block \"" + b.Line + "\" that begins at line " + std::to_string(b.Begin) + ".",
               b.Begin};
}

std::optional<ProjectFrame::Fault> ProjectFrame::endsNothing(const clsFile& file, int inner, std::string_view key,
                                                            std::string_view name, int n) const {
  const Block& b = blocks_[inner];
  const std::string begin = "Begin " + std::string(name);
  std::size_t at = 0;
  if (const int s = trailingLine(file, inner, n, begin, at); s > 0)
    return Fault{s, true,
                 JoinedLine(file.LineText(s - 1), at) + ", which leaves the line \"" + std::string(key) + "\" at line " +
                     std::to_string(n) + " without its own \"" + begin + "\" line"};
  // A Begin line with a slip in its words ("BeginDigital Input", "Bein
  // Screen") opens no block: the line of the block before n that ends in
  // the block's name and is no key line.
  if (const int d = damagedBegin(file, inner, n, name); d > 0)
    return Fault{d, true,
                 "the line \"" + std::string(FileLine::Trim(file.LineText(d - 1))) +
                     "\" reads as no line of the file, so the line \"" + std::string(key) + "\" at line " +
                     std::to_string(n) + " ends no block that is open"};
  const std::string open = b.Parent < 0 && !b.Skipped
                               ? "no block is open inside the section \"" + b.Line + "\" that begins at line " +
                                     std::to_string(b.Begin)
                               : "the block open there is \"" + b.Line + "\", which begins at line " +
                                     std::to_string(b.Begin);
  return Fault{n, true, "the line \"" + std::string(key) + "\" ends no block that is open: " + open};
}

int ProjectFrame::damagedBegin(const clsFile& file, int block, int n, std::string_view name) const {
  // Every block inside it keeps its own lines: the block that the slip left
  // unopened may hold blocks of its own.
  return findOwnLine(block, n, false, [&](int k) {
    const std::string_view t = FileLine::Trim(file.LineText(k - 1));
    return t.size() > name.size() && t.front() != '.' && t.find('=') == npos && t.ends_with(name) &&
           FileLine::FirstWord(t) != "End";
  });
}

// ---- the key lines a writer writes ------------------------------------------------

namespace {

// The paths of blocks below a section or skipped block ("Bubble/Description";
// "" for a section itself, "/Signature" for a skipped block) as numbers: two
// blocks have the same number where their paths are the same text, but no
// path is written out, so that a block costs its own name however deep it
// stands. A path is the chain of its parts between "/" (a name that holds a
// "/" gives several), each part a node under the one before it.
class PathIds {
 public:
  // The path "" (a section itself).
  int Empty() { return part(kRoot, ""); }
  // The path of the block or section at index from (whose path is ""; for a
  // skipped block "/" and its name) and of every block after it up to index
  // to, by their index less from.
  std::vector<int> Of(const std::vector<ProjectFrame::Block>& blocks, int from, int to) {
    const int empty = Empty();
    std::vector<int> paths;
    paths.reserve(static_cast<std::size_t>(std::max(0, to - from)));
    for (int j = from; j < to; ++j) {
      const ProjectFrame::Block& b = blocks[j];
      if (j == from || b.Parent < from) paths.push_back(b.Skipped ? parts(empty, b.Name) : empty);
      else if (paths[b.Parent - from] == empty) paths.push_back(parts(kRoot, b.Name));
      else paths.push_back(parts(paths[b.Parent - from], b.Name));
    }
    return paths;
  }

 private:
  static constexpr int kRoot = 0;  // the chain of no part, which is no path
  // The node of text's parts between "/" after the node at.
  int parts(int at, std::string_view text) {
    for (std::size_t from = 0;;) {
      const std::size_t slash = text.find('/', from);
      at = part(at, text.substr(from, slash == npos ? npos : slash - from));
      if (slash == npos) return at;
      from = slash + 1;
    }
  }
  int part(int at, std::string_view text) {
    std::string key = std::to_string(at) + "/";
    key += text;
    return nodes_.emplace(std::move(key), static_cast<int>(nodes_.size()) + 1).first->second;
  }
  std::unordered_map<std::string, int> nodes_;  // by the node before and the part
};

// Calls each(k) for the 1-based number k of every line of block b up to
// line last, past its Begin line and the lines of the blocks inside it,
// until each returns false.
template <typename Each>
void forOwnLines(const std::vector<ProjectFrame::Block>& blocks, int b, int last, Each each) {
  const ProjectFrame::Block& block = blocks[b];
  std::size_t child = static_cast<std::size_t>(b) + 1;  // the next block inside it, in the order of their lines
  for (int k = block.Begin + 1; k <= last; ++k) {
    while (child < blocks.size() && blocks[child].Parent != b && blocks[child].Begin <= last) ++child;
    if (child < blocks.size() && blocks[child].Parent == b && blocks[child].Begin == k) {
      k = blocks[child].LastHeld();
      // Past the blocks inside it at once: a block's lines cost their own
      // number, however deep the blocks inside it go.
      child = static_cast<std::size_t>(blocks[child].After);
      continue;
    }
    if (!each(k)) return;
  }
}

// The last line a block holds before its End line.
int lastOwnLine(const ProjectFrame::Block& block) { return block.End > 0 ? block.End - 1 : block.Last; }

// The first key line of a key line ("key=value"), which tells a block from
// others of its kind.
std::string identityOf(std::string_view raw) { return std::string(keyOf(raw)) + "=" + std::string(FileLine::Value(raw)); }

// The key lines of block b of file and the first of them (identityOf).
KeyCounts keysOf(const clsFile& file, const std::vector<ProjectFrame::Block>& blocks, int b, std::string& first) {
  KeyCounts keys;
  first.clear();
  forOwnLines(blocks, b, lastOwnLine(blocks[b]), [&](int k) {
    const std::string_view raw = file.LineText(k - 1);
    if (FileLine::KindOf(raw) != FileLine::Kind::Key) return true;
    KeyCount& count = keys[keyOf(raw)];
    ++count.Count;
    count.Alone = raw.find('=') == npos;
    if (first.empty()) first = identityOf(raw);
    return true;
  });
  return keys;
}

// The first key line of block b (identityOf); "" when it has none.
std::string firstKeyOf(const clsFile& file, const std::vector<ProjectFrame::Block>& blocks, int b) {
  std::string first;
  forOwnLines(blocks, b, lastOwnLine(blocks[b]), [&](int k) {
    const std::string_view raw = file.LineText(k - 1);
    if (FileLine::KindOf(raw) != FileLine::Kind::Key) return true;
    first = identityOf(raw);
    return false;
  });
  return first;
}

// Where line holds key as its writer writes it, after the line's own first
// word: the key, then blanks and "=" (or, for a key written alone, nothing
// more); npos when it does not.
std::size_t holdsKey(std::string_view line, std::string_view key, bool alone) {
  // Anywhere past the line's own key's dot: a file without indentation runs
  // a key on into the one before it with no blank between them.
  const std::size_t from = FileLine::Indent(line) + 1;
  for (std::size_t at = line.find(key, from); at != npos; at = line.find(key, at + 1)) {
    std::size_t e = at + key.size();
    if (e < line.size() && !FileLine::IsBlank(line[e]) && line[e] != '=') continue;
    while (e < line.size() && FileLine::IsBlank(line[e])) ++e;
    if (alone ? e == line.size() : (e < line.size() && line[e] == '=')) return at;
  }
  return npos;
}

// Where a line holds one of the keys a block lacks, as holdsKey finds a key:
// a key followed by "=" ends at the last word before an "=", one written
// alone at the line's last word. So a line is looked through once for all
// of them, however many the block lacks: at each such end, only the texts of
// the keys' lengths that end there are looked up.
class LackedKeys {
 public:
  // key, in the order of adding; alone: written alone on its line.
  void Add(std::string_view key, bool alone) {
    Set& set = alone ? alone_ : withValue_;
    set.Keys.emplace(key, count_++);
    if (std::find(set.Lengths.begin(), set.Lengths.end(), key.size()) == set.Lengths.end())
      set.Lengths.push_back(key.size());
  }
  bool Empty() const { return count_ == 0; }
  // The first key, in the order of adding, that line holds; -1 for none.
  int FirstIn(std::string_view line) const {
    int first = -1;
    const std::size_t from = FileLine::Indent(line) + 1;
    const auto endingAt = [&](const Set& set, std::size_t e) {
      for (const std::size_t n : set.Lengths) {
        if (e < from + n) continue;
        const auto k = set.Keys.find(line.substr(e - n, n));
        if (k != set.Keys.end() && (first < 0 || k->second < first)) first = k->second;
      }
    };
    // The words before each "=".
    if (!withValue_.Keys.empty())
      for (std::size_t eq = line.find('='); eq != npos; eq = line.find('=', eq + 1)) {
        std::size_t e = eq;
        while (e > 0 && FileLine::IsBlank(line[e - 1])) --e;
        endingAt(withValue_, e);
      }
    if (!alone_.Keys.empty()) {
      std::size_t e = line.size();
      while (e > 0 && FileLine::IsBlank(line[e - 1])) --e;
      endingAt(alone_, e);
    }
    return first;
  }

 private:
  struct Set {
    std::unordered_map<std::string_view, int> Keys;  // by the order of adding
    std::vector<std::size_t> Lengths;                // the keys' lengths, each once
  };
  Set withValue_, alone_;
  int count_ = 0;
};

}  // namespace

// A save's framing, read once, and its blocks by their path and by their
// first key line within it.
struct ProjectFrame::Save {
  clsFile File;
  ProjectFrame Frame;
  // The paths of its blocks and of the file's blocks, numbered alike.
  PathIds Ids;
  std::vector<int> Paths;
  bool Read = false;
  explicit Save(std::string text) {
    File.SetFile(std::move(text));
    if (Frame.Walk(File, 0)) return;  // a save the framing cannot read tells nothing
    Paths = Ids.Of(Frame.Blocks(), 0, static_cast<int>(Frame.Blocks().size()));
    for (std::size_t j = 0; j < Paths.size(); ++j) byPath_[Paths[j]].push_back(static_cast<int>(j));
    Read = true;
  }
  // The block that stands for the ordinal-th block of path whose first key
  // line is identity: the one of its path with that first key line, where
  // one alone has it, else the one in its place among its path; -1.
  int Match(int path, int ordinal, const std::string& identity) {
    const auto p = byPath_.find(path);
    if (p == byPath_.end()) return -1;
    auto ids = byIdentity_.find(path);
    if (ids == byIdentity_.end()) {
      ids = byIdentity_.emplace(path, std::map<std::string, std::pair<int, int>>()).first;
      for (const int j : p->second) {
        auto& [count, block] = ids->second[firstKeyOf(File, Frame.Blocks(), j)];
        ++count;
        block = j;
      }
    }
    if (const auto id = ids->second.find(identity); id != ids->second.end() && id->second.first == 1)
      return id->second.second;
    return ordinal < static_cast<int>(p->second.size()) ? p->second[ordinal] : -1;
  }
  // The key lines of a block Match gave, counted once for every block of
  // the file that it stands for.
  const KeyCounts& Keys(int block) {
    auto k = keys_.find(block);
    if (k == keys_.end()) {
      std::string unused;
      k = keys_.emplace(block, keysOf(File, Frame.Blocks(), block, unused)).first;
    }
    return k->second;
  }

 private:
  std::unordered_map<int, std::vector<int>> byPath_;
  std::unordered_map<int, std::map<std::string, std::pair<int, int>>> byIdentity_;  // (how many, the last)
  std::map<int, KeyCounts> keys_;
};

std::optional<ProjectFrame::Fault> ProjectFrame::swallowed(const clsFile& file, int block, const std::vector<int>& lines,
                                                          std::string_view key, bool alone, bool many) const {
  for (const int line : lines) {
    const std::string_view raw = file.LineText(line - 1);
    const std::size_t at = holdsKey(raw, key, alone);
    if (at == npos) continue;
    const Block& b = blocks_[block];
    return Fault{line, true,
                 JoinedLine(raw, at) + ", which leaves the " + blockWord(block) + " \"" + b.Line +
                     "\" that begins at line " + std::to_string(b.Begin) +
                     (many ? " one \"" + std::string(key) + "\" line short"
                           : " without its own \"" + std::string(key) + "\" line")};
  }
  return std::nullopt;
}

std::optional<ProjectFrame::Fault> ProjectFrame::LackedKeyLine(const clsFile& file, int n, std::string_view key) const {
  // The innermost block that holds line n (its End line, where the reader
  // found the record whole).
  int block = -1;
  for (int j = static_cast<int>(blocks_.size()) - 1; j >= 0 && block < 0; --j)
    if (blocks_[j].Begin < n && n <= blocks_[j].LastHeld()) block = j;
  if (block < 0) return std::nullopt;
  std::vector<int> lines;
  forOwnLines(blocks_, block, std::min(n, lastOwnLine(blocks_[block])), [&](int k) {
    lines.push_back(k);
    return true;
  });
  return swallowed(file, block, lines, key, false, false);
}

std::optional<ProjectFrame::Fault> ProjectFrame::MissingKeyLine(const clsFile& file, int top,
                                                               const std::vector<int>& candidates,
                                                               std::string written) const {
  if (candidates.empty()) return std::nullopt;
  Save save(std::move(written));
  return missingKeyLine(file, top, candidates, save);
}

std::optional<ProjectFrame::Fault> ProjectFrame::MissingKeyLine(const clsFile& file,
                                                               const std::map<int, std::vector<int>>& blocks,
                                                               std::string written) const {
  if (blocks.empty()) return std::nullopt;
  Save save(std::move(written));
  for (const auto& [top, candidates] : blocks)
    if (std::optional<Fault> f = missingKeyLine(file, top, candidates, save)) return f;
  return std::nullopt;
}

std::optional<ProjectFrame::Fault> ProjectFrame::missingKeyLine(const clsFile& file, int top,
                                                               const std::vector<int>& candidates,
                                                               Save& save) const {
  if (candidates.empty() || !save.Read) return std::nullopt;
  const std::vector<Block>& wb = save.Frame.Blocks();

  // The blocks of the file inside top, and the innermost of them that holds
  // each candidate line (both in the order of their lines).
  const int topLast = blocks_[top].LastHeld();
  int to = top + 1;
  while (to < static_cast<int>(blocks_.size()) && blocks_[to].Begin <= topLast) ++to;
  const std::vector<int> paths = save.Ids.Of(blocks_, top, to);
  std::map<int, std::vector<int>> byBlock;
  std::vector<int> inside{top};
  int next = top + 1;
  for (const int c : candidates) {
    while (next < to && blocks_[next].Begin < c) inside.push_back(next++);
    while (inside.size() > 1 && blocks_[inside.back()].LastHeld() < c) inside.pop_back();
    // A block closed before c may still stand below one that holds it.
    int inner = top;
    for (auto it = inside.rbegin(); it != inside.rend(); ++it)
      if (blocks_[*it].Begin < c && c <= blocks_[*it].LastHeld()) {
        inner = *it;
        break;
      }
    byBlock[inner].push_back(c);
  }

  std::optional<Fault> found;
  // A block without an End line of its own that the save writes more of
  // than the section holds: its Begin line swallowed by a line before it.
  if (blocks_[top].Kind != nullptr) {
    int section = -1;
    const int sectionPath = save.Ids.Empty();
    for (std::size_t j = 0; j < wb.size() && section < 0; ++j)
      if (save.Paths[j] == sectionPath) section = static_cast<int>(j);
    std::map<std::string, int> holds, writes;
    for (int j = top + 1; j < to; ++j)
      if (blocks_[j].Parent == top && !blocks_[j].OwnEnd) ++holds[blocks_[j].Name];
    for (std::size_t j = 0; section >= 0 && j < wb.size(); ++j)
      if (wb[j].Parent == section && !wb[j].OwnEnd) ++writes[wb[j].Name];
    for (const auto& [name, count] : writes) {
      if (holds[name] >= count) continue;
      const std::string begin = "Begin " + name;
      for (const int line : candidates) {
        const std::string_view raw = file.LineText(line - 1);
        const std::size_t at = FileLine::FindTrailingLine(raw, begin);
        if (at == npos) continue;
        found = Fault{line, true,
                      JoinedLine(raw, at) + ", which leaves the section \"" + blocks_[top].Line + "\" that begins at line " +
                          std::to_string(blocks_[top].Begin) + " one \"" + begin + "\" line short"};
        break;
      }
    }
  }
  std::unordered_map<int, int> seen;  // how many blocks of each path came before
  int counted = top;                  // the blocks before this one are counted in seen
  for (const auto& [b, lines] : byBlock) {
    const int path = paths[b - top];
    for (; counted < b; ++counted) ++seen[paths[counted - top]];
    const int ordinal = seen[path]++;
    counted = b + 1;
    std::string identity;
    const KeyCounts have = keysOf(file, blocks_, b, identity);
    const int match = save.Match(path, ordinal, identity);
    if (match < 0) continue;
    const KeyCounts& want = save.Keys(match);
    // A key the save writes more of than the block holds: the first line
    // that holds it as a key line of its own swallowed it (of several such
    // keys in that line, the first in their order).
    std::vector<std::pair<std::string_view, const KeyCount*>> lacked;
    LackedKeys finder;
    for (const auto& [key, count] : want) {
      const auto h = have.find(key);
      if (h != have.end() && h->second.Count >= count.Count) continue;
      lacked.emplace_back(key, &count);
      finder.Add(key, count.Alone);
    }
    for (const int line : lines) {
      if (finder.Empty() || (found && found->Line <= line)) break;
      const int k = finder.FirstIn(file.LineText(line - 1));
      if (k < 0) continue;
      const auto& [key, count] = lacked[static_cast<std::size_t>(k)];
      if (std::optional<Fault> here = swallowed(file, b, {line}, key, count->Alone, count->Count > 1)) found = here;
      break;
    }
    // A key the save writes alone on its line, with more words after it.
    for (const int line : lines) {
      if (found && found->Line <= line) break;
      const std::string_view raw = file.LineText(line - 1);
      const std::string_view first = FileLine::FirstWord(raw);
      const auto w = want.find(first);
      if (w == want.end() || !w->second.Alone || raw.find('=') != npos) continue;
      const std::size_t after = FileLine::Indent(raw) + first.size();
      found = Fault{line, true,
                    "the line \"" + std::string(FileLine::Trim(raw)) + "\" holds \"" +
                        std::string(FileLine::Trim(raw.substr(after))) + "\" after its key \"" + std::string(first) +
                        "\", which stands alone on its line: the line has lost its own line end and runs on into the "
                        "next"};
    }
  }
  return found;
}

}  // namespace qmx
