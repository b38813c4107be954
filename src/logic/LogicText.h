// Text helpers shared by the logic records: cutting a multi-line text into
// the lines its section stores, and the number in a bubble or transition
// key. (Section values are read by SectionValue.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qmx {
class clsFile;
}

namespace qmx::LogicText {

// The lines of a text joined by CR LF: the pieces between CR LF pairs, a
// final piece only when it is not empty ("" has none, "a" and "a" CR LF one,
// CR LF alone one empty line).
std::vector<std::string> Lines(const std::string& text);
// Appends, for each of those lines, prefix, the line and CR LF to out: the
// text a clsFile builds by adding prefix + line for each of Lines(text).
// prefix must hold no line break.
void AppendLines(std::string& out, std::string_view prefix, std::string_view text);
// The same for the lines of text with its lone CRs and LFs first made
// CR LF (TextConv::ToCrLf).
void AppendLinesToCrLf(std::string& out, std::string_view prefix, std::string_view text);

// Adds one stored line (a ".Line" value, read as SectionValue::TextLine
// breaks it) to a text being read: one line, or the lines its CR LFs part.
void AddStoredLine(clsFile& text, std::string_view line);

// The number in a key of the form "Key" and decimal digits; -1 for any other
// text.
long KeyNumber(const std::string& key);

// The text on one line: each CR LF, lone CR and lone LF becomes one blank.
std::string OneLine(const std::string& text);

}  // namespace qmx::LogicText
