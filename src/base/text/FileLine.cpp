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
  if (first.size() > 1 && first[0] == '.') {
    const char c = first[1];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Kind::Key;
  }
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

std::string Excerpt(std::string_view line, std::size_t at) {
  constexpr std::size_t kShown = 100;
  std::size_t lead = 0;
  while (lead < line.size() && IsBlank(line[lead])) ++lead;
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

std::size_t FindSwallowedLine(std::string_view text) {
  for (std::size_t at = text.find_first_of("\r\n"); at != std::string_view::npos;) {
    const std::string_view after = LineAfter(text, at);
    const Kind kind = KindOf(after);
    if (kind == Kind::Key || kind == Kind::Begin || kind == Kind::End) return at;
    at = text.find_first_of("\r\n", static_cast<std::size_t>(after.data() - text.data()) + after.size());
  }
  return std::string_view::npos;
}

}  // namespace qmx::FileLine
