// How a line of a project file (or of a clipboard record, which holds the
// same blocks) is read: the one place that splits a line into its
// indentation, key and value, says what kind of line it is, and finds the
// characters that no line of the file may hold where they stand. The
// loader, clsLine (LeftStr, RightStr, RightLine) and through it every
// module's reader use it, so that no reader trims, splits or keeps a line
// end by a rule of its own.
//
// A tab is a blank to every part of a line that is not a text: the
// indentation, the blanks around a key's "=", the blanks around and
// between the words of a section or block line. A file indented with tabs,
// or with tabs and blanks mixed, reads as the file indented with blanks.
// A text (a line of code, of a description, of a screen or of a script)
// keeps its tabs: it begins after the "=" and the one blank or tab that
// follows it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/text/TextConv.h"

namespace qmx::FileLine {

// The blanks of a file's line: the blank and the tab.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The letters a key begins with after its dot: A to Z and a to z.
inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Where a line's indentation (its leading blanks and tabs) ends.
inline std::size_t Indent(std::string_view line) {
  std::size_t b = 0;
  while (b < line.size() && IsBlank(line[b])) ++b;
  return b;
}

// text without its leading and trailing blanks and tabs.
inline std::string_view Trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  return text.substr(b, e - b);
}

// Whether run, the blanks between two parts of a line, stands for blanks
// blanks: it is that many blanks, or it holds a tab, which stands for
// whatever blanks the tool writes there.
bool SpacedAs(std::string_view run, std::size_t blanks);

// A text read by its words: trimmed, each run of blanks and tabs inside it
// read as one blank. A view into text when nothing needs changing, else
// into scratch.
std::string_view Words(std::string_view text, std::string& scratch);

// The key of a line: its text before the first "=" (the whole line when it
// has none) read by its words, so that "Begin<TAB>Bubble" and
// "Begin  Bubble" are the block line "Begin Bubble".
std::string_view Key(std::string_view line, std::string& scratch);

// The first word of a line: what stands before its first blank or tab once
// its indentation is passed; "" for a line of blanks.
inline std::string_view FirstWord(std::string_view line) {
  const std::size_t b = Indent(line);
  std::size_t e = b;
  while (e < line.size() && !IsBlank(line[e])) ++e;
  return line.substr(b, e - b);
}

// The value of a line: its text after the first "=", trimmed; "" when the
// line has no "=".
std::string_view Value(std::string_view line);

// The text of a line: its text after the first "=" less the one character
// that follows the "=" (the blank, or a tab, of "= "), untrimmed, so that
// the indentation of a line of code survives; "" when the line has no "="
// or nothing follows it.
std::string_view Text(std::string_view line);

// Where a line's value begins: just after its first "="; npos when the line
// has none.
std::size_t ValueStart(std::string_view line);

// What a line is to the loader's framing and the readers, by its first
// word: a block or section line opening ("Begin ...") or closing
// ("End ..."), a key line (a "." and a letter: ".Name = ...",
// ".Variable1"), a line of nothing but blanks, or any other line.
enum class Kind { Empty, Begin, End, Key, Other };
Kind KindOf(std::string_view line);

// Whether a character may not stand in a line of the file outside a text:
// a control character (codes 0 to 31 and 127) other than the tab.
inline bool IsDamage(char c) { return c != '\t' && TextConv::IsControl(c); }

// The first character of text[from, to) that IsDamage; npos when none.
std::size_t FindDamage(std::string_view text, std::size_t from = 0,
                       std::size_t to = std::string_view::npos);

// Whether a whole text holds a character that IsDamage other than CR and
// LF (whether a file's lines hold a CR or LF of their own is
// TextConv::ToFileLines' to tell).
bool HoldsControl(std::string_view text);

// The control characters of a line that no reader has taken (tabs are
// blanks): the first in the line's key or framing, which no reader takes,
// and the first in its value, which only a reader of a text takes. A line
// of nothing but blanks and line ends holds none: the empty lines it joined
// read alike.
struct Controls {
  std::size_t Structure = std::string_view::npos;
  std::size_t Value = std::string_view::npos;
  static Controls Of(std::string_view line);
  // The first of both, for a line that no reader reads.
  std::size_t Any() const { return Structure < Value ? Structure : Value; }
};

// A line as a message quotes it: without its surrounding blanks and tabs,
// cut after about a hundred characters but never before at, the position
// in line of the character the message names.
std::string Excerpt(std::string_view line, std::size_t at);

// What follows the line end at position at of text (a CR LF pair is one
// line end), up to its next line end.
std::string_view LineAfter(std::string_view text, std::size_t at);

// Whether words, what follows the "Begin" or "End" of a line, name a block
// or a section of the file: one of its names ("Digital Input", "Screen",
// "QMX-710", ...), alone or followed by more words ("Bubble (1)").
bool NamesFileBlock(std::string_view words);

// Whether a text reads as a line of the file of its own: a key line (a key
// alone, ".Variable1", or a key and its "=", ".Name = Dig_1"), or a Begin
// or End line of a block or section of the file (NamesFileBlock). Any other
// text ("End If", ".NET docs", "End to stop") is no line of the file.
bool ReadsAsFileLine(std::string_view text);

// Where a text that may hold a line end (code, descriptions, screens,
// scripts) runs on into another line of the file: the position of the
// first CR or LF after which the text, up to its next CR or LF, reads as a
// line of the file of its own (ReadsAsFileLine). Such a text has lost its
// own line end and swallowed the next line. npos when the text's line ends
// are its own.
std::size_t FindSwallowedLine(std::string_view text);

// The first position in text[from, to) where another line of the file
// begins: a "." and a letter (a key), or a whole Begin or End line of a
// block or section that reaches to; npos when none.
std::size_t FindLineStart(std::string_view text, std::size_t from, std::size_t to);

// Where the words of a line end in another line of the file: the position in
// line at which what follows, read by its words, is target ("End Entry
// Code"), with something of the line before it; npos when the line does
// not end so. A line that has lost its own line end ends in the line it
// swallowed.
std::size_t FindTrailingLine(std::string_view line, std::string_view target);

}  // namespace qmx::FileLine
