#include "base/text/FileLine.h"

#include <algorithm>

namespace qmx::FileLine {

bool SpacedAs(std::string_view run, std::size_t blanks) {
  if (Trim(run).size() != 0) return false;
  return run.find('\t') != std::string_view::npos || run.size() == blanks;
}

std::string_view Words(std::string_view text, std::string& scratch) {
  const std::string_view t = Trim(text);
  // The usual text holds no tab and no two blanks side by side.
  bool plain = true;
  for (std::size_t i = 0; i < t.size() && plain; ++i)
    if (t[i] == '\t' || (t[i] == ' ' && t[i + 1] == ' ')) plain = false;  // (a trimmed text ends in no blank)
  if (plain) return t;
  scratch.clear();
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (!IsBlank(t[i])) {
      scratch += t[i];
    } else if (!IsBlank(t[i - 1])) {
      scratch += ' ';  // the first blank of a run (a trimmed text neither begins nor ends with one)
    }
  }
  return scratch;
}

std::string_view Key(std::string_view line, std::string& scratch) {
  return Words(line.substr(0, line.find('=')), scratch);
}

std::size_t ValueStart(std::string_view line) {
  const std::size_t eq = line.find('=');
  return eq == std::string_view::npos ? eq : eq + 1;
}

std::string_view Value(std::string_view line) {
  const std::size_t at = ValueStart(line);
  return at == std::string_view::npos ? std::string_view() : Trim(line.substr(at));
}

std::string_view Text(std::string_view line) {
  const std::size_t at = ValueStart(line);
  if (at == std::string_view::npos || at + 1 > line.size()) return {};
  return line.substr(at + 1);
}

Kind KindOf(std::string_view line) {
  const std::string_view first = FirstWord(line);
  if (first.empty()) return Kind::Empty;
  if (first == "Begin") return Kind::Begin;
  if (first == "End") return Kind::End;
  if (first.size() > 1 && first[0] == '.' && IsLetter(first[1])) return Kind::Key;
  return Kind::Other;
}

std::size_t FindDamage(std::string_view text, std::size_t from, std::size_t to) {
  if (to > text.size()) to = text.size();
  for (std::size_t i = from; i < to; ++i)
    if (IsDamage(text[i])) return i;
  return std::string_view::npos;
}

bool HoldsControl(std::string_view text) {
  // IsDamage but for CR and LF, branch-free, so that the compiler reads
  // many characters at a time.
  unsigned found = 0;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    found |= static_cast<unsigned>(u < 0x20) & static_cast<unsigned>(u != '\t') & static_cast<unsigned>(u != '\r') &
             static_cast<unsigned>(u != '\n');
    found |= static_cast<unsigned>(u == 0x7F);
  }
  return found != 0;
}

Controls Controls::Of(std::string_view line) {
  Controls d;
  if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) return d;
  // A value's text begins after the "=" and the one blank that follows it:
  // that blank is no part of the text.
  const std::size_t eq = ValueStart(line);
  const std::size_t text = eq == std::string_view::npos ? line.size() : std::min(eq + 1, line.size());
  d.Structure = FindDamage(line, 0, text);
  d.Value = FindDamage(line, text);
  return d;
}

std::string Excerpt(std::string_view line, std::size_t at) {
  constexpr std::size_t kShown = 100;
  const std::size_t lead = Indent(line);
  const std::string_view t = Trim(line);
  const std::size_t through = at > lead ? at - lead + 1 : 0;
  const std::size_t cut = std::max(kShown, through + kShown / 2);
  if (t.size() <= cut) return std::string(t);
  return std::string(t.substr(0, cut)) + "...";
}

std::string_view LineAfter(std::string_view text, std::size_t at) {
  std::size_t next = at + 1;
  if (text[at] == '\r' && next < text.size() && text[next] == '\n') ++next;
  const std::size_t end = text.find_first_of("\r\n", next);
  return text.substr(next, end == std::string_view::npos ? end : end - next);
}

namespace {

// The blocks and sections of the file, by the words that follow their
// "Begin" and "End": the module sections (with the older names of the
// master and link sections) and the blocks inside them.
constexpr std::string_view kFileBlocks[] = {
    // sections
    "QMX-710", "QMX-10", "Always", "LogicSeq", "QMX-60", "QMX-65", "QMX-66", "QMX-99", "QMX-70", "QMX-80",
    "RS232", "QMX-61", "QMX-62", "GraphicalDisplay", "DeviceNet", "QMX-710 to 710", "QMX-10 to 10", "QMX-21",
    "QMX-722", "QMX-725", "QMX-741", "QMX-745", "QMX-750",
    // blocks
    "Signature", "BubbleLogic", "Digital Input", "Analog Input", "Universal Input", "Output Group",
    "Input Output Function", "Highside Output", "Bubble", "Transition", "Description", "Entry Code",
    "Repeat Code", "Always Code", "AlwaysCode", "Screen", "Login", "J1939 Message"};

// Whether line reads as a key line: its key (before any "=") is one word, a
// "." and a letter; either "=" follows it, or nothing does when keyAlone.
bool isKeyLine(std::string_view line, bool keyAlone) {
  // Read in place, as it is asked of every dot in a value: past the
  // indentation one word (neither blank nor "="), then only blanks up to
  // the "=" or the end.
  std::size_t at = Indent(line);
  if (at + 1 >= line.size() || line[at] != '.' || !IsLetter(line[at + 1])) return false;
  at += 2;
  while (at < line.size() && !IsBlank(line[at]) && line[at] != '=') ++at;
  while (at < line.size() && IsBlank(line[at])) ++at;
  return at == line.size() ? keyAlone : line[at] == '=';
}

// Whether line reads as a Begin or End line of a block or section; exact:
// its words after "Begin" or "End" are a name of NamesFileBlock and
// nothing more.
bool isBlockLine(std::string_view line, bool exact) {
  std::string scratch;
  const std::string_view words = Words(line, scratch);
  std::string_view rest;
  if (words.substr(0, 6) == "Begin ") rest = words.substr(6);
  else if (words.substr(0, 4) == "End ") rest = words.substr(4);
  else return false;
  if (!exact) return NamesFileBlock(rest);
  for (const std::string_view name : kFileBlocks)
    if (rest == name) return true;
  return false;
}

}  // namespace

bool NamesFileBlock(std::string_view words) {
  for (const std::string_view name : kFileBlocks)
    if (words.substr(0, name.size()) == name && (words.size() == name.size() || words[name.size()] == ' '))
      return true;
  return false;
}

bool ReadsAsFileLine(std::string_view text) {
  const Kind kind = KindOf(text);
  if (kind == Kind::Key) return isKeyLine(text, true);
  if (kind == Kind::Begin || kind == Kind::End) return isBlockLine(text, false);
  return false;
}

std::size_t FindSwallowedLine(std::string_view text) {
  for (std::size_t at = text.find_first_of("\r\n"); at != std::string_view::npos;) {
    const std::string_view after = LineAfter(text, at);
    if (ReadsAsFileLine(after)) return at;
    at = text.find_first_of("\r\n", static_cast<std::size_t>(after.data() - text.data()) + after.size());
  }
  return std::string_view::npos;
}

namespace {

// Whether text, from a "B" or "E" at its start, is a whole Begin or End
// line of a block or section.
bool blockLineAt(std::string_view text) {
  const char c = text[0];
  const std::size_t word = c == 'B' ? 5 : 3;  // "Begin", "End"
  return word < text.size() && IsBlank(text[word]) && text.compare(0, word, c == 'B' ? "Begin" : "End") == 0 &&
         isBlockLine(text, true);
}

}  // namespace

std::size_t FindLineStart(std::string_view text, std::size_t from, std::size_t to) {
  to = std::min(to, text.size());
  for (std::size_t at = from; at < to; ++at) {
    const char c = text[at];
    if (c == '.' && at + 1 < to && IsLetter(text[at + 1])) return at;
    if ((c == 'B' || c == 'E') && blockLineAt(text.substr(at, to - at))) return at;
  }
  return std::string_view::npos;
}

std::size_t FindTrailingLine(std::string_view line, std::string_view target) {
  if (target.empty()) return std::string_view::npos;
  const std::string_view word = target.substr(0, target.find(' '));
  const std::size_t lead = Indent(line);
  std::string scratch;
  for (std::size_t at = line.rfind(word); at != std::string_view::npos && at > lead;
       at = at == 0 ? std::string_view::npos : line.rfind(word, at - 1))
    if (Words(line.substr(at), scratch) == target) return at;
  return std::string_view::npos;
}

}  // namespace qmx::FileLine
