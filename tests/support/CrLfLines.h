// The lines of a text whose lines end in CR LF, as the project files have.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace qmx::test {

// The CR LF lines of a text, without the empty text after the last CR LF.
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at - from));
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

// The lines, each ended with CR LF.
inline std::string JoinCrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return text;
}

// The lines of after that differ from before's, each with its number.
inline std::string Changed(const std::string& before, const std::string& after) {
  const std::vector<std::string> a = CrLfLines(before), b = CrLfLines(after);
  std::string said;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? a[i] : "(none)", y = i < b.size() ? b[i] : "(none)";
    if (x != y) said += "\n  line " + std::to_string(i + 1) + ": \"" + x + "\" -> \"" + y + "\"";
  }
  return said;
}

}  // namespace qmx::test
