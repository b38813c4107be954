/*
 * Splits CR LF texts into lines and appends them with a prefix, converts stray line ends first
 * where needed, feeds stored lines to a clsFile, reads key numbers and flattens text onto one
 * line.
 */
#include "logic/LogicText.h"

#include <cmath>
#include <limits>

#include "base/text/TextConv.h"
#include "base/text/clsFile.h"

namespace qmx::LogicText {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // The loop stops once from reaches the end, so a final piece is pushed only when it is not
  // empty.
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    if (end == std::string::npos) {
      lines.push_back(text.substr(from));
      break;
    }
    lines.push_back(text.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

void AppendLines(std::string& out, std::string_view prefix, std::string_view text) {
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find("\r\n", from);
    // A last piece without CR LF still gets one; from then passes the end, which stops the loop.
    if (end == std::string_view::npos) end = text.size();
    out += prefix;
    out.append(text.data() + from, end - from);
    out += "\r\n";
    from = end + 2;
  }
}

void AppendLinesToCrLf(std::string& out, std::string_view prefix, std::string_view text) {
  // Most texts have no lone CR or LF: they are split as they stand.
  bool lone = false;
  for (std::size_t i = 0; i < text.size() && !lone; ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      else lone = true;
    } else if (text[i] == '\n') {
      lone = true;
    }
  }
  // The converted copy is made only when a lone CR or LF was found.
  if (lone) AppendLines(out, prefix, TextConv::ToCrLf(text));
  else AppendLines(out, prefix, text);
}

void AddStoredLine(clsFile& text, std::string_view line) {
  // A broken line holds its CRs only in CR LF pairs.
  if (line.find('\n') == std::string_view::npos) {
    text.AddLineText(line);
    return;
  }
  std::string lines(line);
  lines += "\r\n";
  text.AddLine(lines);
}

long KeyNumber(const std::string& key) {
  // Lengths 4 to 12 leave 1 to 9 digits, at most 999999999, so n cannot overflow. "Key" must match
  // in case, so "key3" gives -1, and "Key007" gives 7.
  if (key.size() < 4 || key.size() > 12 || key.compare(0, 3, "Key") != 0) return -1;
  long n = 0;
  for (std::size_t i = 3; i < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return -1;
    n = n * 10 + (key[i] - '0');
  }
  return n;
}

std::string OneLine(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Example: "a" CR LF "b" gives "a b", while "a" LF CR "b" gives two blanks between them.
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else if (c == '\n') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace qmx::LogicText
