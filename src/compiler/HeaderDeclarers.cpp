/*
 * Answers which declarer wrote a given byte of a make's header, and builds the message for a
 * symbol declared twice. Callers note module stretches with From, logic-window stream ranges with
 * Streams, and the allocator's part with Allocated and HeaderEnds. Of then serves each question:
 * bytes before the allocator's start map to a stretch, and later bytes map through their allocator
 * line's origin to a window and perhaps a code-stream line. Allocator line starts are indexed
 * lazily on the first such question. Refusal calls Of for both bytes and phrases the message from
 * their names and spellings.
 */
#include "compiler/HeaderDeclarers.h"

#include <algorithm>

#include "base/text/TextConv.h"

namespace qmx {

namespace {

// The spelling of symbol (upper case, as the tokenizer gives it) in line.
std::string spelling(std::string_view line, const std::string& symbol) {
  // Searches an upper-cased copy for the upper-case symbol, then cuts the same span from the
  // original line so the writer's letter case is shown; when not found the symbol itself is
  // returned.
  const std::string upper = TextConv::UCase(std::string(line));
  // The symbol follows the declaration's first word.
  const std::size_t keyword = upper.find_first_not_of(" \t");
  // from is the blank after the first word, so the search skips the keyword itself.
  const std::size_t from = keyword == std::string::npos ? 0 : upper.find_first_of(" \t", keyword);
  const std::size_t at = upper.find(symbol, from == std::string::npos ? 0 : from);
  return at == std::string::npos ? symbol : std::string(line.substr(at, symbol.size()));
}

// The line of text that starts at byte at, without its line end.
std::string_view lineAt(std::string_view text, std::size_t at) {
  const std::size_t end = text.find('\n', at);
  std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
  // Drops the CR of a CR LF line end.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

std::string capitalised(std::string text) {
  if (!text.empty()) text[0] = TextConv::UpperChar(text[0]);
  return text;
}

std::string quoted(const std::string& text) { return "\"" + TextConv::Shown(text) + "\""; }

}  // namespace

// Assigning a fresh object also resets the lazy index and the allocator fields.
void HeaderDeclarers::Clear() { *this = HeaderDeclarers(); }

int HeaderDeclarers::Add(std::string name) {
  names_.push_back(std::move(name));
  // Declarer numbers are 0-based indexes in the order of Add.
  return static_cast<int>(names_.size()) - 1;
}

// Stretches must be added in rising byte order, since Of binary-searches them.
void HeaderDeclarers::From(std::size_t at, int declarer) { stretches_.push_back({at, declarer}); }

void HeaderDeclarers::Streams(int declarer, int32_t declBegin, int32_t declEnd, int32_t eeBegin, int32_t eeEnd) {
  logic_.push_back({declarer, declBegin, declEnd, eeBegin, eeEnd});
}

void HeaderDeclarers::Allocated(std::size_t at, HeaderLineOrigins origins, int builtIn,
                                const SourceStreams& streams) {
  allocatedAt_ = at;
  origins_ = std::move(origins);
  builtIn_ = builtIn;
  streams_ = &streams;
  // Forces Of to rebuild the line-start index for the new allocator lines.
  indexed_ = false;
}

HeaderDeclarers::Source HeaderDeclarers::Of(std::string_view header, std::size_t at) const {
  // Bytes at or past the header's end lie in the code stream and have no declarer.
  if (at >= headerSize_) return {};
  if (at < allocatedAt_) {
    // A module's own stretch: the last that begins at or before the byte.
    const auto it = std::upper_bound(stretches_.begin(), stretches_.end(), at,
                                     [](std::size_t a, const Stretch& s) { return a < s.At; });
    // A byte before the first stretch gets declarer -1.
    return it == stretches_.begin() ? Source{} : Source{std::prev(it)->Declarer, -1};
  }
  if (!indexed_) {
    indexed_ = true;
    allocatedStarts_.clear();
    const std::string_view lines = header.substr(0, std::min(headerSize_, header.size()));
    // Lines are split at CR LF; a final line without one still gets its start.
    for (std::size_t p = allocatedAt_; p < lines.size();) {
      allocatedStarts_.push_back(p);
      const std::size_t end = lines.find("\r\n", p);
      if (end == std::string_view::npos) break;
      p = end + 2;
    }
  }
  const auto it = std::upper_bound(allocatedStarts_.begin(), allocatedStarts_.end(), at);
  // An empty index makes n wrap to the largest size, which falls into the built-in case below.
  const auto n = static_cast<std::size_t>(it - allocatedStarts_.begin()) - 1;
  if (n >= origins_.size()) return {builtIn_, -1};
  const HeaderLineOrigin& o = origins_[n];
  if (o.From == HeaderLineOrigin::BuiltIn) return {builtIn_, -1};
  const bool ee = o.From == HeaderLineOrigin::EEMEM;
  Source s{builtIn_, -1};
  // When ranges overlap, the last matching window wins.
  for (const StreamLines& w : logic_) {
    const int32_t begin = ee ? w.EEBegin : w.DeclBegin, end = ee ? w.EEEnd : w.DeclEnd;
    if (o.Line >= begin && o.Line < end) s.Declarer = w.Declarer;
  }
  const std::size_t code = streams_ != nullptr ? streams_->CodeOf(ee, o.Line) : SourceStreams::kNoCode;
  // Example: a 1000-byte header and code at byte 40 of the stream give 1042, counting the 2-byte
  // CR LF between them.
  if (code != SourceStreams::kNoCode) s.CodeLine = static_cast<int64_t>(headerSize_ + 2 + code);
  return s;
}

std::string HeaderDeclarers::Refusal(std::string_view source, std::size_t earlier, std::size_t later,
                                     const std::string& symbol) const {
  const Source first = Of(source, earlier), second = Of(source, later);
  static const std::string unknown = "a declaration";
  const std::string& one = first.Declarer >= 0 ? Name(first.Declarer) : unknown;
  const std::string& other = second.Declarer >= 0 ? Name(second.Declarer) : unknown;
  const std::string onceText = spelling(lineAt(source, earlier), symbol);
  const std::string againText = spelling(lineAt(source, later), symbol);
  const std::string rule = " A symbol can be declared only once: rename one of them and make again.";
  // Same declarer gives the "twice" message; otherwise equal spellings give "both declare", and
  // different spellings mean they differ only in letter case.
  if (first.Declarer == second.Declarer)
    return capitalised(one) + " declares " + quoted(againText) + " twice." + rule;
  if (againText == onceText) return capitalised(one) + " and " + other + " both declare " + quoted(againText) + "." + rule;
  return "The names " + quoted(onceText) + " of " + one + " and " + quoted(againText) + " of " + other +
         " are one symbol to the compiler, letter case aside." + rule;
}

}  // namespace qmx
